#include "palomir/stress.h"

#include <gtest/gtest.h>

#include "palomir/text.h"

namespace palomir {
namespace {

struct JoinCase {
  std::u16string_view left;
  std::u16string_view right;
  std::u16string_view expected;
};

void PrintTo(const JoinCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.left) << " + " << EncodeUtf8(c.right) << " -> " << EncodeUtf8(c.expected);
}

class AttachEncliticTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(AttachEncliticTest, KeepsTheStressOfTheForm) {
  EXPECT_EQ(AttachEnclitic(GetParam().left, GetParam().right), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AttachEncliticTest,
    ::testing::Values(JoinCase{u"lava", u"te", u"lávate"}, JoinCase{u"peina", u"te", u"péinate"},
                      JoinCase{u"afeita", u"te", u"aféitate"}, JoinCase{u"caiga", u"se", u"cáigase"},
                      JoinCase{u"acerque", u"se", u"acérquese"}, JoinCase{u"equivoque", u"se", u"equivóquese"},
                      JoinCase{u"fugue", u"se", u"fúguese"}, JoinCase{u"seque", u"se", u"séquese"},
                      JoinCase{u"queda", u"te", u"quédate"}, JoinCase{u"divirtiendo", u"se", u"divirtiéndose"},
                      JoinCase{u"riendo", u"se", u"riéndose"}, JoinCase{u"yendo", u"se", u"yéndose"},
                      JoinCase{u"detén", u"te", u"detente"}, JoinCase{u"opón", u"te", u"oponte"},
                      JoinCase{u"pon", u"te", u"ponte"}, JoinCase{u"ve", u"te", u"vete"},
                      JoinCase{u"está", u"te", u"estate"}, JoinCase{u"ríe", u"te", u"ríete"},
                      JoinCase{u"oye", u"te", u"óyete"}, JoinCase{u"ahúma", u"te", u"ahúmate"},
                      JoinCase{u"reúna", u"se", u"reúnase"}, JoinCase{u"huye", u"te", u"húyete"}));

class AttachPrefixTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(AttachPrefixTest, KeepsTheStressOfTheForm) {
  EXPECT_EQ(AttachPrefix(GetParam().left, GetParam().right), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, AttachPrefixTest,
                         ::testing::Values(JoinCase{u"man", u"ten", u"mantén"}, JoinCase{u"su", u"pon", u"supón"},
                                           JoinCase{u"con", u"ven", u"convén"}, JoinCase{u"des", u"haz", u"deshaz"},
                                           JoinCase{u"pre", u"ves", u"prevés"}, JoinCase{u"pre", u"ve", u"prevé"},
                                           JoinCase{u"pre", u"veo", u"preveo"}, JoinCase{u"pre", u"veis", u"prevéis"},
                                           JoinCase{u"pre", u"vemos", u"prevemos"},
                                           JoinCase{u"entre", u"ven", u"entrevén"}, JoinCase{u"", u"ten", u"ten"}));

struct WordCase {
  std::u16string_view word;
  std::u16string_view expected;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << EncodeUtf8(c.word) << " -> " << EncodeUtf8(c.expected); }

class MonosyllableTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(MonosyllableTest, WritesNoAccentOnADiphthong) {
  FormString form(GetParam().word);
  DropMonosyllableAccents(form);
  EXPECT_EQ(form, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Words, MonosyllableTest,
    ::testing::Values(WordCase{u"dáis", u"dais"}, WordCase{u"déis", u"deis"}, WordCase{u"guié", u"guie"},
                      WordCase{u"guió", u"guio"}, WordCase{u"guiáis", u"guiais"}, WordCase{u"guiéis", u"guieis"},
                      WordCase{u"huí", u"hui"}, WordCase{u"huís", u"huis"}, WordCase{u"rió", u"rio"},
                      WordCase{u"frió", u"frio"}, WordCase{u"riáis", u"riais"}, WordCase{u"os guiáis", u"os guiais"},
                      WordCase{u"crié/crió", u"crie/crio"},
                      // Diacritic accents, hiatus and longer words keep theirs.
                      WordCase{u"dé", u"dé"}, WordCase{u"sé", u"sé"}, WordCase{u"guíe", u"guíe"},
                      WordCase{u"fíe", u"fíe"}, WordCase{u"reí", u"reí"}, WordCase{u"oís", u"oís"},
                      WordCase{u"sonrió", u"sonrió"}, WordCase{u"sonriáis", u"sonriáis"},
                      WordCase{u"construí", u"construí"}, WordCase{u"argüí", u"argüí"}, WordCase{u"", u""}));

TEST(StressedVowel, FollowsTheGeneralRules) {
  EXPECT_EQ(StressedVowel(u"lava"), 1u);
  EXPECT_EQ(StressedVowel(u"lavad"), 3u);
  EXPECT_EQ(StressedVowel(u"detén"), 3u);
  EXPECT_EQ(StressedVowel(u"peina"), 1u);
  EXPECT_EQ(StressedVowel(u"acerque"), 2u);
  EXPECT_EQ(StressedVowel(u"cuida"), 2u);
  EXPECT_EQ(StressedVowel(u"pl"), kNoVowel);
}

}  // namespace
}  // namespace palomir
