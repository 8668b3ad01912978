// The engine's verb data, checked as data: every entry an infinitive that a
// look-up reaches and that shows what its list says, each verb in one place.
#include "palomir/verb_data.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "palomir/analysis.h"
#include "palomir/conjugate.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

bool IsInfinitive(std::u16string_view verb) {
  return verb.size() >= 2 && !verb.ends_with(u"se") &&
         (verb.ends_with(u"ar") || verb.ends_with(u"er") || verb.ends_with(u"ir") || verb.ends_with(u"ír"));
}

std::string Name(std::u16string_view verb) { return EncodeUtf8(verb); }

TEST(VerbData, EveryListedEntryIsAnInfinitiveListedOnce) {
  for (const VerbList& list : VerbLists()) {
    std::set<std::u16string_view> seen;
    for (std::u16string_view verb : list.verbs) {
      EXPECT_TRUE(IsInfinitive(verb)) << list.name << ": " << Name(verb);
      EXPECT_TRUE(seen.insert(verb).second) << list.name << " lists twice: " << Name(verb);
      EXPECT_TRUE(IsListedVerb(verb)) << list.name << " cannot find " << Name(verb);
    }
  }
  EXPECT_FALSE(IsListedVerb(u"hablar"));
}

// A verb has one stem change, one stress, one group of gaps, one model: no
// two of its lists say the same fact.
TEST(VerbData, NoVerbIsInTwoListsThatSayTheSameFact) {
  const auto says = [](const ListedFacts& facts) {
    return std::array<bool, 5>{facts.stemChange != StemChange::kNone, facts.stressedClose != StressedClose::kNo,
                               facts.gaps != Gaps::kNone, !facts.model.empty(),
                               facts.alsoRegular || facts.endingsIgnored};
  };
  std::map<std::u16string_view, std::array<int, 5>> told;
  for (const VerbList& list : VerbLists()) {
    const auto facts = says(list.says);
    for (std::u16string_view verb : list.verbs)
      for (std::size_t fact = 0; fact < facts.size(); ++fact) told[verb][fact] += facts[fact];
  }
  for (const auto& [verb, times] : told)
    for (int count : times) EXPECT_LE(count, 1) << Name(verb);
}

// An entry that a row of the irregular verbs or an ending overrules would
// never be read: its analysis must show what its list says.
TEST(VerbData, EveryListedEntryShowsWhatItsListSays) {
  for (const VerbList& list : VerbLists()) {
    const ListedFacts& says = list.says;
    for (std::u16string_view verb : list.verbs) {
      const VerbAnalysis analysis = Analyse(verb);
      if (says.stemChange != StemChange::kNone) {
        EXPECT_EQ(analysis.stemChange, says.stemChange) << Name(verb);
      }
      if (says.stressedClose != StressedClose::kNo) {
        EXPECT_EQ(analysis.stressedClose, says.stressedClose) << Name(verb);
      }
      if (says.gaps != Gaps::kNone) {
        EXPECT_EQ(analysis.gaps, says.gaps) << Name(verb);
      }
      if (says.alsoRegular) {
        EXPECT_TRUE(analysis.alsoRegular) << Name(verb);
        EXPECT_NE(analysis.stemChange, StemChange::kNone) << Name(verb) << " has no other stem";
      }
      if (says.regularSenseNotPronominal) {
        EXPECT_TRUE(analysis.alsoRegular) << Name(verb) << " has no regular sense to keep from its pronominal";
      }
      if (!says.model.empty()) {
        EXPECT_EQ(ModelOf(analysis), says.model) << Name(verb);
      }
    }
  }
}

// A listed participle goes with its verb and is one that no rule gives.
TEST(VerbData, ListedParticiplesArePairedWithTheirVerbs) {
  std::set<std::u16string_view> seen;
  for (const ListedParticiple& listed : ListedParticiples()) {
    EXPECT_TRUE(IsInfinitive(listed.verb)) << Name(listed.verb);
    EXPECT_TRUE(seen.insert(listed.verb).second) << "listed twice: " << Name(listed.verb);
    FormString participle;
    Conjugate(listed.verb, Person::kYo, Tense::kParticiple, participle);
    EXPECT_EQ(participle, listed.participle) << Name(listed.verb);
    ForEachAlternative(listed.participle, [&](std::u16string_view alternative) {
      EXPECT_EQ(alternative.substr(0, 2), listed.verb.substr(0, 2))
          << Name(alternative) << " is not of " << Name(listed.verb);
      EXPECT_TRUE(alternative.ends_with(u"do") || alternative.ends_with(u"to") || alternative.ends_with(u"so") ||
                  alternative.ends_with(u"cho"))
          << Name(alternative);
    });
    // Unless it overrules an ending or an irregular verb (ensolver: not
    // ensuelto), the rules of the conjugation must not give it already.
    const VerbAnalysis analysis = Analyse(listed.verb);
    const bool overrules = !analysis.EndingParticiple().empty() || analysis.model != nullptr;
    const std::u16string stem(listed.verb.substr(0, listed.verb.size() - 2));
    if (!overrules) {
      EXPECT_NE(listed.participle, stem + (listed.verb.ends_with(u"ar") ? u"ado" : u"ido"))
          << Name(listed.verb) << ": the rules give it already";
    }
  }
}

// Each irregular verb stands on one row, a model of its own; the verbs built
// on it end in its root and follow it.
TEST(VerbData, EveryIrregularVerbHasOneRowAndTheVerbsBuiltOnItFollowIt) {
  std::set<std::u16string_view> seen;
  for (const IrregularVerb& irregular : IrregularVerbs()) {
    EXPECT_TRUE(IsInfinitive(irregular.verb)) << Name(irregular.verb);
    EXPECT_TRUE(seen.insert(irregular.verb).second) << "two rows: " << Name(irregular.verb);
    EXPECT_TRUE(irregular.verb.ends_with(irregular.root)) << Name(irregular.verb);
    EXPECT_EQ(ModelOf(Analyse(irregular.verb)), irregular.verb) << Name(irregular.verb);
    for (std::u16string_view compound : irregular.builtOn) {
      EXPECT_TRUE(seen.insert(compound).second) << "two rows: " << Name(compound);
      EXPECT_TRUE(compound.ends_with(irregular.root)) << Name(compound);
      EXPECT_EQ(ModelOf(Analyse(compound)), irregular.verb) << Name(compound);
    }
    EXPECT_FALSE(irregular.builtOnByEnding && !irregular.builtOn.empty()) << Name(irregular.verb);
  }
}

}  // namespace
}  // namespace palomir
