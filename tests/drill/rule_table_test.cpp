#include "palomir/drill/rule_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "palomir/drill/verb_pool.h"
#include "palomir/explain.h"
#include "palomir/text.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;

std::vector<std::string> CodesOf(const std::vector<RuleId>& rules) {
  std::vector<std::string> codes;
  for (RuleId rule : rules) codes.push_back(RuleAt(rule).code);
  return codes;
}

// The steps of the vos forms: the practice by rules asks Spain's persons, so
// they have no rule yet.
bool IsVoseoStep(Step step) {
  return step == Step::kVoseoPresent || step == Step::kVoseoImperative || step == Step::kVoseoSubjunctive ||
         step == Step::kVoseoAsTu || step == Step::kVoseoFromAndar;
}

// A step told without a variant finds its rule on any verb.
TEST(RuleTableTest, EveryStepOfTheEngineHasARule) {
  const VerbConjugator verb(u"tener");
  for (int n = 0; n <= static_cast<int>(Step::kGap); ++n) {
    const Step step = static_cast<Step>(n);
    if (IsVoseoStep(step)) continue;
    const std::u16string_view variant = step == Step::kDiphthong || step == Step::kRaise ? u"e"
                                        : step == Step::kStrongPreterite                 ? u"tuv"
                                                                                         : u"";
    const Tense tense = step == Step::kHaberAndParticiple ? kPresentPerfect : kPresentIndicative;
    EXPECT_TRUE(RuleOfStep(verb, tense, step, variant)) << "step " << n;
  }
}

// Each step taken for a cell of the pool finds its rule, and every form the
// drill asks exercises at least one rule.
TEST(RuleTableTest, EveryStepTakenInThePoolMapsToARule) {
  for (std::u16string_view verb : VerbPool()) {
    const VerbConjugator conjugator(verb);
    for (const Cell& cell : AllCells()) {
      if (!IsLearnerTense(cell.tense)) continue;
      const Explanation explanation = Explain(conjugator, cell.AskedPerson(), cell.tense);
      for (const ExplainedStep& step : explanation.steps)
        EXPECT_TRUE(RuleOfStep(conjugator, cell.tense, step.step, step.text))
            << EncodeUtf8(verb) << " tense " << Number(cell.tense) << " step " << static_cast<int>(step.step);
      EXPECT_FALSE(RulesOfCell(conjugator, cell.AskedPerson(), cell.tense).empty())
          << EncodeUtf8(verb) << " tense " << Number(cell.tense);
    }
  }
}

// A rule is taught on its models: each must show it in the rule's example cell.
TEST(RuleTableTest, EveryModelShowsItsRuleInTheExampleCell) {
  for (std::size_t id = 0; id < AllRules().size(); ++id) {
    const Rule& rule = AllRules()[id];
    ASSERT_FALSE(rule.models.empty()) << rule.code;
    for (const std::u16string& model : rule.models) {
      const auto rules = RulesOfCell(VerbConjugator(model), rule.example.AskedPerson(), rule.example.tense);
      EXPECT_NE(std::ranges::find(rules, static_cast<RuleId>(id)), rules.end())
          << rule.code << " on " << EncodeUtf8(model);
    }
    EXPECT_FALSE(RuleText(rule).empty()) << rule.code;
  }
}

TEST(RuleTableTest, CodesAreUniqueAndFound) {
  std::set<std::string> codes;
  for (const Rule& rule : AllRules()) {
    EXPECT_TRUE(codes.insert(rule.code).second) << rule.code;
    EXPECT_EQ(RuleAt(*RuleOfCode(rule.code)).code, rule.code);
  }
  EXPECT_FALSE(RuleOfCode("no.such.rule"));
}

struct CellRules {
  std::u16string_view verb;
  Tense tense;
  Person person;
  std::vector<std::string> rules;  // exactly these, in the table's order
};

void PrintTo(const CellRules& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " tense " << Number(c.tense) << " person " << Number(c.person);
}

class RulesOfCellTest : public ::testing::TestWithParam<CellRules> {};

TEST_P(RulesOfCellTest, AreTheRulesThatMadeTheForm) {
  const CellRules& c = GetParam();
  std::vector<std::string> expected = c.rules;
  std::vector<std::string> actual = CodesOf(RulesOfCell(VerbConjugator(c.verb), c.person, c.tense));
  std::ranges::sort(expected);
  std::ranges::sort(actual);
  EXPECT_EQ(actual, expected);
}

