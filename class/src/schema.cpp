#include "schema.h"

#include <array>
#include <span>

namespace palomir::classroom {
namespace {

// Taken by every migration: one administrator migrates at a time.
constexpr long long kMigrationLock = 0x70616c6f6d6972;  // "palomir"

constexpr const char* const kBootstrap[] = {
    "CREATE SCHEMA IF NOT EXISTS palomir",
    "CREATE TABLE IF NOT EXISTS palomir.schema_version ("
    " version integer PRIMARY KEY,"
    " applied_at timestamptz NOT NULL DEFAULT now())",
};

// Version 1: the people and the classes. Each pupil and teacher is a login
// role, member of a group role that carries the rights; row-level security,
// forced on the tables' owner too, decides which rows each one sees. The
// policies ask the two SECURITY DEFINER functions which classes the session's
// login teaches or belongs to, so that no policy reads a table whose own
// policies read back (PostgreSQL refuses such recursion). The policies name
// session_user, the login itself, because inside those functions
// current_user is their owner.
constexpr const char* const kVersion1[] = {
    "DO $$ BEGIN"
    " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'palomir_pupil') THEN"
    "  CREATE ROLE palomir_pupil NOLOGIN; END IF;"
    " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'palomir_teacher') THEN"
    "  CREATE ROLE palomir_teacher NOLOGIN; END IF;"
    " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'palomir_admin') THEN"
    "  CREATE ROLE palomir_admin NOLOGIN; END IF;"
    " END $$",
    // The tables' owner is bound by the policies too (FORCE): unless a
    // superuser, it sees the rows, and so do the functions it owns, as an
    // administrator.
    "GRANT palomir_admin TO CURRENT_USER",
    "REVOKE ALL ON SCHEMA palomir FROM PUBLIC",
    "GRANT USAGE ON SCHEMA palomir TO palomir_pupil, palomir_teacher, palomir_admin",
    "GRANT SELECT ON palomir.schema_version TO palomir_pupil, palomir_teacher, palomir_admin",

    "CREATE TABLE palomir.teachers (login name PRIMARY KEY, added_at timestamptz NOT NULL DEFAULT now())",
    "CREATE TABLE palomir.pupils (login name PRIMARY KEY, added_at timestamptz NOT NULL DEFAULT now())",
    "CREATE TABLE palomir.classes ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " name text NOT NULL UNIQUE CHECK (char_length(name) BETWEEN 1 AND 64),"
    " teacher name NOT NULL REFERENCES palomir.teachers (login),"
    " added_at timestamptz NOT NULL DEFAULT now())",
    "CREATE INDEX classes_by_teacher ON palomir.classes (teacher)",
    "CREATE TABLE palomir.memberships ("
    " class_id bigint NOT NULL REFERENCES palomir.classes (id) ON DELETE CASCADE,"
    " pupil name NOT NULL REFERENCES palomir.pupils (login),"
    " PRIMARY KEY (class_id, pupil))",
    "CREATE INDEX memberships_by_pupil ON palomir.memberships (pupil)",

    "CREATE FUNCTION palomir.taught_classes() RETURNS SETOF bigint"
    " LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp"
    " AS $$ SELECT id FROM palomir.classes WHERE teacher = session_user $$",
    "CREATE FUNCTION palomir.joined_classes() RETURNS SETOF bigint"
    " LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp"
    " AS $$ SELECT class_id FROM palomir.memberships WHERE pupil = session_user $$",
    // Makes a login role (its password already a SCRAM verifier) or takes an
    // existing one, into a group. The name goes into DDL only through
    // format's %I (quote_ident), after the same check the client makes.
    "CREATE FUNCTION palomir.add_login(login text, verifier text, member_of text) RETURNS void"
    " LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$"
    " BEGIN"
    "  IF login !~ '^[a-z][a-z0-9_]{1,62}$' OR login ~ '^(pg_|palomir_)' THEN"
    "   RAISE EXCEPTION 'login not allowed: %', login USING ERRCODE = 'PA001';"
    "  END IF;"
    "  IF member_of NOT IN ('palomir_pupil', 'palomir_teacher') THEN"
    "   RAISE EXCEPTION 'group not allowed: %', member_of USING ERRCODE = 'PA001';"
    "  END IF;"
    "  IF verifier IS NULL THEN"
    "   IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = login) THEN"
    "    RAISE EXCEPTION 'no role %', login USING ERRCODE = 'PA003';"
    "   END IF;"
    "   EXECUTE format('GRANT %I TO %I', member_of, login);"
    "  ELSE"
    "   IF EXISTS (SELECT FROM pg_roles WHERE rolname = login) THEN"
    "    RAISE EXCEPTION 'role % exists', login USING ERRCODE = 'PA002';"
    "   END IF;"
    "   EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE %I', login, verifier, member_of);"
    "  END IF;"
    " END $$",
    "REVOKE ALL ON FUNCTION palomir.taught_classes(), palomir.joined_classes(),"
    " palomir.add_login(text, text, text) FROM PUBLIC",
    "GRANT EXECUTE ON FUNCTION palomir.taught_classes(), palomir.joined_classes()"
    " TO palomir_pupil, palomir_teacher",
    "GRANT EXECUTE ON FUNCTION palomir.add_login(text, text, text) TO palomir_admin",

    "ALTER TABLE palomir.teachers ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.teachers FORCE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.pupils ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.pupils FORCE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.classes ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.classes FORCE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.memberships ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.memberships FORCE ROW LEVEL SECURITY",
    "CREATE POLICY administer ON palomir.teachers TO palomir_admin USING (true) WITH CHECK (true)",
    "CREATE POLICY administer ON palomir.pupils TO palomir_admin USING (true) WITH CHECK (true)",
    "CREATE POLICY administer ON palomir.classes TO palomir_admin USING (true) WITH CHECK (true)",
    "CREATE POLICY administer ON palomir.memberships TO palomir_admin USING (true) WITH CHECK (true)",
    "CREATE POLICY own_row ON palomir.teachers FOR SELECT TO palomir_teacher USING (login = session_user)",
    "CREATE POLICY own_row ON palomir.pupils FOR SELECT TO palomir_pupil USING (login = session_user)",
    "CREATE POLICY taught ON palomir.pupils FOR SELECT TO palomir_teacher"
    " USING (login IN (SELECT pupil FROM palomir.memberships WHERE class_id IN (SELECT palomir.taught_classes())))",
    "CREATE POLICY joined ON palomir.classes FOR SELECT TO palomir_pupil"
    " USING (id IN (SELECT palomir.joined_classes()))",
    "CREATE POLICY taught ON palomir.classes FOR SELECT TO palomir_teacher USING (teacher = session_user)",
    "CREATE POLICY own_row ON palomir.memberships FOR SELECT TO palomir_pupil USING (pupil = session_user)",
    "CREATE POLICY taught ON palomir.memberships FOR SELECT TO palomir_teacher"
    " USING (class_id IN (SELECT palomir.taught_classes()))",
    "GRANT SELECT ON palomir.teachers, palomir.pupils, palomir.classes, palomir.memberships"
    " TO palomir_pupil, palomir_teacher",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON palomir.teachers, palomir.pupils, palomir.classes, palomir.memberships"
    " TO palomir_admin",
};

// Version 2: assignments and answers. A pupil reads their classes'
// assignments, reads and adds their own answers (never changes nor deletes
// one); a teacher manages their classes' assignments and reads the answers
// given for them. The server stamps each answer with the transaction that
// stored it (txid) and a number in the order received (seq), so that a
// pupil's other computers read what is new, in order, without missing an
// answer committed late.
constexpr const char* const kVersion2[] = {
    "CREATE TABLE palomir.assignments ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " class_id bigint NOT NULL REFERENCES palomir.classes (id) ON DELETE CASCADE,"
    " tenses smallint[] NOT NULL"
    "  CHECK (cardinality(tenses) BETWEEN 1 AND 21 AND 0 <= ALL (tenses) AND 20 >= ALL (tenses)),"
    " verb_set text NOT NULL CHECK (verb_set IN ('all', 'irregular', 'regular', 'list')),"
    " verbs text[] NOT NULL DEFAULT '{}'"
    "  CHECK ((verb_set = 'list') = (cardinality(verbs) > 0) AND cardinality(verbs) <= 500),"
    " question_count integer CHECK (question_count BETWEEN 1 AND 500),"
    " minutes integer CHECK (minutes BETWEEN 1 AND 240),"
    " accents text NOT NULL CHECK (accents IN ('strict', 'lenient')),"
    " variety text NOT NULL CHECK (variety IN ('espagne', 'amerique', 'voseo')),"
    " deadline date NOT NULL,"
    " created_at timestamptz NOT NULL DEFAULT now(),"
    " created_by name NOT NULL DEFAULT session_user,"
    " CHECK ((question_count IS NULL) <> (minutes IS NULL)))",
    "CREATE INDEX assignments_by_class ON palomir.assignments (class_id)",
    "CREATE TABLE palomir.answers ("
    " id uuid PRIMARY KEY,"
    " pupil name NOT NULL REFERENCES palomir.pupils (login),"
    " answered_at timestamptz NOT NULL,"
    " verb text NOT NULL CHECK (char_length(verb) BETWEEN 1 AND 64),"
    " tense smallint NOT NULL CHECK (tense BETWEEN 0 AND 21),"
    " person smallint NOT NULL CHECK (person BETWEEN 0 AND 5),"
    " typed text NOT NULL CHECK (char_length(typed) <= 200),"
    " expected text NOT NULL CHECK (char_length(expected) <= 200),"
    " correct boolean NOT NULL,"
    " mistake text NOT NULL CHECK (mistake ~ '^[a-z0-9-]{0,32}$'),"
    " test_id bigint NOT NULL,"
    " assignment_id bigint REFERENCES palomir.assignments (id),"
    " drill_kind text NOT NULL CHECK (drill_kind ~ '^[a-z0-9-]{1,32}$'),"
    " received_at timestamptz NOT NULL DEFAULT now(),"
    " txid xid8 NOT NULL DEFAULT pg_current_xact_id(),"
    " seq bigint GENERATED ALWAYS AS IDENTITY)",
    "CREATE INDEX answers_by_pupil ON palomir.answers (pupil, txid, seq)",
    "CREATE INDEX answers_by_assignment ON palomir.answers (assignment_id, pupil) WHERE assignment_id IS NOT NULL",

    "ALTER TABLE palomir.assignments ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.assignments FORCE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.answers ENABLE ROW LEVEL SECURITY",
    "ALTER TABLE palomir.answers FORCE ROW LEVEL SECURITY",
    "CREATE POLICY administer ON palomir.assignments TO palomir_admin USING (true) WITH CHECK (true)",
    "CREATE POLICY administer ON palomir.answers TO palomir_admin USING (true) WITH CHECK (true)",
    "CREATE POLICY joined ON palomir.assignments FOR SELECT TO palomir_pupil"
    " USING (class_id IN (SELECT palomir.joined_classes()))",
    "CREATE POLICY taught ON palomir.assignments TO palomir_teacher"
    " USING (class_id IN (SELECT palomir.taught_classes()))"
    " WITH CHECK (class_id IN (SELECT palomir.taught_classes()))",
    "CREATE POLICY own_rows ON palomir.answers FOR SELECT TO palomir_pupil USING (pupil = session_user)",
    "CREATE POLICY own_new_rows ON palomir.answers FOR INSERT TO palomir_pupil"
    " WITH CHECK (pupil = session_user AND (assignment_id IS NULL OR assignment_id IN"
    "  (SELECT id FROM palomir.assignments WHERE class_id IN (SELECT palomir.joined_classes()))))",
    "CREATE POLICY taught ON palomir.answers FOR SELECT TO palomir_teacher"
    " USING (assignment_id IN (SELECT id FROM palomir.assignments"
    "  WHERE class_id IN (SELECT palomir.taught_classes())))",
    "GRANT SELECT ON palomir.assignments TO palomir_pupil",
    "GRANT SELECT, DELETE ON palomir.assignments TO palomir_teacher",
    // Columns the server fills (who made it, when) are not the teacher's to
    // set, nor the class an assignment belongs to once made.
    "GRANT INSERT (class_id, tenses, verb_set, verbs, question_count, minutes, accents, variety, deadline),"
    " UPDATE (tenses, verb_set, verbs, question_count, minutes, accents, variety, deadline)"
    " ON palomir.assignments TO palomir_teacher",
    "GRANT SELECT ON palomir.answers TO palomir_pupil, palomir_teacher",
    // Nor when an answer was received, in which order, by which transaction.
    "GRANT INSERT (id, pupil, answered_at, verb, tense, person, typed, expected, correct, mistake, test_id,"
    " assignment_id, drill_kind) ON palomir.answers TO palomir_pupil",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON palomir.assignments, palomir.answers TO palomir_admin",
};

// Version 3: the negative imperative, tense 22, in answers and assignments
// (21, the compound infinitive, is never asked).
constexpr const char* const kVersion3[] = {
    "ALTER TABLE palomir.answers DROP CONSTRAINT answers_tense_check",
    "ALTER TABLE palomir.answers ADD CONSTRAINT answers_tense_check CHECK (tense BETWEEN 0 AND 22)",
    "ALTER TABLE palomir.assignments DROP CONSTRAINT assignments_tenses_check",
    "ALTER TABLE palomir.assignments ADD CONSTRAINT assignments_tenses_check"
    " CHECK (cardinality(tenses) BETWEEN 1 AND 22 AND 0 <= ALL (tenses) AND 22 >= ALL (tenses)"
    " AND 21 <> ALL (tenses))",
};

struct Migration {
  int version;  // the version it reaches
  std::span<const char* const> statements;
};

constexpr std::array<Migration, 3> kMigrations = {{
    {1, kVersion1},
    {2, kVersion2},
    {3, kVersion3},
}};
static_assert(kMigrations.back().version == kSchemaVersion);

std::optional<Failure> Exec(PgConnection& connection, const char* statement) {
  QSqlQuery query(connection.Database());
  if (!query.exec(QString::fromUtf8(statement))) return connection.FailureOf(query.lastError());
  return std::nullopt;
}

// The version, read inside the migration's transaction once the lock is held.
ServerResult<int> LockedVersion(PgConnection& connection) {
  auto lock = Run(connection, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kMigrationLock});
  if (!lock) return lock.error();
  for (const char* statement : kBootstrap)
    if (auto failure = Exec(connection, statement)) return *failure;
  auto version = Run(connection, QStringLiteral("SELECT coalesce(max(version), 0) FROM palomir.schema_version"));
  if (!version) return version.error();
  if (!version->next()) return Failure{ServerError::kServerFailure, "schema_version"};
  return version->value(0).toInt();
}

// Runs one migration in its own transaction; false when it was applied already.
AdminResult<bool> Apply(PgConnection& connection, const Migration& migration) {
  const auto fail = [&](Failure failure) -> AdminResult<bool> {
    if (!connection.IsBroken()) Exec(connection, "ROLLBACK");
    return ServerFailure(std::move(failure));
  };
  if (auto failure = Exec(connection, "BEGIN")) return ServerFailure(*failure);
  const ServerResult<int> version = LockedVersion(connection);
  if (!version) return fail(version.error());
  if (version.value() > kSchemaVersion) {
    Exec(connection, "ROLLBACK");
    return AdminFailure{AdminError::kNewerSchema, {}, std::nullopt};
  }
  if (version.value() >= migration.version) {
    Exec(connection, "ROLLBACK");
    return false;
  }
  for (const char* statement : migration.statements)
    if (auto failure = Exec(connection, statement)) return fail(*failure);
  auto recorded =
      Run(connection, QStringLiteral("INSERT INTO palomir.schema_version (version) VALUES (?)"), {migration.version});
  if (!recorded) return fail(recorded.error());
  if (auto failure = Exec(connection, "COMMIT")) return ServerFailure(*failure);
  return true;
}

}  // namespace

ServerResult<int> ReadSchemaVersion(PgConnection& connection) {
  auto exists = Run(connection, QStringLiteral("SELECT to_regclass('palomir.schema_version') IS NOT NULL"));
  if (!exists) return exists.error();
  if (!exists->next() || !exists->value(0).toBool()) return 0;
  auto version = Run(connection, QStringLiteral("SELECT coalesce(max(version), 0) FROM palomir.schema_version"));
  if (!version) return version.error();
  return version->next() ? version->value(0).toInt() : 0;
}

AdminResult<SchemaChange> Migrate(PgConnection& connection, int version) {
  const ServerResult<int> before = ReadSchemaVersion(connection);
  if (!before) return ServerFailure(before.error());
  if (before.value() > kSchemaVersion) return AdminFailure{AdminError::kNewerSchema, {}, std::nullopt};
  for (const Migration& migration : kMigrations) {
    if (migration.version > version) break;
    const AdminResult<bool> applied = Apply(connection, migration);
    if (!applied) return applied.error();
  }
  const ServerResult<int> after = ReadSchemaVersion(connection);
  if (!after) return ServerFailure(after.error());
  return SchemaChange{before.value(), after.value()};
}

}  // namespace palomir::classroom
