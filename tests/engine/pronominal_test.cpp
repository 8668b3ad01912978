#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/conjugate.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::Conjugated;

struct PronominalCase {
  std::u16string_view verb;
  int person;
  int tense;
  std::u16string_view expected;
};

void PrintTo(const PronominalCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " person " << c.person << " tense " << c.tense;
}

class Pronominal : public ::testing::TestWithParam<PronominalCase> {};

TEST_P(Pronominal, PlacesThePronoun) {
  EXPECT_EQ(Conjugated(GetParam().verb, GetParam().person, GetParam().tense), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BeforeTheForm, Pronominal,
    ::testing::Values(PronominalCase{u"lavarse", 0, 0, u"me lavo"}, PronominalCase{u"lavarse", 3, 0, u"nos lavamos"},
                      PronominalCase{u"lavarse", 5, 0, u"se lavan"},
                      PronominalCase{u"lavarse", 0, 6, u"me lavara/me lavase"},
                      PronominalCase{u"lavarse", 1, 11, u"te has lavado"},
                      PronominalCase{u"lavarse", 0, 17, u"me hubiera lavado/me hubiese lavado"},
                      PronominalCase{u"Acostarse ", 4, 2, u"os acostasteis"}));

INSTANTIATE_TEST_SUITE_P(
    AttachedToTheEnd, Pronominal,
    ::testing::Values(PronominalCase{u"lavarse", 0, 8, u""}, PronominalCase{u"lavarse", 1, 8, u"lávate"},
                      PronominalCase{u"lavarse", 2, 8, u"lávese"}, PronominalCase{u"lavarse", 3, 8, u"lavémonos"},
                      PronominalCase{u"lavarse", 4, 8, u"lavaos"}, PronominalCase{u"lavarse", 5, 8, u"lávense"},
                      PronominalCase{u"divertirse", 4, 8, u"divertíos"}, PronominalCase{u"dirigirse", 4, 8, u"dirigíos"},
                      PronominalCase{u"vestirse", 4, 8, u"vestíos"}, PronominalCase{u"irse", 4, 8, u"idos"},
                      PronominalCase{u"irse", 3, 8, u"vámonos/vayámonos"}, PronominalCase{u"reírse", 4, 8, u"reíos"},
                      PronominalCase{u"ponerse", 1, 8, u"ponte"}, PronominalCase{u"detenerse", 1, 8, u"detente"},
                      PronominalCase{u"oponerse", 1, 8, u"oponte"}, PronominalCase{u"peinarse", 1, 8, u"péinate"},
                      PronominalCase{u"afeitarse", 1, 8, u"aféitate"}, PronominalCase{u"caerse", 2, 8, u"cáigase"},
                      PronominalCase{u"acercarse", 2, 8, u"acérquese"}, PronominalCase{u"equivocarse", 5, 8, u"equivóquense"},
                      PronominalCase{u"fugarse", 2, 8, u"fúguese"}, PronominalCase{u"secarse", 2, 8, u"séquese"},
                      PronominalCase{u"reírse", 1, 8, u"ríete"}, PronominalCase{u"irse", 1, 8, u"vete"},
                      PronominalCase{u"lavarse", 2, 9, u"lavándose"}, PronominalCase{u"divertirse", 2, 9, u"divirtiéndose"},
                      PronominalCase{u"irse", 0, 9, u"yéndose"}));

INSTANTIATE_TEST_SUITE_P(
    WithoutPerson, Pronominal,
    ::testing::Values(PronominalCase{u"lavarse", 2, 10, u""}, PronominalCase{u"lavarse", 3, 19, u"haberse lavado"},
                      PronominalCase{u"lavarse", 0, 20, u"habiéndose lavado"},
                      PronominalCase{u"abolirse", 0, 0, u""}, PronominalCase{u"lavarse", 0, 24, u""},
                      PronominalCase{u"lavarse", 0, 22, u""}, PronominalCase{u"lavarse", 6, 19, u""}));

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
