// Every reading of a Spanish form, from outside the drill: the program reads
// them back through the lexicon's index of the engine's forms, the tests from
// a table. "fui" is ir and ser, pretérito indefinido, yo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/source_state.h"
#include "palomir/drill/variety.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

struct Reading {
  std::u16string verb;  // its infinitive
  Cell cell;            // no person for a gerund or a participle

  bool operator==(const Reading&) const = default;
};

class FormReadings {
 public:
  virtual ~FormReadings() = default;
  // The first call starts loading what is needed.
  virtual SourceState State() = 0;
  // Why the readings cannot be had, in French; empty unless kUnavailable.
  virtual std::u16string Problem() const = 0;
  // The cells whose form, as `variety` says it, is exactly `form` (accents
  // included), each once.
  virtual std::vector<Reading> ReadingsOf(std::u16string_view form, Variety variety) const = 0;
};

}  // namespace palomir::drill
