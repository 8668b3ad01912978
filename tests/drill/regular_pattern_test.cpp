#include "palomir/drill/regular_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "palomir/drill/verb_pool.h"
#include "palomir/drill/verb_sets.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

struct PatternCase {
  std::u16string_view verb;
  int tense;
  int person;
  std::u16string_view form;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " tense " << c.tense << " person " << c.person;
}

class RegularFormTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(RegularFormTest, Gives) {
  EXPECT_EQ(RegularForm(GetParam().verb, GetParam().person, GetParam().tense), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegularFormTest,
    ::testing::Values(
        // The three conjugations' endings on the stem, or on the infinitive.
        PatternCase{u"hablar", kPresentIndicative, 4, u"habláis"}, PatternCase{u"comer", kPreterite, 2, u"comió"},
        PatternCase{u"vivir", kPresentIndicative, 3, u"vivimos"}, PatternCase{u"vivir", kFuture, 0, u"viviré"},
        PatternCase{u"comer", kImperfectSubjunctive, 3, u"comiéramos/comiésemos"},
        PatternCase{u"vivir", kImperative, 4, u"vivid"}, PatternCase{u"hablar", kImperative, 0, u""},
        PatternCase{u"comer", kGerund, 5, u"comiendo"},
        // Compound tenses: haber, then the regular participle.
        PatternCase{u"hablar", kPresentPerfect, 0, u"he hablado"},
        PatternCase{u"vivir", kPluperfectSubjunctive, 2, u"hubiera vivido/hubiese vivido"},
        PatternCase{u"comer", kCompoundGerund, 1, u"habiendo comido"},
        // The stem consonant keeps its sound before the ending.
        PatternCase{u"buscar", kPreterite, 0, u"busqué"}, PatternCase{u"llegar", kPresentSubjunctive, 3, u"lleguemos"},
        PatternCase{u"cazar", kPresentSubjunctive, 0, u"cace"}, PatternCase{u"averiguar", kPreterite, 0, u"averigüé"},
        PatternCase{u"coger", kPresentIndicative, 0, u"cojo"}, PatternCase{u"mecer", kPresentSubjunctive, 1, u"mezas"},
        PatternCase{u"distinguir", kPresentIndicative, 0, u"distingo"},
        PatternCase{u"buscar", kPresentIndicative, 0, u"busco"},
        // Vowels left as they meet, irregularities left out.
        PatternCase{u"leer", kPreterite, 2, u"leió"}, PatternCase{u"tener", kPresentIndicative, 0, u"teno"}));

struct RegularityCase {
  std::u16string_view verb;
  bool regular;
};

void PrintTo(const RegularityCase& c, std::ostream* os) { *os << EncodeUtf8(c.verb); }

class FollowsRegularPatternTest : public ::testing::TestWithParam<RegularityCase> {};

TEST_P(FollowsRegularPatternTest, Judges) { EXPECT_EQ(FollowsRegularPattern(GetParam().verb), GetParam().regular); }

INSTANTIATE_TEST_SUITE_P(Cases, FollowsRegularPatternTest,
                         ::testing::Values(
                             // Regular, spelling changes and pronoun aside; a missing form does not count.
                             RegularityCase{u"hablar", true}, RegularityCase{u"comer", true},
                             RegularityCase{u"vivir", true}, RegularityCase{u"buscar", true},
                             RegularityCase{u"coger", true}, RegularityCase{u"levantarse", true},
                             RegularityCase{u"abolir", true},
                             // A stem change, a new letter, a moved accent, a participle of its own.
                             RegularityCase{u"pensar", false}, RegularityCase{u"tener", false},
                             RegularityCase{u"conocer", false}, RegularityCase{u"leer", false},
                             RegularityCase{u"actuar", false}, RegularityCase{u"abrir", false},
                             RegularityCase{u"acostarse", false}, RegularityCase{u"oír", false}));

TEST(PoolVerbSets, RegularAndIrregularPartThePoolInItsOrder) {
  const auto regular = RegularPoolVerbs();
  const auto irregular = IrregularPoolVerbs();
  EXPECT_EQ(regular.size() + irregular.size(), VerbPool().size());
  EXPECT_TRUE(std::ranges::is_sorted(
      regular, {}, [](std::u16string_view v) { return std::ranges::find(VerbPool(), v) - VerbPool().begin(); }));
  std::set<std::u16string_view> all(regular.begin(), regular.end());
  all.insert(irregular.begin(), irregular.end());
  EXPECT_EQ(all.size(), VerbPool().size());
}

}  // namespace
}  // namespace palomir::drill
