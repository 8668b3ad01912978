#include "palomir/conjugate.h"

#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::Conjugated;

struct CompoundCase {
  std::u16string_view verb;
  int person;
  int tense;
  std::u16string_view expected;
};

void PrintTo(const CompoundCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " person " << c.person << " tense " << c.tense;
}

class CompoundTense : public ::testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundTense, JoinsHaberAndTheParticiple) {
  EXPECT_EQ(Conjugated(GetParam().verb, GetParam().person, GetParam().tense), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryAuxiliary, CompoundTense,
    ::testing::Values(CompoundCase{u"hablar", 0, 11, u"he hablado"}, CompoundCase{u"hablar", 0, 12, u"había hablado"},
                      CompoundCase{u"hablar", 0, 13, u"hube hablado"}, CompoundCase{u"hablar", 0, 14, u"habré hablado"},
                      CompoundCase{u"hablar", 0, 15, u"habría hablado"}, CompoundCase{u"hablar", 0, 16, u"haya hablado"},
                      CompoundCase{u"hablar", 0, 17, u"hubiera hablado/hubiese hablado"},
                      CompoundCase{u"hablar", 0, 18, u"hubiere hablado"}, CompoundCase{u"hablar", 0, 19, u"haber hablado"},
                      CompoundCase{u"hablar", 0, 20, u"habiendo hablado"},
                      CompoundCase{u"hablar", 3, 17, u"hubiéramos hablado/hubiésemos hablado"}));

INSTANTIATE_TEST_SUITE_P(
    Participles, CompoundTense,
    ::testing::Values(CompoundCase{u"freír", 0, 11, u"he freído/he frito"},
                      CompoundCase{u"freír", 0, 17, u"hubiera freído/hubiera frito/hubiese freído/hubiese frito"},
                      CompoundCase{u"freír", 0, 20, u"habiendo freído/habiendo frito"},
                      CompoundCase{u"imprimir", 5, 14, u"habrán imprimido/habrán impreso"},
                      CompoundCase{u"absorber", 2, 11, u"ha absorbido"},
                      CompoundCase{u"sofreír", 0, 11, u"he sofreído/he sofrito"},
                      CompoundCase{u"elegir", 3, 12, u"habíamos elegido"}, CompoundCase{u"volver", 1, 12, u"habías vuelto"},
                      CompoundCase{u"decir", 5, 14, u"habrán dicho"}, CompoundCase{u"ir", 0, 11, u"he ido"},
                      CompoundCase{u"podrir", 0, 11, u"he podrido"}));

INSTANTIATE_TEST_SUITE_P(
    Refused, CompoundTense,
    ::testing::Values(CompoundCase{u"llover", 2, 11, u"ha llovido"}, CompoundCase{u"llover", 0, 11, u""},
                      CompoundCase{u"llover", 2, 20, u"habiendo llovido"}, CompoundCase{u"llover", 4, 20, u""},
                      CompoundCase{u"llover", 4, 19, u"haber llovido"}, CompoundCase{u"soler", 2, 11, u""},
                      CompoundCase{u"soler", 0, 19, u""}, CompoundCase{u"acaecer", 2, 11, u""},
                      CompoundCase{u"despavorir", 0, 11, u""}));

TEST(ConjugateCompound, TakesThePronominalAuxiliaries) {
  FormString form;
  ConjugateCompound(u"lavar", 0, kHaberseInfinitive, form);
  EXPECT_EQ(form, u"haberse lavado");
  ConjugateCompound(u"freír", 0, kHabiendoseGerund, form);
  EXPECT_EQ(form, u"habiéndose freído/habiéndose frito");
}

TEST(HasTwoCompoundParticiples, HoldsForTheVerbsWithTwoParticiples) {
  for (std::u16string_view verb :
       {u"freír", u"sofreír", u"imprimir", u"reimprimir", u"prender", u"proveer", u"desproveer"})
    EXPECT_TRUE(HasTwoCompoundParticiples(verb)) << EncodeUtf8(verb);
  for (std::u16string_view verb : {u"imprimirse", u"absorber", u"freir", u"hablar", u"teñir"})
    EXPECT_FALSE(HasTwoCompoundParticiples(verb)) << EncodeUtf8(verb);
}

}  // namespace
}  // namespace palomir
