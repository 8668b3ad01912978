// Typical learner mistakes and what the verdict tells of each: what is wrong,
// in words a learner reads once, then the rule where the message has not told it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "palomir/conjugate.h"
#include "palomir/drill/verdict.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;

struct MistakeCase {
  std::u16string_view verb;
  Tense tense;
  Person person;
  std::u16string_view typed;
  MistakeKind kind;
  std::u16string message;  // the line after "Faux !"
  std::u16string rule;     // the line after it; empty where the message tells the rule
};

void PrintTo(const MistakeCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " " << Number(c.tense) << " " << Number(c.person) << " \"" << EncodeUtf8(c.typed)
      << "\"";
}

class LearnerMistakeTest : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(LearnerMistakeTest, NamesWhatIsWrongAndATrueRule) {
  const MistakeCase& c = GetParam();
  Question question{c.verb, c.tense, c.person, {}};
  Conjugate(question.verb, question.person, question.tense, question.expected);
  const Verdict verdict = JudgeAnswer(c.typed, question, AccentCheck::kStrict);
  EXPECT_EQ(verdict.kind, VerdictKind::kWrong);
  EXPECT_EQ(verdict.mistake, c.kind);
  ASSERT_GE(verdict.lines.size(), 2u);
  EXPECT_EQ(EncodeUtf8(verdict.lines[1]), EncodeUtf8(c.message));
  EXPECT_EQ(EncodeUtf8(verdict.note), EncodeUtf8(c.message));
  const std::u16string rule = verdict.lines.size() > 2 ? verdict.lines[2] : u"";
  EXPECT_EQ(EncodeUtf8(rule), EncodeUtf8(c.rule));
}

const std::u16string kMonosyllable =
    u"Un mot d'une syllabe ne prend pas d'accent écrit, sauf les quelques mots que l'accent distingue d'un autre "
    u"(él/el, tú/tu, sé/se, dé/de, mí/mi, sí/si, té/te, más/mas) : on écrit ";
const std::u16string kPensarDiphthong =
    u"Sous l'accent, le e du radical devient ie : pienso, piensas, piensa, piensan ; pas à nosotros ni vosotros.";
const std::u16string kPedirRaise =
    u"Le e du radical devient i quand la syllabe suivante n'a pas un i pour seule voyelle : pido, pides, pide, piden ; "
    u"il reste e sinon (pedimos, pedí, pedía).";
const std::u16string kDormirRaise =
    u"Hors de l'accent, le o du radical devient u quand la syllabe suivante n'a pas un i pour seule voyelle : durmió, "
    u"durmieron ; il reste o sinon (dormimos, dormí, dormía) ; sous l'accent, il devient ue (duermo, duerme, duermen).";

