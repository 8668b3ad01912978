#include "palomir/ui/form_readings_source.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "palomir/conjugate.h"
#include "palomir/form_string.h"
#include "palomir/ui/lookup_service.h"
#include "palomir/voseo.h"

namespace palomir::ui {

using namespace palomir::drill;

VosReadings MakeVosReadings(const std::vector<std::u16string>& verbs) {
  VosReadings readings;
  FormString vos;
  FormString tu;
  for (const std::u16string& infinitive : verbs) {
    const VerbConjugator verb(infinitive);
    for (Tense tense : LearnerTenses()) {
      if (!HasPersons(tense)) continue;
      ConjugateVos(verb, tense, vos);
      verb.Conjugate(Person::kTu, tense, tu);
      if (vos == tu) continue;
      ForEachAlternative(vos, [&](std::u16string_view form) {
        if (!form.empty()) readings[std::u16string(form)].push_back({infinitive, {tense, Person::kTu}});
      });
    }
  }
  return readings;
}

IndexFormReadings::IndexFormReadings(LookupService& lookup) : lookup_(lookup) {
  connect(&lookup_, &LookupService::IndexReady, this, &IndexFormReadings::MakeVosForms);
  connect(&vosJob_, &QFutureWatcherBase::finished, this, [this] { vos_ = vosJob_.result(); });
}

IndexFormReadings::~IndexFormReadings() { vosJob_.waitForFinished(); }

void IndexFormReadings::MakeVosForms() {
  const lexicon::FormIndex* index = lookup_.Index();
  if (index == nullptr || vos_ || vosJob_.isRunning()) return;
  vosJob_.setFuture(
      QtConcurrent::run([index] { return std::make_shared<const VosReadings>(MakeVosReadings(index->Verbs())); }));
}

void IndexFormReadings::MakeNow() {
  MakeVosForms();
  if (vosJob_.isRunning() || vosJob_.isFinished()) {
    vosJob_.waitForFinished();
    if (!vos_ && vosJob_.future().isValid() && vosJob_.future().resultCount() > 0) vos_ = vosJob_.result();
  }
}

ReadingsState IndexFormReadings::State() {
  if (lookup_.Index() == nullptr) {
    lookup_.RequestIndex();
    return ReadingsState::kLoading;
  }
  if (vos_) return ReadingsState::kReady;
  MakeVosForms();
  return ReadingsState::kLoading;
}

std::vector<Reading> IndexFormReadings::ReadingsOf(std::u16string_view form, Variety variety) const {
  std::vector<Reading> readings;
  const lexicon::FormIndex* index = lookup_.Index();
  if (index == nullptr) return readings;
  FormString forms;
  for (const lexicon::Analysis& analysis : index->Analyse(form)) {
    if (!analysis.accentsMatched) continue;
    Reading reading{analysis.verb, analysis.cell};
    if (reading.cell.person) {
      // The index knows tú's forms: where the variety says vos, tú's reading holds only if vos says it too.
      ConjugateIn(reading.verb, variety, *reading.cell.person, reading.cell.tense, forms);
      bool said = false;
      ForEachAlternative(forms, [&](std::u16string_view alternative) { said = said || alternative == form; });
      if (!said) continue;
    }
    if (std::ranges::find(readings, reading) == readings.end()) readings.push_back(std::move(reading));
  }
  if (vos_ && AddressesVos(variety, Person::kTu)) {
    if (const auto found = vos_->find(std::u16string(form)); found != vos_->end())
      for (const Reading& reading : found->second)
        if (std::ranges::find(readings, reading) == readings.end()) readings.push_back(reading);
  }
  return readings;
}

}  // namespace palomir::ui
