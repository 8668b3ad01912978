// "Ma classe" and its link to the server, headless, on a scripted server and
// a real history file: what the learner is told, what is kept where, an
// assignment started with the teacher's choices.
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <map>
#include <semaphore>
#include <thread>

#include "modal_closer.h"
#include "palomir/classroom/assignment_choices.h"
#include "palomir/drill/texts.h"
#include "palomir/storage/sqlite_history.h"
#include "palomir/ui/class_link.h"
#include "palomir/ui/class_session.h"
#include "palomir/ui/class_window.h"
#include "palomir/ui/connection_dialog.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/password_store.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/teacher_window.h"
#include "program_windows.h"

namespace palomir::ui {
namespace {

using classroom::Failure;
using classroom::ServerError;

class MemoryPasswords final : public PasswordStore {
 public:
  std::optional<QString> Read(const QString& login) override {
    const auto found = kept.find(login);
    return found == kept.end() ? std::nullopt : std::optional(found->second);
  }
  bool Write(const QString& login, const QString& password) override {
    kept[login] = password;
    return true;
  }
  void Forget(const QString& login) override { kept.erase(login); }

  std::map<QString, QString> kept;
};

// Where the session's thread stops until the test lets it go on: the test
// knows it is there (Reached) while the windows' thread goes on.
struct Gate {
  void Pass() {
    reached.release();
    open.acquire();
  }
  void Reached() { reached.acquire(); }
  void Open() { open.release(); }

  std::counting_semaphore<> reached{0};
  std::counting_semaphore<> open{0};
};

// Holds what it is sent; fails a send while `failing` says so.
class ScriptedServer final : public classroom::ClassServer {
 public:
  std::string Login() const override { return "ana_4a"; }
  classroom::Transport Connection() const override { return classroom::Transport::kUnixSocket; }
  classroom::ServerResult<classroom::SendReport> SendAnswers(std::span<const classroom::AnswerRecord> batch) override {
    if (gate != nullptr) gate->Pass();
    if (*failing) return Failure{ServerError::kConnectionLost, "cut"};
    held->insert(held->end(), batch.begin(), batch.end());
    return classroom::SendReport{std::vector<classroom::Delivery>(batch.size(), classroom::Delivery::kStored)};
  }
  classroom::ServerResult<classroom::FetchedAnswers> FetchAnswers(const classroom::FetchCursor&, std::size_t) override {
    return classroom::FetchedAnswers{};
  }
  classroom::ServerResult<std::vector<classroom::ClassInfo>> Classes() override {
    return std::vector<classroom::ClassInfo>{{1, "4A", "t1"}};
  }
  classroom::ServerResult<std::vector<classroom::Assignment>> Assignments() override {
    return std::vector<classroom::Assignment>{};
  }
  classroom::ServerResult<std::vector<classroom::PupilScore>> PupilScores(
      classroom::ClassId, std::optional<classroom::AssignmentId>) override {
    return std::vector<classroom::PupilScore>{};
  }
  classroom::ServerResult<std::vector<classroom::AssignmentScore>> AssignmentScores(classroom::ClassId) override {
    return std::vector<classroom::AssignmentScore>{};
  }
  classroom::ServerResult<std::vector<classroom::MistakeCount>> MistakeCounts(
      classroom::ClassId, std::optional<classroom::AssignmentId>) override {
    return std::vector<classroom::MistakeCount>{};
  }
  classroom::ServerResult<std::vector<classroom::FormMisses>> MostMissedForms(classroom::ClassId,
                                                                              std::optional<classroom::AssignmentId>,
                                                                              std::size_t) override {
    return std::vector<classroom::FormMisses>{};
  }
  classroom::ServerResult<std::vector<classroom::AnswerRecord>> ClassAnswers(
      classroom::ClassId, std::optional<classroom::AssignmentId>) override {
    return std::vector<classroom::AnswerRecord>{};
  }

