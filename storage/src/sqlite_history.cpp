#include "palomir/storage/sqlite_history.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>

#include "database_file.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/storage/history_folder.h"
#include "rows.h"

namespace palomir::storage {
namespace {

using drill::HistoryProblem;

// Far longer than any write of the program takes.
constexpr int kBusyTimeoutMilliseconds = 60'000;

QString NewConnectionName() {
  static std::atomic<int> count{0};
  return QStringLiteral("palomir-history-%1").arg(++count);
}

// A folder that can be listed but not written to is read-only; any other
// folder that cannot be opened is unusable.
HistoryProblem FolderProblem(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isReadable() && !info.isWritable() ? HistoryProblem::kReadOnly
                                                                 : HistoryProblem::kFolderUnusable;
}

HistoryProblem ProblemOf(FileState state, const QString& folder) {
  switch (state) {
    case FileState::kFull: return HistoryProblem::kDiskFull;
    case FileState::kReadOnly: return HistoryProblem::kReadOnly;
    case FileState::kUnusable: return FolderProblem(folder);
    case FileState::kNewer: return HistoryProblem::kNewerVersion;
    default: return HistoryProblem::kWriteFailed;
  }
}

// " AND tense IN (...)", or nothing for every tense.
QString TenseCondition(std::span<const Tense> tenses) {
  if (tenses.empty()) return {};
  QStringList list;
  for (Tense tense : tenses) list << QString::number(Number(tense));
  return QStringLiteral(" AND tense IN (%1)").arg(list.join(QLatin1Char(',')));
}

qint64 SqlLimit(std::size_t limit) {
  return static_cast<qint64>(std::min<std::size_t>(limit, std::numeric_limits<qint64>::max()));
}

std::chrono::sys_days DateAt(const QString& isoDate) {
  constexpr qint64 kJulianDayOf1970 = 2440588;
  return std::chrono::sys_days{
      std::chrono::days{QDate::fromString(isoDate, Qt::ISODate).toJulianDay() - kJulianDayOf1970}};
}

// Runs `sql` with `values` bound in order and hands each row to `row`; does
// nothing without a connection or on an error.
template <typename Row>
void ForEachRow(const QString& connection, const QString& sql, const QVariantList& values, Row row) {
  if (connection.isEmpty()) return;
  QSqlQuery query(QSqlDatabase::database(connection, false));
  query.setForwardOnly(true);
  if (!query.prepare(sql)) return;
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) return;
  while (query.next()) row(query);
}

}  // namespace

SqliteHistory::SqliteHistory(const QString& folder, const drill::Clock& clock)
    : folder_(QDir::cleanPath(folder)),
      path_(folder_ + QLatin1Char('/') + QLatin1String(kHistoryFileName)),
      connection_(NewConnectionName()) {
  Open(clock);
}

SqliteHistory::~SqliteHistory() { Close(); }

void SqliteHistory::Open(const drill::Clock& clock) {
  if (!QDir().mkpath(folder_)) {
    StopRecording(HistoryProblem::kFolderUnusable);
    return;
  }
  const auto connect = [this] {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // Another connection to the file (the class sync's thread) may be
    // writing: a write waits for it rather than fail and lose an answer.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMilliseconds));
    connected_ = true;
    return OpenForWriting(db);
  };
  FileState state = connect();
  if (state == FileState::kDamaged) {
    Close();
    const auto aside = MoveAside(path_, clock.Now());
    if (!aside) {
      StopRecording(FolderProblem(folder_));
      return;
    }
    Tell(HistoryProblem::kMovedAside, QFileInfo(*aside).fileName());
    state = connect();
  }
  if (state == FileState::kWritable) {
    writable_ = recording_ = true;
    return;
  }
  Close();
  if (state != FileState::kUnusable && state != FileState::kDamaged) {
    const bool readable = [this] {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
      connected_ = true;
      return OpenForReading(db, path_);
    }();
    if (!readable) Close();
  }
  StopRecording(ProblemOf(state, folder_));
}

void SqliteHistory::Close() {
  if (!connected_) return;
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
  connected_ = writable_ = false;
}

QString SqliteHistory::ConnectionName() const { return connected_ ? connection_ : QString(); }

void SqliteHistory::StopRecording(HistoryProblem problem) {
  recording_ = false;
  if (failureTold_) return;
  failureTold_ = true;
  Tell(problem, QDir::toNativeSeparators(folder_));
}

void SqliteHistory::Tell(HistoryProblem problem, const QString& where) {
  notices_.push_back({problem, where.toStdU16String()});
}

std::vector<drill::HistoryNotice> SqliteHistory::TakeNotices() { return std::exchange(notices_, {}); }

drill::TestId SqliteHistory::BeginTest() {
  ForEachRow(ConnectionName(), QStringLiteral("SELECT max(test) FROM answers"), {}, [this](const QSqlQuery& query) {
    lastTest_ = std::max<drill::TestId>(lastTest_, query.value(0).toLongLong());
  });
  return ++lastTest_;
}

