// A history held in memory for the life of the object: the model the
// database follows, and the history of tests that use no files.
#pragma once

#include <map>
#include <vector>

#include "palomir/drill/history.h"

namespace palomir::drill {

class MemoryHistory : public History, public HistoryReport {
 public:
  TestId BeginTest() override;
  bool Record(const Answer& answer, const std::optional<ReviewState>& next) override;
  bool IsRecording() const override { return true; }
  std::vector<HistoryNotice> TakeNotices() override { return {}; }

  std::vector<Answer> TestAnswers(TestId test) const override;
  std::optional<ReviewState> Schedule(const Item& item) const override;
  std::vector<ItemSchedule> DueItems(Time until, std::span<const Tense> tenses, std::size_t limit) const override;
  std::optional<Time> EarliestDue(std::span<const Tense> tenses) const override;
  int DueCount(Time until) const override;

  std::vector<ProgressPoint> Progress(Period period) const override;
  std::vector<VerbMisses> MostMissedVerbs(Time since, std::size_t limit) const override;
  std::vector<PairMisses> MostMissedPairs(Time since, std::size_t limit) const override;
  void ForEachAnswer(const std::function<void(const Answer&)>& visit) const override;

 private:
  std::vector<Answer> answers_;  // in the order recorded
  std::map<Item, ReviewState> schedule_;
  TestId lastTest_ = 0;
};

}  // namespace palomir::drill
