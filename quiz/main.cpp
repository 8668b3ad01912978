// palomir: the drill. Starts on the tense window; closing it ends the program.
#include <QApplication>
#include <QSettings>
#include <cstdlib>
#include <iostream>

#include "palomir/quiz/random_source.h"
#include "palomir/quiz/texts.h"
#include "command_line.h"
#include "look.h"
#include "qt_text.h"
#include "quiz_window.h"
#include "tense_window.h"
#include "window_link.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without any of these, Qt would abort with a long diagnostic of its own.
bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"); }

}  // namespace

int main(int argc, char* argv[]) {
  using namespace palomir::quiz;
  if (const auto status = HandleCommandLine(argc, argv)) return *status;
  if (!HasDisplay()) {
    std::cerr << text::NoDisplayText(argc > 0 ? argv[0] : "palomir") << '\n';
    return 1;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(ToQString(text::kApplicationTitle));
  LoadLookAlikeFonts();

  // The learner's choices, kept between runs (~/.config/Palomir/palomir.conf).
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Palomir"),
                     QStringLiteral("palomir"));
  ClockSeededRandom random;
  TForm1 Form1(settings);  // created first: the main window
  TForm2 Form2(random);  // hidden until a test starts
  LinkWindows(Form1, Form2);
  Form1.show();
  return QApplication::exec();
}
