// The learner's history: every answer given, and when each (verb, tense,
// person) comes back for review. Two faces: History, what the question cycle
// and the tense window use; HistoryReport, what the progress window and the
// export read. One object serves both.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "palomir/drill/answer_id.h"
#include "palomir/drill/clock.h"
#include "palomir/drill/drill_kind.h"
#include "palomir/drill/mistake_kind.h"
#include "palomir/drill/scheduler.h"
#include "palomir/form_string.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

using TestId = std::int64_t;

// What the spaced review schedules: one verb in one tense and person.
struct Item {
  std::u16string verb;
  Tense tense = Tense::kPresentIndicative;
  Person person = Person::kYo;

  auto operator<=>(const Item&) const = default;
};

// One answer, as the verdict was shown.
struct Answer {
  Time time;
  TestId test = 0;
  Item item;
  std::u16string typed;  // as typed, not tidied
  FormString expected;
  bool right = false;
  MistakeKind kind = MistakeKind::kNotDiagnosed;
  DrillKind drill = DrillKind::kTest;
  AnswerId id;                                 // given with the answer; nil: it stays on this computer
  std::optional<AssignmentNumber> assignment;  // the class assignment it was given for
  // The class login set on this computer when it was given, to whom the
  // server credits it; empty: given with no class, it stays on this computer.
  std::string classLogin;

  bool operator==(const Answer&) const = default;
};

struct ItemSchedule {
  Item item;
  ReviewState state;
};

// Why answers are not being kept, or what happened to the file.
enum class HistoryProblem {
  kFolderUnusable,  // the folder cannot be made or opened
  kReadOnly,        // the folder or the file cannot be written
  kDiskFull,
  kNewerVersion,  // written by a later Palomir: read, never changed
  kWriteFailed,   // any other error on writing
  kMovedAside,    // a damaged file was put aside and a new one begun: answers are kept again
};

// What happened to the history, for the learner to be told once (texts.h).
struct HistoryNotice {
  HistoryProblem problem;
  // The folder the history is kept in, as the system writes paths; for
  // kMovedAside, the name the damaged file was put aside under.
  std::u16string where;

  bool operator==(const HistoryNotice&) const = default;
};

class History {
 public:
  virtual ~History() = default;

  // A test id no recorded answer has yet.
  virtual TestId BeginTest() = 0;
  // Keeps the answer and `next`, its item's review state after it, both or
  // neither (without `next`, the item's state stays as it was); false when
  // they could not be kept (the drill goes on). The history keeps what it is
  // given: the drill works the state out (RecordAnswer in spaced_review.h).
  virtual bool Record(const Answer& answer, const std::optional<ReviewState>& next) = 0;

  // False while answers are not being kept.
  virtual bool IsRecording() const = 0;
  // What happened since the last call, oldest first: each is told once.
  virtual std::vector<HistoryNotice> TakeNotices() = 0;

  // The answers of one test, in the order given.
  virtual std::vector<Answer> TestAnswers(TestId test) const = 0;
  // Empty for an item never answered.
  virtual std::optional<ReviewState> Schedule(const Item& item) const = 0;
  // Items due at or before `until`, most overdue first (then by tense, verb,
  // person), at most `limit`; `tenses` empty means every tense.
  virtual std::vector<ItemSchedule> DueItems(Time until, std::span<const Tense> tenses, std::size_t limit) const = 0;
  // When the first item is due, in `tenses` (empty: every tense); empty when
  // nothing has been answered.
  virtual std::optional<Time> EarliestDue(std::span<const Tense> tenses) const = 0;
  virtual int DueCount(Time until) const = 0;
};

enum class Period { kDay, kWeek };

// Answers of one tense over one local day, or one week from Monday.
struct ProgressPoint {
  Tense tense = Tense::kPresentIndicative;
  std::chrono::sys_days start;  // the local date the period begins on
  int answers = 0;
  int right = 0;

  bool operator==(const ProgressPoint&) const = default;
};

struct VerbMisses {
  std::u16string verb;
  int misses = 0;

  bool operator==(const VerbMisses&) const = default;
};

// "Mes erreurs": a verb in a tense, to practise again.
struct PairMisses {
  std::u16string verb;
  Tense tense = Tense::kPresentIndicative;
  int misses = 0;

  bool operator==(const PairMisses&) const = default;
};

class HistoryReport {
 public:
  virtual ~HistoryReport() = default;

  // By tense, then by period.
  virtual std::vector<ProgressPoint> Progress(Period period) const = 0;
  // Wrong answers since `since`, most missed first (then by verb, tense), at
  // most `limit`; not those that knew the form (KnewTheForm: "él habla").
  virtual std::vector<VerbMisses> MostMissedVerbs(Time since, std::size_t limit) const = 0;
  virtual std::vector<PairMisses> MostMissedPairs(Time since, std::size_t limit) const = 0;
  // Every answer, oldest first.
  virtual void ForEachAnswer(const std::function<void(const Answer&)>& visit) const = 0;
};

struct DueCounts {
  int today = 0;
  int week = 0;  // today and the 6 days after
};

DueCounts CountDue(const History& history, Time now);

}  // namespace palomir::drill
