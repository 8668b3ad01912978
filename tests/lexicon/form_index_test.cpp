#include "palomir/lexicon/form_index.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "palomir/lexicon/analysis_groups.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"
#include "spanish_lexicon.h"

namespace palomir::lexicon {
namespace {

using enum Person;
using enum Tense;

using testing::SpanishIndex;

// One expected line: the form as written, its verbs, tense, person,
// whether the typed accents were right and whether it is vos's form.
struct Group {
  std::u16string_view form;
  std::vector<std::u16string_view> verbs;
  Cell cell;
  bool accentsMatched = true;
  bool vos = false;
};

struct AnalysisCase {
  std::u16string_view typed;
  std::vector<Group> groups;
};

void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << '"' << EncodeUtf8(c.typed) << '"'; }

std::string Describe(const AnalysisGroup& group) {
  std::string text = EncodeUtf8(group.form) + (group.accentsMatched ? "" : " (accents)") + " :";
  for (const auto& verb : group.verbs) text += " " + EncodeUtf8(verb);
  text += ", tense " + std::to_string(Number(group.cell.tense));
  text += ", person " + (group.cell.person ? std::to_string(Number(*group.cell.person)) : "none");
  return text + (group.vos ? " (vos)" : "");
}

std::string Describe(const Group& group) {
  AnalysisGroup expected{std::u16string(group.form), group.accentsMatched, group.cell, {}, group.vos};
  for (auto verb : group.verbs) expected.verbs.emplace_back(verb);
  return Describe(expected);
}

std::vector<std::string> Described(const std::vector<AnalysisGroup>& groups) {
  std::vector<std::string> lines;
  for (const auto& group : groups) lines.push_back(Describe(group));
  return lines;
}

std::vector<std::string> Described(const std::vector<Group>& groups) {
  std::vector<std::string> lines;
  for (const auto& group : groups) lines.push_back(Describe(group));
  return lines;
}

class FormAnalysis : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(FormAnalysis, GivesEveryVerbTenseAndPerson) {
  EXPECT_EQ(Described(GroupAnalyses(SpanishIndex().Analyse(GetParam().typed))), Described(GetParam().groups));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormAnalysis,
    ::testing::Values(AnalysisCase{u"fui", {{u"fui", {u"ir", u"ser"}, {kPreterite, kYo}}}},
                      AnalysisCase{u"fue", {{u"fue", {u"ir", u"ser"}, {kPreterite, kEl}}}},
                      AnalysisCase{u"quepa",
                                   {{u"quepa", {u"caber"}, {kPresentSubjunctive, kYo}},
                                    {u"quepa", {u"caber"}, {kPresentSubjunctive, kEl}},
                                    {u"quepa", {u"caber"}, {kImperative, kEl}}}},
                      // A verb with "se" in one word.
                      AnalysisCase{u"vámonos", {{u"vámonos", {u"irse"}, {kImperative, kNosotros}}}},
                      AnalysisCase{u"lávate", {{u"lávate", {u"lavarse"}, {kImperative, kTu}}}},
                      // Gerunds and participles: one analysis, not six persons.
                      AnalysisCase{u"riendo", {{u"riendo", {u"reír"}, {kGerund, std::nullopt}}}},
                      AnalysisCase{u"oído", {{u"oído", {u"oír"}, {kParticiple, std::nullopt}}}},
                      // Compound forms: haber and the participle; with a reflexive pronoun.
                      AnalysisCase{u"hubiéramos hablado",
                                   {{u"hubiéramos hablado", {u"hablar"}, {kPluperfectSubjunctive, kNosotros}}}},
                      AnalysisCase{u"habiendo comido",
                                   {{u"habiendo comido", {u"comer"}, {kCompoundGerund, std::nullopt}}}},
                      AnalysisCase{u"nos hubiéramos lavado",
                                   {{u"nos hubiéramos lavado", {u"lavarse"}, {kPluperfectSubjunctive, kNosotros}}}},
                      AnalysisCase{u"me lavo", {{u"me lavo", {u"lavarse"}, {kPresentIndicative, kYo}}}},
                      // Case, accents and blanks forgiven; the accents shown.
                      AnalysisCase{u"FUI", {{u"fui", {u"ir", u"ser"}, {kPreterite, kYo}}}},
                      AnalysisCase{u"vamonos", {{u"vámonos", {u"irse"}, {kImperative, kNosotros}, false}}},
                      AnalysisCase{u"fuí", {{u"fui", {u"ir", u"ser"}, {kPreterite, kYo}, false}}},
                      AnalysisCase{u"  Hubieramos\t hablado ",
                                   {{u"hubiéramos hablado", {u"hablar"}, {kPluperfectSubjunctive, kNosotros}, false}}},
                      // The forms typed with their accents first, then those that differ by them.
                      AnalysisCase{u"hablara",
                                   {{u"hablara", {u"hablar"}, {kImperfectSubjunctive, kYo}},
                                    {u"hablara", {u"hablar"}, {kImperfectSubjunctive, kEl}},
                                    {u"hablará", {u"hablar"}, {kFuture, kEl}, false}}},
                      // No verb gives these.
                      AnalysisCase{u"xyzzy", {}}, AnalysisCase{u"", {}}, AnalysisCase{u"hablado hablado", {}},
                      AnalysisCase{u"casa casa casa", {}}));

// Vos forms stand in tú's cell, marked as vos; one that tú has too is tú's alone.
constexpr bool kTyped = true;
constexpr bool kVos = true;
INSTANTIATE_TEST_SUITE_P(
    VosForms, FormAnalysis,
    ::testing::Values(AnalysisCase{u"tenés", {{u"tenés", {u"tener"}, {kPresentIndicative, kTu}, kTyped, kVos}}},
                      // As any form, the tú form that differs by its accents follows.
                      AnalysisCase{u"hablás",
                                   {{u"hablás", {u"hablar"}, {kPresentIndicative, kTu}, kTyped, kVos},
                                    {u"hablas", {u"hablar"}, {kPresentIndicative, kTu}, !kTyped}}},
                      AnalysisCase{u"sos", {{u"sos", {u"ser"}, {kPresentIndicative, kTu}, kTyped, kVos}}},
                      AnalysisCase{u"tengás",
                                   {{u"tengás", {u"tener"}, {kPresentSubjunctive, kTu}, kTyped, kVos},
                                    {u"tengas", {u"tener"}, {kPresentSubjunctive, kTu}, !kTyped}}},
                      // ir's vos imperative is andar's.
                      AnalysisCase{u"andá",
                                   {{u"andá", {u"andar", u"ir"}, {kImperative, kTu}, kTyped, kVos},
                                    {u"anda", {u"andar"}, {kPresentIndicative, kEl}, !kTyped},
                                    {u"anda", {u"andar"}, {kImperative, kTu}, !kTyped}}},
                      AnalysisCase{u"salí",
                                   {{u"salí", {u"salir"}, {kPreterite, kYo}},
                                    {u"salí", {u"salir"}, {kImperative, kTu}, kTyped, kVos}}},
                      AnalysisCase{u"te lavás",
                                   {{u"te lavás", {u"lavarse"}, {kPresentIndicative, kTu}, kTyped, kVos},
                                    {u"te lavas", {u"lavarse"}, {kPresentIndicative, kTu}, !kTyped}}},
                      AnalysisCase{u"lavate",
                                   {{u"lavate", {u"lavarse"}, {kImperative, kTu}, kTyped, kVos},
                                    {u"lávate", {u"lavarse"}, {kImperative, kTu}, !kTyped}}},
                      // Typed without its accent, a vos form is found when no form has the typed accents...
                      AnalysisCase{u"tenes", {{u"tenés", {u"tener"}, {kPresentIndicative, kTu}, !kTyped, kVos}}},
                      // ...but a form typed as written is that form, not vos's with an accent forgotten.
                      AnalysisCase{u"tengas", {{u"tengas", {u"tener"}, {kPresentSubjunctive, kTu}}}},
                      AnalysisCase{u"hablas", {{u"hablas", {u"hablar"}, {kPresentIndicative, kTu}}}},
                      AnalysisCase{u"tuviste", {{u"tuviste", {u"tener"}, {kPreterite, kTu}}}}));

TEST(FormIndex, ShowsTheFormAsWrittenForEachAnalysis) {
  const auto analyses = SpanishIndex().Analyse(u"VAMONOS");
  ASSERT_EQ(analyses.size(), 1u);
  EXPECT_EQ(EncodeUtf8(analyses[0].form), "vámonos");
  EXPECT_EQ(EncodeUtf8(analyses[0].verb), "irse");
  EXPECT_FALSE(analyses[0].accentsMatched);
}

TEST(FormIndex, IgnoresTextTooLongToBeAForm) {
  EXPECT_TRUE(SpanishIndex().Analyse(std::u16string(100000, u'a')).empty());
}

// The window reads the index from its own thread while another may too.
TEST(FormIndex, AnswersSeveralThreadsAtOnce) {
  const std::vector<std::u16string_view> forms = {u"fui", u"vámonos", u"hubiéramos hablado", u"quepa"};
  std::vector<std::vector<Analysis>> expected;
  for (auto form : forms) expected.push_back(SpanishIndex().Analyse(form));
  std::vector<bool> same(2, false);
  std::vector<std::thread> readers;
  for (std::size_t reader = 0; reader < same.size(); ++reader) {
    readers.emplace_back([&, reader] {
      bool all = true;
      for (int round = 0; round < 50; ++round)
        for (std::size_t i = 0; i < forms.size(); ++i) all = all && SpanishIndex().Analyse(forms[i]) == expected[i];
      same[reader] = all;
    });
  }
  for (auto& reader : readers) reader.join();
  EXPECT_TRUE(same[0]);
  EXPECT_TRUE(same[1]);
}

// However many threads share the build, the index is the same.
TEST(FormIndex, BuildsTheSameIndexOnAnyNumberOfThreads) {
  const std::vector<std::u16string> verbs = {u"caber", u"hablar", u"ir", u"lavar", u"reír", u"ser", u"tener"};
  const auto alone = BuildFormIndex(verbs, 1);
  const auto shared = BuildFormIndex(verbs, 3);
  EXPECT_EQ(alone->EntryCount(), shared->EntryCount());
  EXPECT_EQ(alone->VerbCount(), verbs.size());
  for (std::u16string_view form : {u"fui", u"quepa", u"lávate", u"tuvimos", u"hubiéramos hablado"}) {
    EXPECT_FALSE(alone->Analyse(form).empty()) << EncodeUtf8(form);
    EXPECT_EQ(alone->Analyse(form), shared->Analyse(form)) << EncodeUtf8(form);
  }
  EXPECT_TRUE(BuildFormIndex({}, 2)->Analyse(u"fui").empty());
}

}  // namespace
}  // namespace palomir::lexicon
