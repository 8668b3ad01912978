#include "palomir/voseo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "palomir/conjugate.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using enum Tense;

struct VosCase {
  std::u16string_view verb;
  Tense tense;
  std::u16string_view expected;
};

void PrintTo(const VosCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " tense " << Number(c.tense) << " -> \"" << EncodeUtf8(c.expected) << '"';
}

std::u16string Vos(std::u16string_view verb, Tense tense, Trace* trace = nullptr) {
  FormString form;
  ConjugateVos(VerbConjugator(verb), tense, form, trace);
  return form;
}

class VosForms : public ::testing::TestWithParam<VosCase> {};

TEST_P(VosForms, AreTheGrammarsForms) { EXPECT_EQ(Vos(GetParam().verb, GetParam().tense), GetParam().expected); }

// vosotros's form without the i of its ending: the stress on the ending, so
// no diphthong and no raised vowel.
INSTANTIATE_TEST_SUITE_P(
    PresentStressedOnTheEnding, VosForms,
    ::testing::Values(
        VosCase{u"hablar", kPresentIndicative, u"hablás"}, VosCase{u"comer", kPresentIndicative, u"comés"},
        VosCase{u"vivir", kPresentIndicative, u"vivís"}, VosCase{u"tener", kPresentIndicative, u"tenés"},
        VosCase{u"poder", kPresentIndicative, u"podés"}, VosCase{u"querer", kPresentIndicative, u"querés"},
        VosCase{u"decir", kPresentIndicative, u"decís"}, VosCase{u"pedir", kPresentIndicative, u"pedís"},
        VosCase{u"dormir", kPresentIndicative, u"dormís"}, VosCase{u"jugar", kPresentIndicative, u"jugás"},
        VosCase{u"leer", kPresentIndicative, u"leés"}, VosCase{u"oír", kPresentIndicative, u"oís"},
        VosCase{u"huir", kPresentIndicative, u"huis"}, VosCase{u"prever", kPresentIndicative, u"prevés"},
        VosCase{u"erguir", kPresentIndicative, u"erguís"}, VosCase{u"abolir", kPresentIndicative, u"abolís"}));

// The short forms of one syllable; haber keeps tú's "has".
INSTANTIATE_TEST_SUITE_P(
    PresentShortForms, VosForms,
    ::testing::Values(VosCase{u"ser", kPresentIndicative, u"sos"}, VosCase{u"ir", kPresentIndicative, u"vas"},
                      VosCase{u"estar", kPresentIndicative, u"estás"}, VosCase{u"dar", kPresentIndicative, u"das"},
                      VosCase{u"ver", kPresentIndicative, u"ves"}, VosCase{u"haber", kPresentIndicative, u"has"}));

// The infinitive without its r, stressed on the end; ir takes andar's.
INSTANTIATE_TEST_SUITE_P(
    Imperative, VosForms,
    ::testing::Values(VosCase{u"hablar", kImperative, u"hablá"}, VosCase{u"comer", kImperative, u"comé"},
                      VosCase{u"tener", kImperative, u"tené"}, VosCase{u"venir", kImperative, u"vení"},
                      VosCase{u"decir", kImperative, u"decí"}, VosCase{u"salir", kImperative, u"salí"},
                      VosCase{u"poner", kImperative, u"poné"}, VosCase{u"hacer", kImperative, u"hacé"},
                      VosCase{u"mantener", kImperative, u"mantené"}, VosCase{u"oír", kImperative, u"oí"},
                      VosCase{u"ser", kImperative, u"sé"}, VosCase{u"ver", kImperative, u"ve"},
                      VosCase{u"dar", kImperative, u"da"}, VosCase{u"huir", kImperative, u"hui"},
                      VosCase{u"ir", kImperative, u"andá"}, VosCase{u"haber", kImperative, u""},
                      VosCase{u"soler", kImperative, u""}, VosCase{u"llover", kImperative, u""}));

// The tú form first; the voseo form after it where it differs.
INSTANTIATE_TEST_SUITE_P(PresentSubjunctive, VosForms,
                         ::testing::Values(VosCase{u"hablar", kPresentSubjunctive, u"hables/hablés"},
                                           VosCase{u"tener", kPresentSubjunctive, u"tengas/tengás"},
                                           VosCase{u"poder", kPresentSubjunctive, u"puedas/podás"},
                                           VosCase{u"ser", kPresentSubjunctive, u"seas/seás"},
                                           VosCase{u"ir", kPresentSubjunctive, u"vayas/vayás"},
                                           VosCase{u"dar", kPresentSubjunctive, u"des"},
                                           VosCase{u"estar", kPresentSubjunctive, u"estés"},
                                           VosCase{u"erguir", kPresentSubjunctive, u"irgas/yergas/irgás"},
                                           VosCase{u"llover", kPresentSubjunctive, u""}));

// Every other tense is tú's: hablaste, not "hablastes".
INSTANTIATE_TEST_SUITE_P(
    TuForms, VosForms,
    ::testing::Values(VosCase{u"hablar", kPreterite, u"hablaste"}, VosCase{u"tener", kPreterite, u"tuviste"},
                      VosCase{u"ser", kImperfectIndicative, u"eras"}, VosCase{u"tener", kFuture, u"tendrás"},
                      VosCase{u"poder", kConditional, u"podrías"},
                      VosCase{u"hablar", kImperfectSubjunctive, u"hablaras/hablases"},
                      VosCase{u"tener", kPresentPerfect, u"has tenido"}, VosCase{u"hablar", kGerund, u"hablando"},
                      VosCase{u"hablar", kInfinitive, u"hablar"}, VosCase{u"llover", kPreterite, u""}));

