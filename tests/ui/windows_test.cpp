// Clicks through the real windows, headless.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "look.h"
#include "modal_closer.h"
#include "palomir/quiz/texts.h"
#include "palomir/vocabulary.h"
#include "qt_text.h"
#include "quiz_window.h"
#include "scripted_random.h"
#include "tense_window.h"
#include "window_link.h"

namespace palomir::quiz {
namespace {

using testing::ModalCloser;
using testing::ScriptedRandom;

template <typename Widget>
Widget* Child(QWidget& window, const QString& name) {
  auto* child = window.findChild<Widget*>(name);
  if (child == nullptr) qFatal("no %s in %s", qPrintable(name), qPrintable(window.objectName()));
  return child;
}

// Runs the program's event loop for at most `turns` passes: true when the
// program ended by itself.
bool ProgramEndsWithin(int turns) {
  QTimer guard;
  guard.setInterval(0);
  QObject::connect(&guard, &QTimer::timeout, [&turns] {
    if (--turns == 0) QCoreApplication::exit(1);
  });
  guard.start();
  return QApplication::exec() == 0;
}

// The program's two windows, with questions the test scripts.
struct Windows {
  Windows() {
    LinkWindows(Form1, Form2);
    Form1.show();
  }

  QAbstractButton* TenseItem(int tense) { return Child<QAbstractButton>(Form1, QStringLiteral("RadioGroup1Item%1").arg(tense)); }
  QCheckBox* SpanishNames() { return Child<QCheckBox>(Form1, "CheckBox1"); }
  QPushButton* Commencer() { return Child<QPushButton>(Form1, "Button1"); }
  QLineEdit* Answer() { return Child<QLineEdit>(Form2, "Edit1"); }
  QPushButton* Ok() { return Child<QPushButton>(Form2, "Button1"); }
  QString Label(const char* name) { return Child<QLabel>(Form2, name)->text(); }

  // Starts a test in the first tense of the list, the present indicative.
  // The quiz window is made the active one, as a window manager would, so
  // that focus moves for real.
  void StartPresent() {
    QTest::mouseClick(Commencer(), Qt::LeftButton);
    QVERIFY(Form2.isVisible());
    QApplication::setActiveWindow(&Form2);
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

  ScriptedRandom random;
  TForm1 Form1;
  TForm2 Form2{random};
};

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { LoadLookAlikeFonts(); }

  void tenseListIsFrenchThenSpanishWithTheFirstTenseSelected() {
    Windows w;
    QCOMPARE(w.TenseItem(0)->text(), QStringLiteral("Présent de l'Indicatif"));
    QCOMPARE(w.TenseItem(10)->text(), QStringLiteral("Participe passé"));
    QCOMPARE(w.TenseItem(20)->text(), QStringLiteral("Gérondif composé"));
    QVERIFY(w.TenseItem(0)->isChecked());

    QTest::mouseClick(w.TenseItem(8), Qt::LeftButton);
    QVERIFY(w.TenseItem(8)->isChecked());
    QTest::mouseClick(w.SpanishNames(), Qt::LeftButton);
    QCOMPARE(w.TenseItem(0)->text(), QStringLiteral("Presente del Indicativo"));
    QCOMPARE(w.TenseItem(8)->text(), QStringLiteral("Imperativo"));
    QVERIFY(w.TenseItem(0)->isChecked());
    QVERIFY(!w.TenseItem(8)->isChecked());

    QTest::mouseClick(w.SpanishNames(), Qt::LeftButton);
    QCOMPARE(w.TenseItem(8)->text(), QStringLiteral("Impératif"));
    QVERIFY(w.TenseItem(0)->isChecked());
  }

  void commencerHandsOverToTheQuizWindow() {
    Windows w;
    w.random.Pick(0, u"hablar").Extra(0);
    w.StartPresent();
    QVERIFY(!w.Form1.isVisible());
    QCOMPARE(w.random.Seeds(), 1);
    QCOMPARE(w.Label("Label5"), QStringLiteral("Presente del Indicativo"));
    QCOMPARE(w.Label("Label2"), QStringLiteral("Question n°1"));
    QCOMPARE(w.Label("Label3"), QStringLiteral("Score : 0/20"));
    // The prompt's carriage return is a line break on screen.
    QCOMPARE(w.Label("Label1"),
             QStringLiteral("Conjuga el verbo \" hablar \" a la \nprimera persona del singular (Yo ) por favor."));
    QVERIFY(w.Answer()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w.Answer());
  }

