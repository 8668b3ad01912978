// The history as the outbox of the class server: answers wait until settled,
// answers from other computers merge by id, old files get ids.
#include <gtest/gtest.h>

#include <set>

#include "palomir/drill/spaced_review.h"
#include "storage_test.h"

namespace palomir::storage::testing {
namespace {

using enum Person;
using enum Tense;
using drill::Answer;
using drill::AnswerId;
using palomir::testing::Utc;

Answer Given(drill::Time time, std::u16string verb, Person person, bool right, std::string login = "ana") {
  Answer answer{time, 1, {std::move(verb), kPresentIndicative, person}, u"x", u"y", right, {}};
  answer.id = AnswerId::Random();
  answer.classLogin = std::move(login);
  return answer;
}

std::vector<AnswerId> IdsOf(const std::vector<Answer>& answers) {
  std::vector<AnswerId> ids;
  for (const Answer& answer : answers) ids.push_back(answer.id);
  return ids;
}

// A file of schema version 3: the kind of drill beside each answer.
constexpr const char* kThirdVersion[] = {
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, test INTEGER NOT NULL,"
    " verb TEXT NOT NULL, tense INTEGER NOT NULL, person INTEGER NOT NULL, typed TEXT NOT NULL,"
    " expected TEXT NOT NULL, correct INTEGER NOT NULL, kind TEXT NOT NULL DEFAULT '',"
    " drill TEXT NOT NULL DEFAULT 'test')",
    "CREATE INDEX answers_by_test ON answers (test)",
    "CREATE TABLE schedule (verb TEXT NOT NULL, tense INTEGER NOT NULL, person INTEGER NOT NULL,"
    " stability REAL NOT NULL, difficulty REAL NOT NULL, last_review INTEGER NOT NULL, due INTEGER NOT NULL,"
    " PRIMARY KEY (verb, tense, person)) WITHOUT ROWID",
    "CREATE INDEX schedule_by_due ON schedule (due)",
    "INSERT INTO answers (time, test, verb, tense, person, typed, expected, correct, kind, drill) VALUES"
    " (1711792800, 1, 'pensar', 0, 0, 'penso', 'pienso', 0, 'stem-change', 'test'),"
    " (1711792830, 1, 'tener', 2, 5, 'tuvieron', 'tuvieron', 1, '', 'dictation'),"
    " (1712052000, 2, 'pensar', 0, 0, 'pienso', 'pienso', 1, '', 'review')",
    "PRAGMA user_version = 3",
};

TEST_F(StorageTest, AnswersKeptBeforeTheOutboxGetIdsAndStayHere) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  {
    FileConnection file(FilePath());
    for (const char* statement : kThirdVersion) file.Value(QString::fromUtf8(statement));
  }
  const auto history = Open();
  EXPECT_TRUE(history->IsRecording());
  std::vector<Answer> waiting;
  history->ForEachAnswer([&waiting](const Answer& answer) { waiting.push_back(answer); });
  ASSERT_EQ(waiting.size(), 3u);
  std::set<std::string> ids;
  for (const Answer& answer : waiting) {
    const std::string text = answer.id.Text();
    EXPECT_FALSE(answer.id.IsNil());
    EXPECT_EQ(text[14], '4') << text;                                          // version 4
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;  // its variant
    ids.insert(text);
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(waiting[0].item.verb, u"pensar");  // in the order given
  EXPECT_EQ(waiting[1].item.verb, u"tener");
  EXPECT_EQ(waiting[1].drill, drill::DrillKind::kDictation);
  EXPECT_FALSE(waiting[0].assignment);
  // Given before any class: no class login, never sent.
  EXPECT_EQ(waiting[0].classLogin, "");
  EXPECT_TRUE(history->Waiting("ana", 10).empty());
  EXPECT_EQ(history->TestAnswers(1).size(), 2u);
  FileConnection file(FilePath());
  EXPECT_EQ(file.Value(QStringLiteral("PRAGMA user_version")).toInt(), 5);
}

// A file of schema version 4, the outbox without logins: one pupil has read
// from the server; two answers wait, one of them for an assignment.
constexpr const char* kFourthVersion[] = {
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, test INTEGER NOT NULL,"
    " verb TEXT NOT NULL, tense INTEGER NOT NULL, person INTEGER NOT NULL, typed TEXT NOT NULL,"
    " expected TEXT NOT NULL, correct INTEGER NOT NULL, kind TEXT NOT NULL DEFAULT '',"
    " drill TEXT NOT NULL DEFAULT 'test', answer_id TEXT, assignment INTEGER, sent INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX answers_by_test ON answers (test)",
    "CREATE UNIQUE INDEX answers_by_answer_id ON answers (answer_id)",
    "CREATE INDEX answers_waiting ON answers (id) WHERE sent = 0",
    "CREATE TABLE schedule (verb TEXT NOT NULL, tense INTEGER NOT NULL, person INTEGER NOT NULL,"
    " stability REAL NOT NULL, difficulty REAL NOT NULL, last_review INTEGER NOT NULL, due INTEGER NOT NULL,"
    " PRIMARY KEY (verb, tense, person)) WITHOUT ROWID",
    "CREATE INDEX schedule_by_due ON schedule (due)",
    "CREATE TABLE read_marks (login TEXT PRIMARY KEY, mark TEXT NOT NULL)",
    "INSERT INTO read_marks VALUES ('ana_4a', '12:0:0')",
    "INSERT INTO answers (time, test, verb, tense, person, typed, expected, correct, kind, drill, answer_id,"
    " assignment, sent) VALUES"
    " (1711792800, 1, 'pensar', 0, 0, 'pienso', 'pienso', 1, '', 'test', '6f1c1b4e-1d2a-4b3c-8d4e-5f6a7b8c9d0e',"
    " NULL, 0),"
    " (1711792830, 2, 'tener', 0, 0, 'tengo', 'tengo', 1, '', 'test', '0a1b2c3d-4e5f-4a6b-9c8d-7e6f5a4b3c2d', 9,"
    " 0),"
    " (1711792860, 2, 'ser', 0, 0, 'soy', 'soy', 1, '', 'test', '1b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d5e', 9, 1)",
    "PRAGMA user_version = 4",
};

TEST_F(StorageTest, AnOutboxOfVersionFourSendsAnAssignmentsAnswersUnderTheOnePupilThatRead) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  {
    FileConnection file(FilePath());
    for (const char* statement : kFourthVersion) file.Value(QString::fromUtf8(statement));
  }
  const auto history = Open();
  EXPECT_TRUE(history->IsRecording());
  const std::vector<Answer> waiting = history->Waiting("ana_4a", 10);
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].item.verb, u"tener");  // for the assignment; the free practice may predate the login
  EXPECT_EQ(waiting[0].classLogin, "ana_4a");
  EXPECT_TRUE(history->Waiting("ben_4a", 10).empty());
  FileConnection file(FilePath());
  EXPECT_EQ(file.Value(QStringLiteral("PRAGMA user_version")).toInt(), 5);
}

