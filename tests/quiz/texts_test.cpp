#include "palomir/quiz/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::quiz::text {
namespace {

std::string Utf8(const std::u16string& text) { return EncodeUtf8(text); }

TEST(LookUpTexts, AnalysisLineNamesVerbsTenseAndPerson) {
  const std::vector<std::u16string> serIr = {u"ser", u"ir"};
  EXPECT_EQ(Utf8(AnalysisText(u"fui", true, serIr, kPreterite, 0)),
            "fui : ser et ir, passé simple, 1re personne du singulier");
  const std::vector<std::u16string> irse = {u"irse"};
  EXPECT_EQ(Utf8(AnalysisText(u"vámonos", false, irse, kImperative, 3)),
            "vámonos (attention aux accents) : irse, impératif, 1re personne du pluriel");
  const std::vector<std::u16string> three = {u"a", u"b", u"c"};
  EXPECT_EQ(Utf8(AnalysisText(u"riendo", true, three, kGerund, -1)), "riendo : a, b et c, gérondif");
}

TEST(LookUpTexts, PersonNamesCoverTheSixPersonsOnly) {
  EXPECT_EQ(Utf8(PersonNameFr(1)), "2e personne du singulier");
  EXPECT_EQ(Utf8(PersonNameFr(5)), "3e personne du pluriel");
  EXPECT_TRUE(PersonNameFr(6).empty());
  EXPECT_TRUE(PersonNameFr(-1).empty());
}

TEST(LookUpTexts, UnknownVerbLineGivesTheSuggestionsOrSaysThereAreNone) {
  const std::vector<std::u16string> suggestions = {u"pensar", u"penar"};
  EXPECT_EQ(Utf8(UnknownVerbText(u"pensr", suggestions)),
            "« pensr » n'est pas un verbe connu ; suggestions : pensar, penar");
  EXPECT_EQ(Utf8(UnknownVerbText(u"xyzzy", {})), "« xyzzy » n'est pas un verbe connu ; aucune suggestion");
}

}  // namespace
}  // namespace palomir::quiz::text
