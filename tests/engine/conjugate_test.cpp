#include "palomir/conjugate.h"

#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/text.h"
#include "palomir/verb_lists.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::Conjugated;
using testing::CoreConjugated;

TEST(Conjugate, AnswersTheInfinitiveNormalised) {
  EXPECT_EQ(Conjugated(u" Hablar ", 0, kInfinitive), u"hablar");
  EXPECT_EQ(Conjugated(u"Lavarse", 3, kInfinitive), u"lavarse");
  EXPECT_EQ(Conjugated(u"\tÑOÑAR\n", 5, kInfinitive), u"ñoñar");
}

TEST(Conjugate, PassesPlainVerbsToTheCore) {
  EXPECT_EQ(Conjugated(u"hablar", 0, kPresentIndicative), CoreConjugated(u"hablar", 0, kPresentIndicative));
  EXPECT_EQ(Conjugated(u"  HABLAR", 1, kPresentIndicative), u"hablas");
}

// "/" parts the alternatives of a FormString: a verb holding it has no forms.
TEST(Conjugate, RefusesAVerbHoldingTheSeparator) {
  for (std::u16string_view verb : {u"/", u"hablar/", u"/hablar", u"a//ar", u"lavarse/", u"x /ar"}) {
    for (int tense = 0; tense < kTenseCount; ++tense) {
      EXPECT_EQ(Conjugated(verb, 0, tense), u"") << EncodeUtf8(verb) << " tense " << tense;
      EXPECT_EQ(CoreConjugated(verb, 2, tense), u"") << EncodeUtf8(verb) << " tense " << tense;
    }
  }
}

TEST(ConjugateCompound, GivesNothingWithoutAFormOfHaber) {
  FormString form = u"left over";
  ConjugateCompound(u"freír", 1, -7, form);
  EXPECT_EQ(form, u"");
  form = u"left over";
  ConjugateCompound(u"hablar", 7, kPresentIndicative, form);
  EXPECT_EQ(form, u"");
  ConjugateCompound(u"a/ar", 0, kPresentIndicative, form);
  EXPECT_EQ(form, u"");
}

TEST(Conjugate, TakesItsOutputAsItsVerb) {
  std::u16string text = u"hablar";
  Conjugate(text, 0, kPresentIndicative, text);
  EXPECT_EQ(text, u"hablo");
  text = u"lavarse";
  Conjugate(text, 1, kPresentPerfect, text);
  EXPECT_EQ(text, u"te has lavado");
  text = u" Comer";
  ConjugateCore(text, 0, kPreterite, text);
  EXPECT_EQ(text, u"comí");
}

TEST(ConjugateCore, AnswersPodrirAsPudrirAfterTheInfinitive) {
  EXPECT_EQ(CoreConjugated(u"podrir", 0, kInfinitive), u"podrir");
  for (int person = 0; person < kPersonCount; ++person)
    EXPECT_EQ(CoreConjugated(u"podrir", person, kPresentIndicative),
              CoreConjugated(u"pudrir", person, kPresentIndicative));
  EXPECT_EQ(CoreConjugated(u"podrir", 0, kPresentIndicative), u"pudro");
}

TEST(ConjugateCore, AnswersThePronominalAuxiliaryForAnyVerb) {
  EXPECT_EQ(CoreConjugated(u"hablar", 3, kHaberseInfinitive), u"haberse");
  EXPECT_EQ(CoreConjugated(u"", 0, kHaberseInfinitive), u"haberse");
  EXPECT_EQ(CoreConjugated(u"comer", 5, kHabiendoseGerund), u"habiéndose");
}

TEST(Conjugate, GivesNothingForWhatIsNotATense) {
  for (int person = 0; person < kPersonCount; ++person) {
    for (int tense : {-1, 24, 1000}) {
      EXPECT_EQ(Conjugated(u"hablar", person, tense), u"");
      EXPECT_EQ(Conjugated(u"lavarse", person, tense), u"");
    }
  }
}

