#include "palomir/classroom/texts.h"

#include "palomir/text.h"

namespace palomir::classroom::text {
namespace {

std::string Quote(std::string_view name) { return "« " + std::string(name) + " »"; }

}  // namespace

std::string ServerErrorText(ServerError error) {
  switch (error) {
    case ServerError::kDriverMissing: return "le pilote PostgreSQL de Qt manque (paquet libqt6sql6-psql)";
    case ServerError::kBadAddress: return "l'adresse du serveur est illisible";
    case ServerError::kUnreachable: return "le serveur de la classe ne répond pas";
    case ServerError::kCredentialsRefused: return "le serveur refuse l'identifiant, le mot de passe ou la base";
    case ServerError::kNoSchema:
      return "cette base n'a pas les tables des classes Palomir, ou pas dans leur dernière version "
             "(« palomir-class init » les crée)";
    case ServerError::kPermissionDenied: return "le serveur refuse : cet identifiant n'en a pas le droit";
    case ServerError::kConnectionLost: return "la connexion au serveur a été coupée";
    case ServerError::kInvalidAnswer: return "une réponse ne peut pas être envoyée telle quelle";
    case ServerError::kServerFailure: break;
  }
  return "le serveur a signalé une erreur";
}

std::string SettingsFaultText(SettingsFault fault) {
  switch (fault) {
    case SettingsFault::kNoTense: return "aucun temps donné";
    case SettingsFault::kBadTense: return "les temps vont de 0 à 20, et 22 (impératif négatif)";
    case SettingsFault::kEmptyList: return "la liste de verbes est vide";
    case SettingsFault::kUnusedList: return "une liste de verbes ne va qu'avec --verbs LISTE";
    case SettingsFault::kBadLength: return "de 1 à 500 questions, ou de 1 à 240 minutes";
    case SettingsFault::kBadVerb: return "un verbe de la liste est vide ou trop long, ou la liste dépasse 500 verbes";
    case SettingsFault::kBadDeadline: return "l'échéance n'est pas une date";
  }
  return {};
}

std::string AdminErrorText(const AdminFailure& failure, std::string_view subject, std::string_view className) {
  switch (failure.error) {
    case AdminError::kServer: return ServerErrorText(failure.server.error);
    case AdminError::kNewerSchema:
      return "les tables de cette base sont d'une version plus récente de Palomir : rien n'a été changé";
    case AdminError::kInvalidLogin:
      return Quote(subject) +
             " n'est pas un identifiant accepté : de 2 à 63 lettres minuscules sans accent, chiffres ou « _ », "
             "commençant par une lettre, ni par « pg_ » ni par « palomir_ »";
    case AdminError::kInvalidClassName:
      return Quote(subject) +
             " n'est pas un nom de classe accepté : de 1 à 64 caractères, sans caractère de contrôle ni blanc "
             "au début ou à la fin";
    case AdminError::kRoleExists:
      return "le rôle " + Quote(subject) + " existe déjà sur le serveur : --existing-role l'ajoute tel quel";
    case AdminError::kRoleMissing: return "aucun rôle " + Quote(subject) + " sur le serveur";
    case AdminError::kUnknownTeacher:
      return Quote(subject) + " n'est pas professeur (« palomir-class teacher add " + std::string(subject) +
             " » l'ajoute)";
    case AdminError::kClassExists: return "la classe " + Quote(subject) + " existe déjà";
    case AdminError::kUnknownClass: return UnknownClassText(className.empty() ? subject : className);
    case AdminError::kAlreadyInClass: return Quote(subject) + " est déjà dans la classe " + Quote(className);
    case AdminError::kInvalidAssignment:
      return "devoir refusé : " + (failure.settings ? SettingsFaultText(*failure.settings) : std::string());
  }
  return {};
}

std::string SchemaChangeText(const SchemaChange& change) {
  const std::string to = std::to_string(change.to);
  if (change.from == change.to) return "Les tables des classes Palomir sont à jour (version " + to + ").";
  if (change.from == 0) return "Tables des classes Palomir créées (version " + to + ").";
  return "Tables des classes Palomir mises à jour, de la version " + std::to_string(change.from) + " à la version " +
         to + ".";
}

std::string TeacherAddedText(std::string_view login) { return "Professeur " + Quote(login) + " ajouté."; }

std::string ClassAddedText(std::string_view name, std::string_view teacher) {
  return "Classe " + Quote(name) + " créée, professeur " + Quote(teacher) + ".";
}

std::string StudentAddedText(std::string_view login, std::string_view className) {
  return "Élève " + Quote(login) + " ajouté à la classe " + Quote(className) + ".";
}

std::string AssignmentAddedText(AssignmentId id, std::string_view className, std::string_view deadline) {
  return "Devoir " + std::to_string(id) + " donné à la classe " + Quote(className) + ", à faire jusqu'au " +
         std::string(deadline) + " inclus.";
}

std::string PasswordFollowsText(std::string_view login) {
  return "Mot de passe de " + Quote(login) + ", affiché cette seule fois :";
}

std::string UnknownAssignmentText(AssignmentId id, std::string_view className) {
  return "aucun devoir " + std::to_string(id) + " dans la classe " + Quote(className);
}

std::string UnknownClassText(std::string_view className) { return "aucune classe " + Quote(className); }

std::string UnknownVerbsText(std::string_view verbs) {
  return "ces mots ne peuvent pas être demandés comme verbes : " + std::string(verbs);
}

std::string LengthText(const AssignmentLength& length) {
  if (const auto* count = std::get_if<QuestionCount>(&length)) return std::to_string(count->count) + " questions";
  return std::to_string(std::get<TimeLimit>(length).minutes) + " minutes";
}

std::string VerbsText(const AssignmentSettings& settings) {
  switch (settings.verbs) {
    case VerbChoice::kAll: return "tous";
    case VerbChoice::kIrregular: return "irréguliers";
    case VerbChoice::kRegular: return "réguliers";
    case VerbChoice::kList: break;
  }
  std::string verbs;
  for (const std::u16string& verb : settings.verbList) {
    if (!verbs.empty()) verbs += ", ";
    verbs += EncodeUtf8(verb);
  }
  return verbs;
}

std::string AccentPolicyText(AccentPolicy policy) { return policy == AccentPolicy::kStrict ? "exigés" : "pardonnés"; }

std::string VarietyText(Variety variety) {
  switch (variety) {
    case Variety::kSpain: return "Espagne";
    case Variety::kLatinAmerica: return "Amérique";
    case Variety::kVoseo: return "voseo";
  }
  return {};
}

}  // namespace palomir::classroom::text
