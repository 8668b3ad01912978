// The learner's history in a SQLite file, through Qt SQL: every answer in its
// own transaction (WAL journal, synced), so that nothing answered is lost.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/outbox.h"

namespace palomir::storage {

class SqliteHistory final : public drill::History, public drill::HistoryReport, public drill::Outbox {
 public:
  // Opens the history kept in `folder` (made when missing): a damaged file
  // is put aside and a new one begun, an older one brought up to date. It
  // never fails: when answers cannot be kept, it keeps none, reads what it
  // can and says why once (TakeNotices). `clock` names a file put aside.
  SqliteHistory(const QString& folder, const drill::Clock& clock);
  ~SqliteHistory() override;
  SqliteHistory(const SqliteHistory&) = delete;
  SqliteHistory& operator=(const SqliteHistory&) = delete;

  QString FilePath() const { return path_; }
  // Its connection, for QSqlDatabase::database(); empty when none is open.
  QString ConnectionName() const;

  drill::TestId BeginTest() override;
  bool Record(const drill::Answer& answer, const std::optional<drill::ReviewState>& next) override;
  bool IsRecording() const override { return recording_; }
  std::vector<drill::HistoryNotice> TakeNotices() override;

  std::vector<drill::Answer> TestAnswers(drill::TestId test) const override;
  std::optional<drill::ReviewState> Schedule(const drill::Item& item) const override;
  std::vector<drill::ItemSchedule> DueItems(drill::Time until, std::span<const Tense> tenses,
                                            std::size_t limit) const override;
  std::optional<drill::Time> EarliestDue(std::span<const Tense> tenses) const override;
  int DueCount(drill::Time until) const override;

  std::vector<drill::ProgressPoint> Progress(drill::Period period) const override;
  std::vector<drill::VerbMisses> MostMissedVerbs(drill::Time since, std::size_t limit) const override;
  std::vector<drill::PairMisses> MostMissedPairs(drill::Time since, std::size_t limit) const override;
  void ForEachAnswer(const std::function<void(const drill::Answer&)>& visit) const override;

  std::vector<drill::Answer> Waiting(std::string_view login, std::size_t limit) const override;
  bool Settle(std::span<const drill::AnswerId> ids, drill::Settled how) override;
  std::optional<std::size_t> Merge(std::span<const drill::Answer> answers) override;
  std::string ReadMark(std::string_view login) const override;
  bool SetReadMark(std::string_view login, std::string_view mark) override;

 private:
  // Runs `write` in one transaction; false, rolled back, when any of it failed.
  template <typename Write>
  bool InTransaction(Write write);

  void Open(const drill::Clock& clock);
  void Close();
  // Answers are not kept: tells why, unless a reason was told already.
  void StopRecording(drill::HistoryProblem problem);
  void Tell(drill::HistoryProblem problem, const QString& where);

  QString folder_;
  QString path_;
  QString connection_;
  bool connected_ = false;  // a connection to read from
  bool writable_ = false;   // and to write to
  bool recording_ = false;  // the last write worked
  bool failureTold_ = false;
  std::vector<drill::HistoryNotice> notices_;
  drill::TestId lastTest_ = 0;
};

}  // namespace palomir::storage
