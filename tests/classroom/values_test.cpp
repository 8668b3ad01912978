// The class's value types, without a server: ids, logins, answers the server
// can hold, assignments, CSV cells, text shown on a terminal.
#include <gtest/gtest.h>

#include <set>

#include "palomir/classroom/answer_record.h"
#include "palomir/classroom/assignment.h"
#include "palomir/classroom/csv.h"
#include "palomir/classroom/login.h"
#include "palomir/classroom/printable.h"
#include "palomir/vocabulary.h"

namespace palomir::classroom {
namespace {

TEST(AnswerIdTest, ReadsWhatItWritesAndNothingElse) {
  const AnswerId id = AnswerId::Random();
  EXPECT_FALSE(id.IsNil());
  const std::string text = id.Text();
  ASSERT_EQ(text.size(), 36u);
  EXPECT_EQ(text[14], '4');  // version 4: random
  EXPECT_EQ(AnswerId::Parse(text), id);
  EXPECT_EQ(AnswerId::Parse("6F9619FF-8B86-D011-B42D-00CF4FC964FF")->Text(), "6f9619ff-8b86-d011-b42d-00cf4fc964ff");
  for (const char* bad : {"", "6f9619ff8b86d011b42d00cf4fc964ff", "6f9619ff-8b86-d011-b42d-00cf4fc964f",
                          "6f9619ff-8b86-d011-b42d-00cf4fc964fg", "6f9619ff-8b86-d011-b42d_00cf4fc964ff"})
    EXPECT_FALSE(AnswerId::Parse(bad)) << bad;
  std::set<AnswerId> many;
  for (int i = 0; i < 1000; ++i) many.insert(AnswerId::Random());
  EXPECT_EQ(many.size(), 1000u);
}

TEST(LoginTest, OnlyAStrictShapeGoesThrough) {
  for (const std::string& good :
       {std::string("ana"), std::string("t1"), std::string("jean_dupont2"), std::string(63, 'a')})
    EXPECT_TRUE(IsValidLogin(good)) << good;
  for (const std::string& bad :
       {std::string(), std::string("a"), std::string("Ana"), std::string("1ana"), std::string("_ana"),
        std::string("ana-b"), std::string("ana b"), std::string("ana\"; DROP ROLE x; --"), std::string("andré"),
        std::string("pg_monitor"), std::string("palomir_admin"), std::string("palomir_pupil"), std::string(64, 'a')})
    EXPECT_FALSE(IsValidLogin(bad)) << bad;
}

TEST(ClassNameTest, AnyTextButControlsAndOuterBlanks) {
  EXPECT_TRUE(IsValidClassName("4e B"));
  EXPECT_TRUE(IsValidClassName("Première « européenne »"));
  EXPECT_TRUE(IsValidClassName(std::string(64, 'x')));
  for (const std::string& bad : {std::string(), std::string(" 4B"), std::string("4B "), std::string("4\nB"),
                                 std::string(65, 'x'), std::string("\xff")})
    EXPECT_FALSE(IsValidClassName(bad)) << bad;
}

AnswerRecord GoodAnswer() {
  AnswerRecord answer;
  answer.id = AnswerId::Random();
  answer.pupil = "ana";
  answer.verb = u"hablar";
  answer.typed = u"hablo";
  answer.expected = u"hablo";
  answer.right = true;
  return answer;
}

TEST(AnswerRecordTest, StorableCutsWhatIsTypedAndReplacesNul) {
  AnswerRecord answer = GoodAnswer();
  answer.typed = std::u16string(u"a\0b", 3);
  EXPECT_EQ(Storable(answer).typed, u"a\uFFFDb");
  // Characters, not code units: a pair of surrogates is one, and is never cut in two.
  answer.typed = std::u16string(199, u'x') + u"🦜🦜";
  EXPECT_EQ(Storable(answer).typed, std::u16string(199, u'x') + u"🦜");
  answer.typed = std::u16string(200, u'x');
  EXPECT_EQ(Storable(answer).typed, answer.typed);
}

TEST(AnswerRecordTest, FaultsAreFoundBeforeSending) {
  EXPECT_EQ(FaultOf(GoodAnswer()), std::nullopt);
  struct Case {
    void (*spoil)(AnswerRecord&);
    AnswerFault fault;
  };
  const Case cases[] = {
      {[](AnswerRecord& a) { a.id = AnswerId(); }, AnswerFault::kNilId},
      {[](AnswerRecord& a) { a.pupil = "Ana"; }, AnswerFault::kBadLogin},
      {[](AnswerRecord& a) { a.verb.clear(); }, AnswerFault::kBadVerb},
      {[](AnswerRecord& a) { a.verb = std::u16string(65, u'a'); }, AnswerFault::kBadVerb},
      {[](AnswerRecord& a) { a.tense = palomir::kTenseCount; }, AnswerFault::kBadCell},
      {[](AnswerRecord& a) { a.person = -1; }, AnswerFault::kBadCell},
      {[](AnswerRecord& a) { a.expected = std::u16string(201, u'a'); }, AnswerFault::kBadExpected},
      {[](AnswerRecord& a) { a.mistake = "Accent"; }, AnswerFault::kBadCode},
      {[](AnswerRecord& a) { a.drillKind.clear(); }, AnswerFault::kBadCode},
  };
  for (const Case& test : cases) {
    AnswerRecord answer = GoodAnswer();
    test.spoil(answer);
    EXPECT_EQ(FaultOf(answer), test.fault);
  }
}

TEST(AssignmentTest, CodesAndDates) {
  for (VerbChoice choice : {VerbChoice::kAll, VerbChoice::kIrregular, VerbChoice::kRegular, VerbChoice::kList})
    EXPECT_EQ(VerbChoiceFromCode(CodeOf(choice)), choice);
  for (Variety variety : {Variety::kSpain, Variety::kLatinAmerica, Variety::kVoseo})
    EXPECT_EQ(VarietyFromCode(CodeOf(variety)), variety);
  EXPECT_EQ(AccentPolicyFromCode("lenient"), AccentPolicy::kLenient);
  EXPECT_FALSE(VarietyFromCode("Espagne"));

  EXPECT_EQ(ParseDate("2028-02-29"), std::chrono::year(2028) / 2 / 29);
  EXPECT_EQ(DateText(std::chrono::year(2027) / 1 / 5), "2027-01-05");
  for (const char* bad : {"2027-02-29", "2027-13-01", "27-01-05", "2027/01/05", "2027-1-5x", ""})
    EXPECT_FALSE(ParseDate(bad)) << bad;
}

TEST(AssignmentTest, FaultsOfItsSettings) {
  AssignmentSettings good;
  good.tenses = {0, 20};
  good.deadline = std::chrono::year(2030) / 1 / 1;
  EXPECT_EQ(FaultOf(good), std::nullopt);
  struct Case {
    void (*spoil)(AssignmentSettings&);
    SettingsFault fault;
  };
  const Case cases[] = {
      {[](AssignmentSettings& s) { s.tenses.clear(); }, SettingsFault::kNoTense},
      {[](AssignmentSettings& s) { s.tenses = {21}; }, SettingsFault::kBadTense},
      {[](AssignmentSettings& s) { s.verbs = VerbChoice::kList; }, SettingsFault::kEmptyList},
      {[](AssignmentSettings& s) { s.verbList = {u"ser"}; }, SettingsFault::kUnusedList},
      {[](AssignmentSettings& s) { s.length = QuestionCount{0}; }, SettingsFault::kBadLength},
      {[](AssignmentSettings& s) { s.length = TimeLimit{241}; }, SettingsFault::kBadLength},
      {[](AssignmentSettings& s) { s.deadline = std::chrono::year(2030) / 2 / 30; }, SettingsFault::kBadDeadline},
  };
  for (const Case& test : cases) {
    AssignmentSettings settings = good;
    test.spoil(settings);
    EXPECT_EQ(FaultOf(settings), test.fault);
  }
}

TEST(CsvTest, AFieldASpreadsheetWouldComputeIsNeutralised) {
  const std::pair<std::string, std::string> cases[] = {
      {"=1+2", "'=1+2"},
      {"+33 6", "'+33 6"},
      {"-2", "'-2"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "\"'\r=1\""},
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"hablo", "hablo"},
      {"a=b", "a=b"},
      {"a,b", "\"a,b\""},
      {"dijo \"no\"", "\"dijo \"\"no\"\"\""},
      {"line\nbreak", "\"line\nbreak\""},
      {"'; DROP TABLE answers; --", "'; DROP TABLE answers; --"},
      {"", ""},
  };
  for (const auto& [field, cell] : cases) EXPECT_EQ(CsvTextField(field), cell) << field;
}

TEST(CsvTest, RowsOfTextAndNumbers) {
  CsvWriter csv;
  csv.Text("élève").Text(u"réponse").Number(3).EndRow();
  csv.Text("ana").Text(u"=1,2").Number(-1).EndRow();
  EXPECT_EQ(csv.Csv(), "élève,réponse,3\r\nana,\"'=1,2\",-1\r\n");
}

TEST(PrintableTest, ControlsAreShownNotObeyed) {
  EXPECT_EQ(Printable(u"\u001b[31mrojo\u001b[0m"), u"␛[31mrojo␛[0m");
  EXPECT_EQ(Printable(u"a\tb\nc\rd\u007f"), u"a␉b␊c␍d␡");
  EXPECT_EQ(Printable(u"x\u202Eevil\u2066y\u0085"), u"x\uFFFDevil\uFFFDy\uFFFD");
  EXPECT_EQ(Printable(u"ñandú « hablé »"), u"ñandú « hablé »");
}

}  // namespace
}  // namespace palomir::classroom
