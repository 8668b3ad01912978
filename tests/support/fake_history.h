// A history in memory for tests of the question cycle, that can be made to
// refuse answers from some point on, as a full disk would.
#pragma once

#include <utility>
#include <vector>

#include "palomir/drill/memory_history.h"

namespace palomir::testing {

using namespace palomir::drill;

class FakeHistory final : public MemoryHistory {
 public:
  // From now on answers are refused; `notice` is told once.
  void FailFromNow(HistoryNotice notice = {HistoryProblem::kDiskFull, u"/home/ana/.local/share/palomir"}) {
    failing_ = true;
    notices_.push_back(std::move(notice));
  }

  bool Record(const Answer& answer, const std::optional<ReviewState>& next) override {
    return !failing_ && MemoryHistory::Record(answer, next);
  }
  bool IsRecording() const override { return !failing_; }
  std::vector<HistoryNotice> TakeNotices() override { return std::exchange(notices_, {}); }

 private:
  bool failing_ = false;
  std::vector<HistoryNotice> notices_;
};

}  // namespace palomir::testing