// One data folder, two pupils in turn, and practice before either logged in.
TEST_F(StorageTest, EachAnswerWaitsForTheLoginItWasGivenUnder) {
  const auto history = Open();
  const std::vector<Answer> given = {Given(Utc(2030, 1, 1, 9), u"ser", kYo, true, ""),
                                     Given(Utc(2030, 1, 1, 10), u"tener", kYo, true, "ana_4a"),
                                     Given(Utc(2030, 1, 1, 11), u"poder", kYo, false, "ben_4a"),
                                     Given(Utc(2030, 1, 1, 12), u"ir", kTu, true, "ana_4a")};
  for (const Answer& answer : given) ASSERT_TRUE(drill::RecordAnswer(*history, answer));
  EXPECT_EQ(history->Waiting("ana_4a", 10), (std::vector<Answer>{given[1], given[3]}));
  EXPECT_EQ(history->Waiting("ben_4a", 10), std::vector<Answer>{given[2]});
  EXPECT_TRUE(history->Waiting("", 10).empty());
  EXPECT_TRUE(history->Waiting("cleo_4b", 10).empty());
}

TEST_F(StorageTest, SettledAnswersWaitNoLongerAndStayInTheHistory) {
  const auto history = Open();
  std::vector<Answer> given;
  for (int i = 0; i < 4; ++i) {
    given.push_back(Given(Utc(2030, 1, 1, 9, i), u"hablar", static_cast<Person>(i), true));
    if (i == 3) given.back().assignment = 77;
    ASSERT_TRUE(drill::RecordAnswer(*history, given.back()));
  }
  Answer unnamed = Given(Utc(2030, 1, 1, 10), u"ser", kYo, true);
  unnamed.id = AnswerId();  // kept here only
  ASSERT_TRUE(drill::RecordAnswer(*history, unnamed));

  EXPECT_EQ(history->Waiting("ana", 10), given);
  EXPECT_EQ(IdsOf(history->Waiting("ana", 2)), IdsOf({given[0], given[1]}));
  EXPECT_TRUE(history->Settle(std::vector{given[0].id, given[2].id}, drill::Settled::kHeld));
  EXPECT_TRUE(history->Settle(std::vector{given[1].id}, drill::Settled::kRefused));
  EXPECT_EQ(history->Waiting("ana", 10), std::vector<Answer>{given[3]});
  EXPECT_EQ(AnswerCount(*history), 5);

  // Kept across openings, read marks too.
  EXPECT_TRUE(history->SetReadMark("ana", "12:0:0"));
  EXPECT_TRUE(history->SetReadMark("ana", "15:3:9"));
  const auto reopened = Open();
  EXPECT_EQ(reopened->Waiting("ana", 10), std::vector<Answer>{given[3]});
  EXPECT_EQ(reopened->ReadMark("ana"), "15:3:9");
  EXPECT_EQ(reopened->ReadMark("ben"), "");
}

