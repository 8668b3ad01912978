#include "palomir/drill/diagnosis.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "palomir/conjugate.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"
#include "printable.h"

namespace palomir::drill {
namespace {

struct DiagnosisCase {
  std::u16string_view verb;
  int tense;
  int person;
  std::u16string_view typed;
  MistakeKind kind;
};

void PrintTo(const DiagnosisCase& c, std::ostream* os) {
  *os << EncodeUtf8(c.verb) << " " << c.tense << " " << c.person << " \"" << EncodeUtf8(c.typed) << "\" -> "
      << MistakeCode(c.kind);
}

class DiagnosisTest : public ::testing::TestWithParam<DiagnosisCase> {};

TEST_P(DiagnosisTest, NamesTheKindOfMistake) {
  const DiagnosisCase& c = GetParam();
  FormString expected;
  Conjugate(c.verb, c.person, c.tense, expected);
  const Diagnosis diagnosis = Diagnose(c.verb, c.person, c.tense, c.typed, expected);
  EXPECT_EQ(diagnosis.kind, c.kind) << EncodeUtf8(diagnosis.message);
  // Every mistake of a known kind is told; a right answer and an unknown mistake are not.
  const bool told = c.kind != MistakeKind::kExact && c.kind != MistakeKind::kOther;
  EXPECT_EQ(!diagnosis.message.empty(), told) << EncodeUtf8(diagnosis.message);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DiagnosisTest,
    ::testing::Values(DiagnosisCase{u"hablar", kPreterite, 0, u"hablé", MistakeKind::kExact},
                      DiagnosisCase{u"lavarse", kPresentIndicative, 0, u"Me Lavo", MistakeKind::kExact},
                      // Accents: a slip, unless the answer is another person's form.
                      DiagnosisCase{u"hablar", kPreterite, 0, u"hable", MistakeKind::kAccent},
                      DiagnosisCase{u"estar", kPresentIndicative, 1, u"estas", MistakeKind::kAccent},
                      DiagnosisCase{u"vivir", kPresentIndicative, 4, u"vivis", MistakeKind::kAccent},
                      DiagnosisCase{u"hablar", kPreterite, 2, u"hablo", MistakeKind::kTense},
                      DiagnosisCase{u"dar", kPreterite, 2, u"dió", MistakeKind::kSpelling2010},
                      DiagnosisCase{u"ser", kPreterite, 2, u"fué", MistakeKind::kSpelling2010},
                      DiagnosisCase{u"guiar", kPreterite, 2, u"guió", MistakeKind::kSpelling2010},
                      DiagnosisCase{u"hablar", kPresentIndicative, 0, u"hablas", MistakeKind::kPerson},
                      DiagnosisCase{u"ser", kPresentIndicative, 1, u"es", MistakeKind::kPerson},
                      DiagnosisCase{u"hablar", kPreterite, 0, u"hablaba", MistakeKind::kTense},
                      DiagnosisCase{u"hablar", kPresentSubjunctive, 0, u"hablaba", MistakeKind::kTense},
                      DiagnosisCase{u"tener", kPresentIndicative, 0, u"teno", MistakeKind::kRegularised},
                      DiagnosisCase{u"pensar", kPresentIndicative, 0, u"penso", MistakeKind::kRegularised},
                      DiagnosisCase{u"andar", kPreterite, 0, u"andé", MistakeKind::kRegularised},
                      DiagnosisCase{u"caber", kPresentIndicative, 0, u"cabo", MistakeKind::kRegularised},
                      DiagnosisCase{u"pensar", kPresentIndicative, 3, u"piensamos", MistakeKind::kStemChange},
                      DiagnosisCase{u"pedir", kPreterite, 0, u"pidí", MistakeKind::kStemChange},
                      DiagnosisCase{u"buscar", kPreterite, 0, u"buscé", MistakeKind::kSpellingChange},
                      DiagnosisCase{u"llegar", kPreterite, 0, u"llegé", MistakeKind::kSpellingChange},
                      DiagnosisCase{u"empezar", kPreterite, 0, u"empezé", MistakeKind::kSpellingChange},
                      DiagnosisCase{u"escoger", kPresentIndicative, 0, u"escogo", MistakeKind::kSpellingChange},
                      DiagnosisCase{u"leer", kPreterite, 2, u"leió", MistakeKind::kSpellingChange},
                      DiagnosisCase{u"lavarse", kPresentIndicative, 0, u"lavo", MistakeKind::kReflexive},
                      DiagnosisCase{u"lavarse", kPresentIndicative, 0, u"te lavo", MistakeKind::kReflexive},
                      DiagnosisCase{u"lavarse", kImperative, 1, u"te lava", MistakeKind::kReflexive},
                      DiagnosisCase{u"hablar", kPresentIndicative, 0, u"me hablo", MistakeKind::kReflexive},
                      DiagnosisCase{u"hablar", kPresentIndicative, 0, u"yo hablo", MistakeKind::kSubjectPronoun},
                      DiagnosisCase{u"lavarse", kPresentIndicative, 2, u"él se lava", MistakeKind::kSubjectPronoun},
                      DiagnosisCase{u"tener", kPresentIndicative, 0, u"xyz", MistakeKind::kOther}));

// An answer written with combining accents is the same answer.
TEST(Diagnosis, ReadsCombiningAccentsAsLetters) {
  const std::u16string decomposed = u"escondo\u0301is";  // the o and its accent apart: not yet right
  EXPECT_EQ(Diagnose(u"esconder", 4, kPresentIndicative, u"escondéis", u"escondéis").kind, MistakeKind::kExact);
  EXPECT_EQ(Diagnose(u"esconder", 4, kPresentIndicative, u"escónde\u0301is", u"escondéis").kind, MistakeKind::kAccent);
  EXPECT_EQ(Diagnose(u"esconder", 4, kPresentIndicative, u"esconde\u0301is", u"escondéis").kind, MistakeKind::kExact);
  EXPECT_NE(Diagnose(u"esconder", 4, kPresentIndicative, decomposed, u"escondéis").kind, MistakeKind::kExact);
}

}  // namespace
}  // namespace palomir::drill
