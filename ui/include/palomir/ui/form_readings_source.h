// The readings of a form for "Reconnaissance", from the lexicon's index of
// the engine's forms, which the lookup service builds off the window's thread
// when it is first asked for.
#pragma once

#include "palomir/drill/form_readings.h"

namespace palomir::ui {

class LookupService;

class IndexFormReadings final : public drill::FormReadings {
 public:
  // `lookup` outlives this.
  explicit IndexFormReadings(LookupService& lookup) : lookup_(lookup) {}

  drill::ReadingsState State() override;
  std::u16string Problem() const override { return {}; }
  // The index's readings with exactly these accents, each checked against the
  // variety's own conjugation (vos in place of tú where it says vos).
  std::vector<drill::Reading> ReadingsOf(std::u16string_view form, drill::Variety variety) const override;

 private:
  LookupService& lookup_;
};

}  // namespace palomir::ui
