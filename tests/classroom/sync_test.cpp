// Answers sent, sent again, lost on the way, read back on another computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "classroom_fixture.h"
#include "palomir/vocabulary.h"

namespace palomir::testing {
namespace {

class SyncTest : public ClassroomTest {
 protected:
  void SetUp() override {
    ClassroomTest::SetUp();
    SetUpClasses();
  }

  std::vector<AnswerRecord> Batch(std::string_view pupil, int count) {
    std::vector<AnswerRecord> batch;
    for (int i = 0; i < count; ++i) {
      batch.push_back(AnswerOf(pupil, u"hablar", u"hablo", i % 2 == 0, assignment4A));
      batch.back().person = i % 6;
      batch.back().time += std::chrono::seconds(i);
    }
    return batch;
  }

  static std::vector<Delivery> All(Delivery delivery, std::size_t count) {
    return std::vector<Delivery>(count, delivery);
  }
};

std::set<AnswerId> IdsOf(const std::vector<AnswerRecord>& answers) {
  std::set<AnswerId> ids;
  for (const AnswerRecord& answer : answers) ids.insert(answer.id);
  return ids;
}

TEST_F(SyncTest, ABatchSentTwiceIsStoredOnce) {
  auto ana = ConnectAs("ana");
  const auto batch = Batch("ana", 5);
  auto first = ana->SendAnswers(batch);
  ASSERT_TRUE(first) << first.error().detail;
  EXPECT_EQ(first->deliveries, All(Delivery::kStored, 5));
  auto second = ana->SendAnswers(batch);
  ASSERT_TRUE(second) << second.error().detail;
  EXPECT_EQ(second->deliveries, All(Delivery::kAlreadyStored, 5));
  EXPECT_TRUE(second->AllHeld());
  EXPECT_EQ(StoredCount(batch), 5);
}

TEST_F(SyncTest, AReplyLostAfterTheCommitCostsNothingTwice) {
  const auto batch = Batch("ana", 3);
  {
    // Committed, then the program lost the reply (and its connection).
    auto ana = ConnectAs("ana");
    ASSERT_TRUE(ana->SendAnswers(batch));
  }
  // It sends the batch again, now with two answers given meanwhile.
  auto later = batch;
  for (const AnswerRecord& answer : Batch("ana", 2)) later.push_back(answer);
  auto ana = ConnectAs("ana");
  auto sent = ana->SendAnswers(later);
  ASSERT_TRUE(sent) << sent.error().detail;
  EXPECT_EQ(sent->deliveries, (std::vector<Delivery>{Delivery::kAlreadyStored, Delivery::kAlreadyStored,
                                                     Delivery::kAlreadyStored, Delivery::kStored, Delivery::kStored}));
  EXPECT_EQ(StoredCount(later), 5);
}

TEST_F(SyncTest, TheServerStoppedBetweenBatchesLosesAndDoublesNothing) {
  auto ana = ConnectAs("ana");
  const std::vector<std::vector<AnswerRecord>> batches = {Batch("ana", 4), Batch("ana", 4), Batch("ana", 4),
                                                          Batch("ana", 4)};
  ASSERT_TRUE(ana->SendAnswers(batches[0]));
  ASSERT_TRUE(ana->SendAnswers(batches[1]));

  ClassroomServer::Get().Stop("immediate");
  auto lost = ana->SendAnswers(batches[2]);
  auto down = ana->SendAnswers(batches[2]);
  ClassroomServer::Get().Start();
  ASSERT_FALSE(lost);
  EXPECT_EQ(lost.error().error, ServerError::kConnectionLost) << lost.error().detail;
  ASSERT_FALSE(down);
  EXPECT_EQ(down.error().error, ServerError::kUnreachable) << down.error().detail;

  // The program does not know whether the second batch's reply came: it
  // sends everything not acknowledged, on the same object, which reconnects.
  for (std::size_t i = 1; i < batches.size(); ++i) {
    auto sent = ana->SendAnswers(batches[i]);
    ASSERT_TRUE(sent) << sent.error().detail;
    EXPECT_TRUE(sent->AllHeld());
  }
  std::vector<AnswerRecord> all;
  for (const auto& batch : batches) all.insert(all.end(), batch.begin(), batch.end());
  EXPECT_EQ(StoredCount(all), 16);
  auto superuser = SqlAsSuperuser();
  EXPECT_EQ(superuser->RowCount(QStringLiteral("SELECT * FROM palomir.answers")), 16);
}

TEST_F(SyncTest, AnotherComputerReadsBackWhatOneSent) {
  auto school = ConnectAs("ana");
  auto home = ConnectAs("ana");
  const auto first = Batch("ana", 3);
  ASSERT_TRUE(school->SendAnswers(first));

  auto read = home->FetchAnswers({}, 100);
  ASSERT_TRUE(read) << read.error().detail;
  EXPECT_EQ(read->answers, first);  // in the order stored, every field as sent
  EXPECT_FALSE(read->more);

  const auto second = Batch("ana", 2);
  ASSERT_TRUE(school->SendAnswers(second));
  auto next = home->FetchAnswers(read->next, 100);
  ASSERT_TRUE(next);
  EXPECT_EQ(IdsOf(next->answers), IdsOf(second));

  // Another pupil's computer reads none of it.
  auto ben = ConnectAs("ben");
  auto bens = ben->FetchAnswers({}, 100);
  ASSERT_TRUE(bens);
  EXPECT_TRUE(bens->answers.empty());
}

TEST_F(SyncTest, ReadingByPagesGetsEveryAnswerOnce) {
  auto ana = ConnectAs("ana");
  const auto batch = Batch("ana", 5);
  ASSERT_TRUE(ana->SendAnswers(batch));
  std::vector<AnswerRecord> read;
  FetchCursor cursor;
  int pages = 0;
  for (bool more = true; more && pages < 10; ++pages) {
    auto page = ana->FetchAnswers(cursor, 2);
    ASSERT_TRUE(page);
    read.insert(read.end(), page->answers.begin(), page->answers.end());
    cursor = page->next;
    more = page->more;
  }
  EXPECT_EQ(read, batch);
  EXPECT_EQ(pages, 3);
}

TEST_F(SyncTest, AnAnswerCommittedLateIsReadLaterNotSkipped) {
  // A send on a slow computer: its transaction began first, commits last.
  auto slow = SqlAs("ana");
  ASSERT_EQ(slow->Error(QStringLiteral("BEGIN")), "");
  const AnswerRecord late = AnswerOf("ana", u"ser", u"soy");
  ASSERT_EQ(slow->Error(QStringLiteral("INSERT INTO palomir.answers (id, pupil, answered_at, verb, tense, person,"
                                       " typed, expected, correct, mistake, test_id, drill_kind) VALUES (?::uuid, ?,"
                                       " now(), 'ser', 0, 0, 'soy', 'soy', true, '', 1, 'test')"),
                        {QString::fromStdString(late.id.Text()), QString::fromStdString(late.pupil)}),
            "");
  auto ana = ConnectAs("ana");
  const auto quick = Batch("ana", 2);
  ASSERT_TRUE(ana->SendAnswers(quick));

  auto home = ConnectAs("ana");
  auto first = home->FetchAnswers({}, 100);
  ASSERT_TRUE(first);
  EXPECT_EQ(IdsOf(first->answers), IdsOf(quick));

  ASSERT_EQ(slow->Error(QStringLiteral("COMMIT")), "");
  auto second = home->FetchAnswers(first->next, 100);
  ASSERT_TRUE(second);
  EXPECT_TRUE(IdsOf(second->answers).contains(late.id));
}

TEST_F(SyncTest, WhatAPupilTypedComesBackVerbatim) {
  const std::u16string typed[] = {
      u"'; DROP TABLE answers; --",
      u"Robert'); DELETE FROM palomir.answers; --",
      u"\"quoted\" \\back\\slash; semi;colon $1 ? %s",
      u"=HYPERLINK(\"http://x\")",
      u"\u001b[31mred\u001b[0m",
      u"ñandú 🦜 \u202Ereversed",
      u"",
  };
  auto ana = ConnectAs("ana");
  std::vector<AnswerRecord> batch;
  for (const std::u16string& text : typed) batch.push_back(AnswerOf("ana", u"hablar", text, false, assignment4A));
  auto sent = ana->SendAnswers(batch);
  ASSERT_TRUE(sent) << sent.error().detail;
  EXPECT_EQ(sent->deliveries, All(Delivery::kStored, batch.size()));

  auto read = ana->FetchAnswers({}, 100);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->answers, batch);
  auto teacher = ConnectAs("t1")->ClassAnswers(class4A, assignment4A);
  ASSERT_TRUE(teacher);
  std::set<std::u16string> seen;
  for (const AnswerRecord& answer : *teacher) seen.insert(answer.typed);
  for (const std::u16string& text : typed) EXPECT_TRUE(seen.contains(text));
  EXPECT_EQ(SqlAsSuperuser()->RowCount(QStringLiteral("SELECT * FROM palomir.answers")),
            static_cast<int>(batch.size()));
}

TEST_F(SyncTest, WhatTheServerCannotHoldIsMadeStorableOrRefusedBeforeSending) {
  auto ana = ConnectAs("ana");
  AnswerRecord odd = AnswerOf("ana", u"hablar", std::u16string(u"ab\0c", 4) + std::u16string(300, u'x'));
  auto sent = ana->SendAnswers(std::vector{odd});
  ASSERT_TRUE(sent) << sent.error().detail;
  auto read = ana->FetchAnswers({}, 10);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->answers.size(), 1u);
  EXPECT_EQ(read->answers[0].typed, Storable(odd).typed);
  EXPECT_EQ(read->answers[0].typed.size(), kMaxTypedLength);

