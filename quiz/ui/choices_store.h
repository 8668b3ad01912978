// The learner's choices kept between runs, in the program's settings.
#pragma once

#include "palomir/quiz/practice_choices.h"

class QSettings;

namespace palomir::quiz {

// The choices last written, or the default ones for whatever is missing or
// out of range (a settings file edited by hand, or from another version).
PracticeChoices ReadChoices(const QSettings& settings);

void WriteChoices(QSettings& settings, const PracticeChoices& choices);

}  // namespace palomir::quiz
