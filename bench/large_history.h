// A large history written through the program's own code, for the benchmarks
// and the start-up probe: a year of answers, about 270 a day, in tests of 20,
// to items drawn from the pool's verbs, the 21 tenses and the six persons,
// four in five right.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <random>
#include <string>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/storage/sqlite_history.h"
#include "palomir/vocabulary.h"

namespace palomir::bench {

// A fixed moment: 2025-03-01 12:00 UTC, the day after a year of answers.
class FixedClock final : public drill::Clock {
 public:
  drill::Time Now() const override { return drill::Time{std::chrono::seconds{1740830400}}; }
};

inline drill::Answer DrawnAnswer(std::mt19937& random, int index, int count, drill::Time end) {
  const auto pool = drill::VerbPool();
  drill::Answer answer;
  const auto spacing = std::chrono::seconds{365 * 86400 / count};
  answer.time = end - std::chrono::days{365} + index * spacing;
  answer.test = 1 + index / 20;
  const auto tenses = LearnerTenses();
  const auto persons = AllPersons();
  answer.item = {std::u16string(pool[random() % pool.size()]), tenses[random() % tenses.size()],
                 persons[random() % persons.size()]};
  answer.typed = u"hablásemos";
  answer.expected = u"habláramos/hablásemos";
  answer.right = random() % 5 != 0;
  return answer;
}

// Writes `count` answers ending at `end` into the history kept in `folder`,
// commits unsynced so that it takes seconds rather than minutes.
inline void WriteLargeHistory(const QString& folder, int count, drill::Time end) {
  const FixedClock clock;
  storage::SqliteHistory history(folder, clock);
  QSqlQuery(QSqlDatabase::database(history.ConnectionName())).exec(QStringLiteral("PRAGMA synchronous = OFF"));
  std::mt19937 random(12);
  for (int index = 0; index < count; ++index) drill::RecordAnswer(history, DrawnAnswer(random, index, count, end));
}

inline constexpr int kLargeHistoryAnswers = 100000;

// The large history, written once per run, in a folder removed at exit.
inline QString LargeHistoryFolder() {
  static QTemporaryDir folder;
  static const bool written = [] {
    WriteLargeHistory(folder.path(), kLargeHistoryAnswers, FixedClock().Now());
    return true;
  }();
  (void)written;
  return folder.path();
}

}  // namespace palomir::bench