INSTANTIATE_TEST_SUITE_P(
    Typical, LearnerMistakeTest,
    ::testing::Values(
        // Accents: a word of one syllable; a slip; an accent that tells two words apart.
        MistakeCase{u"ser", kPresentIndicative, kEllos, u"són", MistakeKind::kSpelling2010, kMonosyllable + u"« son ».",
                    u""},
        MistakeCase{u"dar", kPreterite, kEl, u"dió", MistakeKind::kSpelling2010,
                    std::u16string(kMonosyllable) +
                        std::u16string(u"« dio ». Dio, fue, fui et vio s'écrivent sans accent depuis 1959."),
                    u""},
        MistakeCase{
            u"guiar", kPreterite, kEl, u"guió", MistakeKind::kSpelling2010,
            std::u16string(kMonosyllable) +
                std::u16string(u"« guio ». Depuis 2010, des formes comme guio, rio, fie ou hui comptent comme des mots "
                               u"d'une syllabe."),
            u""},
        MistakeCase{u"hablar", kPreterite, kYo, u"hable", MistakeKind::kAccent,
                    u"Seuls les accents écrits diffèrent : on écrit « hablé ».", u""},
        // A French keyboard's grave accent for the acute.
        MistakeCase{u"tener", kFuture, kYo, u"tendrè", MistakeKind::kAccent,
                    u"Seuls les accents écrits diffèrent : on écrit « tendré ».", u""},
        MistakeCase{u"dar", kPresentSubjunctive, kYo, u"de", MistakeKind::kAccent,
                    u"Seuls les accents écrits diffèrent : on écrit « dé ». L'accent distingue « dé » de « de », la "
                    u"préposition.",
                    u""},
        // Persons and tenses.
        MistakeCase{u"hablar", kPresentIndicative, kYo, u"hablas", MistakeKind::kPerson,
                    u"C'est la forme de la 2e personne du singulier (tú), pas de la 1re personne du singulier (yo).",
                    u""},
        MistakeCase{u"hablar", kPreterite, kEl, u"hablo", MistakeKind::kTense,
                    u"C'est le présent de l'indicatif, 1re personne du singulier.", u""},
        MistakeCase{u"querer", kPreterite, kYo, u"quiero", MistakeKind::kTense,
                    u"C'est le présent de l'indicatif, 1re personne du singulier.", u""},
        // Irregular verbs conjugated as regular ones.
        MistakeCase{u"tener", kPresentIndicative, kYo, u"teno", MistakeKind::kRegularised,
                    u"Tu as conjugué « tener » comme un verbe régulier : il ne l'est pas ici.",
                    u"À la 1re personne du présent, un g s'ajoute au radical : tengo."},
        MistakeCase{u"andar", kPreterite, kYo, u"andé", MistakeKind::kRegularised,
                    u"Tu as conjugué « andar » comme un verbe régulier : il ne l'est pas ici.",
                    u"Passé simple irrégulier : radical anduv- et terminaisons sans accent (-e, -iste, -o...) : "
                    u"anduve."},
        MistakeCase{u"hacer", kParticiple, kYo, u"hacido", MistakeKind::kRegularised,
                    u"Tu as conjugué « hacer » comme un verbe régulier : il ne l'est pas ici.",
                    u"Participe passé irrégulier : hecho."},
        MistakeCase{u"tener", kImperative, kTu, u"tiene", MistakeKind::kRegularised,
                    u"« tiene » est le présent de l'indicatif (él). D'ordinaire, l'impératif (tú) a cette forme "
                    u"(habla, come), mais celui de tener est irrégulier : « ten ».",
                    u""},
        // A regular imperative with its pronoun, or with a stem change, is no irregular one.
        MistakeCase{u"lavarse", kImperative, kTu, u"se lava", MistakeKind::kTense,
                    u"C'est le présent de l'indicatif, 3e personne du singulier.", u""},
        MistakeCase{u"sentarse", kImperative, kTu, u"se sienta", MistakeKind::kTense,
                    u"C'est le présent de l'indicatif, 3e personne du singulier.", u""},
        MistakeCase{u"ponerse", kImperative, kTu, u"se pone", MistakeKind::kTense,
                    u"C'est le présent de l'indicatif, 3e personne du singulier.", u""},
        MistakeCase{u"dormir", kPresentSubjunctive, kTu, u"dormas", MistakeKind::kRegularised,
                    u"Tu as conjugué « dormir » comme un verbe régulier : il ne l'est pas ici.",
                    u"Sous l'accent, le o du radical devient ue : duerma, duermas, duerma, duerman ; hors de "
                    u"l'accent, il devient u quand la syllabe suivante n'a pas un i pour seule voyelle (durmamos, "
                    u"durmáis, durmió, durmiendo) et reste o sinon (dormimos, dormí, dormía)."},
        MistakeCase{u"dormir", kPresentSubjunctive, kNosotros, u"dormamos", MistakeKind::kRegularised,
                    u"Tu as conjugué « dormir » comme un verbe régulier : il ne l'est pas ici.",
                    u"Hors de l'accent, le o du radical devient u quand la syllabe suivante n'a pas un i pour seule "
                    u"voyelle : durmamos, durmáis ; il reste o sinon (dormimos, dormí, dormía) ; sous l'accent, il "
                    u"devient ue (duermo, duerme, duermen)."},
        MistakeCase{u"sentir", kPresentIndicative, kTu, u"sentes", MistakeKind::kRegularised,
                    u"Tu as conjugué « sentir » comme un verbe régulier : il ne l'est pas ici.",
                    u"Sous l'accent, le e du radical devient ie : siento, sientes, siente, sienten ; hors de "
                    u"l'accent, il devient i quand la syllabe suivante n'a pas un i pour seule voyelle (sintamos, "
                    u"sintáis, sintió, sintiendo) et reste e sinon (sentimos, sentí, sentía)."},
        // Stem changes where they do not belong.
        MistakeCase{u"pensar", kPresentIndicative, kNosotros, u"piensamos", MistakeKind::kStemChange,
                    u"Le radical ne change pas à cette personne : on écrit « pensamos ».", kPensarDiphthong},
        MistakeCase{u"pensar", kPreterite, kEllos, u"piensaron", MistakeKind::kStemChange,
                    u"Le radical « piens- » ne sert pas ici : pensar garde « pens- » et on écrit « pensaron ».",
                    kPensarDiphthong},
        MistakeCase{u"pensar", kImperfectIndicative, kYo, u"piensaba", MistakeKind::kStemChange,
                    u"Le radical « piens- » ne sert pas ici : pensar garde « pens- » et on écrit « pensaba ».",
                    kPensarDiphthong},
        MistakeCase{u"pensar", kFuture, kYo, u"piensaré", MistakeKind::kStemChange,
                    u"Le radical « piens- » ne sert pas ici : pensar garde « pens- » et on écrit « pensaré ».",
                    kPensarDiphthong},
        MistakeCase{u"pensar", kPresentPerfect, kYo, u"he piensado", MistakeKind::kStemChange,
                    u"Le radical « piens- » ne sert pas ici : pensar garde « pens- » et on écrit « he pensado ».",
                    kPensarDiphthong},
        MistakeCase{u"pedir", kImperfectIndicative, kYo, u"pidía", MistakeKind::kStemChange,
                    u"Le radical « pid- » ne sert pas ici : pedir garde « ped- » et on écrit « pedía ».", kPedirRaise},
        MistakeCase{u"pedir", kFuture, kYo, u"pidiré", MistakeKind::kStemChange,
                    u"Le radical « pid- » ne sert pas ici : pedir garde « ped- » et on écrit « pediré ».", kPedirRaise},
        MistakeCase{u"dormir", kImperfectIndicative, kYo, u"durmía", MistakeKind::kStemChange,
                    u"Le radical « durm- » ne sert pas ici : dormir garde « dorm- » et on écrit « dormía ».",
                    kDormirRaise},
        MistakeCase{u"dormir", kPreterite, kYo, u"durmí", MistakeKind::kStemChange,
                    u"Le radical ne change pas à cette personne : on écrit « dormí ».", kDormirRaise},
        // The imperative has no yo: its rule is told in tú.
        MistakeCase{u"pensar", kImperative, kNosotros, u"piensemos", MistakeKind::kStemChange,
                    u"Le radical ne change pas à cette personne : on écrit « pensemos ».", kPensarDiphthong},
        MistakeCase{u"dormir", kPresentSubjunctive, kNosotros, u"duermamos", MistakeKind::kStemChange,
                    u"À cette personne, l'accent ne tombe pas sur le radical : pas de diphtongue, on écrit "
                    u"« durmamos ».",
                    u"Sous l'accent, le o du radical devient ue : duerma, duermas, duerma, duerman ; hors de "
                    u"l'accent, il devient u quand la syllabe suivante n'a pas un i pour seule voyelle (durmamos, "
                    u"durmáis, durmió, durmiendo) et reste o sinon (dormimos, dormí, dormía)."},
        // Spelling.
        MistakeCase{u"buscar", kPreterite, kYo, u"buscé", MistakeKind::kSpellingChange,
                    u"L'orthographe change ici : on écrit « busqué ».",
                    u"Devant e, le c s'écrit qu pour garder le son [k] : busqué."},
        // The rule told is the spelling one missed, not the verb's other changes.
        MistakeCase{u"decir", kPreterite, kEllos, u"dijieron", MistakeKind::kSpellingChange,
                    u"L'orthographe change ici : on écrit « dijeron ».",
                    u"Après le j d'un passé simple irrégulier (dij-, traj-), -ieron devient -eron : dijeron."},
        MistakeCase{u"empezar", kPresentSubjunctive, kYo, u"empieze", MistakeKind::kSpellingChange,
                    u"L'orthographe change ici : on écrit « empiece ».", u"Devant e, le z s'écrit c : empiece."},
        MistakeCase{u"averiguar", kPreterite, kYo, u"averigué", MistakeKind::kAccent,
                    u"Il manque le tréma : on écrit « averigüé ». Entre g et e ou i, le tréma (gü) fait entendre le "
                    u"u, muet sans lui.",
                    u""},
        MistakeCase{u"leer", kPreterite, kEl, u"leió", MistakeKind::kSpellingChange,
                    u"Là où deux voyelles se rencontrent, l'orthographe change : on écrit « leyó ».",
                    u"Un i sans accent entre deux voyelles, ou en tête de mot devant une voyelle, s'écrit y : leyó."},
        // Pronouns, and the answer written out as shown.
        MistakeCase{u"hablar", kPresentIndicative, kEl, u"él habla", MistakeKind::kSubjectPronoun,
                    u"Écris la forme seule, sans pronom sujet : « habla ».", u""},
        MistakeCase{u"lavarse", kPresentIndicative, kYo, u"lavo", MistakeKind::kReflexive,
                    u"Il manque le pronom réfléchi : on écrit « me lavo ».", u""},
        MistakeCase{u"lavarse", kImperative, kTu, u"te lava", MistakeKind::kReflexive,
                    u"Ici le pronom se soude à la fin du verbe : « lávate ».", u""},
        MistakeCase{u"hablar", kImperfectSubjunctive, kTu, u"hablaras ou hablases", MistakeKind::kSeveralForms,
                    u"Une seule forme suffit : écris « hablaras » ou « hablases », une seule à la fois.", u""},
        MistakeCase{
            u"hablar", kPluperfectSubjunctive, kTu, u"hubieras hablado, hubieses hablado", MistakeKind::kSeveralForms,
            u"Une seule forme suffit : écris « hubieras hablado » ou « hubieses hablado », une seule à la fois.", u""},
        MistakeCase{u"hablar", kImperfectSubjunctive, kTu, u"hablaras/hablases", MistakeKind::kSeveralForms,
                    u"Une seule forme suffit : écris « hablaras » ou « hablases », une seule à la fois.", u""}));

// A right answer in a cell of several forms names the others.
TEST(RightAnswer, NamesTheOtherAcceptedForms) {
  Question question{u"tener", kImperfectSubjunctive, kYo, {}};
  Conjugate(question.verb, question.person, question.tense, question.expected);
  EXPECT_EQ(JudgeAnswer(u"tuviera", question, AccentCheck::kStrict).lines.front(), u"Juste ! On dit aussi : tuviese");
  EXPECT_EQ(JudgeAnswer(u"Tuviese", question, AccentCheck::kStrict).lines.front(), u"Juste ! On dit aussi : tuviera");
  question = {u"hablar", kPresentIndicative, kYo, u"hablo"};
  EXPECT_EQ(JudgeAnswer(u"hablo", question, AccentCheck::kStrict).lines.front(), u"Juste !");
}

}  // namespace
}  // namespace palomir::drill
