// Drawing one question: a person, a pool verb and the forms the engine accepts.
#pragma once

#include <string_view>

#include "palomir/form_string.h"
#include "palomir/quiz/random_source.h"

namespace palomir::quiz {

struct Question {
  std::u16string_view verb;  // the pool entry, exactly as in the pool
  int person = 0;
  FormString expected;  // never empty
};

// Draws until the engine has a form, taking from `random`, in this order and
// anew on each try: the person (0..5), the pool index, then, only for a verb
// ending in "ar" that has a form, a 0..1 draw that keeps the verb on 0 alone
// (so such verbs come up half as often). `tense` must pass TenseHasQuestions,
// or the draw never ends.
Question DrawQuestion(int tense, RandomSource& random);

// True when some pool verb has a form in some person of `tense`.
bool TenseHasQuestions(int tense);

}  // namespace palomir::quiz
