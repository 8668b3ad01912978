// What palomir-class does on the server, from an administrator's connection
// (a superuser, or a role with CREATEROLE that is a member of palomir_admin):
// the schema and its roles, teachers, classes, pupils, assignments.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "palomir/classroom/assignment.h"
#include "palomir/classroom/class_server.h"
#include "palomir/classroom/result.h"
#include "palomir/classroom/server_error.h"

namespace palomir::classroom {

// The version of the schema this program writes and needs.
inline constexpr int kSchemaVersion = 3;

enum class AdminError {
  kServer,        // the server failed or refused: see AdminFailure::server
  kNewerSchema,   // the database's schema is newer than this program's: left as it is
  kInvalidLogin,  // not a login IsValidLogin accepts
  kInvalidClassName,
  kRoleExists,      // a role of that name exists already (add it with an existing role)
  kRoleMissing,     // no role of that name to add
  kUnknownTeacher,  // not added as a teacher
  kClassExists,
  kUnknownClass,
  kAlreadyInClass,
  kInvalidAssignment,  // see AdminFailure::settings
};

struct AdminFailure {
  AdminError error = AdminError::kServer;
  Failure server;                         // with kServer
  std::optional<SettingsFault> settings;  // with kInvalidAssignment

  bool operator==(const AdminFailure&) const = default;
};

template <typename T>
using AdminResult = Result<T, AdminFailure>;

struct SchemaChange {
  int from = 0;  // 0: there was none
  int to = 0;

  bool operator==(const SchemaChange&) const = default;
};

// A login made for a teacher or a pupil; the password is known only here
// (the server keeps a SCRAM verifier of it), and is shown once.
struct NewLogin {
  std::string password;
};

enum class RoleOrigin {
  kCreate,    // a new login role, with a generated password
  kExisting,  // a role made otherwise (by the school's own directory, say)
};

class Administration {
 public:
  static ServerResult<std::unique_ptr<Administration>> Connect(const ServerAddress& address,
                                                               const Credentials& credentials);
  ~Administration();

  Transport Connection() const;

  // Creates or migrates the schema, its group roles, rights and policies, up
  // to `version` (each migration in its own transaction). Run again, it
  // changes nothing.
  AdminResult<SchemaChange> Init(int version = kSchemaVersion);

  // The login's password when the role was made here; nothing for an existing role.
  AdminResult<std::optional<NewLogin>> AddTeacher(std::string_view login, RoleOrigin origin);
  AdminResult<ClassId> AddClass(std::string_view name, std::string_view teacher);
  AdminResult<std::optional<NewLogin>> AddStudent(std::string_view className, std::string_view login,
                                                  RoleOrigin origin);
  AdminResult<AssignmentId> AddAssignment(std::string_view className, const AssignmentSettings& settings);

 private:
  struct Session;
  explicit Administration(std::unique_ptr<Session> session);
  std::unique_ptr<Session> session_;
};

// A password for a new login: 16 letters and digits from a cryptographic
// source, in four groups of four ("k7mp-x2qa-..."), without the characters
// that are easily misread (0 and o, 1 and l).
std::string GeneratePassword();

}  // namespace palomir::classroom