  AnswerRecord negative = AnswerOf("ana");
  negative.tense = 22;  // the negative imperative, the last tense
  ASSERT_TRUE(ana->SendAnswers(std::vector{negative}));
  EXPECT_EQ(StoredCount(std::vector{negative}), 1);

  AnswerRecord broken = AnswerOf("ana");
  broken.tense = palomir::kTenseCount;
  const std::vector<AnswerRecord> batch = {AnswerOf("ana"), broken};
  auto refused = ana->SendAnswers(batch);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().error, ServerError::kInvalidAnswer);
  EXPECT_EQ(refused.error().detail, broken.id.Text());
  EXPECT_EQ(StoredCount(batch), 0);
}

TEST_F(SyncTest, APupilSeesTheirClassesAssignmentsAsGiven) {
  AssignmentSettings settings;
  settings.tenses = {1, 6, 11};
  settings.verbs = VerbChoice::kList;
  settings.verbList = {u"ser", u"estar", u"ir", u"caber"};
  settings.length = TimeLimit{15};
  settings.accents = AccentPolicy::kLenient;
  settings.variety = Variety::kLatinAmerica;
  settings.deadline = std::chrono::year(2030) / 12 / 24;
  auto added = Admin().AddAssignment("4A", settings);
  ASSERT_TRUE(added);

  auto assignments = ConnectAs("ben")->Assignments();
  ASSERT_TRUE(assignments) << assignments.error().detail;
  ASSERT_EQ(assignments->size(), 2u);
  // By deadline: the new one first.
  EXPECT_EQ(assignments->at(0), (Assignment{added.value(), class4A, "4A", settings}));
  EXPECT_EQ(assignments->at(1).id, assignment4A);
  auto cleos = ConnectAs("cleo")->Assignments();
  ASSERT_TRUE(cleos);
  ASSERT_EQ(cleos->size(), 1u);
  EXPECT_EQ(cleos->front().id, assignment4B);
}