struct GuardCase {
  std::u16string_view verb;
  int person;
  int tense;
  bool refused;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " person " << c.person << " tense " << c.tense << (c.refused ? " refused" : " kept");
}

class DefectiveGuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(DefectiveGuardTest, RefusesOnlyTheMissingForms) {
  const GuardCase& c = GetParam();
  EXPECT_EQ(CoreConjugated(c.verb, c.person, c.tense).empty(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(PresentIndicative, DefectiveGuardTest,
                         ::testing::Values(GuardCase{u"aplacer", 2, 0, false}, GuardCase{u"aplacer", 5, 0, false},
                                           GuardCase{u"aplacer", 0, 0, true}, GuardCase{u"aplacer", 3, 0, true},
                                           GuardCase{u"balbucir", 0, 0, true}, GuardCase{u"balbucir", 1, 0, false},
                                           GuardCase{u"despavorir", 2, 0, true}, GuardCase{u"adir", 2, 0, true},
                                           GuardCase{u"acaecer", 2, 0, false}, GuardCase{u"acaecer", 0, 0, true},
                                           GuardCase{u"abolir", 3, 0, false}, GuardCase{u"abolir", 4, 0, false},
                                           GuardCase{u"abolir", 0, 0, true}, GuardCase{u"concernir", 2, 0, false},
                                           GuardCase{u"concernir", 3, 0, true}, GuardCase{u"garantir", 3, 0, false}));

INSTANTIATE_TEST_SUITE_P(OtherTenses, DefectiveGuardTest,
                         ::testing::Values(GuardCase{u"aplacer", 2, 1, false}, GuardCase{u"aplacer", 2, 2, true},
                                           GuardCase{u"aplacer", 5, 5, true}, GuardCase{u"balbucir", 1, 8, false},
                                           GuardCase{u"balbucir", 4, 8, false}, GuardCase{u"balbucir", 3, 8, true},
                                           GuardCase{u"balbucir", 0, 5, true}, GuardCase{u"balbucir", 0, 2, false},
                                           GuardCase{u"adir", 2, 1, true}, GuardCase{u"despavorir", 2, 3, true},
                                           GuardCase{u"abolir", 0, 5, true}, GuardCase{u"abolir", 4, 8, false},
                                           GuardCase{u"abolir", 1, 8, true}, GuardCase{u"abolir", 0, 2, false},
                                           GuardCase{u"abolir", 0, 1, false}, GuardCase{u"atañer", 5, 2, false},
                                           GuardCase{u"acaecer", 3, 3, true}));

TEST(ConjugateCore, KeepsTheInfinitiveOfParticipleOnlyVerbs) {
  EXPECT_EQ(CoreConjugated(u"despavorir", 0, kInfinitive), u"despavorir");
}

// Nothing on the engine's path fails, whatever it is given.
TEST(Conjugate, SurvivesOddInput) {
  const std::u16string odd[] = {
      u"",
      u" ",
      u"a",
      u"r",
      u"se",
      u"ar",
      u"ír",
      u"ese",
      u"123",
      u"a/b",
      u"hablar/comer",
      u"\t\n",
      std::u16string(5000, u'a') + u"ar",
      std::u16string(3000, u'e') + u"se",
      u"ĀŁŒΣar",
      u"\U0001F600",
      u"x\U0001F600r",
      std::u16string{char16_t(0xD800)} + u"ar",
      u"ÁÉÍÓÚ",
      u"tener",
      u"quer",
      u"ver",
  };
  for (const std::u16string& verb : odd) {
    for (int tense = -2; tense <= 25; ++tense) {
      for (int person = -1; person <= 7; ++person) {
        const std::u16string form = Conjugated(verb, person, tense);
        for (char16_t c : form) {
          ASSERT_EQ(LowerCase(c), c) << "tense " << tense << " person " << person;
        }
        const bool outsideThePersons = person < 0 || person >= kPersonCount;
        if (outsideThePersons && tense >= 0 && tense < kInfinitive) {
          EXPECT_EQ(form, u"");
        }
      }
    }
  }
}

}  // namespace
}  // namespace palomir