TEST_F(StorageTest, AnswersFromAnotherComputerMergeOnceAndReschedule) {
  const auto history = Open();
  const drill::Item pensar{u"pensar", kPresentIndicative, kYo};
  // Here: right on the 3rd. There: wrong on the 1st, right on the 2nd.
  const Answer here = Given(Utc(2030, 1, 3, 9), u"pensar", kYo, true);
  ASSERT_TRUE(drill::RecordAnswer(*history, here));
  std::vector<Answer> there = {Given(Utc(2030, 1, 1, 9), u"pensar", kYo, false),
                               Given(Utc(2030, 1, 2, 9), u"pensar", kYo, true)};
  there[0].test = there[1].test = 0;

  EXPECT_EQ(history->Merge(there), 2u);
  EXPECT_EQ(history->Merge(there), 0u);              // read back twice: kept once
  EXPECT_EQ(history->Merge(std::vector{here}), 0u);  // its own answer, back from the server
  EXPECT_EQ(AnswerCount(*history), 3);
  EXPECT_EQ(IdsOf(history->Waiting("ana", 10)), IdsOf({here}));  // merged answers are held already

  // The schedule is what the three lead to, in the order they were given.
  std::optional<drill::ReviewState> expected;
  for (const Answer& answer : {there[0], there[1], here}) expected = drill::ReviewAfter(expected, answer);
  const auto schedule = history->Schedule(pensar);
  ASSERT_TRUE(schedule);
  EXPECT_EQ(schedule->due, expected->due);
  EXPECT_EQ(schedule->lastReview, here.time);
  EXPECT_DOUBLE_EQ(schedule->memory.stability, expected->memory.stability);
}

}  // namespace
}  // namespace palomir::storage::testing
