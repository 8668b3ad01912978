// What the drill runs for an assignment, what the learner's answers become
// on the server and back, and the teacher's CSV: without a server.
#include <gtest/gtest.h>

#include "palomir/classroom/answer_sync.h"
#include "palomir/classroom/assignment_choices.h"
#include "palomir/classroom/class_results.h"
#include "palomir/drill/rule_table.h"

namespace palomir::classroom {
namespace {

using drill::PracticeChoices;
using std::chrono::year;

struct ChoicesCase {
  const char* name;
  AssignmentSettings settings;
  PracticeChoices expected;
};

AssignmentSettings Settings(std::vector<int> tenses, VerbChoice verbs, AssignmentLength length, AccentPolicy accents,
                            Variety variety) {
  AssignmentSettings settings;
  settings.tenses = std::move(tenses);
  settings.verbs = verbs;
  if (verbs == VerbChoice::kList) settings.verbList = {u"ser", u"ir"};
  settings.length = length;
  settings.accents = accents;
  settings.variety = variety;
  settings.deadline = year(2031) / 1 / 8;
  return settings;
}

PracticeChoices Choices(Tense tense, std::vector<Tense> several, drill::VerbSet verbs, std::u16string list, int count,
                        drill::AccentCheck accents, drill::Variety variety) {
  PracticeChoices choices;
  choices.tense = tense;
  choices.severalTenses = !several.empty();
  choices.tenseSet = std::move(several);
  choices.verbs = verbs;
  choices.ownList = std::move(list);
  choices.questionCount = count;
  choices.accents = accents;
  choices.variety = variety;
  choices.vosotros = variety == drill::Variety::kSpain;
  choices.assignment = 42;
  return choices;
}

// A time limit is a timed round of that many minutes.
PracticeChoices Timed(PracticeChoices choices, int minutes) {
  choices.drill = drill::DrillKind::kTimed;
  choices.minutes = minutes;
  return choices;
}

class ChoicesForAssignment : public ::testing::TestWithParam<ChoicesCase> {};

TEST_P(ChoicesForAssignment, AreTheTeachersSettings) {
  EXPECT_EQ(ChoicesFor({42, 7, "4A", GetParam().settings}), GetParam().expected);
}

using enum Tense;
INSTANTIATE_TEST_SUITE_P(
    Settings, ChoicesForAssignment,
    ::testing::Values(
        ChoicesCase{
            "OneTense", Settings({2}, VerbChoice::kAll, QuestionCount{20}, AccentPolicy::kStrict, Variety::kSpain),
            Choices(Tense(2), {}, drill::VerbSet::kPool, u"", 20, drill::AccentCheck::kStrict, drill::Variety::kSpain)},
        // Tenses as the teacher listed them, sorted once each.
        ChoicesCase{
            "SeveralTensesAListLenientAmerica",
            Settings({6, 1, 6}, VerbChoice::kList, QuestionCount{35}, AccentPolicy::kLenient, Variety::kLatinAmerica),
            Choices(kPresentIndicative, {Tense(1), Tense(6)}, drill::VerbSet::kOwnList, u"ser\nir", 35,
                    drill::AccentCheck::kLenient, drill::Variety::kLatinAmerica)},
        ChoicesCase{"ATimeLimitIrregularVoseo",
                    Settings({0}, VerbChoice::kIrregular, TimeLimit{15}, AccentPolicy::kStrict, Variety::kVoseo),
                    Timed(Choices(kPresentIndicative, {}, drill::VerbSet::kIrregular, u"", 20,
                                  drill::AccentCheck::kStrict, drill::Variety::kRiverPlate),
                          15)},
        ChoicesCase{"RegularVerbs",
                    Settings({3}, VerbChoice::kRegular, QuestionCount{10}, AccentPolicy::kStrict, Variety::kSpain),
                    Choices(Tense(3), {}, drill::VerbSet::kRegular, u"", 10, drill::AccentCheck::kStrict,
                            drill::Variety::kSpain)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerSyncValues, AnAnswerGoesToTheServerAndComesBackAsItWas) {
  drill::Answer answer{std::chrono::sys_days{year(2030) / 3 / 4} + std::chrono::hours{9},
                       12,
                       {u"tener", Tense(2), Person(5)},
                       u"tenieron",
                       u"tuvieron",
                       false,
                       drill::MistakeKind::kRegularised,
                       drill::DrillKind::kDictation};
  answer.id = AnswerId::Random();
  answer.assignment = 9;
  answer.classLogin = "ana_4a";  // read back, it is still the pupil's
  const AnswerRecord record = RecordOf(answer, "ana_4a");
  EXPECT_EQ(record.pupil, "ana_4a");
  EXPECT_EQ(record.tense, 2);
  EXPECT_EQ(record.person, 5);
  EXPECT_EQ(record.drillKind, "dictation");
  EXPECT_FALSE(FaultOf(record));
  drill::Answer back = AnswerOf(record);
  EXPECT_EQ(back.test, 0);  // a test number means nothing on another computer
  back.test = answer.test;
  EXPECT_EQ(back, answer);

  const FetchCursor cursor{981, 977, 12};
  EXPECT_EQ(CursorOf(CursorText(cursor)), cursor);
  for (const char* text : {"", "1:2", "1:2:x", "a:b:c", "1:2:3:4", "-1:2:3"})
    EXPECT_EQ(CursorOf(text), FetchCursor{}) << text;
}

TEST(ClassResultsTest, CsvHasAHeaderAndNeutralisesFormulas) {
  AssignmentResults result;
  result.score.assignment = {3, 1, "=HYPERLINK(\"http://x\")", {}};
  result.score.assignment.settings.deadline = year(2030) / 12 / 18;
  result.pupils = {{"ana_4a", 20, 18, std::chrono::sys_days{year(2030) / 12 / 16} + std::chrono::minutes{65}},
                   {"ben_4a", 3, 1, std::nullopt}};
  // The forms most missed follow the pupils, with their rules, as the teacher's window shows them.
  result.missed = {{u"tener", 0, 0, 4, 9}, {u"-x", 99, 0, 1, 2}};  // a tense no Palomir has: the verb alone
  const std::string csv = ResultsCsv({result}, {u"classe", u"devoir"});
  EXPECT_EQ(csv,
            "classe,devoir\r\n"
            "\"'=HYPERLINK(\"\"http://x\"\")\",3,2030-12-18,ana_4a,20,18,2030-12-16 01:05:00,,,\r\n"
            "\"'=HYPERLINK(\"\"http://x\"\")\",3,2030-12-18,ben_4a,3,1,,,,\r\n"
            "\"'=HYPERLINK(\"\"http://x\"\")\",3,2030-12-18,,9,,,\"tener, Présent de l'indicatif, yo\","
            "\"la 1re personne en -go (tengo, pongo)\",4\r\n"
            "\"'=HYPERLINK(\"\"http://x\"\")\",3,2030-12-18,,2,,,'-x,,1\r\n");
}

TEST(ClassResultsTest, RulesCountEveryAnswerOfTheirFormsAndListTheMissedFirst) {
  const auto answer = [](std::u16string verb, int tense, int person, bool right) {
    AnswerRecord record;
    record.verb = std::move(verb);
    record.tense = tense;
    record.person = person;
    record.right = right;
    return record;
  };
  const std::vector<AnswerRecord> answers = {answer(u"tener", 0, 0, false), answer(u"tener", 0, 0, false),
                                             answer(u"venir", 0, 0, true), answer(u"hablar", 0, 1, true),
                                             answer(u"tener", 99, 0, false)};  // a tense no Palomir has: left out
  // tengo misses its -er ending and its -go twice; vengo shares the -go, right; hablas misses nothing.
  const std::vector<RuleMisses> expected = {{*drill::RuleOfCode("ending.present.er"), 2, 2},
                                            {*drill::RuleOfCode("yo.go"), 2, 3}};
  EXPECT_EQ(MissesByRule(answers), expected);
  EXPECT_TRUE(MissesByRule({}).empty());
}

}  // namespace
}  // namespace palomir::classroom