  std::vector<classroom::AnswerRecord>* held = nullptr;
  const bool* failing = nullptr;
  struct Gate* gate = nullptr;
};

class FixedClock final : public drill::Clock {
 public:
  drill::Time Now() const override { return std::chrono::sys_days{std::chrono::year{2030} / 3 / 4}; }
};

QString ServerText(ServerError error) {
  return ToQString(drill::text::kClassServerErrors[static_cast<std::size_t>(error)]);
}

// The login's outcome, once the session's thread has tried it.
std::optional<ServerError> LogInNow(ClassSession& session, const QString& login, const QString& password,
                                    bool remember) {
  std::optional<ServerError> outcome = ServerError::kServerFailure;
  const auto connection =
      QObject::connect(&session, &ClassSession::LoggedIn, [&](std::optional<ServerError> error) { outcome = error; });
  session.LogIn(QStringLiteral("postgresql://ecole/palomir"), login, password, remember);
  session.WaitUntilIdle();
  QObject::disconnect(connection);
  return outcome;
}

drill::Answer GivenAnswer(const drill::Clock& clock) {
  drill::Answer answer{clock.Now(), 1, {u"ser", Tense::kPresentIndicative, Person::kYo}, u"soy", u"soy", true};
  answer.id = drill::AnswerId::Random();
  answer.classLogin = "ana_4a";
  return answer;
}

// The session's own connection to the history in `folder`.
ClassSession::OutboxOpener OutboxIn(const QString& folder, const drill::Clock& clock) {
  return [folder, &clock] { return std::make_unique<storage::SqliteHistory>(folder, clock); };
}

// Connects to a ScriptedServer holding into `held`.
ClassSession::Connector ScriptedConnector(std::vector<classroom::AnswerRecord>& held, const bool& failing,
                                          Gate* gate = nullptr) {
  return [&held, &failing, gate](
             const classroom::ServerAddress&,
             const classroom::Credentials&) -> classroom::ServerResult<std::unique_ptr<classroom::ClassServer>> {
    auto server = std::make_unique<ScriptedServer>();
    server->held = &held;
    server->failing = &failing;
    server->gate = gate;
    return std::unique_ptr<classroom::ClassServer>(std::move(server));
  };
}

}  // namespace

class ClassWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void ALostServerIsToldAndTheAnswersWaitThePasswordNeverInTheSettings() {
    QTemporaryDir folder;
    const QString settingsFile = folder.filePath(QStringLiteral("palomir.conf"));
    FixedClock clock;
    storage::SqliteHistory history(folder.filePath(QStringLiteral("data")), clock);
    std::vector<classroom::AnswerRecord> held;
    bool reachable = false;
    bool failing = false;
    MemoryPasswords passwords;
    const QString password = QStringLiteral("Secret-de-Ana-42");
    {
      QSettings settings(settingsFile, QSettings::IniFormat);
      ClassSession session(
          settings, passwords,
          [&](const classroom::ServerAddress&, const classroom::Credentials& credentials)
              -> classroom::ServerResult<std::unique_ptr<classroom::ClassServer>> {
            if (!reachable) return Failure{ServerError::kUnreachable, "no route"};
            if (credentials.password != password.toStdString())
              return Failure{ServerError::kCredentialsRefused, "refused"};
            auto server = std::make_unique<ScriptedServer>();
            server->held = &held;
            server->failing = &failing;
            return std::unique_ptr<classroom::ClassServer>(std::move(server));
          },
          OutboxIn(folder.filePath(QStringLiteral("data")), clock));

      QCOMPARE(LogInNow(session, QStringLiteral("ana_4a"), password, true), std::optional(ServerError::kUnreachable));
      QCOMPARE(session.Status(), ServerText(ServerError::kUnreachable));
      QVERIFY(!session.IsConnected());

      const drill::Answer answer = GivenAnswer(clock);
      QVERIFY(history.Record(answer, {}));
      reachable = true;
      failing = true;
      QCOMPARE(LogInNow(session, QStringLiteral("ana_4a"), password, true), std::nullopt);
      QCOMPARE(session.Status(), ServerText(ServerError::kConnectionLost));
      QCOMPARE(history.Waiting("ana_4a", 10).size(), 1u);
      failing = false;
      session.Sync();
      session.WaitUntilIdle();
      QCOMPARE(held.size(), 1u);
      QCOMPARE(held.front().id, answer.id);
      QVERIFY(history.Waiting("ana_4a", 10).empty());
      QCOMPARE(session.Status(), ToQString(drill::text::ClassStatusText(u"ana_4a", 0)));
      QCOMPARE(passwords.kept.at(QStringLiteral("ana_4a")), password);

      // Not remembered: the keyring forgets it.
      QCOMPARE(LogInNow(session, QStringLiteral("ana_4a"), password, false), std::nullopt);
      QVERIFY(passwords.kept.empty());
      QCOMPARE(session.Address(), QStringLiteral("postgresql://ecole/palomir"));
    }
    QFile written(settingsFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray kept = written.readAll();
    QVERIFY(kept.contains("ana_4a"));
    QVERIFY(!kept.contains(password.toUtf8()));
  }

