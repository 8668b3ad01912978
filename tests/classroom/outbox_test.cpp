// The outbox under faults, against the real server: the learner's answers
// wait in the local history until the server holds them, and come back from
// it on the learner's other computers. Every answer arrives exactly once.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <map>

#include "classroom_fixture.h"
#include "palomir/classroom/answer_sync.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/storage/sqlite_history.h"

namespace palomir::testing {
namespace {

using drill::Answer;
using storage::SqliteHistory;

// The time the answers are given at; the history asks it only to name a damaged file.
class StepClock final : public drill::Clock {
 public:
  drill::Time Now() const override { return now; }
  drill::Time now = std::chrono::sys_days{std::chrono::year{2030} / 3 / 4} + std::chrono::hours{9};
};

// The real server, with something done around each send: the server
// stopped, the reply lost, the program killed.
class FaultyServer : public ClassServer {
 public:
  // Called with the send's number (from 1) before it reaches the server.
  std::function<void(int)> before = [](int) {};
  // Called after the server answered; a failure there replaces its reply.
  std::function<std::optional<Failure>(int)> after = [](int) { return std::nullopt; };

  explicit FaultyServer(std::unique_ptr<ClassServer> real) : real_(std::move(real)) {}

  std::string Login() const override { return real_->Login(); }
  Transport Connection() const override { return real_->Connection(); }
  ServerResult<SendReport> SendAnswers(std::span<const AnswerRecord> batch) override {
    ++sends_;
    before(sends_);
    auto reply = real_->SendAnswers(batch);
    if (auto lost = after(sends_)) return *lost;
    return reply;
  }
  ServerResult<FetchedAnswers> FetchAnswers(const FetchCursor& since, std::size_t limit) override {
    return real_->FetchAnswers(since, limit);
  }
  ServerResult<std::vector<ClassInfo>> Classes() override { return real_->Classes(); }
  ServerResult<std::vector<Assignment>> Assignments() override { return real_->Assignments(); }
  ServerResult<std::vector<PupilScore>> PupilScores(ClassId c, std::optional<AssignmentId> a) override {
    return real_->PupilScores(c, a);
  }
  ServerResult<std::vector<AssignmentScore>> AssignmentScores(ClassId c) override { return real_->AssignmentScores(c); }
  ServerResult<std::vector<MistakeCount>> MistakeCounts(ClassId c, std::optional<AssignmentId> a) override {
    return real_->MistakeCounts(c, a);
  }
  ServerResult<std::vector<FormMisses>> MostMissedForms(ClassId c, std::optional<AssignmentId> a,
                                                        std::size_t limit) override {
    return real_->MostMissedForms(c, a, limit);
  }
  ServerResult<std::vector<AnswerRecord>> ClassAnswers(ClassId c, std::optional<AssignmentId> a) override {
    return real_->ClassAnswers(c, a);
  }

 private:
  std::unique_ptr<ClassServer> real_;
  int sends_ = 0;
};

class OutboxTest : public ClassroomTest {
 protected:
  void SetUp() override {
    ClassroomTest::SetUp();
    SetUpClasses();
  }

  QString Folder(const QString& computer) const { return temp_.path() + QLatin1Char('/') + computer; }
  std::unique_ptr<SqliteHistory> Computer(const QString& computer) {
    return std::make_unique<SqliteHistory>(Folder(computer), clock_);
  }

  // `count` answers given on this computer under `login` (ana's unless
  // told; empty, with no class login), the odd ones for 4A's assignment.
  std::vector<Answer> Give(SqliteHistory& history, int count, std::u16string verb = u"hablar",
                           std::optional<std::string> login = std::nullopt) {
    std::vector<Answer> given;
    const drill::TestId test = history.BeginTest();
    for (int i = 0; i < count; ++i) {
      Answer answer{clock_.now, test,     {verb, Tense::kPresentIndicative, static_cast<Person>(i % 6)},
                    u"hablo",   u"hablo", i % 3 != 0};
      answer.id = drill::AnswerId::Random();
      if (i % 2 == 1) answer.assignment = assignment4A;
      answer.classLogin = login.value_or(Login("ana"));
      EXPECT_TRUE(drill::RecordAnswer(history, answer));
      given.push_back(answer);
      clock_.now += std::chrono::seconds(5);
    }
    return given;
  }

  // How many times the server holds each of the answers, and how many it holds in all.
  void ExpectOnServerOnce(const std::vector<Answer>& answers) {
    std::vector<AnswerRecord> records;
    for (const Answer& answer : answers) records.push_back(RecordOf(answer, Login("ana")));
    EXPECT_EQ(StoredCount(records), static_cast<int>(answers.size()));
    EXPECT_EQ(SqlAsSuperuser()->RowCount(QStringLiteral("SELECT * FROM palomir.answers")),
              static_cast<int>(answers.size()));
  }