// A form of each family.
INSTANTIATE_TEST_SUITE_P(
    Families, RulesOfCellTest,
    ::testing::Values(
        CellRules{u"hablar", kPresentIndicative, kNosotros, {"ending.present.ar"}},
        CellRules{u"vivir", kImperfectIndicative, kEllos, {"ending.imperfect.ir"}},
        CellRules{u"tener", kPresentIndicative, kYo, {"ending.present.er", "yo.go"}},
        CellRules{u"tener", kPresentIndicative, kTu, {"ending.present.er", "diphthong.e-ie"}},
        CellRules{u"tener", kPreterite, kYo, {"ending.preterite.er", "preterite.uv"}},
        CellRules{u"decir", kPreterite, kEllos, {"ending.preterite.ir", "preterite.j", "spelling.jeron"}},
        CellRules{u"poder", kFuture, kYo, {"ending.future.er", "future.drop"}},
        CellRules{u"salir", kConditional, kEl, {"ending.conditional.ir", "future.dr"}},
        CellRules{u"hacer", kFuture, kNosotros, {"ending.future.er", "future.short"}},
        CellRules{u"buscar", kPreterite, kYo, {"ending.preterite.ar", "spelling.c-qu"}},
        CellRules{u"pedir", kPresentIndicative, kYo, {"ending.present.ir", "raise.e-i"}},
        CellRules{u"poder", kPresentIndicative, kEllos, {"ending.present.er", "diphthong.o-ue"}},
        CellRules{u"ser", kPresentIndicative, kYo, {"by-heart.ser"}},
        CellRules{u"ir", kPreterite, kEl, {"by-heart.ir"}},
        CellRules{u"hablar", kPresentPerfect, kYo, {"compound.present-perfect", "ending.participle.ar"}},
        CellRules{u"hacer", kPluperfect, kTu, {"compound.pluperfect", "participle.own"}},
        CellRules{u"lavarse", kPresentIndicative, kYo, {"ending.present.ar", "pronoun.before"}},
        CellRules{u"tener", kPresentSubjunctive, kYo, {"ending.present-subjunctive.er", "formation.subjunctive"}},
        CellRules{u"aislar", kPresentIndicative, kYo, {"ending.present.ar", "accent.hiatus"}},
        CellRules{u"mantener", kPreterite, kYo, {"ending.preterite.er", "formation.prefixed", "preterite.uv"}},
        CellRules{u"tener",
                  kNegativeImperative,
                  kTu,
                  {"ending.present-subjunctive.er", "formation.subjunctive", "formation.negative-imperative"}},
        CellRules{u"lavarse",
                  kNegativeImperative,
                  kTu,
                  {"ending.present-subjunctive.ar", "formation.subjunctive", "pronoun.before",
                   "formation.negative-imperative"}}));

TEST(RuleTableTest, RuleTextIsTheVerdictsLineOnTheModel) {
  const Rule& uv = RuleAt(*RuleOfCode("preterite.uv"));
  EXPECT_EQ(EncodeUtf8(uv.name), "le passé simple en -uv- (tuve, estuve)");
  EXPECT_NE(RuleText(uv).find(u"tuv-"), std::u16string::npos);
  EXPECT_EQ(EncodeUtf8(RuleText(RuleAt(*RuleOfCode("ending.present.ar")))),
            "hablar : hablo, hablas, habla, hablamos, habláis, hablan");
}

// The regular present comes first, the irregular present before the regular preterite.
TEST(RuleTableTest, OrderStartsWithTheRegularPresent) {
  const auto order = [](std::string_view code) { return RuleAt(*RuleOfCode(code)).order; };
  EXPECT_LT(order("ending.present.ar"), order("ending.present.er"));
  EXPECT_LT(order("ending.present.ir"), order("yo.go"));
  EXPECT_LT(order("yo.go"), order("ending.preterite.ar"));
  EXPECT_LT(order("ending.preterite.ar"), order("preterite.uv"));
  EXPECT_LT(order("preterite.uv"), order("future.dr"));
}

}  // namespace
}  // namespace palomir::drill
