// The learner's history opened when first needed: a program shows its first
// window before the file is opened and checked, which takes longer than the
// window for a history of many answers.
#pragma once

#include <QString>
#include <optional>

#include "palomir/quiz/clock.h"
#include "palomir/quiz/history.h"
#include "palomir/storage/sqlite_history.h"

namespace palomir::storage {

class DeferredHistory final : public quiz::History, public quiz::HistoryReport {
 public:
  // Touches nothing yet: the SqliteHistory of `folder` is made by Open(),
  // or by the first call that reads or writes.
  DeferredHistory(QString folder, const quiz::Clock& clock);

  SqliteHistory& Open() const;
  bool IsOpen() const { return history_.has_value(); }

  quiz::TestId BeginTest() override { return Open().BeginTest(); }
  bool Record(const quiz::Answer& answer) override { return Open().Record(answer); }
  bool IsRecording() const override { return Open().IsRecording(); }
  std::optional<std::u16string> TakeNotice() override { return Open().TakeNotice(); }

  std::vector<quiz::Answer> TestAnswers(quiz::TestId test) const override { return Open().TestAnswers(test); }
  std::optional<quiz::ReviewState> Schedule(const quiz::Item& item) const override { return Open().Schedule(item); }
  std::vector<quiz::ItemSchedule> DueItems(quiz::Time until, std::span<const int> tenses,
                                           std::size_t limit) const override {
    return Open().DueItems(until, tenses, limit);
  }
  std::optional<quiz::Time> EarliestDue(std::span<const int> tenses) const override {
    return Open().EarliestDue(tenses);
  }
  int DueCount(quiz::Time until) const override { return Open().DueCount(until); }

  std::vector<quiz::ProgressPoint> Progress(quiz::Period period) const override { return Open().Progress(period); }
  std::vector<quiz::VerbMisses> MostMissedVerbs(quiz::Time since, std::size_t limit) const override {
    return Open().MostMissedVerbs(since, limit);
  }
  std::vector<quiz::PairMisses> MostMissedPairs(quiz::Time since, std::size_t limit) const override {
    return Open().MostMissedPairs(since, limit);
  }
  void ForEachAnswer(const std::function<void(const quiz::Answer&)>& visit) const override {
    Open().ForEachAnswer(visit);
  }

 private:
  QString folder_;
  const quiz::Clock& clock_;
  // Made on first use, also from const calls: opening changes nothing the
  // learner could tell apart from a history opened at once.
  mutable std::optional<SqliteHistory> history_;
};

}  // namespace palomir::storage
