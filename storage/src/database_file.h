// Opening the history's file and finding out what can be done with it;
// putting a damaged file aside.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>

#include "palomir/drill/clock.h"

namespace palomir::storage {

enum class FileState {
  kWritable,
  kReadOnly,  // the folder or the file refuses writing
  kDamaged,   // not a database, or failing its check
  kUnusable,  // cannot be opened at all
  kNewer,     // a schema newer than this program's
  kFull,      // no room left to write
  kFailed,    // any other error
};

// What an error of SQLite says about the file.
FileState StateOf(const QSqlError& error);

// Opens `db` (its name set to the file) for reading and writing: checks it
// (PRAGMA quick_check), sets the journal (WAL, each commit synced to disk),
// brings the schema up to date and makes sure a write is allowed.
FileState OpenForWriting(QSqlDatabase& db);

// Opens `db` on the file at `path` to read only; false when even that fails.
bool OpenForReading(QSqlDatabase& db, const QString& path);

// Renames the file at `path`, with its -wal and -shm files, to
// "<path>.corrupt-YYYYMMDD-HHMMSS" (the local time of `now`; "-2", "-3"... if
// taken). The new path, or nothing when the file could not be moved.
std::optional<QString> MoveAside(const QString& path, drill::Time now);

}  // namespace palomir::storage
