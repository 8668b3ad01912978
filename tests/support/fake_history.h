// A history in memory for tests of the question cycle, that can be made to
// refuse answers from some point on, as a full disk would.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "palomir/drill/memory_history.h"

namespace palomir::testing {

using namespace palomir::drill;

class FakeHistory final : public MemoryHistory {
 public:
  // From now on answers are refused; `notice` is told once.
  void FailFromNow(std::u16string notice) {
    failing_ = true;
    notice_ = std::move(notice);
  }

  bool Record(const Answer& answer) override { return !failing_ && MemoryHistory::Record(answer); }
  bool IsRecording() const override { return !failing_; }
  std::optional<std::u16string> TakeNotice() override { return std::exchange(notice_, std::nullopt); }

 private:
  bool failing_ = false;
  std::optional<std::u16string> notice_;
};

}  // namespace palomir::testing
