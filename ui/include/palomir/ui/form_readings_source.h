// The readings of a form for "Reconnaissance", from the lexicon's index of
// the engine's forms (vos's among them), which the lookup service builds off
// the window's thread when it is first asked for.
#pragma once

#include <string>
#include <vector>

#include "palomir/drill/form_readings.h"

namespace palomir::ui {

class LookupService;

class IndexFormReadings final : public drill::FormReadings {
 public:
  // `lookup` outlives this.
  explicit IndexFormReadings(LookupService& lookup) : lookup_(lookup) {}

  // Loading until the index is there; the first call asks for it.
  drill::SourceState State() override;
  std::u16string Problem() const override { return {}; }
  // The index's readings with exactly these accents, each checked against the
  // variety's own conjugation: tú's where it says tú, vos's where it says vos
  // ("salí" is salir's preterite everywhere, its imperative only with vos).
  std::vector<drill::Reading> ReadingsOf(std::u16string_view form, drill::Variety variety) const override;

 private:
  LookupService& lookup_;
};

}  // namespace palomir::ui
