// The French a "Thème" question gives for a Spanish cell ("nous avions
// (avoir)"), from outside the drill: the program reads it from Apertium's
// French–Spanish pair, the tests from a table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "palomir/drill/source_state.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

struct ThemeFrench {
  std::u16string line;  // "nous avions (avoir)", "que j'aie (avoir)"; empty: the question is asked in Spanish
  std::u16string why;   // with no line, why, in French: "pas d'équivalent courant en français : …"
};

class FrenchForms {
 public:
  virtual ~FrenchForms() = default;
  // The first call starts loading what is needed.
  virtual SourceState State() = 0;
  // Why the French cannot be had, in French; empty unless kUnavailable.
  virtual std::u16string Problem() const = 0;
  virtual ThemeFrench FrenchOf(std::u16string_view verb, Tense tense, Person person) const = 0;
  // One line when French says `asked` and `answered` the same way: an
  // answer in `answered` to the French of `asked` is right in some sentences.
  virtual std::optional<std::u16string> NeighbourLine(Tense asked, Tense answered) const = 0;
};

}  // namespace palomir::drill
