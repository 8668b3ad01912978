// The learner's choices kept between runs, in the program's settings.
#pragma once

#include "palomir/drill/practice_choices.h"

class QSettings;

namespace palomir::ui {

// The choices last written, or the default ones for whatever is missing or
// out of range (a settings file edited by hand, or from another version).
drill::PracticeChoices ReadChoices(const QSettings& settings);

void WriteChoices(QSettings& settings, const drill::PracticeChoices& choices);

}  // namespace palomir::ui
