#include "palomir/drill/accent_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "palomir/text.h"
#include "printable.h"

namespace palomir::drill {
namespace {

using testing::Printable;

TEST(WithoutAccents, TakesOffAcuteAccentsAndDiaeresesButKeepsTheEnye) {
  EXPECT_EQ(WithoutAccents(u"áéíóúü ñ aeiou"), u"aeiouu ñ aeiou");
  EXPECT_EQ(WithoutAccents(u"àèìòù âêîôû ëïö"), u"aeiou aeiou eio");  // a French keyboard's marks
}

struct LenientCase {
  std::u16string_view verb;
  std::u16string_view typed;
  std::u16string_view expected;
  std::optional<std::u16string_view> match;  // the form the verdict shows, or nothing
};

void PrintTo(const LenientCase& c, std::ostream* os) {
  *os << Printable(c.typed) << " for " << Printable(c.expected) << " (" << EncodeUtf8(c.verb) << ")";
}

class AccentOnlyMatchTest : public ::testing::TestWithParam<LenientCase> {};

TEST_P(AccentOnlyMatchTest, FindsTheAccentedFormUnlessTheAnswerIsAnotherForm) {
  const LenientCase& c = GetParam();
  const auto forms = EveryFormOf(VerbConjugator(c.verb));
  const auto match = AccentOnlyMatch(c.typed, c.expected, forms);
  ASSERT_EQ(match.has_value(), c.match.has_value()) << (match ? EncodeUtf8(*match) : "nothing");
  if (match) {
    EXPECT_EQ(*match, *c.match);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AccentOnlyMatchTest,
                         ::testing::Values(
                             // An accent left out, added or misplaced: the accented form.
                             LenientCase{u"estar", u"esta", u"está", u"está"},
                             LenientCase{u"tener", u"tenia", u"tenía", u"tenía"},
                             LenientCase{u"hablar", u"háblo", u"hablo", u"hablo"},
                             LenientCase{u"lavarse", u"  LAVATE ", u"lávate", u"lávate"},
                             LenientCase{u"averiguar", u"averigue", u"averigüé", u"averigüé"},
                             // Either alternative, and the one that matches is shown.
                             LenientCase{u"hablar", u"hablasemos", u"habláramos/hablásemos", u"hablásemos"},
                             LenientCase{u"dar", u"de", u"dé", u"dé"},
                             LenientCase{u"tener", u"tendrè", u"tendré", u"tendré"},
                             // Another form of the verb is never a slip of the accent.
                             LenientCase{u"hablar", u"hablo", u"habló", std::nullopt},
                             LenientCase{u"hablar", u"hable", u"hablé", std::nullopt},
                             LenientCase{u"hablar", u"hablara", u"hablará", std::nullopt},
                             LenientCase{u"averiguar", u"averiguo", u"averiguó", std::nullopt},
                             // Right as it stands, wrong by more than accents, or blank: nothing.
                             LenientCase{u"hablar", u"habló", u"habló", std::nullopt},
                             LenientCase{u"hablar", u"hablo", u"hable", std::nullopt},
                             LenientCase{u"añadir", u"anadir", u"añadir", std::nullopt},
                             LenientCase{u"hablar", u"   ", u"habló", std::nullopt}));

TEST(EveryFormOf, HoldsEachAlternativeWithItsTenseAndPerson) {
  const auto forms = EveryFormOf(VerbConjugator(u"hablar"));
  const auto has = [&forms](Tense tense, Person person, std::u16string_view text) {
    return std::ranges::any_of(
        forms, [&](const VerbForm& f) { return f.tense == tense && f.person == person && f.text == text; });
  };
  EXPECT_TRUE(has(Tense::kPreterite, Person::kEl, u"habló"));
  EXPECT_TRUE(has(Tense::kImperfectSubjunctive, Person::kYo, u"hablara"));
  EXPECT_TRUE(has(Tense::kImperfectSubjunctive, Person::kYo, u"hablase"));
  EXPECT_FALSE(has(Tense::kImperative, Person::kYo, u""));  // the imperative has no yo: no empty entry
}

}  // namespace
}  // namespace palomir::drill
