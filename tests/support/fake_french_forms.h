// The French of "Thème" questions from a table the test fills: loading,
// ready or unavailable as the test says.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "palomir/drill/french_forms.h"

namespace palomir::testing {

using namespace palomir::drill;

class FakeFrenchForms final : public FrenchForms {
 public:
  SourceState State() override { return state; }
  std::u16string Problem() const override { return problem; }
  ThemeFrench FrenchOf(std::u16string_view verb, Tense tense, Person person) const override {
    const auto found = forms.find({std::u16string(verb), tense, person});
    return found == forms.end() ? ThemeFrench{{}, u"pas de forme française"} : found->second;
  }
  std::optional<std::u16string> NeighbourLine(Tense asked, Tense answered) const override {
    const auto found = neighbours.find({asked, answered});
    return found == neighbours.end() ? std::nullopt : std::optional<std::u16string>(found->second);
  }

  SourceState state = SourceState::kReady;
  std::u16string problem;
  std::map<std::tuple<std::u16string, Tense, Person>, ThemeFrench> forms;
  std::map<std::pair<Tense, Tense>, std::u16string> neighbours;
};

}  // namespace palomir::testing
