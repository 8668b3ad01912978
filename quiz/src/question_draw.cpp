#include "palomir/quiz/question_draw.h"

#include "palomir/conjugate.h"
#include "palomir/quiz/verb_pool.h"
#include "palomir/vocabulary.h"

namespace palomir::quiz {
namespace {

bool EndsInAr(std::u16string_view verb) { return verb.ends_with(u"ar"); }

}  // namespace

Question DrawQuestion(int tense, RandomSource& random) {
  const auto pool = VerbPool();
  Question question;
  for (;;) {
    question.person = random.Uniform(kPersonCount);
    question.verb = pool[random.Uniform(static_cast<int>(pool.size()))];
    Conjugate(question.verb, question.person, tense, question.expected);
    if (question.expected.empty()) continue;
    if (EndsInAr(question.verb) && random.Uniform(2) != 0) continue;
    return question;
  }
}

bool TenseHasQuestions(int tense) {
  FormString form;
  for (std::u16string_view verb : VerbPool()) {
    for (int person = 0; person < kPersonCount; ++person) {
      Conjugate(verb, person, tense, form);
      if (!form.empty()) return true;
    }
  }
  return false;
}

}  // namespace palomir::quiz