// "te" before the verb, or attached to the imperative without moving its stress.
INSTANTIATE_TEST_SUITE_P(Pronominal, VosForms,
                         ::testing::Values(VosCase{u"lavarse", kPresentIndicative, u"te lavás"},
                                           VosCase{u"lavarse", kImperative, u"lavate"},
                                           VosCase{u"ponerse", kImperative, u"ponete"},
                                           VosCase{u"irse", kImperative, u"andate"},
                                           VosCase{u"irse", kPresentIndicative, u"te vas"},
                                           VosCase{u"sentarse", kPresentIndicative, u"te sentás"},
                                           VosCase{u"lavarse", kPresentSubjunctive, u"te laves/te lavés"},
                                           VosCase{u"lavarse", kPreterite, u"te lavaste"},
                                           VosCase{u"lavarse", kPresentPerfect, u"te has lavado"},
                                           VosCase{u"lavarse", kGerund, u"lavándose"}));

// "no" + vos's subjunctive: tú's form, the voseo form accepted after it.
INSTANTIATE_TEST_SUITE_P(NegativeImperative, VosForms,
                         ::testing::Values(VosCase{u"tener", kNegativeImperative, u"no tengas/no tengás"},
                                           VosCase{u"hablar", kNegativeImperative, u"no hables/no hablés"},
                                           VosCase{u"dar", kNegativeImperative, u"no des"},
                                           VosCase{u"lavarse", kNegativeImperative, u"no te laves/no te lavés"},
                                           VosCase{u"soler", kNegativeImperative, u""},
                                           VosCase{u"llover", kNegativeImperative, u""}));

// Each form names the rule that made it, for the explanations.
struct VosStepCase {
  std::u16string_view verb;
  Tense tense;
  Step step;
};

void PrintTo(const VosStepCase& c, std::ostream* os) { *os << EncodeUtf8(c.verb) << " tense " << Number(c.tense); }

class VosSteps : public ::testing::TestWithParam<VosStepCase> {};

TEST_P(VosSteps, NameTheRule) {
  Trace trace;
  Vos(GetParam().verb, GetParam().tense, &trace);
  EXPECT_TRUE(trace.Has(GetParam().step));
}

INSTANTIATE_TEST_SUITE_P(EachRule, VosSteps,
                         ::testing::Values(VosStepCase{u"tener", kPresentIndicative, Step::kVoseoPresent},
                                           VosStepCase{u"tener", kImperative, Step::kVoseoImperative},
                                           VosStepCase{u"tener", kPresentSubjunctive, Step::kVoseoSubjunctive},
                                           VosStepCase{u"dar", kPresentSubjunctive, Step::kVoseoAsTu},
                                           VosStepCase{u"tener", kPreterite, Step::kVoseoAsTu},
                                           VosStepCase{u"haber", kPresentIndicative, Step::kVoseoAsTu},
                                           VosStepCase{u"ir", kImperative, Step::kVoseoFromAndar},
                                           VosStepCase{u"lavarse", kImperative, Step::kPronounAttached},
                                           VosStepCase{u"lavarse", kPresentIndicative, Step::kPronounBefore},
                                           VosStepCase{u"tener", kNegativeImperative, Step::kNegativeImperative}));

TEST(VosGap, NotesNoVoseoRuleForAFormThatDoesNotExist) {
  Trace trace;
  EXPECT_EQ(Vos(u"llover", kPresentIndicative, &trace), u"");
  EXPECT_FALSE(trace.Has(Step::kVoseoPresent));
}

TEST(ExplainVos, GivesTheFormsAndTheirSteps) {
  const VerbConjugator verb(u"tener");
  const Explanation explanation = ExplainVos(verb, kPresentIndicative);
  EXPECT_EQ(explanation.forms, u"tenés");
  EXPECT_EQ(explanation.person, Person::kTu);
  EXPECT_TRUE(std::ranges::any_of(explanation.steps,
                                  [](const ExplainedStep& step) { return step.step == Step::kVoseoPresent; }));
}

// A mistaken conjugator gives the vos forms of the mistake, as the diagnosis needs.
TEST(VosOfAMistakenVerb, FollowsItsAnalysis) {
  const VerbConjugator verb(u"tener");
  FormString form;
  ConjugateVos(verb.Mistaken(0), kPresentIndicative, form);
  EXPECT_EQ(form, u"tenés");
}

// The index of forms asks vos only where it may differ: everywhere else it is tú's.
TEST(VosMayDifferFromTu, OnlyWhereVosHasFormsOfItsOwn) {
  for (std::u16string_view infinitive : {u"haber", u"ir", u"ser", u"tener", u"lavarse", u"hablar"}) {
    const VerbConjugator verb(infinitive);
    FormString vos;
    FormString tu;
    for (Tense tense : AllTenses()) {
      if (VosMayDifferFromTu(tense)) continue;
      ConjugateVos(verb, tense, vos);
      verb.Conjugate(Person::kTu, tense, tu);
      EXPECT_EQ(vos, tu) << EncodeUtf8(infinitive) << " tense " << Number(tense);
    }
  }
  EXPECT_TRUE(VosMayDifferFromTu(kPresentIndicative));
  EXPECT_TRUE(VosMayDifferFromTu(kImperative));
}

}  // namespace
}  // namespace palomir
