#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/conjugate.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::Conjugated;

using testing::TenseCase;

class Pronominal : public ::testing::TestWithParam<TenseCase> {};

TEST_P(Pronominal, PlacesThePronoun) {
  EXPECT_EQ(Conjugated(GetParam().verb, GetParam().person, GetParam().tense), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BeforeTheForm, Pronominal,
                         ::testing::Values(TenseCase{u"lavarse", 0, 0, u"me lavo"},
                                           TenseCase{u"lavarse", 3, 0, u"nos lavamos"},
                                           TenseCase{u"lavarse", 5, 0, u"se lavan"},
                                           TenseCase{u"lavarse", 0, 6, u"me lavara/me lavase"},
                                           TenseCase{u"lavarse", 1, 11, u"te has lavado"},
                                           TenseCase{u"lavarse", 0, 17, u"me hubiera lavado/me hubiese lavado"},
                                           TenseCase{u"Acostarse ", 4, 2, u"os acostasteis"}));

INSTANTIATE_TEST_SUITE_P(
    AttachedToTheEnd, Pronominal,
    ::testing::Values(TenseCase{u"lavarse", 0, 8, u""}, TenseCase{u"lavarse", 1, 8, u"lávate"},
                      TenseCase{u"lavarse", 2, 8, u"lávese"}, TenseCase{u"lavarse", 3, 8, u"lavémonos"},
                      TenseCase{u"lavarse", 4, 8, u"lavaos"}, TenseCase{u"lavarse", 5, 8, u"lávense"},
                      TenseCase{u"divertirse", 4, 8, u"divertíos"}, TenseCase{u"dirigirse", 4, 8, u"dirigíos"},
                      TenseCase{u"vestirse", 4, 8, u"vestíos"}, TenseCase{u"irse", 4, 8, u"idos"},
                      TenseCase{u"irse", 3, 8, u"vámonos/vayámonos"}, TenseCase{u"reírse", 4, 8, u"reíos"},
                      TenseCase{u"ponerse", 1, 8, u"ponte"}, TenseCase{u"detenerse", 1, 8, u"detente"},
                      TenseCase{u"oponerse", 1, 8, u"oponte"}, TenseCase{u"peinarse", 1, 8, u"péinate"},
                      TenseCase{u"afeitarse", 1, 8, u"aféitate"}, TenseCase{u"caerse", 2, 8, u"cáigase"},
                      TenseCase{u"acercarse", 2, 8, u"acérquese"}, TenseCase{u"equivocarse", 5, 8, u"equivóquense"},
                      TenseCase{u"fugarse", 2, 8, u"fúguese"}, TenseCase{u"secarse", 2, 8, u"séquese"},
                      TenseCase{u"reírse", 1, 8, u"ríete"}, TenseCase{u"irse", 1, 8, u"vete"},
                      TenseCase{u"lavarse", 2, 9, u"lavándose"}, TenseCase{u"divertirse", 2, 9, u"divirtiéndose"},
                      TenseCase{u"irse", 0, 9, u"yéndose"}));

INSTANTIATE_TEST_SUITE_P(WithoutPerson, Pronominal,
                         ::testing::Values(TenseCase{u"lavarse", 2, 10, u""},
                                           TenseCase{u"lavarse", 3, 19, u"haberse lavado"},
                                           TenseCase{u"lavarse", 0, 20, u"habiéndose lavado"},
                                           TenseCase{u"abolirse", 0, 0, u""}, TenseCase{u"lavarse", 0, 24, u""},
                                           TenseCase{u"lavarse", 0, 22, u""}, TenseCase{u"lavarse", 6, 19, u""}));

TEST(Pronominal, CompoundInfinitiveAndGerundIgnoreThePerson) {
  FormString haberse;
  FormString habiendose;
  ConjugateCompound(u"lavar", 0, kHaberseInfinitive, haberse);
  ConjugateCompound(u"lavar", 0, kHabiendoseGerund, habiendose);
  for (int person = 0; person < kPersonCount; ++person) {
    EXPECT_EQ(Conjugated(u"lavarse", person, kCompoundInfinitive), haberse);
    EXPECT_EQ(Conjugated(u"lavarse", person, kCompoundGerund), habiendose);
  }
}

}  // namespace
}  // namespace palomir
