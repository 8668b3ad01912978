// The readings of a form for "Reconnaissance", from the lexicon's index of
// the engine's forms, which the lookup service builds off the window's thread
// when it is first asked for, and from the vos forms of the same verbs, which
// the index does not hold (made on Qt's pool once the index is there).
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "palomir/drill/form_readings.h"

namespace palomir::ui {

class LookupService;

// Each vos form that is not tú's ("tenés", "salí", "andá"), with the cells of
// the verbs that give it.
using VosReadings = std::unordered_map<std::u16string, std::vector<drill::Reading>>;
VosReadings MakeVosReadings(const std::vector<std::u16string>& verbs);

class IndexFormReadings final : public QObject, public drill::FormReadings {
  Q_OBJECT

 public:
  // `lookup` outlives this.
  explicit IndexFormReadings(LookupService& lookup);
  // Waits for the vos forms being made.
  ~IndexFormReadings() override;

  drill::ReadingsState State() override;
  std::u16string Problem() const override { return {}; }
  // The index's readings with exactly these accents, each checked against the
  // variety's own conjugation (vos in place of tú where it says vos), and the
  // vos readings where the variety says vos.
  std::vector<drill::Reading> ReadingsOf(std::u16string_view form, drill::Variety variety) const override;

  // With the index there, makes the vos forms now if they are not made, and
  // waits for them: for the pictures and the tests.
  void MakeNow();

 private:
  void MakeVosForms();

  LookupService& lookup_;
  QFutureWatcher<std::shared_ptr<const VosReadings>> vosJob_;
  std::shared_ptr<const VosReadings> vos_;  // null until made
};

}  // namespace palomir::ui
