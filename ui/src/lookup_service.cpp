#include "palomir/ui/lookup_service.h"

#include <QtConcurrent/QtConcurrentRun>

#include "palomir/drill/verb_pool.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

// The work is shared with the pool thread running the job.
constexpr int kIndexThreads = 2;

}  // namespace

LookupService::LookupService(QObject* parent) : LookupService(lexicon::SpanishDictionaryFiles(), parent) {}

LookupService::LookupService(lexicon::DictionaryFiles files, QObject* parent)
    : QObject(parent), files_(std::move(files)) {
  connect(&dictionaryJob_, &QFutureWatcherBase::finished, this, &LookupService::DictionaryLoaded);
  connect(&indexJob_, &QFutureWatcherBase::finished, this, &LookupService::IndexBuilt);
}

LookupService::LookupService(std::shared_ptr<const lexicon::VerbDictionary> dictionary,
                             std::shared_ptr<const lexicon::FormIndex> index, QObject* parent)
    : LookupService(lexicon::DictionaryFiles{}, parent) {
  dictionary_ = std::move(dictionary);
  index_ = std::move(index);
}

LookupService::~LookupService() {
  dictionaryJob_.waitForFinished();
  indexJob_.waitForFinished();
}

void LookupService::RequestDictionary() {
  if (dictionary_ || loadingDictionary_) return;
  loadingDictionary_ = true;
  dictionaryJob_.setFuture(QtConcurrent::run([files = files_] {
    return std::make_shared<const lexicon::VerbDictionary>(lexicon::VerbDictionary::Load(files, VerbPool()));
  }));
}

void LookupService::RequestIndex() {
  if (index_ || buildingIndex_) return;
  indexWanted_ = true;
  if (!dictionary_) {
    RequestDictionary();
    return;
  }
  buildingIndex_ = true;
  indexJob_.setFuture(QtConcurrent::run(
      [dictionary = dictionary_] { return lexicon::BuildFormIndex(dictionary->Verbs(), kIndexThreads); }));
}

void LookupService::DictionaryLoaded() {
  dictionary_ = dictionaryJob_.result();
  loadingDictionary_ = false;
  emit DictionaryReady();
  if (indexWanted_) RequestIndex();
}

void LookupService::IndexBuilt() {
  index_ = indexJob_.result();
  buildingIndex_ = false;
  emit IndexReady();
}

}  // namespace palomir::ui