bool SqliteHistory::Record(const drill::Answer& answer, const std::optional<drill::ReviewState>& next) {
  lastTest_ = std::max(lastTest_, answer.test);
  if (!writable_) return false;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  const bool kept = query.exec(QStringLiteral("BEGIN IMMEDIATE")) && InsertAnswer(query, answer) &&
                    (!next || WriteSchedule(query, answer.item, *next)) && query.exec(QStringLiteral("COMMIT"));
  if (kept) {
    recording_ = true;
    return true;
  }
  const QSqlError error = query.lastError();
  query.exec(QStringLiteral("ROLLBACK"));
  StopRecording(ProblemOf(StateOf(error), folder_));
  return false;
}

std::vector<drill::Answer> SqliteHistory::TestAnswers(drill::TestId test) const {
  std::vector<drill::Answer> answers;
  ForEachRow(ConnectionName(),
             QStringLiteral("SELECT %1 FROM answers WHERE test = ? ORDER BY id").arg(QLatin1String(kAnswerColumns)),
             {static_cast<qint64>(test)}, [&](const QSqlQuery& query) { answers.push_back(ReadAnswer(query)); });
  return answers;
}

std::optional<drill::ReviewState> SqliteHistory::Schedule(const drill::Item& item) const {
  std::optional<drill::ReviewState> state;
  if (!connected_) return state;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!ReadSchedule(query, item, state)) return std::nullopt;
  return state;
}

std::vector<drill::ItemSchedule> SqliteHistory::DueItems(drill::Time until, std::span<const Tense> tenses,
                                                         std::size_t limit) const {
  std::vector<drill::ItemSchedule> due;
  ForEachRow(ConnectionName(),
             QStringLiteral("SELECT %1 FROM schedule WHERE due <= ?%2 ORDER BY due, tense, verb, person LIMIT ?")
                 .arg(QLatin1String(kScheduleColumns), TenseCondition(tenses)),
             {Seconds(until), SqlLimit(limit)},
             [&](const QSqlQuery& query) { due.push_back(ReadItemSchedule(query)); });
  return due;
}

std::optional<drill::Time> SqliteHistory::EarliestDue(std::span<const Tense> tenses) const {
  std::optional<drill::Time> earliest;
  ForEachRow(ConnectionName(), QStringLiteral("SELECT min(due) FROM schedule WHERE 1%1").arg(TenseCondition(tenses)),
             {}, [&](const QSqlQuery& query) {
               if (!query.isNull(0)) earliest = TimeAt(query.value(0).toLongLong());
             });
  return earliest;
}

int SqliteHistory::DueCount(drill::Time until) const {
  int count = 0;
  ForEachRow(ConnectionName(), QStringLiteral("SELECT count(*) FROM schedule WHERE due <= ?"), {Seconds(until)},
             [&](const QSqlQuery& query) { count = query.value(0).toInt(); });
  return count;
}

std::vector<drill::ProgressPoint> SqliteHistory::Progress(drill::Period period) const {
  // The local date, or the Monday of its week.
  const QString start = period == drill::Period::kDay
                            ? QStringLiteral("date(time, 'unixepoch', 'localtime')")
                            : QStringLiteral("date(time, 'unixepoch', 'localtime', 'weekday 0', '-6 days')");
  std::vector<drill::ProgressPoint> progress;
  ForEachRow(ConnectionName(),
             QStringLiteral("SELECT tense, %1 AS start, count(*), sum(correct) FROM answers "
                            "GROUP BY tense, start ORDER BY tense, start")
                 .arg(start),
             {}, [&](const QSqlQuery& query) {
               progress.push_back({TenseAt(query.value(0)), DateAt(query.value(1).toString()), query.value(2).toInt(),
                                   query.value(3).toInt()});
             });
  return progress;
}

namespace {

// The answers that knew the form (drill::KnewTheForm) are no misses here:
// "kind NOT IN (?, ?)" and its values.
QString KnewTheFormPlaceholders() {
  QStringList marks;
  for (std::size_t i = 0; i < drill::kKindsThatKnewTheForm.size(); ++i) marks << QStringLiteral("?");
  return marks.join(QStringLiteral(", "));
}

QVariantList MissesSince(drill::Time since, std::size_t limit) {
  QVariantList values = {Seconds(since)};
  for (drill::MistakeKind kind : drill::kKindsThatKnewTheForm) values << QString::fromUtf8(drill::MistakeCode(kind));
  values << SqlLimit(limit);
  return values;
}

}  // namespace

std::vector<drill::VerbMisses> SqliteHistory::MostMissedVerbs(drill::Time since, std::size_t limit) const {
  std::vector<drill::VerbMisses> verbs;
  ForEachRow(ConnectionName(),
             QStringLiteral("SELECT verb, count(*) AS misses FROM answers WHERE correct = 0 AND time >= ? "
                            "AND kind NOT IN (%1) GROUP BY verb ORDER BY misses DESC, verb LIMIT ?")
                 .arg(KnewTheFormPlaceholders()),
             MissesSince(since, limit), [&](const QSqlQuery& query) {
               verbs.push_back({query.value(0).toString().toStdU16String(), query.value(1).toInt()});
             });
  return verbs;
}

