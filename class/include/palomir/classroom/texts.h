// What palomir-class says, in French (UTF-8), and the words a class's
// windows will share with it: each text's one place.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "palomir/classroom/administration.h"
#include "palomir/classroom/assignment.h"
#include "palomir/classroom/server_error.h"

namespace palomir::classroom::text {

// "le serveur de la classe ne répond pas"...: a clause, lower-case, no full stop.
std::string ServerErrorText(ServerError error);
// Why an administration step was refused; `subject` is the login or class
// name it was about, `className` the class (when there is one).
std::string AdminErrorText(const AdminFailure& failure, std::string_view subject, std::string_view className);
std::string SettingsFaultText(SettingsFault fault);

std::string SchemaChangeText(const SchemaChange& change);
std::string TeacherAddedText(std::string_view login);
std::string ClassAddedText(std::string_view name, std::string_view teacher);
std::string StudentAddedText(std::string_view login, std::string_view className);
std::string AssignmentAddedText(AssignmentId id, std::string_view className, std::string_view deadline);
// The line before a new login's password, which comes alone on the last line.
std::string PasswordFollowsText(std::string_view login);
inline constexpr std::string_view kPlainConnection =
    "attention : la connexion au serveur n'est pas chiffrée (sslmode=require ou verify-full dans l'adresse l'exige)";
std::string UnknownAssignmentText(AssignmentId id, std::string_view className);
std::string UnknownClassText(std::string_view className);
std::string UnknownVerbsText(std::string_view verbs);

// The columns of each results table and of its CSV.
inline constexpr std::array<std::string_view, 5> kPupilColumns = {"élève", "réponses", "justes", "%",
                                                                  "dernière réponse (UTC)"};
inline constexpr std::array<std::string_view, 12> kAssignmentColumns = {"devoir",   "temps",   "verbes",   "longueur",
                                                                        "accents",  "variété", "échéance", "élèves",
                                                                        "commencé", "terminé", "réponses", "justes"};
inline constexpr std::array<std::string_view, 2> kMistakeColumns = {"erreur", "réponses fausses"};
inline constexpr std::array<std::string_view, 6> kFormColumns = {"verbe",  "temps",  "personne",
                                                                 "règles", "fautes", "réponses"};
inline constexpr std::array<std::string_view, 3> kRuleColumns = {"règle", "fautes", "réponses"};
inline constexpr std::array<std::string_view, 10> kAnswerColumns = {
    "élève", "date (UTC)", "verbe", "temps", "personne", "réponse", "attendu", "juste", "erreur", "devoir"};

// "20 questions", "15 minutes".
std::string LengthText(const AssignmentLength& length);
// "tous", "irréguliers", "réguliers", or the listed verbs.
std::string VerbsText(const AssignmentSettings& settings);
std::string AccentPolicyText(AccentPolicy policy);
std::string VarietyText(Variety variety);
// A wrong answer not sorted into a kind of mistake.
inline constexpr std::string_view kUnsortedMistake = "non classée";

}  // namespace palomir::classroom::text
