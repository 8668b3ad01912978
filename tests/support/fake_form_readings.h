// The readings of forms from a table the test fills: loading, ready or
// unavailable as the test says; a form not in the table has none.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "palomir/drill/form_readings.h"

namespace palomir::testing {

using namespace palomir::drill;

class FakeFormReadings final : public FormReadings {
 public:
  SourceState State() override { return state; }
  std::u16string Problem() const override { return problem; }
  std::vector<Reading> ReadingsOf(std::u16string_view form, Variety) const override {
    const auto found = readings.find(std::u16string(form));
    return found == readings.end() ? std::vector<Reading>() : found->second;
  }

  SourceState state = SourceState::kReady;
  std::u16string problem;
  std::map<std::u16string, std::vector<Reading>> readings;
};

}  // namespace palomir::testing
