// The learner's texts that are put together from parts: questions, notes
// and verdicts.
#include "palomir/drill/texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;

struct QuestionCase {
  std::u16string_view verb;
  Tense tense;
  Person person;
  std::u16string_view prompt;
  std::u16string_view note;   // under the question
  std::u16string_view wrong;  // the verdict on a wrong answer, the expected form being "X"
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " tense " << Number(c.tense) << " person " << Number(c.person);
}

class QuestionTextsTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionTextsTest, AskInSpanishAndCorrectNamingVerbAndPerson) {
  const QuestionCase& c = GetParam();
  EXPECT_EQ(text::PromptText(c.verb, c.person, c.tense), c.prompt);
  EXPECT_EQ(text::PronounNoteText(c.verb, c.person, c.tense), c.note);
  EXPECT_EQ(text::WrongAnswerText(u"X", c.verb, c.person, c.tense), c.wrong);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionTextsTest,
    ::testing::Values(
        // A person: its name and its pronoun.
        QuestionCase{u"tener", kPresentIndicative, kYo,
                     u"Conjuga el verbo « tener »\nen la primera persona del singular (yo).", u"",
                     u"Faux ! La bonne réponse était : X (tener, yo)"},
        QuestionCase{u"hablar", kPluperfectSubjunctive, kEllos,
                     u"Conjuga el verbo « hablar »\nen la tercera persona del plural (ellos).", u"",
                     u"Faux ! La bonne réponse était : X (hablar, ellos)"},
        // No person where the form has none.
        QuestionCase{u"hablar", kGerund, kEllos, u"Conjuga el verbo « hablar »\nen gerundio.", u"",
                     u"Faux ! La bonne réponse était : X (hablar, gerundio)"},
        QuestionCase{u"abrir", kParticiple, kYo, u"Conjuga el verbo « abrir »\nen participio.", u"",
                     u"Faux ! La bonne réponse était : X (abrir, participio)"},
        QuestionCase{u"comer", kCompoundInfinitive, kNosotros, u"Conjuga el verbo « comer »\nen infinitivo compuesto.",
                     u"", u"Faux ! La bonne réponse était : X (comer, infinitivo compuesto)"},
        QuestionCase{u"vivir", kCompoundGerund, kTu, u"Conjuga el verbo « vivir »\nen gerundio compuesto.", u"",
                     u"Faux ! La bonne réponse était : X (vivir, gerundio compuesto)"},
        // The affirmative imperative, its third persons usted and ustedes.
        QuestionCase{u"tener", kImperative, kTu,
                     u"Conjuga el verbo « tener »\nen la segunda persona del singular (tú)\ndel imperativo afirmativo.",
                     u"", u"Faux ! La bonne réponse était : X (tener, tú)"},
        QuestionCase{u"tener", kImperative, kEl,
                     u"Conjuga el verbo « tener »\nen la tercera persona del singular (usted)\ndel imperativo "
                     u"afirmativo.",
                     u"", u"Faux ! La bonne réponse était : X (tener, usted)"},
        QuestionCase{u"tener", kImperative, kEllos,
                     u"Conjuga el verbo « tener »\nen la tercera persona del plural (ustedes)\ndel imperativo "
                     u"afirmativo.",
                     u"", u"Faux ! La bonne réponse était : X (tener, ustedes)"},
        QuestionCase{u"tener", kImperative, kNosotros,
                     u"Conjuga el verbo « tener »\nen la primera persona del plural (nosotros)\ndel imperativo "
                     u"afirmativo.",
                     u"", u"Faux ! La bonne réponse était : X (tener, nosotros)"},
        // A pronominal verb: where its pronoun goes.
        QuestionCase{u"levantarse", kPresentIndicative, kTu,
                     u"Conjuga el verbo « levantarse »\nen la segunda persona del singular (tú).",
                     u"Avec le pronom : te …", u"Faux ! La bonne réponse était : X (levantarse, tú)"},
        QuestionCase{u"levantarse", kPresentPerfect, kNosotros,
                     u"Conjuga el verbo « levantarse »\nen la primera persona del plural (nosotros).",
                     u"Avec le pronom : nos …", u"Faux ! La bonne réponse était : X (levantarse, nosotros)"},
        QuestionCase{u"levantarse", kImperative, kEl,
                     u"Conjuga el verbo « levantarse »\nen la tercera persona del singular (usted)\ndel imperativo "
                     u"afirmativo.",
                     u"Avec le pronom, soudé à la fin : …se", u"Faux ! La bonne réponse était : X (levantarse, usted)"},
        QuestionCase{u"levantarse", kImperative, kVosotros,
                     u"Conjuga el verbo « levantarse »\nen la segunda persona del plural (vosotros)\ndel imperativo "
                     u"afirmativo.",
                     u"Avec le pronom, soudé à la fin : …os",
                     u"Faux ! La bonne réponse était : X (levantarse, vosotros)"},
        QuestionCase{u"levantarse", kGerund, kYo, u"Conjuga el verbo « levantarse »\nen gerundio.",
                     u"Avec le pronom, soudé à la fin : …se",
                     u"Faux ! La bonne réponse était : X (levantarse, gerundio)"},
        QuestionCase{u"levantarse", kCompoundInfinitive, kYo,
                     u"Conjuga el verbo « levantarse »\nen infinitivo compuesto.",
                     u"Avec le pronom, soudé à l'auxiliaire : …se …",
                     u"Faux ! La bonne réponse était : X (levantarse, infinitivo compuesto)"}));