  void TheWindowsGoOnWhileTheSessionConnectsAndSends() {
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    FixedClock clock;
    storage::SqliteHistory history(data, clock);
    std::vector<classroom::AnswerRecord> held;
    const bool failing = false;
    Gate connecting;
    Gate sending;
    MemoryPasswords passwords;
    QSettings settings(folder.filePath(QStringLiteral("palomir.conf")), QSettings::IniFormat);
    const ClassSession::Connector scripted = ScriptedConnector(held, failing, &sending);
    ClassSession session(
        settings, passwords,
        [&](const classroom::ServerAddress& address, const classroom::Credentials& credentials) {
          connecting.Pass();
          return scripted(address, credentials);
        },
        OutboxIn(data, clock));
    std::vector<std::optional<ServerError>> logins;
    connect(&session, &ClassSession::LoggedIn, this,
            [&logins](std::optional<ServerError> error) { logins.push_back(error); });

    const drill::Answer before = GivenAnswer(clock);
    QVERIFY(history.Record(before, {}));
    session.LogIn(QStringLiteral("postgresql://ecole/palomir"), QStringLiteral("ana_4a"), QStringLiteral("pw"), false);
    connecting.Reached();  // the session's thread is connecting, and stays there
    QCOMPARE(session.Status(), ToQString(drill::text::kConnecting));
    bool ticked = false;
    QTimer::singleShot(0, this, [&ticked] { ticked = true; });
    QCoreApplication::processEvents();
    QVERIFY(ticked);
    QVERIFY(logins.empty());

    connecting.Open();
    sending.Reached();  // now sending the answer given before, through its own connection
    // The drill's answers are kept meanwhile, never refused.
    const drill::Answer during = GivenAnswer(clock);
    QVERIFY(history.Record(during, {}));
    QVERIFY(history.IsRecording());
    sending.Open();
    sending.Open();  // the answer given during the send goes in a second batch
    session.WaitUntilIdle();
    QCOMPARE(logins, (std::vector<std::optional<ServerError>>{std::nullopt}));
    QVERIFY(session.IsConnected());
    std::vector<drill::AnswerId> sent;
    for (const classroom::AnswerRecord& record : held) sent.push_back(record.id);
    QCOMPARE(sent, (std::vector<drill::AnswerId>{before.id, during.id}));
    QVERIFY(history.Waiting("ana_4a", 10).empty());
    QCOMPARE(session.Status(), ToQString(drill::text::ClassStatusText(u"ana_4a", 0)));
  }