std::vector<drill::PairMisses> SqliteHistory::MostMissedPairs(drill::Time since, std::size_t limit) const {
  std::vector<drill::PairMisses> pairs;
  ForEachRow(
      ConnectionName(),
      QStringLiteral("SELECT verb, tense, count(*) AS misses FROM answers WHERE correct = 0 AND time >= ? "
                     "AND kind NOT IN (%1) GROUP BY verb, tense ORDER BY misses DESC, verb, tense LIMIT ?")
          .arg(KnewTheFormPlaceholders()),
      MissesSince(since, limit), [&](const QSqlQuery& query) {
        pairs.push_back({query.value(0).toString().toStdU16String(), TenseAt(query.value(1)), query.value(2).toInt()});
      });
  return pairs;
}

void SqliteHistory::ForEachAnswer(const std::function<void(const drill::Answer&)>& visit) const {
  ForEachRow(ConnectionName(),
             QStringLiteral("SELECT %1 FROM answers ORDER BY time, id").arg(QLatin1String(kAnswerColumns)), {},
             [&](const QSqlQuery& query) { visit(ReadAnswer(query)); });
}

template <typename Write>
bool SqliteHistory::InTransaction(Write write) {
  if (!writable_) return false;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (query.exec(QStringLiteral("BEGIN IMMEDIATE")) && write(query) && query.exec(QStringLiteral("COMMIT")))
    return true;
  query.exec(QStringLiteral("ROLLBACK"));
  return false;
}

std::vector<drill::Answer> SqliteHistory::Waiting(std::string_view login, std::size_t limit) const {
  std::vector<drill::Answer> waiting;
  if (login.empty()) return waiting;
  ForEachRow(ConnectionName(),
             QStringLiteral("SELECT %1 FROM answers WHERE sent = %2 AND answer_id IS NOT NULL AND class_login = ? "
                            "ORDER BY id LIMIT ?")
                 .arg(QLatin1String(kAnswerColumns))
                 .arg(kWaiting),
             {QString::fromUtf8(login.data(), static_cast<qsizetype>(login.size())), SqlLimit(limit)},
             [&](const QSqlQuery& query) { waiting.push_back(ReadAnswer(query)); });
  return waiting;
}

bool SqliteHistory::Settle(std::span<const drill::AnswerId> ids, drill::Settled how) {
  if (ids.empty()) return true;
  return InTransaction([&](QSqlQuery& query) {
    query.prepare(QStringLiteral("UPDATE answers SET sent = ? WHERE answer_id = ?"));
    for (const drill::AnswerId& id : ids) {
      query.addBindValue(how == drill::Settled::kHeld ? kHeld : kRefused);
      query.addBindValue(QString::fromStdString(id.Text()));
      if (!query.exec()) return false;
    }
    return true;
  });
}

std::optional<std::size_t> SqliteHistory::Merge(std::span<const drill::Answer> answers) {
  std::size_t added = 0;
  std::set<drill::Item> changed;
  const bool kept = InTransaction([&](QSqlQuery& query) {
    for (const drill::Answer& answer : answers) {
      if (answer.id.IsNil()) continue;
      if (!InsertAnswer(query, answer, kHeld)) return false;
      if (query.numRowsAffected() <= 0) continue;
      ++added;
      changed.insert(answer.item);
    }
    // An answer from another computer may be older than those given here: the
    // item's schedule is what all of them, in the order given, lead to.
    for (const drill::Item& item : changed) {
      query.prepare(QStringLiteral("SELECT %1 FROM answers WHERE verb = ? AND tense = ? AND person = ? "
                                   "ORDER BY time, id")
                        .arg(QLatin1String(kAnswerColumns)));
      query.addBindValue(QString::fromStdU16String(item.verb));
      query.addBindValue(Number(item.tense));
      query.addBindValue(Number(item.person));
      if (!query.exec()) return false;
      std::optional<drill::ReviewState> state;
      while (query.next()) state = drill::ReviewAfter(state, ReadAnswer(query));
      if (state && !WriteSchedule(query, item, *state)) return false;
    }
    return true;
  });
  if (!kept) return std::nullopt;
  return added;
}

std::string SqliteHistory::ReadMark(std::string_view login) const {
  std::string mark;
  ForEachRow(ConnectionName(), QStringLiteral("SELECT mark FROM read_marks WHERE login = ?"),
             {QString::fromUtf8(login.data(), static_cast<qsizetype>(login.size()))},
             [&](const QSqlQuery& query) { mark = query.value(0).toString().toStdString(); });
  return mark;
}

bool SqliteHistory::SetReadMark(std::string_view login, std::string_view mark) {
  return InTransaction([&](QSqlQuery& query) {
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO read_marks (login, mark) VALUES (?, ?)"));
    query.addBindValue(QString::fromUtf8(login.data(), static_cast<qsizetype>(login.size())));
    query.addBindValue(QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size())));
    return query.exec();
  });
}

}  // namespace palomir::storage
