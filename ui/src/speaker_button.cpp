/*
 * Makes the button that speaks a form and keeps it in step with a voice. MakeSpeakerButton builds
 * it; FollowSpeaker then ties it to a speaker, whose reported changes refresh it.
 */
#include "palomir/ui/speaker_button.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "palomir/drill/form_speaker.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/qt_text.h"

namespace palomir::ui {

namespace {

// An empty Silence() means the voice can speak. Otherwise its text says why not, and takes the
// place of the tip.
void ShowSpeakerState(QPushButton& button, const drill::FormSpeaker& speaker, std::u16string_view tip) {
  const std::u16string_view silence = speaker.Silence();
  button.setEnabled(silence.empty());
  const QString shown = ToQString(silence.empty() ? tip : silence);
  button.setToolTip(shown);
  button.setAccessibleDescription(shown);
}

}  // namespace

QPushButton* MakeSpeakerButton(QWidget* parent, const char* name, std::u16string_view caption,
                               std::u16string_view tip) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setObjectName(name);
  button->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaVolume));
  button->setToolTip(ToQString(tip));
  // With an icon and no caption, a screen reader still needs a name.
  button->setAccessibleName(ToQString(caption.empty() ? drill::text::kSpeakerName : caption));
  return button;
}

// The watch keeps tip as a view, so its characters must outlive the watch.
void FollowSpeaker(QPushButton& button, drill::FormSpeaker& speaker, std::u16string_view tip) {
  ShowSpeakerState(button, speaker, tip);
  // The voice outlives the windows; a button gone is skipped.
  speaker.Watch([target = QPointer<QPushButton>(&button), &speaker, tip] {
    if (target) ShowSpeakerState(*target, speaker, tip);
  });
}

}  // namespace palomir::ui
