#include "palomir/verb_lists.h"

#include <gtest/gtest.h>

#include "palomir/text.h"

namespace palomir {
namespace {

struct ListCase {
  const char* name;
  const VerbList* list;
  std::size_t size;
  std::u16string_view first;
  std::u16string_view last;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class VerbListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(VerbListTest, KeepsItsEntriesInTheirOrder) {
  const auto entries = GetParam().list->Entries();
  ASSERT_EQ(entries.size(), GetParam().size);
  EXPECT_EQ(entries.front(), GetParam().first);
  EXPECT_EQ(entries.back(), GetParam().last);
}

TEST_P(VerbListTest, FindsEveryEntryAtItsFirstPosition) {
  const auto entries = GetParam().list->Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto position = GetParam().list->PositionOf(entries[i]);
    ASSERT_TRUE(position.has_value()) << EncodeUtf8(entries[i]);
    EXPECT_EQ(entries[*position], entries[i]);
    EXPECT_LE(*position, i);
  }
}

TEST_P(VerbListTest, MatchesWholeVerbsOnly) {
  const VerbList& list = *GetParam().list;
  const std::u16string first(GetParam().first);
  EXPECT_FALSE(list.Contains(first.substr(0, first.size() - 1)));
  EXPECT_FALSE(list.Contains(first + u"se"));
  EXPECT_FALSE(list.Contains(u""));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, VerbListTest,
    ::testing::Values(ListCase{"HiatusVerbs", &HiatusVerbs, 26, u"adecuar", u"sahumar"},
                      ListCase{"EgarVerbs", &EgarVerbs, 18, u"abnegar", u"trasegar"},
                      ListCase{"DiphthongVerbs", &DiphthongVerbs, 311, u"abeldar", u"volcar"},
                      ListCase{"SentirVerbs", &SentirVerbs, 30, u"adherir", u"zaherir"},
                      ListCase{"PedirVerbs", &PedirVerbs, 33, u"acomedir", u"vestir"},
                      ListCase{"ImpersonalVerbs", &ImpersonalVerbs, 49, u"acaecer", u"zaracear"},
                      ListCase{"DefectiveVerbs", &DefectiveVerbs, 13, u"abolir", u"trasgredir"},
                      ListCase{"ParticipleVerbs", &ParticipleVerbs, 113, u"abrir", u"volver"},
                      ListCase{"StressedIarVerbs", &StressedIarVerbs, 94, u"acuantiar", u"zurriar"},
                      ListCase{"ThirdPersonOnlyVerbs", &ThirdPersonOnlyVerbs, 3, u"acaecer", u"atañer"},
                      ListCase{"NonPersonalOnlyVerbs", &NonPersonalOnlyVerbs, 3, u"adir", u"usucapir"},
                      ListCase{"ParticipleOnlyVerbs", &ParticipleOnlyVerbs, 4, u"descolorir", u"preterir"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerbLists, AnswerMembershipExactly) {
  EXPECT_TRUE(HiatusVerbs.Contains(u"sahumar"));
  EXPECT_TRUE(HiatusVerbs.Contains(u"sobrehilar"));
  EXPECT_TRUE(DiphthongVerbs.Contains(u"contorcerse"));
  EXPECT_FALSE(DiphthongVerbs.Contains(u"contorcer"));
  EXPECT_TRUE(DiphthongVerbs.Contains(u"concernir"));
  EXPECT_TRUE(DefectiveVerbs.Contains(u"concernir"));
  for (std::u16string_view verb : {u"helar", u"llover", u"nevar", u"tronar", u"ventar"}) {
    EXPECT_TRUE(DiphthongVerbs.Contains(verb)) << EncodeUtf8(verb);
    EXPECT_TRUE(ImpersonalVerbs.Contains(verb)) << EncodeUtf8(verb);
  }
}

TEST(ListedParticiple, ReadsTheFormAtTheVerbsPosition) {
  EXPECT_EQ(ListedParticiple(u"freír"), u"freído/frito");
  EXPECT_EQ(ListedParticiple(u"ver"), u"visto");
  EXPECT_EQ(ListedParticiple(u"prever"), u"previsto");
  EXPECT_EQ(ListedParticiple(u"entrever"), u"entrevisto");
  EXPECT_EQ(ListedParticiple(u"adscribir"), u"adscrito");
  EXPECT_EQ(ListedParticiple(u"reinscribir"), u"reinscrito");
  EXPECT_EQ(ListedParticiple(u"abrir"), u"abierto");
  EXPECT_EQ(ListedParticiple(u"volver"), u"vuelto");
  EXPECT_FALSE(ListedParticiple(u"freir").has_value());
  EXPECT_FALSE(ListedParticiple(u"reinscribrir").has_value());
  EXPECT_FALSE(ListedParticiple(u"hablar").has_value());
}

}  // namespace
}  // namespace palomir
