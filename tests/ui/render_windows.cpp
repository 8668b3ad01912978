// Renders the drill's windows, as a learner sees them, into PNG files:
//   tense-window.png, tense-window-spanish.png, quiz-window.png, verdict.png
// in the folder given as the only argument. Prints the fonts the windows got.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "look.h"
#include "palomir/quiz/texts.h"
#include "qt_text.h"
#include "quiz_window.h"
#include "scripted_random.h"
#include "tense_window.h"
#include "window_link.h"

namespace {

using namespace palomir::quiz;

bool Save(QWidget& widget, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (!widget.grab().save(path)) {
    std::cerr << "cannot write " << path.toStdString() << '\n';
    return false;
  }
  std::cout << path.toStdString() << '\n';
  return true;
}

void PrintFont(const char* what, const QWidget* widget) {
  const QFontInfo info(widget->font());
  std::cout << "  " << what << ": " << info.family().toStdString() << ", " << info.pixelSize() << " px"
            << (info.italic() ? ", italic" : "") << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: palomir-render-windows FOLDER\n";
    return 2;
  }
  QApplication::setApplicationDisplayName(ToQString(text::kApplicationTitle));
  LoadLookAlikeFonts();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;

  testing::ScriptedRandom random;
  random.Pick(0, u"tener").Pick(1, u"colar").Extra(0);
  TForm1 form1;
  TForm2 form2(random);
  LinkWindows(form1, form2);

  form1.show();
  bool saved = Save(form1, folder, "tense-window.png");
  auto* spanish = form1.findChild<QCheckBox*>("CheckBox1");
  spanish->click();
  saved = Save(form1, folder, "tense-window-spanish.png") && saved;
  spanish->click();

  form1.findChild<QPushButton*>("Button1")->click();
  form2.findChild<QLineEdit*>("Edit1")->setText(QStringLiteral("tengo"));
  saved = Save(form2, folder, "quiz-window.png") && saved;

  // The verdict on a wrong answer, caught while it is open.
  QTimer catcher;
  catcher.setInterval(0);
  QObject::connect(&catcher, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      catcher.stop();
      saved = Save(*box, folder, "verdict.png") && saved;
      box->accept();
    }
  });
  form2.findChild<QLineEdit*>("Edit1")->setText(QStringLiteral("tengos"));
  catcher.start();
  form2.findChild<QPushButton*>("Button1")->click();

  std::cout << "fonts:\n";
  PrintFont("tense heading", form1.findChild<QLabel*>("Label1"));
  PrintFont("tense list", form1.findChild<QWidget*>("RadioGroup1Item0"));
  PrintFont("Commencer", form1.findChild<QPushButton*>("Button1"));
  PrintFont("question counter", form2.findChild<QLabel*>("Label2"));
  PrintFont("tense name", form2.findChild<QLabel*>("Label5"));
  PrintFont("prompt", form2.findChild<QLabel*>("Label1"));
  PrintFont("answer caption", form2.findChild<QLabel*>("Label4"));
  return saved ? 0 : 1;
}