  void commencerRecordsTheChosenTenseWithItsSpanishName() {
    Windows w;
    w.random.Pick(1, u"hablar").Extra(0);
    QTest::mouseClick(w.TenseItem(8), Qt::LeftButton);  // "Impératif"
    QTest::mouseClick(w.Commencer(), Qt::LeftButton);
    QCOMPARE(w.Form2.State().ChosenTense, int{kImperative});
    QCOMPARE(ToQString(w.Form2.State().ChosenTenseName), QStringLiteral("Imperativo"));
    QVERIFY(w.Form2.isVisible());
    QVERIFY(!w.Form1.isVisible());
    QCOMPARE(w.Label("Label5"), QStringLiteral("Imperativo"));
    QCOMPARE(w.Label("Label1"),
             QStringLiteral("Conjuga el verbo \" hablar \" a la \nsegunda persona del singular (Tú ) por favor."));
  }

  void accentButtonInsertsAtTheCaret_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");
    QTest::newRow("á between habl and ra") << "hablra" << 4 << 0 << "Button2" << "hablára" << 5;
    QTest::newRow("í over a selection") << "nino" << 1 << 1 << "Button3" << "níno" << 2;
    QTest::newRow("ó before the last letter") << "cancin" << 5 << 0 << "Button4" << "canción" << 6;
    QTest::newRow("ú at the start") << "na" << 0 << 0 << "Button5" << "úna" << 1;
    QTest::newRow("ñ into an empty box") << "" << 0 << 0 << "Button6" << "ñ" << 1;
  }

  void accentButtonInsertsAtTheCaret() {
    QFETCH(QString, typed);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(int, caret);
    Windows w;
    w.random.Pick(1, u"tener");
    w.StartPresent();
    w.Answer()->setText(typed);
    if (selectionLength > 0) w.Answer()->setSelection(selectionStart, selectionLength);
    else w.Answer()->setCursorPosition(selectionStart);

    QTest::mouseClick(Child<QPushButton>(w.Form2, button), Qt::LeftButton);
    QCOMPARE(w.Answer()->text(), result);
    QCOMPARE(w.Answer()->cursorPosition(), caret);
    QVERIFY(!w.Answer()->hasSelectedText());
    QCOMPARE(QApplication::focusWidget(), w.Answer());
  }

  void enterAndOkSubmitAndTheVerdictIsAModalBox() {
    Windows w;
    w.random.Pick(0, u"tener").Pick(1, u"tener").Pick(2, u"tener");
    w.StartPresent();
    ModalCloser closer;

    w.Type(QStringLiteral("Tengo"));
    QCOMPARE(closer.Texts(), QStringList{"Juste !"});
    QCOMPARE(closer.Titles(), QStringList{"Palomir"});
    QCOMPARE(closer.ButtonCounts(), QList<int>{1});
    QCOMPARE(w.Label("Label3"), QStringLiteral("Score : 1/20"));
    QCOMPARE(w.Label("Label2"), QStringLiteral("Question n°2"));
    QVERIFY(w.Answer()->text().isEmpty());

    w.Type(QStringLiteral("   "));
    QCOMPARE(closer.Texts().last(), QStringLiteral("Entre une réponse avant d'appuyer sur OK !"));
    QCOMPARE(w.Label("Label2"), QStringLiteral("Question n°2"));

    w.Answer()->setText(QStringLiteral("tenes"));
    QTest::mouseClick(w.Ok(), Qt::LeftButton);
    QCOMPARE(closer.Texts().last(), QStringLiteral("Faux ! La bonne réponse était : tienes"));
    QCOMPARE(w.Label("Label3"), QStringLiteral("Score : 1/20"));
    QCOMPARE(w.Label("Label2"), QStringLiteral("Question n°3"));
    QVERIFY(w.random.AllPlayed());
  }

