#include "palomir/vocabulary.h"

#include <gtest/gtest.h>

#include "palomir/text.h"

namespace palomir {
namespace {

TEST(TenseNames, NameEveryTenseInBothLanguages) {
  std::u16string fr, es;
  TenseNameFr(kPresentIndicative, fr);
  TenseNameEs(kPresentIndicative, es);
  EXPECT_EQ(fr, u"Présent de l'indicatif");
  EXPECT_EQ(es, u"Presente del Indicativo");
  TenseNameFr(kInfinitive, fr);
  TenseNameEs(kInfinitive, es);
  EXPECT_EQ(fr, u"Infinitif");
  EXPECT_EQ(es, u"Infinitivo");
  TenseNameFr(kFuturePerfectSubjunctive, fr);
  EXPECT_EQ(fr, u"Futur composé du subjonctif");
}

// One capitalisation throughout the French list: a capital first letter, then
// lower case (moods included), as a French grammar writes them.
TEST(TenseNames, FrenchNamesAreInSentenceCase) {
  for (int tense = 0; tense < kTenseCount; ++tense) {
    std::u16string name;
    TenseNameFr(tense, name);
    ASSERT_FALSE(name.empty()) << "tense " << tense;
    std::u16string lower = name;
    LowerCaseInPlace(lower);
    EXPECT_NE(lower.front(), name.front()) << "tense " << tense;
    EXPECT_EQ(lower.substr(1), name.substr(1)) << "tense " << tense;
  }
}

// "Futuro perfecto" is compound: no "simple" in its name.
TEST(TenseNames, NameTheFuturePerfectAsACompound) {
  std::u16string name;
  TenseNameEs(kFuturePerfect, name);
  EXPECT_EQ(name, u"Futuro perfecto del Indicativo");
}

TEST(TenseNames, SpellTheSpanishSubjunctiveRight) {
  const std::u16string_view expected[] = {
      u"Presente del Subjuntivo",
      u"Pretérito imperfecto del Subjuntivo",
      u"Futuro del Subjuntivo",
      u"Pretérito perfecto del Subjuntivo",
      u"Pretérito pluscuamperfecto del Subjuntivo",
      u"Futuro perfecto del Subjuntivo",
  };
  const int tenses[] = {5, 6, 7, 16, 17, 18};
  for (int i = 0; i < 6; ++i) {
    std::u16string name;
    TenseNameEs(tenses[i], name);
    EXPECT_EQ(name, expected[i]) << "tense " << tenses[i];
  }
}

TEST(TenseNames, LeaveTheOutputAloneOutsideTheTable) {
  std::u16string name = u"kept";
  TenseNameFr(kHaberseInfinitive, name);
  EXPECT_EQ(name, u"kept");
  std::u16string fresh;
  TenseNameEs(-1, fresh);
  EXPECT_EQ(fresh, u"");
  std::u16string person = u"kept";
  SubjectPronoun(6, person);
  PersonName(-1, person);
  ReflexivePronoun(6, person);
  EXPECT_EQ(person, u"kept");
}

TEST(PersonLabels, GivePronounsAndNames) {
  std::u16string text;
  SubjectPronoun(1, text);
  EXPECT_EQ(text, u"Tú");
  SubjectPronoun(2, text);
  EXPECT_EQ(text, u"Él");
  PersonName(3, text);
  EXPECT_EQ(text, u"primera persona del plural");
  ReflexivePronoun(2, text);
  EXPECT_EQ(text, u"se");
  ReflexivePronoun(5, text);
  EXPECT_EQ(text, u"se");
  ReflexivePronoun(4, text);
  EXPECT_EQ(text, u"os");
}

TEST(IsNonPersonalTense, HoldsForTheFormsWithoutPerson) {
  for (int tense = -2; tense <= 25; ++tense) {
    const bool expected = tense == 8 || tense == 9 || tense == 10 || tense == 19 || tense == 20 || tense == 21;
    EXPECT_EQ(IsNonPersonalTense(tense), expected) << "tense " << tense;
  }
}

}  // namespace
}  // namespace palomir
