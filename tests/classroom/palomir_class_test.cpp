// palomir-class run as an administrator and a teacher would, on the scratch
// server: what it prints, what it refuses, what its CSV holds.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "classroom_fixture.h"

namespace palomir::testing {
namespace {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;

  // The last line printed, without its line break.
  std::string LastLine() const {
    std::string text = out;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
  }
};

class PalomirClassTest : public ClassroomTest {
 protected:
  // The command with the superuser's password in PGPASSWORD and the
  // database in --server (or in PG* variables alone, `useVariables`).
  ToolRun Command(QStringList arguments, const std::string& login = ScratchPostgres::kSuperuser,
                  std::string password = {}, bool useVariables = false) {
    if (password.empty()) password = ClassroomServer::Get().SuperuserPassword();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"PGHOST", "PGDATABASE", "PGUSER", "PGPASSWORD", "PGSERVICE", "PGSSLMODE"})
      environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("PGUSER"), QString::fromStdString(login));
    environment.insert(QStringLiteral("PGPASSWORD"), QString::fromStdString(password));
    if (useVariables) {
      environment.insert(QStringLiteral("PGHOST"), QString::fromStdString(ClassroomServer::Get().SocketFolder()));
      environment.insert(QStringLiteral("PGDATABASE"), QString::fromStdString(Database()));
    } else {
      arguments.prepend(QString::fromStdString(Address().uri));
      arguments.prepend(QStringLiteral("--server"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PALOMIR_CLASS_TOOL), arguments);
    process.waitForFinished(60'000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
  }

  static QStringList Args(std::initializer_list<std::string> words) {
    QStringList list;
    for (const std::string& word : words) list << QString::fromStdString(word);
    return list;
  }
};

TEST_F(PalomirClassTest, SetsUpAClassThatItsPupilsAndTeacherUse) {
  const ToolRun init = Command(Args({"init"}), ScratchPostgres::kSuperuser, {}, true);
  ASSERT_EQ(init.status, 0) << init.err;
  EXPECT_EQ(init.out, "Tables des classes Palomir créées (version 3).\n");
  EXPECT_EQ(Command(Args({"init"})).out, "Les tables des classes Palomir sont à jour (version 3).\n");

  const ToolRun teacher = Command(Args({"teacher", "add", Login("garcia")}));
  ASSERT_EQ(teacher.status, 0) << teacher.err;
  const std::string teacherPassword = teacher.LastLine();
  EXPECT_EQ(teacherPassword.size(), 19u);
  EXPECT_EQ(teacher.out, "Professeur « " + Login("garcia") + " » ajouté.\nMot de passe de « " + Login("garcia") +
                             " », affiché cette seule fois :\n" + teacherPassword + "\n");
  ASSERT_EQ(Command(Args({"class", "add", "4e B", "--teacher", Login("garcia")})).status, 0);

  const ToolRun pupil = Command(Args({"student", "add", "4e B", Login("ana")}));
  ASSERT_EQ(pupil.status, 0) << pupil.err;
  // A role the school made otherwise joins as it is, with no password printed.
  auto superuser = SqlAsSuperuser();
  ASSERT_EQ(superuser->Error(QString::fromStdString("CREATE ROLE " + Login("ben") + " LOGIN PASSWORD 'ben-secret'")),
            "");
  const ToolRun existing = Command(Args({"student", "add", "4e B", Login("ben"), "--existing-role"}));
  ASSERT_EQ(existing.status, 0) << existing.err;
  EXPECT_EQ(existing.out, "Élève « " + Login("ben") + " » ajouté à la classe « 4e B ».\n");

  const ToolRun assignment =
      Command(Args({"assignment", "add", "4e B", "--tenses", "0,2", "--verbs", "tener,Ser, ir", "--questions", "3",
                    "--accents", "lenient", "--variety", "amerique", "--deadline", "2031-03-31"}));
  ASSERT_EQ(assignment.status, 0) << assignment.err;
  auto assignments = ConnectClassServer(Address(), {Login("ana"), pupil.LastLine()});
  ASSERT_TRUE(assignments) << assignments.error().detail;
  auto given = assignments.value()->Assignments();
  ASSERT_TRUE(given);
  ASSERT_EQ(given->size(), 1u);
  EXPECT_EQ(given->front().settings.verbList, (std::vector<std::u16string>{u"tener", u"ser", u"ir"}));
  EXPECT_EQ(given->front().settings.variety, Variety::kLatinAmerica);

  // The pupils answer, one of them with what a spreadsheet would compute.
  const AssignmentId id = given->front().id;
  std::vector<AnswerRecord> anas = {AnswerOf("ana", u"tener", u"=1+2", false, id),
                                    AnswerOf("ana", u"ser", u"'; DROP TABLE answers; --", false, id),
                                    AnswerOf("ana", u"ir", u"\u001b[2Jfui", false, id)};
  ASSERT_TRUE(assignments.value()->SendAnswers(anas));
  auto ben = ConnectClassServer(Address(), {Login("ben"), "ben-secret"});
  ASSERT_TRUE(ben);
  ASSERT_TRUE(ben.value()->SendAnswers(std::vector{AnswerOf("ben", u"tener", u"tengo", true, id)}));

  // The teacher reads the results with their own login.
  const ToolRun byPupil = Command(Args({"results", "4e B", "--csv"}), Login("garcia"), teacherPassword);
  ASSERT_EQ(byPupil.status, 0) << byPupil.err;
  EXPECT_EQ(byPupil.out.substr(0, byPupil.out.find("\r\n")), "élève,réponses,justes,%,dernière réponse (UTC)");
  EXPECT_NE(byPupil.out.find("\r\n" + Login("ana") + ",3,0,0,"), std::string::npos) << byPupil.out;
  EXPECT_NE(byPupil.out.find("\r\n" + Login("ben") + ",1,1,100,"), std::string::npos) << byPupil.out;

  const ToolRun answers =
      Command(Args({"results", "4e B", "--by", "answer", "--csv"}), Login("garcia"), teacherPassword);
  ASSERT_EQ(answers.status, 0) << answers.err;
  EXPECT_NE(answers.out.find(",'=1+2,"), std::string::npos) << answers.out;
  EXPECT_NE(answers.out.find(",'; DROP TABLE answers; --,"), std::string::npos) << answers.out;
  const ToolRun table = Command(Args({"results", "4e B", "--by", "answer"}), Login("garcia"), teacherPassword);
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.out.find('\x1b'), std::string::npos);
  EXPECT_NE(table.out.find("␛[2Jfui"), std::string::npos) << table.out;

  // The forms most missed with their rules, as the teacher's window shows them; the rules missed.
  const ToolRun forms = Command(Args({"results", "4e B", "--by", "form", "--csv"}), Login("garcia"), teacherPassword);
  ASSERT_EQ(forms.status, 0) << forms.err;
  EXPECT_EQ(forms.out.substr(0, forms.out.find("\r\n")), "verbe,temps,personne,règles,fautes,réponses");
  EXPECT_NE(forms.out.find("\r\ntener,Présent de l'indicatif,yo,\"la 1re personne en -go (tengo, pongo)\",1,2\r\n"),
            std::string::npos)
      << forms.out;
  const ToolRun rules = Command(Args({"results", "4e B", "--by", "rule", "--csv"}), Login("garcia"), teacherPassword);
  ASSERT_EQ(rules.status, 0) << rules.err;
  EXPECT_EQ(rules.out.substr(0, rules.out.find("\r\n")), "règle,fautes,réponses");
  EXPECT_NE(rules.out.find("\r\n\"la 1re personne en -go (tengo, pongo)\",1,2\r\n"), std::string::npos) << rules.out;

  const ToolRun mistakes = Command(Args({"results", "4e B", "--by", "mistake", "--assignment", std::to_string(id)}),
                                   Login("garcia"), teacherPassword);
  ASSERT_EQ(mistakes.status, 0) << mistakes.err;
  // Columns aligned, counts to the right.
  EXPECT_EQ(mistakes.out, "erreur  réponses fausses\nother   " + std::string(15, ' ') + "3\n");
}

