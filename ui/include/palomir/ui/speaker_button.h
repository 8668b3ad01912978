// A speaker button: a loudspeaker icon, clickable while the voice can speak,
// and otherwise disabled with a tooltip saying why.
#pragma once

#include <functional>
#include <string_view>

#include "palomir/drill/form_speaker.h"

class QPushButton;
class QWidget;

namespace palomir::ui {

// How the learner wants forms said now (the tense window's choices).
using VoicingSource = std::function<drill::Voicing()>;

// `caption` may be empty for an icon alone; `tip` is the tooltip while the voice can speak.
QPushButton* MakeSpeakerButton(QWidget* parent, const char* name, std::u16string_view caption, std::u16string_view tip);

// Keeps `button` enabled, and its tooltip, as `speaker` allows, now and on each change.
void FollowSpeaker(QPushButton& button, drill::FormSpeaker& speaker, std::u16string_view tip);

}  // namespace palomir::ui
