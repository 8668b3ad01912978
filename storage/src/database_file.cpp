#include "database_file.h"

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include "schema.h"

namespace palomir::storage {
namespace {

// Primary result codes of SQLite (the low byte of an extended code).
enum SqliteCode : int {
  kSqlitePerm = 3,
  kSqliteReadOnly = 8,
  kSqliteCorrupt = 11,
  kSqliteFull = 13,
  kSqliteCantOpen = 14,
  kSqliteAuth = 23,
  kSqliteNotADatabase = 26,
};

// Runs a PRAGMA and gives its first value, or nothing with the error in `error`.
std::optional<QString> Pragma(QSqlDatabase& db, const QString& pragma, QSqlError& error) {
  QSqlQuery query(db);
  if (!query.exec(pragma) || !query.next()) {
    error = query.lastError();
    return std::nullopt;
  }
  return query.value(0).toString();
}

bool Exec(QSqlDatabase& db, const QString& statement, QSqlError& error) {
  QSqlQuery query(db);
  if (query.exec(statement)) return true;
  error = query.lastError();
  return false;
}

}  // namespace

FileState StateOf(const QSqlError& error) {
  bool isNumber = false;
  const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
  if (!isNumber) return FileState::kFailed;
  switch (code) {
    case kSqliteCorrupt:
    case kSqliteNotADatabase: return FileState::kDamaged;
    case kSqliteFull: return FileState::kFull;
    case kSqlitePerm:
    case kSqliteReadOnly:
    case kSqliteAuth: return FileState::kReadOnly;
    case kSqliteCantOpen: return FileState::kUnusable;
    default: return FileState::kFailed;
  }
}

FileState OpenForWriting(QSqlDatabase& db) {
  if (!db.open()) return StateOf(db.lastError());
  QSqlError error;
  // A file that is not a database fails here, on its first read.
  const auto check = Pragma(db, QStringLiteral("PRAGMA quick_check"), error);
  if (!check) return StateOf(error);
  if (*check != QStringLiteral("ok")) return FileState::kDamaged;

  const auto journal = Pragma(db, QStringLiteral("PRAGMA journal_mode = WAL"), error);
  if (!journal) return StateOf(error);
  if (journal->compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) return FileState::kReadOnly;
  if (!Exec(db, QStringLiteral("PRAGMA synchronous = FULL"), error)) return StateOf(error);

  switch (Migrate(db, error)) {
    case MigrationOutcome::kNewer: return FileState::kNewer;
    case MigrationOutcome::kFailed: return StateOf(error);
    case MigrationOutcome::kUpToDate: break;
  }
  // A file opened read-only by SQLite tells so only when a write begins.
  if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) return StateOf(error);
  if (!Exec(db, QStringLiteral("COMMIT"), error)) return StateOf(error);
  return FileState::kWritable;
}

bool OpenForReading(QSqlDatabase& db, const QString& path) {
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
  const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
  // Even to read, SQLite needs the journal's shared-memory file; in a folder
  // with no room for it, the file is read as one nothing changes (what a
  // killed program left in the journal is then unseen, not lost).
  for (const QString& mode : {QStringLiteral("?mode=ro"), QStringLiteral("?immutable=1")}) {
    db.setDatabaseName(uri + mode);
    QSqlError error;
    if (db.open() && Pragma(db, QStringLiteral("SELECT count(*) FROM sqlite_schema"), error)) return true;
    db.close();
  }
  return false;
}

std::optional<QString> MoveAside(const QString& path, drill::Time now) {
  const QString stamp =
      QDateTime::fromSecsSinceEpoch(now.time_since_epoch().count()).toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString base = path + QStringLiteral(".corrupt-") + stamp;
  QString aside = base;
  for (int n = 2; QFile::exists(aside); ++n) aside = base + QLatin1Char('-') + QString::number(n);
  if (!QFile::rename(path, aside)) return std::nullopt;
  for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
    if (QFile::exists(path + suffix)) QFile::rename(path + suffix, aside + suffix);
  return aside;
}

}  // namespace palomir::storage
