#include "palomir/conjugate.h"

#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::Conjugated;

using testing::TenseCase;

class CompoundTense : public ::testing::TestWithParam<TenseCase> {};

TEST_P(CompoundTense, JoinsHaberAndTheParticiple) {
  EXPECT_EQ(Conjugated(GetParam().verb, GetParam().person, GetParam().tense), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryAuxiliary, CompoundTense,
    ::testing::Values(TenseCase{u"hablar", 0, 11, u"he hablado"}, TenseCase{u"hablar", 0, 12, u"había hablado"},
                      TenseCase{u"hablar", 0, 13, u"hube hablado"}, TenseCase{u"hablar", 0, 14, u"habré hablado"},
                      TenseCase{u"hablar", 0, 15, u"habría hablado"}, TenseCase{u"hablar", 0, 16, u"haya hablado"},
                      TenseCase{u"hablar", 0, 17, u"hubiera hablado/hubiese hablado"},
                      TenseCase{u"hablar", 0, 18, u"hubiere hablado"}, TenseCase{u"hablar", 0, 19, u"haber hablado"},
                      TenseCase{u"hablar", 0, 20, u"habiendo hablado"},
                      TenseCase{u"hablar", 3, 17, u"hubiéramos hablado/hubiésemos hablado"}));

INSTANTIATE_TEST_SUITE_P(
    Participles, CompoundTense,
    ::testing::Values(TenseCase{u"freír", 0, 11, u"he freído/he frito"},
                      TenseCase{u"freír", 0, 17, u"hubiera freído/hubiera frito/hubiese freído/hubiese frito"},
                      TenseCase{u"freír", 0, 20, u"habiendo freído/habiendo frito"},
                      TenseCase{u"imprimir", 5, 14, u"habrán imprimido/habrán impreso"},
                      TenseCase{u"absorber", 2, 11, u"ha absorbido"},
                      TenseCase{u"sofreír", 0, 11, u"he sofreído/he sofrito"},
                      TenseCase{u"elegir", 3, 12, u"habíamos elegido"}, TenseCase{u"volver", 1, 12, u"habías vuelto"},
                      TenseCase{u"decir", 5, 14, u"habrán dicho"}, TenseCase{u"ir", 0, 11, u"he ido"},
                      TenseCase{u"podrir", 0, 11, u"he podrido"}));

INSTANTIATE_TEST_SUITE_P(Refused, CompoundTense,
                         ::testing::Values(TenseCase{u"llover", 2, 11, u"ha llovido"}, TenseCase{u"llover", 0, 11, u""},
                                           TenseCase{u"llover", 2, 20, u"habiendo llovido"},
                                           TenseCase{u"llover", 4, 20, u"habiendo llovido"},
                                           TenseCase{u"llover", 4, 19, u"haber llovido"},
                                           TenseCase{u"soler", 2, 11, u""}, TenseCase{u"soler", 0, 19, u""},
                                           TenseCase{u"acaecer", 5, 11, u"han acaecido"},
                                           TenseCase{u"acaecer", 0, 11, u""}, TenseCase{u"despavorir", 0, 11, u""}));

TEST(ConjugateCompound, TakesThePronominalAuxiliaries) {
  FormString form;
  ConjugateCompound(u"lavar", 0, kHaberseInfinitive, form);
  EXPECT_EQ(form, u"haberse lavado");
  ConjugateCompound(u"freír", 0, kHabiendoseGerund, form);
  EXPECT_EQ(form, u"habiéndose freído/habiéndose frito");
}

// Both participles show only where Spanish has two.
TEST(CompoundTense, ShowsBothParticiplesOfTheVerbsWithTwo) {
  for (std::u16string_view verb :
       {u"freír", u"sofreír", u"imprimir", u"reimprimir", u"prender", u"proveer", u"desproveer"})
    EXPECT_NE(testing::Conjugated(verb, 0, kPresentPerfect).find(u'/'), std::u16string::npos) << EncodeUtf8(verb);
  for (std::u16string_view verb : {u"absorber", u"hablar", u"teñir", u"romper"})
    EXPECT_EQ(testing::Conjugated(verb, 0, kPresentPerfect).find(u'/'), std::u16string::npos) << EncodeUtf8(verb);
}

}  // namespace
}  // namespace palomir
