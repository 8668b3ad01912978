#include "schema.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <array>
#include <map>
#include <optional>
#include <span>

#include "palomir/drill/spaced_review.h"
#include "rows.h"

namespace palomir::storage {
namespace {

struct Migration {
  int version;  // the version it reaches
  std::span<const char* const> statements;
  bool (*then)(QSqlQuery& query);  // a step after the statements, or null
};

// Version 1: the answers alone.
constexpr std::array<const char*, 2> kVersion1 = {
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " time INTEGER NOT NULL,"
    " test INTEGER NOT NULL,"
    " verb TEXT NOT NULL,"
    " tense INTEGER NOT NULL,"
    " person INTEGER NOT NULL,"
    " typed TEXT NOT NULL,"
    " expected TEXT NOT NULL,"
    " correct INTEGER NOT NULL)",
    "CREATE INDEX answers_by_test ON answers (test)",
};

// Version 2: the kind of mistake, and each item's schedule so that what is
// due is read without going through every answer.
constexpr std::array<const char*, 3> kVersion2 = {
    "ALTER TABLE answers ADD COLUMN kind TEXT NOT NULL DEFAULT ''",
    "CREATE TABLE schedule ("
    " verb TEXT NOT NULL,"
    " tense INTEGER NOT NULL,"
    " person INTEGER NOT NULL,"
    " stability REAL NOT NULL,"
    " difficulty REAL NOT NULL,"
    " last_review INTEGER NOT NULL,"
    " due INTEGER NOT NULL,"
    " PRIMARY KEY (verb, tense, person)) WITHOUT ROWID",
    "CREATE INDEX schedule_by_due ON schedule (due)",
};

// Version 3: the kind of drill each answer was given in. Earlier answers were
// tests, reviews or redos, told apart nowhere: they count as tests.
constexpr std::array<const char*, 1> kVersion3 = {
    "ALTER TABLE answers ADD COLUMN drill TEXT NOT NULL DEFAULT 'test'",
};

// Version 4: the outbox. Each answer's unique id (a random UUID, version 4:
// the answers kept before are given one here), the class assignment it was
// given for, and whether the class server holds it; where reading back from
// the server got to, by login.
constexpr std::array<const char*, 7> kVersion4 = {
    "ALTER TABLE answers ADD COLUMN answer_id TEXT",
    "ALTER TABLE answers ADD COLUMN assignment INTEGER",
    "ALTER TABLE answers ADD COLUMN sent INTEGER NOT NULL DEFAULT 0",
    "UPDATE answers SET answer_id = lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' ||"
    " substr(hex(randomblob(2)), 2) || '-' || substr('89ab', 1 + (random() & 3), 1) ||"
    " substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))",
    "CREATE UNIQUE INDEX answers_by_answer_id ON answers (answer_id)",
    "CREATE INDEX answers_waiting ON answers (id) WHERE sent = 0",
    "CREATE TABLE read_marks (login TEXT PRIMARY KEY, mark TEXT NOT NULL)",
};

// Version 5: the class login each answer was given under, so that the
// outbox sends it under that login only. Answers kept before were given with
// no class (they stay here), except those waiting for an assignment when a
// single login has read from the server: that pupil's, as version 4 would
// have sent them.
constexpr std::array<const char*, 2> kVersion5 = {
    "ALTER TABLE answers ADD COLUMN class_login TEXT",
    "UPDATE answers SET class_login = (SELECT login FROM read_marks)"
    " WHERE sent = 0 AND answer_id IS NOT NULL AND assignment IS NOT NULL"
    " AND (SELECT count(*) FROM read_marks) = 1",
};

// The schedules the answers already given lead to, in the order they were
// given. A one-off rebuild of data that files of version 1 lack: the only
// place the history applies the drill's review policy itself, as the drill
// would have, answer after answer.
bool ScheduleFromAnswers(QSqlQuery& query) {
  // The columns of version 2, not those ReadAnswer reads: a later version may add some.
  if (!query.exec(QStringLiteral("SELECT verb, tense, person, time, correct, kind FROM answers ORDER BY id")))
    return false;
  std::map<drill::Item, drill::ReviewState> schedule;
  while (query.next()) {
    drill::Answer answer;
    answer.item = {query.value(0).toString().toStdU16String(), TenseAt(query.value(1)), PersonAt(query.value(2))};
    answer.time = TimeAt(query.value(3).toLongLong());
    answer.right = query.value(4).toInt() != 0;
    answer.kind = drill::MistakeKindOfCode(query.value(5).toString().toStdString());
    const auto found = schedule.find(answer.item);
    const std::optional<drill::ReviewState> previous =
        found == schedule.end() ? std::nullopt : std::optional<drill::ReviewState>(found->second);
    schedule[answer.item] = drill::ReviewAfter(previous, answer);
  }
  for (const auto& [item, state] : schedule)
    if (!WriteSchedule(query, item, state)) return false;
  return true;
}

constexpr std::array<Migration, 5> kMigrations = {{
    {1, kVersion1, nullptr},
    {2, kVersion2, ScheduleFromAnswers},
    {3, kVersion3, nullptr},
    {4, kVersion4, nullptr},
    {5, kVersion5, nullptr},
}};
static_assert(kMigrations.back().version == kSchemaVersion);

}  // namespace

MigrationOutcome Migrate(QSqlDatabase& db, QSqlError& error) {
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
    error = query.lastError();
    return MigrationOutcome::kFailed;
  }
  const int version = query.value(0).toInt();
  if (version > kSchemaVersion) return MigrationOutcome::kNewer;

  const auto fail = [&] {
    error = query.lastError();
    query.exec(QStringLiteral("ROLLBACK"));
    return MigrationOutcome::kFailed;
  };
  for (const Migration& migration : kMigrations) {
    if (migration.version <= version) continue;
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return fail();
    for (const char* statement : migration.statements)
      if (!query.exec(QString::fromUtf8(statement))) return fail();
    if (migration.then && !migration.then(query)) return fail();
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(migration.version))) return fail();
    if (!query.exec(QStringLiteral("COMMIT"))) return fail();
  }
  return MigrationOutcome::kUpToDate;
}

}  // namespace palomir::storage