  void endMessageReturnsToTheTenseWindow() {
    Windows w;
    QTest::mouseClick(w.SpanishNames(), Qt::LeftButton);
    for (int i = 0; i < 20; ++i) w.random.Pick(i % kPersonCount, u"tener");
    w.StartPresent();
    ModalCloser closer;
    const QStringList forms = {"tengo", "tienes", "tiene", "tenemos", "tenéis", "tienen"};
    for (int i = 0; i < 20; ++i) w.Type(forms[i % kPersonCount]);

    QCOMPARE(closer.Texts().size(), 21);
    QCOMPARE(closer.Texts().count("Juste !"), 20);
    QCOMPARE(closer.Texts().last(), QStringLiteral("Fini !\nScore : 20/20 !"));
    QVERIFY(!w.Form2.isVisible());
    QVERIFY(w.Form1.isVisible());
    QVERIFY(w.SpanishNames()->isChecked());
    QCOMPARE(w.TenseItem(0)->text(), QStringLiteral("Presente del Indicativo"));
    QVERIFY(w.TenseItem(0)->isChecked());
  }

  void closingTheQuizWindowAbandonsTheTest() {
    Windows w;
    w.random.Pick(0, u"tener").Pick(1, u"tener").Pick(2, u"tener");
    w.StartPresent();
    {
      ModalCloser closer;
      w.Type(QStringLiteral("tengo"));
      QTimer::singleShot(0, &w.Form2, &QWidget::close);
      QVERIFY(!ProgramEndsWithin(100));
      QCOMPARE(closer.Texts(), QStringList{"Juste !"});  // nothing said on closing
    }
    QVERIFY(w.Form1.isVisible());
    QVERIFY(!w.Form2.isVisible());

    w.StartPresent();
    QCOMPARE(w.Label("Label2"), QStringLiteral("Question n°1"));
    QCOMPARE(w.Label("Label3"), QStringLiteral("Score : 0/20"));
  }

  // Whatever lands in the answer box, the learner gets a verdict or the
  // empty-answer message, and the drill goes on.
  void hostileAnswersGetAVerdict_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("blank");
    const QString loneSurrogate = QString(QChar(0xD800)) + QStringLiteral("tengo");
    QTest::newRow("1 MB paste") << QString(1 << 20, QLatin1Char('a')) << false;
    QTest::newRow("1 MB of blanks") << QString(1 << 20, QLatin1Char(' ')) << true;
    QTest::newRow("control characters") << QStringLiteral("\x01te\tn\x7fgo\x1b[2J") << false;
    QTest::newRow("only control characters") << QStringLiteral("\x01\x02\x1f\t") << true;
    QTest::newRow("emoji") << QStringLiteral("tengo 😀") << false;
    QTest::newRow("outside the BMP") << QStringLiteral("𝔱𝔢𝔫𝔤𝔬") << false;
    QTest::newRow("right-to-left marks") << QStringLiteral("\u200Ftengo\u200E") << false;
    QTest::newRow("lone surrogate") << loneSurrogate << false;
  }

  void hostileAnswersGetAVerdict() {
    QFETCH(QString, answer);
    QFETCH(bool, blank);
    Windows w;
    w.random.Pick(0, u"tener").Pick(1, u"tener");
    w.StartPresent();
    ModalCloser closer;
    w.Answer()->insert(answer);  // as a paste: the box keeps what fits
    QTest::keyClick(w.Answer(), Qt::Key_Return);
    QCOMPARE(closer.Texts().size(), 1);
    if (blank) {
      QCOMPARE(closer.Texts().front(), ToQString(text::kEmptyAnswer));
      QCOMPARE(w.Label("Label2"), QStringLiteral("Question n°1"));
    } else {
      QCOMPARE(closer.Texts().front(), QStringLiteral("Faux ! La bonne réponse était : tengo"));
      QCOMPARE(w.Label("Label2"), QStringLiteral("Question n°2"));
    }
    QVERIFY(w.Form2.isVisible());
  }

  void closingTheTenseWindowEndsTheProgram() {
    Windows w;
    QTimer::singleShot(0, &w.Form1, &QWidget::close);
    QVERIFY(ProgramEndsWithin(100));
    QVERIFY(!w.Form1.isVisible());
  }
};

}  // namespace palomir::quiz

QTEST_MAIN(palomir::quiz::WindowsTest)
#include "windows_test.moc"
