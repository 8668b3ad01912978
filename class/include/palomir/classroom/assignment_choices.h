// An assignment as the drill runs it: the teacher's settings turned into the
// choices of a test, which the learner does not change.
#pragma once

#include "palomir/classroom/assignment.h"
#include "palomir/drill/practice_choices.h"

namespace palomir::classroom {

// A time limit is asked as that many questions, one a minute at least: the
// drill's tests are counted in questions.
drill::PracticeChoices ChoicesFor(const Assignment& assignment);

}  // namespace palomir::classroom