  void ClosingWhileASendRunsLosesNothingAndSendsNothingTwice() {
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    FixedClock clock;
    storage::SqliteHistory history(data, clock);
    std::vector<drill::AnswerId> given;
    for (int i = 0; i < 120; ++i) {  // three batches
      const drill::Answer answer = GivenAnswer(clock);
      QVERIFY(history.Record(answer, {}));
      given.push_back(answer.id);
    }
    std::vector<classroom::AnswerRecord> held;
    const bool failing = false;
    MemoryPasswords passwords;
    QSettings settings(folder.filePath(QStringLiteral("palomir.conf")), QSettings::IniFormat);
    {
      Gate sending;
      ClassSession session(settings, passwords, ScriptedConnector(held, failing, &sending), OutboxIn(data, clock));
      session.LogIn(QStringLiteral("postgresql://ecole/palomir"), QStringLiteral("ana_4a"), QStringLiteral("pw"),
                    false);
      sending.Reached();
      // Let every send through, whenever the program closes meanwhile.
      std::jthread release([&sending] {
        for (int batch = 0; batch < 3; ++batch) sending.Open();
      });
      QCoreApplication::processEvents();
    }  // closed during the first batch's send: what was not settled waits
    {
      ClassSession session(settings, passwords, ScriptedConnector(held, failing), OutboxIn(data, clock));
      QCOMPARE(LogInNow(session, QStringLiteral("ana_4a"), QStringLiteral("pw"), false), std::nullopt);
    }
    std::vector<drill::AnswerId> sent;
    for (const classroom::AnswerRecord& record : held) sent.push_back(record.id);
    QCOMPARE(sent, given);
    QVERIFY(history.Waiting("ana_4a", 200).empty());
  }

  // The quiz gives each answer under the login set at the time, as the program links it.
  void AnswersAreGivenUnderTheLoginSetWhenTheyWereGiven() {
    testing::Windows w;
    ClassWindow classWindow;
    TeacherWindow teacherWindow;
    QTemporaryDir folder;
    FixedClock clock;
    std::vector<classroom::AnswerRecord> held;
    const bool failing = false;
    MemoryPasswords passwords;
    ClassSession session(w.own.settings, passwords, ScriptedConnector(held, failing),
                         OutboxIn(folder.filePath(QStringLiteral("data")), clock));
    LinkClassWindows(w.tenseWindow, w.quizWindow, classWindow, teacherWindow, session, {w.history, w.history, w.clock});
    testing::ModalCloser closer;
    w.random.Pick(Person::kYo, u"tener").Pick(Person::kTu, u"tener").Pick(Person::kEl, u"tener");
    w.Start();
    w.Type(QStringLiteral("tengo"));  // before any login: it stays on this computer
    QCOMPARE(LogInNow(session, QStringLiteral("ana_4a"), QStringLiteral("pw"), false), std::nullopt);
    w.Type(QStringLiteral("tienes"));
    std::vector<std::string> logins;
    w.history.ForEachAnswer([&logins](const drill::Answer& answer) { logins.push_back(answer.classLogin); });
    QCOMPARE(logins, (std::vector<std::string>{"", "ana_4a"}));
  }

  void TheConnectionDialogWaitsThenSaysWhyALoginFailed() {
    ConnectionDialog dialog(QStringLiteral("postgresql://ecole/palomir"), QStringLiteral("ana_4a"));
    dialog.show();
    int asked = 0;
    connect(&dialog, &ConnectionDialog::LogInRequested, this, [&asked] { ++asked; });
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(asked, 1);
    QVERIFY(dialog.isVisible());  // open until the login is known

    auto* status = dialog.findChild<QLabel*>(object_name::kConnectionStatus);
    auto* password = dialog.findChild<QLineEdit*>(object_name::kServerPassword);
    dialog.ShowConnecting(ToQString(drill::text::kConnecting));
    QCOMPARE(status->text(), ToQString(drill::text::kConnecting));
    QVERIFY(!password->isEnabled());
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(buttons->button(QDialogButtonBox::Cancel)->isEnabled());

    dialog.ShowFailure(ServerText(ServerError::kCredentialsRefused));
    QCOMPARE(status->text(), ServerText(ServerError::kCredentialsRefused));
    QCOMPARE(status->textFormat(), Qt::PlainText);
    QVERIFY(password->isEnabled());
    QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(dialog.isVisible());
  }

