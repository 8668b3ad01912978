// The Spanish dictionary and the index of forms, shared by whatever window
// looks a verb up: each is loaded once, when first asked for, on a thread of
// Qt's pool so that no window waits; a signal says when it is there.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <memory>

#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"

namespace palomir::ui {

class LookupService final : public QObject {
  Q_OBJECT

 public:
  // Debian's Spanish dictionary with the drill's verb pool.
  explicit LookupService(QObject* parent = nullptr);
  explicit LookupService(lexicon::DictionaryFiles files, QObject* parent = nullptr);
  // Already loaded; a null index is built when first asked for.
  LookupService(std::shared_ptr<const lexicon::VerbDictionary> dictionary,
                std::shared_ptr<const lexicon::FormIndex> index, QObject* parent = nullptr);
  // Waits for a load under way.
  ~LookupService() override;

  // Null until loaded.
  const lexicon::VerbDictionary* Dictionary() const { return dictionary_.get(); }
  const lexicon::FormIndex* Index() const { return index_.get(); }

  // Start loading unless it is loaded or under way; DictionaryReady or
  // IndexReady follows, from the event loop. The index needs the dictionary:
  // asking for it loads both.
  void RequestDictionary();
  void RequestIndex();

 signals:
  void DictionaryReady();
  void IndexReady();

 private:
  void DictionaryLoaded();
  void IndexBuilt();

  lexicon::DictionaryFiles files_;
  std::shared_ptr<const lexicon::VerbDictionary> dictionary_;
  std::shared_ptr<const lexicon::FormIndex> index_;
  bool loadingDictionary_ = false;
  bool buildingIndex_ = false;
  bool indexWanted_ = false;  // asked for before the dictionary was there
  QFutureWatcher<std::shared_ptr<const lexicon::VerbDictionary>> dictionaryJob_;
  QFutureWatcher<std::shared_ptr<const lexicon::FormIndex>> indexJob_;
};

}  // namespace palomir::ui
