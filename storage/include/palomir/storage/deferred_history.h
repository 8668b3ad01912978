// The learner's history opened when first needed: a program shows its first
// window before the file is opened and checked, which takes longer than the
// window for a history of many answers.
#pragma once

#include <QString>
#include <optional>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/storage/sqlite_history.h"

namespace palomir::storage {

class DeferredHistory final : public drill::History, public drill::HistoryReport {
 public:
  // Touches nothing yet: the SqliteHistory of `folder` is made by Open(),
  // or by the first call that reads or writes.
  DeferredHistory(QString folder, const drill::Clock& clock);

  SqliteHistory& Open() const;
  bool IsOpen() const { return history_.has_value(); }

  drill::TestId BeginTest() override { return Open().BeginTest(); }
  bool Record(const drill::Answer& answer, const std::optional<drill::ReviewState>& next) override {
    return Open().Record(answer, next);
  }
  bool IsRecording() const override { return Open().IsRecording(); }
  std::vector<drill::HistoryNotice> TakeNotices() override { return Open().TakeNotices(); }

  std::vector<drill::Answer> TestAnswers(drill::TestId test) const override { return Open().TestAnswers(test); }
  std::optional<drill::ReviewState> Schedule(const drill::Item& item) const override { return Open().Schedule(item); }
  std::vector<drill::ItemSchedule> DueItems(drill::Time until, std::span<const Tense> tenses,
                                            std::size_t limit) const override {
    return Open().DueItems(until, tenses, limit);
  }
  std::optional<drill::Time> EarliestDue(std::span<const Tense> tenses) const override {
    return Open().EarliestDue(tenses);
  }
  int DueCount(drill::Time until) const override { return Open().DueCount(until); }

  std::vector<drill::ProgressPoint> Progress(drill::Period period) const override { return Open().Progress(period); }
  std::vector<drill::VerbMisses> MostMissedVerbs(drill::Time since, std::size_t limit) const override {
    return Open().MostMissedVerbs(since, limit);
  }
  std::vector<drill::PairMisses> MostMissedPairs(drill::Time since, std::size_t limit) const override {
    return Open().MostMissedPairs(since, limit);
  }
  void ForEachAnswer(const std::function<void(const drill::Answer&)>& visit) const override {
    Open().ForEachAnswer(visit);
  }

 private:
  QString folder_;
  const drill::Clock& clock_;
  // Made on first use, also from const calls: opening changes nothing the
  // learner could tell apart from a history opened at once.
  mutable std::optional<SqliteHistory> history_;
};

}  // namespace palomir::storage