  // Each id the history holds, with how many times.
  static std::map<drill::AnswerId, int> IdsIn(const SqliteHistory& history) {
    std::map<drill::AnswerId, int> ids;
    history.ForEachAnswer([&](const Answer& answer) { ++ids[answer.id]; });
    return ids;
  }

  StepClock clock_;

 private:
  QTemporaryDir temp_;
};

std::vector<drill::AnswerId> IdsOf(const std::vector<Answer>& answers) {
  std::vector<drill::AnswerId> ids;
  for (const Answer& answer : answers) ids.push_back(answer.id);
  return ids;
}

TEST_F(OutboxTest, WaitingAnswersGoInTheOrderGivenOnceEach) {
  auto history = Computer(QStringLiteral("school"));
  const auto given = Give(*history, 7);
  EXPECT_EQ(IdsOf(history->Waiting(Login("ana"), 100)), IdsOf(given));

  auto server = ConnectAs("ana");
  AnswerSync sync(*server, *history);
  const SyncReport first = sync.Run();
  EXPECT_TRUE(first.Complete());
  EXPECT_EQ(first.sent, 7u);
  EXPECT_EQ(first.received, 0u);  // its own answers come back and are known
  EXPECT_TRUE(history->Waiting(Login("ana"), 100).empty());
  EXPECT_EQ(sync.Run().sent, 0u);

  auto read = server->FetchAnswers({}, 100);
  ASSERT_TRUE(read);
  std::vector<AnswerRecord> expected;
  for (const Answer& answer : given) expected.push_back(RecordOf(answer, Login("ana")));
  EXPECT_EQ(read->answers, expected);  // in order, every field as given, the assignment too
  ExpectOnServerOnce(given);
}

TEST_F(OutboxTest, TheServerStoppedInTheMiddleOfASendLosesNothing) {
  auto history = Computer(QStringLiteral("school"));
  const auto given = Give(*history, 120);  // three batches
  FaultyServer server(ConnectAs("ana"));
  server.before = [](int send) {
    if (send == 2) ClassroomServer::Get().Stop("immediate");
  };
  AnswerSync sync(server, *history);
  const SyncReport cut = sync.Run();
  ClassroomServer::Get().Start();
  ASSERT_TRUE(cut.failure);
  EXPECT_EQ(cut.failure->error, ServerError::kConnectionLost) << cut.failure->detail;
  EXPECT_EQ(cut.sent, 50u);
  EXPECT_EQ(history->Waiting(Login("ana"), 1000).size(), 70u);

  const SyncReport again = sync.Run();
  EXPECT_TRUE(again.Complete());
  EXPECT_EQ(again.sent, 70u);
  EXPECT_TRUE(history->Waiting(Login("ana"), 1000).empty());
  ExpectOnServerOnce(given);
}

TEST_F(OutboxTest, AReplyLostAfterTheCommitIsSentAgainAndStoresNothingTwice) {
  auto history = Computer(QStringLiteral("school"));
  const auto given = Give(*history, 60);
  FaultyServer server(ConnectAs("ana"));
  server.after = [](int send) -> std::optional<Failure> {
    if (send == 1) return Failure{ServerError::kConnectionLost, "reply lost"};
    return std::nullopt;
  };
  AnswerSync sync(server, *history);
  const SyncReport lost = sync.Run();
  EXPECT_FALSE(lost.Complete());
  EXPECT_EQ(history->Waiting(Login("ana"), 1000).size(), 60u);  // nothing known held: all wait

  const SyncReport again = sync.Run();
  EXPECT_TRUE(again.Complete());
  EXPECT_EQ(again.sent, 60u);  // the first 50 already stored, the rest now
  EXPECT_TRUE(history->Waiting(Login("ana"), 1000).empty());
  ExpectOnServerOnce(given);
}

TEST_F(OutboxTest, AProgramKilledWhileSendingLosesNothing) {
  std::vector<Answer> given;
  {
    auto history = Computer(QStringLiteral("school"));
    given = Give(*history, 120);
  }
  // Killed once the server has stored the second batch, before the outbox
  // knows: in a child process, on a history and a connection of its own.
  const std::string login = Login("ana");
  EXPECT_EXIT(
      {
        auto history = Computer(QStringLiteral("school"));
        FaultyServer server(ConnectAs("ana"));
        server.after = [](int send) -> std::optional<Failure> {
          if (send == 2) std::raise(SIGKILL);
          return std::nullopt;
        };
        AnswerSync(server, *history).Run();
      },
      ::testing::KilledBySignal(SIGKILL), "");

  auto history = Computer(QStringLiteral("school"));
  EXPECT_EQ(history->Waiting(Login("ana"), 1000).size(), 70u);
  ExpectOnServerOnce(std::vector<Answer>(given.begin(), given.begin() + 100));
  auto server = ConnectAs("ana");
  const SyncReport resumed = AnswerSync(*server, *history).Run();
  EXPECT_TRUE(resumed.Complete());
  EXPECT_TRUE(history->Waiting(Login("ana"), 1000).empty());
  ExpectOnServerOnce(given);
  EXPECT_EQ(IdsIn(*history).size(), given.size());
}

TEST_F(OutboxTest, TwoPupilsOnOneComputerEachSendTheirOwnAnswersOnly) {
  auto shared = Computer(QStringLiteral("shared"));
  const std::vector<Answer> beforeAnyLogin = Give(*shared, 2, u"ser", std::string());
  const std::vector<Answer> anas = Give(*shared, 3, u"tener", Login("ana"));
  const std::vector<Answer> bens = Give(*shared, 2, u"poder", Login("ben"));

  auto asBen = ConnectAs("ben");
  const SyncReport ben = AnswerSync(*asBen, *shared).Run();
  EXPECT_TRUE(ben.Complete());
  EXPECT_EQ(ben.sent, 2u);
  EXPECT_EQ(IdsOf(shared->Waiting(Login("ana"), 10)), IdsOf(anas));  // ana's wait for her
  auto asAna = ConnectAs("ana");
  const SyncReport ana = AnswerSync(*asAna, *shared).Run();
  EXPECT_TRUE(ana.Complete());
  EXPECT_EQ(ana.sent, 3u);
  EXPECT_EQ(ana.received, 0u);  // her own, back from the server, are here already
  EXPECT_EQ(ana.refused + ben.refused, 0u);

  // Each under their own name; what was given before any login stays here.
  std::vector<AnswerRecord> records;
  for (const Answer& answer : anas) records.push_back(RecordOf(answer, Login("ana")));
  for (const Answer& answer : bens) records.push_back(RecordOf(answer, Login("ben")));
  EXPECT_EQ(StoredCount(records), 5);
  auto superuser = SqlAsSuperuser();
  EXPECT_EQ(superuser->RowCount(QStringLiteral("SELECT * FROM palomir.answers")), 5);
  EXPECT_EQ(superuser->RowCount(QStringLiteral("SELECT * FROM palomir.answers WHERE pupil = ?"),
                                {QString::fromStdString(Login("ben"))}),
            2);
  EXPECT_EQ(IdsIn(*shared).size(), beforeAnyLogin.size() + anas.size() + bens.size());
  for (const std::string& login : {std::string(), Login("ana"), Login("ben")})
    EXPECT_TRUE(shared->Waiting(login, 10).empty()) << login;
}

TEST_F(OutboxTest, TwoComputersOfOnePupilEndWithEveryAnswerOnceEach) {
  auto school = Computer(QStringLiteral("school"));
  auto home = Computer(QStringLiteral("home"));
  auto atSchool = ConnectAs("ana");
  auto atHome = ConnectAs("ana");
  std::vector<Answer> all = Give(*school, 4, u"tener");
  for (const Answer& answer : Give(*home, 3, u"poder")) all.push_back(answer);
  AnswerSync schoolSync(*atSchool, *school);
  AnswerSync homeSync(*atHome, *home);

  EXPECT_EQ(schoolSync.Run().received, 0u);
  EXPECT_EQ(homeSync.Run().received, 4u);
  EXPECT_EQ(schoolSync.Run().received, 3u);
  EXPECT_EQ(homeSync.Run().received, 0u);  // read back again: nothing new

  std::map<drill::AnswerId, int> once;
  for (const Answer& answer : all) once[answer.id] = 1;
  EXPECT_EQ(IdsIn(*school), once);
  EXPECT_EQ(IdsIn(*home), once);
  ExpectOnServerOnce(all);
  // Révision follows the learner: what was answered at school is scheduled at home.
  const drill::Item tener{u"tener", Tense::kPresentIndicative, Person::kYo};
  ASSERT_TRUE(home->Schedule(tener));
  EXPECT_EQ(home->Schedule(tener)->due, school->Schedule(tener)->due);
  EXPECT_TRUE(school->Waiting(Login("ana"), 10).empty());
  EXPECT_TRUE(home->Waiting(Login("ana"), 10).empty());
}

}  // namespace
}  // namespace palomir::testing
