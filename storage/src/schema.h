// The history's tables, version by version; PRAGMA user_version holds the
// version a file has reached.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>

namespace palomir::storage {

inline constexpr int kSchemaVersion = 5;

enum class MigrationOutcome { kUpToDate, kNewer, kFailed };

// Brings `db` up to kSchemaVersion, each migration in its own transaction. A
// failed migration is rolled back and its error left in `error`; a file of a
// newer version is left as it is.
MigrationOutcome Migrate(QSqlDatabase& db, QSqlError& error);

}  // namespace palomir::storage