TEST_F(PalomirClassTest, RefusesInFrenchAndSaysWhy) {
  ASSERT_TRUE(Admin().Init());
  ASSERT_EQ(Command(Args({"teacher", "add", Login("t1")})).status, 0);
  ASSERT_EQ(Command(Args({"class", "add", "4A", "--teacher", Login("t1")})).status, 0);
  struct Case {
    std::initializer_list<std::string> arguments;
    int status;
    std::string message;  // on stderr
  };
  const Case cases[] = {
      {{"teacher", "add", "Garcia"}, 1, "« Garcia » n'est pas un identifiant accepté"},
      {{"teacher", "add", Login("t1")}, 1, "le rôle « " + Login("t1") + " » existe déjà sur le serveur"},
      {{"class", "add", "4A", "--teacher", Login("t1")}, 1, "la classe « 4A » existe déjà"},
      {{"class", "add", "4C", "--teacher", "nobody_9"}, 1, "« nobody_9 » n'est pas professeur"},
      {{"student", "add", "4Z", Login("zoe")}, 1, "aucune classe « 4Z »"},
      {{"student", "add", "4A", "ghost_role", "--existing-role"}, 1, "aucun rôle « ghost_role » sur le serveur"},
      {{"assignment", "add", "4A", "--tenses", "0,21", "--verbs", "all", "--questions", "5", "--accents", "strict",
        "--variety", "espagne", "--deadline", "2030-01-01"},
       2,
       "les temps vont de 0 à 20"},
      {{"assignment", "add", "4A", "--tenses", "0", "--verbs", "tener,tenir", "--questions", "5", "--accents", "strict",
        "--variety", "espagne", "--deadline", "2030-01-01"},
       2,
       "« tenir » n'est pas un verbe connu"},
      {{"assignment", "add", "4A", "--tenses", "0", "--verbs", "all", "--questions", "5", "--minutes", "5", "--accents",
        "strict", "--variety", "espagne", "--deadline", "2030-01-01"},
       2,
       "usage: palomir-class"},
      {{"results", "4A", "--by", "verb"}, 2, "usage: palomir-class"},
      {{"results", "4A", "--assignment", "99"}, 1, "aucun devoir 99 dans la classe « 4A »"},
      {{"results", "4A", "--teacher", "x"}, 2, "usage: palomir-class"},
      {{"class", "remove", "4A"}, 2, "usage: palomir-class"},
  };
  for (const Case& test : cases) {
    const ToolRun run = Command(Args(test.arguments));
    EXPECT_EQ(run.status, test.status) << run.err;
    EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
  }
  const ToolRun refused = Command(Args({"init"}), ScratchPostgres::kSuperuser, "wrong password");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("le serveur refuse l'identifiant, le mot de passe ou la base"), std::string::npos);
}

TEST_F(PalomirClassTest, HelpAndVersion) {
  const ToolRun help = Command(Args({"--help"}));
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: palomir-class", 0), 0u);
  const ToolRun version = Command(Args({"--version"}));
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("palomir-class ", 0), 0u);
}

}  // namespace
}  // namespace palomir::testing
