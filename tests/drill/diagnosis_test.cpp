#include "palomir/drill/diagnosis.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "palomir/conjugate.h"
#include "palomir/drill/history.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

struct DiagnosisCase {
  std::u16string_view verb;
  int tense;
  int person;
  std::u16string_view typed;
  std::string_view kind;
};

void PrintTo(const DiagnosisCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " " << c.tense << " " << c.person << " \"" << EncodeUtf8(c.typed) << "\" -> " << c.kind;
}

class DiagnosisTest : public ::testing::TestWithParam<DiagnosisCase> {};

TEST_P(DiagnosisTest, NamesTheKindOfMistake) {
  const DiagnosisCase& c = GetParam();
  FormString expected;
  Conjugate(c.verb, c.person, c.tense, expected);
  const Diagnosis diagnosis = Diagnose(c.verb, c.person, c.tense, c.typed, expected);
  EXPECT_EQ(diagnosis.kind, c.kind) << EncodeUtf8(diagnosis.message);
  // Every mistake of a known kind is told; a right answer and an unknown mistake are not.
  const bool told = c.kind != mistake::kExact && c.kind != mistake::kOther;
  EXPECT_EQ(!diagnosis.message.empty(), told) << EncodeUtf8(diagnosis.message);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DiagnosisTest,
    ::testing::Values(DiagnosisCase{u"hablar", kPreterite, 0, u"hablé", mistake::kExact},
                      DiagnosisCase{u"lavarse", kPresentIndicative, 0, u"Me Lavo", mistake::kExact},
                      // Accents: a slip, unless the answer is another person's form.
                      DiagnosisCase{u"hablar", kPreterite, 0, u"hable", mistake::kAccent},
                      DiagnosisCase{u"estar", kPresentIndicative, 1, u"estas", mistake::kAccent},
                      DiagnosisCase{u"vivir", kPresentIndicative, 4, u"vivis", mistake::kAccent},
                      DiagnosisCase{u"hablar", kPreterite, 2, u"hablo", mistake::kTense},
                      DiagnosisCase{u"dar", kPreterite, 2, u"dió", mistake::kSpelling2010},
                      DiagnosisCase{u"ser", kPreterite, 2, u"fué", mistake::kSpelling2010},
                      DiagnosisCase{u"guiar", kPreterite, 2, u"guió", mistake::kSpelling2010},
                      DiagnosisCase{u"hablar", kPresentIndicative, 0, u"hablas", mistake::kPerson},
                      DiagnosisCase{u"ser", kPresentIndicative, 1, u"es", mistake::kPerson},
                      DiagnosisCase{u"hablar", kPreterite, 0, u"hablaba", mistake::kTense},
                      DiagnosisCase{u"hablar", kPresentSubjunctive, 0, u"hablaba", mistake::kTense},
                      DiagnosisCase{u"tener", kPresentIndicative, 0, u"teno", mistake::kRegularised},
                      DiagnosisCase{u"pensar", kPresentIndicative, 0, u"penso", mistake::kRegularised},
                      DiagnosisCase{u"andar", kPreterite, 0, u"andé", mistake::kRegularised},
                      DiagnosisCase{u"caber", kPresentIndicative, 0, u"cabo", mistake::kRegularised},
                      DiagnosisCase{u"pensar", kPresentIndicative, 3, u"piensamos", mistake::kStemChange},
                      DiagnosisCase{u"pedir", kPreterite, 0, u"pidí", mistake::kStemChange},
                      DiagnosisCase{u"buscar", kPreterite, 0, u"buscé", mistake::kSpellingChange},
                      DiagnosisCase{u"llegar", kPreterite, 0, u"llegé", mistake::kSpellingChange},
                      DiagnosisCase{u"empezar", kPreterite, 0, u"empezé", mistake::kSpellingChange},
                      DiagnosisCase{u"escoger", kPresentIndicative, 0, u"escogo", mistake::kSpellingChange},
                      DiagnosisCase{u"leer", kPreterite, 2, u"leió", mistake::kSpellingChange},
                      DiagnosisCase{u"lavarse", kPresentIndicative, 0, u"lavo", mistake::kReflexive},
                      DiagnosisCase{u"lavarse", kPresentIndicative, 0, u"te lavo", mistake::kReflexive},
                      DiagnosisCase{u"lavarse", kImperative, 1, u"te lava", mistake::kReflexive},
                      DiagnosisCase{u"hablar", kPresentIndicative, 0, u"me hablo", mistake::kReflexive},
                      DiagnosisCase{u"hablar", kPresentIndicative, 0, u"yo hablo", mistake::kSubjectPronoun},
                      DiagnosisCase{u"lavarse", kPresentIndicative, 2, u"él se lava", mistake::kSubjectPronoun},
                      DiagnosisCase{u"tener", kPresentIndicative, 0, u"xyz", mistake::kOther}));

// An answer written with combining accents is the same answer.
TEST(Diagnosis, ReadsCombiningAccentsAsLetters) {
  const std::u16string decomposed = u"escondo\u0301is";  // the o and its accent apart: not yet right
  EXPECT_EQ(Diagnose(u"esconder", 4, kPresentIndicative, u"escondéis", u"escondéis").kind, mistake::kExact);
  EXPECT_EQ(Diagnose(u"esconder", 4, kPresentIndicative, u"escónde\u0301is", u"escondéis").kind, mistake::kAccent);
  EXPECT_EQ(Diagnose(u"esconder", 4, kPresentIndicative, u"esconde\u0301is", u"escondéis").kind, mistake::kExact);
  EXPECT_NE(Diagnose(u"esconder", 4, kPresentIndicative, decomposed, u"escondéis").kind, mistake::kExact);
}

}  // namespace
}  // namespace palomir::drill