struct CountCase {
  int score;
  int count;
  std::u16string_view scoreText;
  std::u16string_view endText;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.score << " of " << c.count; }

class CountTextsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTextsTest, ScoreOutOfTheTestsQuestions) {
  EXPECT_EQ(text::ScoreText(GetParam().score, GetParam().count), GetParam().scoreText);
  EXPECT_EQ(text::EndOfTestText(GetParam().score, GetParam().count), GetParam().endText);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountTextsTest,
                         ::testing::Values(CountCase{7, 10, u"Score : 7/10", u"Fini !\nScore : 7/10 !"},
                                           CountCase{0, 20, u"Score : 0/20", u"Fini !\nScore : 0/20 !"},
                                           CountCase{50, 50, u"Score : 50/50", u"Fini !\nScore : 50/50 !"}));

TEST(AccentKeyTexts, NameTheShortcutsOfLetterAndCapital) {
  const text::AccentKey& a = text::kAccentKeys[0];
  EXPECT_EQ(text::AccentShortcutText(a), u"Alt+A (Maj : Á)");
  EXPECT_EQ(text::AccentTipText(text::kAccentKeys[4]), u"ñ : Alt+N ; Ñ : Alt+Maj+N");
}

TEST(LeftOutText, ListsTheWordsOrSaysNothing) {
  const std::u16string words[] = {u"hablo", u"xyz"};
  EXPECT_EQ(text::LeftOutText(words), u"Pas des infinitifs, écartés : hablo, xyz");
  EXPECT_EQ(text::LeftOutText(std::span(words, 1)), u"Pas un infinitif, écarté : hablo");
  EXPECT_EQ(text::LeftOutText({}), u"");
}

}  // namespace
}  // namespace palomir::drill

namespace palomir::drill::text {
namespace {

std::string Utf8(const std::u16string& text) { return EncodeUtf8(text); }

TEST(LookUpTexts, AnalysisLineNamesVerbsTenseAndPerson) {
  const std::vector<std::u16string> serIr = {u"ser", u"ir"};
  EXPECT_EQ(Utf8(AnalysisText(u"fui", true, serIr, {kPreterite, kYo})),
            "fui : ser et ir, passé simple, 1re personne du singulier");
  const std::vector<std::u16string> irse = {u"irse"};
  EXPECT_EQ(Utf8(AnalysisText(u"vámonos", false, irse, {kImperative, kNosotros})),
            "vámonos (attention aux accents) : irse, impératif, 1re personne du pluriel");
  const std::vector<std::u16string> three = {u"a", u"b", u"c"};
  EXPECT_EQ(Utf8(AnalysisText(u"riendo", true, three, {kGerund, std::nullopt})), "riendo : a, b et c, gérondif");
  const std::vector<std::u16string> tener = {u"tener"};
  EXPECT_EQ(Utf8(AnalysisText(u"tenés", true, tener, {kPresentIndicative, kTu}, true)),
            "tenés : tener, présent de l'indicatif, vos (2e personne du singulier)");
}

TEST(LookUpTexts, PersonNamesCoverTheSixPersonsOnly) {
  EXPECT_EQ(Utf8(PersonNameFr(kTu)), "2e personne du singulier");
  EXPECT_EQ(Utf8(PersonNameFr(kEllos)), "3e personne du pluriel");
  EXPECT_TRUE(PersonNameFr(static_cast<Person>(6)).empty());
  EXPECT_TRUE(PersonNameFr(static_cast<Person>(255)).empty());
}

TEST(LookUpTexts, UnknownVerbLineGivesTheSuggestionsOrSaysThereAreNone) {
  const std::vector<std::u16string> suggestions = {u"pensar", u"penar"};
  EXPECT_EQ(Utf8(UnknownVerbText(u"pensr", suggestions)),
            "« pensr » n'est pas un verbe connu ; suggestions : pensar, penar");
  EXPECT_EQ(Utf8(UnknownVerbText(u"xyzzy", {})), "« xyzzy » n'est pas un verbe connu ; aucune suggestion");
}

}  // namespace
}  // namespace palomir::drill::text
