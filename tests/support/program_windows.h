// The program's windows as the widget tests drive them: settings of their
// own, a scripted random source, a history in memory, a clock the test sets.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "fake_clock.h"
#include "fake_form_readings.h"
#include "fake_history.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/review_window.h"
#include "palomir/ui/tense_window.h"
#include "palomir/ui/window_link.h"
#include "scripted_random.h"

namespace palomir::testing {

using namespace palomir::drill;
using namespace palomir::ui;

template <typename Widget>
Widget* Child(QWidget& window, const QString& name) {
  auto* child = window.findChild<Widget*>(name);
  if (child == nullptr) qFatal("no %s in %s", qPrintable(name), qPrintable(window.objectName()));
  return child;
}

// Settings in a folder of their own, kept for as long as the test runs.
struct TestSettings {
  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("palomir.conf"));
  QSettings settings{path, QSettings::IniFormat};
};

// The program's windows, with questions the test scripts and a history in memory.
struct Windows {
  explicit Windows(QSettings& settings) : tenseWindow(settings) {
    LinkWindows(tenseWindow, quizWindow, review, {history, history, clock});
    quizWindow.SetFormReadings(readings);
    tenseWindow.show();
  }
  Windows() : Windows(own.settings) {}

  QAbstractButton* TenseItem(Tense tense) {
    return Child<QAbstractButton>(tenseWindow, object_name::TenseRadio(Number(tense)));
  }
  QAbstractButton* TenseCheck(Tense tense) {
    return Child<QAbstractButton>(tenseWindow, object_name::TenseCheck(Number(tense)));
  }
  QCheckBox* SpanishNames() { return Child<QCheckBox>(tenseWindow, object_name::kSpanishTenseNames); }
  QCheckBox* SeveralTenses() { return Child<QCheckBox>(tenseWindow, object_name::kSeveralTenses); }
  QAbstractButton* Option(const QString& name) { return Child<QAbstractButton>(tenseWindow, name); }
  QPlainTextEdit* OwnList() { return Child<QPlainTextEdit>(tenseWindow, object_name::kOwnList); }
  QPushButton* Commencer() { return Child<QPushButton>(tenseWindow, object_name::kStartButton); }
  QLineEdit* Answer() { return Child<QLineEdit>(quizWindow, object_name::kAnswerEdit); }
  QPushButton* Ok() { return Child<QPushButton>(quizWindow, object_name::kOkButton); }
  QString Label(const char* name) { return Child<QLabel>(quizWindow, name)->text(); }

  // Starts a test with the choices on the tense window. The quiz window is
  // made the active one, as a window manager would, so that focus moves for real.
  void Start() {
    QTest::mouseClick(Commencer(), Qt::LeftButton);
    QVERIFY(quizWindow.isVisible());
    QApplication::setActiveWindow(&quizWindow);
  }
  // Types `answer` key by key (QTest's keys are ASCII; other letters are
  // pasted in) and presses Enter.
  void Type(const QString& answer) {
    Answer()->clear();
    for (QChar c : answer) {
      if (c.unicode() < 128) QTest::keyClicks(Answer(), QString(c));
      else Answer()->insert(QString(c));
    }
    QTest::keyClick(Answer(), Qt::Key_Return);
  }

  TestSettings own;
  ScriptedRandom random;
  FakeHistory history;
  FakeClock clock;
  TenseWindow tenseWindow;
  QuizWindow quizWindow{random, history, history, clock};
  ReviewWindow review;
  FakeFormReadings readings;  // "Reconnaissance": none until the test fills the table
};

}  // namespace palomir::testing