TEST_F(SyncTest, ATeacherReadsTheClassResults) {
  // ana: 3 answers to 4A's assignment, 2 right; ben: 1 wrong; free practice counts nowhere.
  std::vector<AnswerRecord> anas = {
      AnswerOf("ana", u"tener", u"tengo", true, assignment4A), AnswerOf("ana", u"tener", u"teno", false, assignment4A),
      AnswerOf("ana", u"ser", u"soy", true, assignment4A), AnswerOf("ana", u"ser", u"eres", false)};
  anas[1].mistake = "regularised";
  std::vector<AnswerRecord> bens = {AnswerOf("ben", u"tener", u"tieno", false, assignment4A)};
  bens[0].mistake = "stem-change";
  ASSERT_TRUE(ConnectAs("ana")->SendAnswers(anas));
  ASSERT_TRUE(ConnectAs("ben")->SendAnswers(bens));
  auto teacher = ConnectAs("t1");

  auto pupils = teacher->PupilScores(class4A, std::nullopt);
  ASSERT_TRUE(pupils) << pupils.error().detail;
  ASSERT_EQ(pupils->size(), 2u);
  EXPECT_EQ(pupils->at(0).pupil, Login("ana"));
  EXPECT_EQ(pupils->at(0).answers, 3);
  EXPECT_EQ(pupils->at(0).right, 2);
  EXPECT_EQ(pupils->at(1).answers, 1);
  EXPECT_EQ(pupils->at(1).right, 0);

  auto assignments = teacher->AssignmentScores(class4A);
  ASSERT_TRUE(assignments) << assignments.error().detail;
  ASSERT_EQ(assignments->size(), 1u);
  const AssignmentScore& score = assignments->front();
  EXPECT_EQ(score.assignment.id, assignment4A);
  EXPECT_EQ(score.pupils, 2);
  EXPECT_EQ(score.answered, 2);
  EXPECT_EQ(score.finished, 1);  // ana answered the 3 questions
  EXPECT_EQ(score.answers, 4);
  EXPECT_EQ(score.right, 2);

  auto mistakes = teacher->MistakeCounts(class4A, assignment4A);
  ASSERT_TRUE(mistakes);
  EXPECT_EQ(*mistakes, (std::vector<MistakeCount>{{"regularised", 1}, {"stem-change", 1}}));

  auto forms = teacher->MostMissedForms(class4A, std::nullopt, 10);
  ASSERT_TRUE(forms);
  EXPECT_EQ(*forms, (std::vector<FormMisses>{{u"tener", 0, 0, 2, 3}}));

  auto answers = teacher->ClassAnswers(class4A, std::nullopt);
  ASSERT_TRUE(answers);
  EXPECT_EQ(answers->size(), 4u);
}

}  // namespace
}  // namespace palomir::testing