  void AnAssignmentStartsWithTheTeachersChoices() {
    classroom::Assignment first;
    first.id = 3;
    first.className = "4A";
    first.settings.tenses = {0};
    classroom::Assignment second = first;
    second.id = 4;
    second.settings.tenses = {2, 6};
    second.settings.verbs = classroom::VerbChoice::kList;
    second.settings.verbList = {u"ser", u"ir"};
    second.settings.length = classroom::TimeLimit{15};

    ClassWindow window;
    window.show();
    auto* results = window.findChild<QPushButton*>(object_name::kTeacherResultsButton);
    QVERIFY(results != nullptr && !results->isVisible());
    window.ShowTeacher(true);
    QVERIFY(results->isVisible());
    window.ShowAssignments({first, second});
    auto* list = window.findChild<QTreeWidget*>(object_name::kAssignmentList);
    QCOMPARE(list->topLevelItemCount(), 2);
    list->setCurrentItem(list->topLevelItem(1));
    std::vector<drill::PracticeChoices> started;
    connect(&window, &ClassWindow::AssignmentRequested, this,
            [&started](const drill::PracticeChoices& choices) { started.push_back(choices); });
    window.findChild<QPushButton*>(object_name::kStartAssignmentButton)->click();
    QCOMPARE(started.size(), 1u);
    QVERIFY(started.front() == classroom::ChoicesFor(second));
    QCOMPARE(started.front().assignment, std::optional<std::int64_t>(4));
  }

  // The CSV carries what the window shows: the pupils, the forms most missed and their rules.
  void TheTeachersCsvHasTheMostMissedFormsAndTheirRules() {
    classroom::AssignmentResults result;
    result.score.assignment.className = "4A";
    result.score.assignment.settings.tenses = {0};
    result.pupils = {{"ana_4a", 3, 2, std::nullopt}};
    result.missed = {{u"tener", 0, 0, 2, 3}};
    TeacherWindow window;
    window.ShowResults({result});
    auto* missed = window.findChild<QTreeWidget*>(object_name::kTeacherMissedForms)->topLevelItem(0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("resultats.csv"));
    testing::ModalCloser closer;
    QVERIFY(window.ExportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 4);  // the header, a pupil, a form, and the end
    QVERIFY(lines[0].startsWith("classe,devoir,"));
    QVERIFY(lines[0].endsWith(",forme ratée,règles,ratées\r"));
    QVERIFY(lines[1].contains(",ana_4a,3,2,"));
    QVERIFY(lines[2].contains(QStringLiteral("\"%1\",\"%2\",2\r").arg(missed->text(0), missed->text(1)).toUtf8()));
  }

  void WhatTheServerSaysIsShownAsText() {
    classroom::AssignmentResults result;
    result.score.assignment.className = "<i>4A</i>";
    result.score.assignment.settings.tenses = {0};
    result.pupils = {{"<b>ana</b>", 3, 2, std::nullopt}};
    TeacherWindow window;
    window.ShowResults({result});
    QCOMPARE(window.findChild<QTreeWidget*>(object_name::kTeacherAssignments)->topLevelItem(0)->text(0),
             QStringLiteral("<i>4A</i>"));
    QCOMPARE(window.findChild<QTreeWidget*>(object_name::kTeacherPupils)->topLevelItem(0)->text(0),
             QStringLiteral("<b>ana</b>"));
    window.ShowStatus(QStringLiteral("<b>gras</b>"));
    for (auto* label : window.findChildren<QLabel*>()) QCOMPARE(label->textFormat(), Qt::PlainText);
  }
};

}  // namespace palomir::ui

QTEST_MAIN(palomir::ui::ClassWindowsTest)
#include "class_windows_test.moc"
