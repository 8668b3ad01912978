// The drill without a mouse: every step below is a key pressed (QTest key
// events only), as a learner who cannot or will not use a mouse works.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "palomir/conjugate.h"
#include "palomir/drill/tense_list.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"
#include "palomir/ui/conjugation_window.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/lookup_service.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"
#include "palomir/vocabulary.h"
#include "program_windows.h"

namespace palomir::ui {

using namespace palomir::drill;
namespace {

using enum Person;
using enum Tense;

using testing::Child;
using testing::Windows;

QWidget* Focused() { return QApplication::focusWidget(); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(Focused(), key, modifiers);
}

// Types `text` (ASCII) where the focus is.
void TypeKeys(const QString& text) { QTest::keyClicks(Focused(), text); }

// Answers each modal box with the keyboard: Enter on the button that has the
// focus, or Tab first until the focus is on the button captioned `choose`.
class KeyboardBoxAnswerer {
 public:
  KeyboardBoxAnswerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  void Choose(const QString& caption) { choose_ = caption; }
  QStringList Texts() const { return texts_; }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Offscreen, no window manager activates the box it shows.
    QApplication::setActiveWindow(box);
    if (Focused() == nullptr || Focused()->window() != box) return;
    texts_ << box->text();
    if (!choose_.isEmpty()) {
      for (int i = 0; i < 4 && qobject_cast<QAbstractButton*>(Focused())->text() != choose_; ++i) Press(Qt::Key_Tab);
      choose_.clear();
    }
    Press(Qt::Key_Return);
  }

  QTimer timer_;
  QStringList texts_;
  QString choose_;
};

std::shared_ptr<const lexicon::VerbDictionary> Spanish() {
  static const auto dictionary = std::make_shared<const lexicon::VerbDictionary>(
      lexicon::VerbDictionary::Load(lexicon::SpanishDictionaryFiles(), VerbPool()));
  return dictionary;
}

// The program's windows with the conjugation window linked, as main.cpp links them.
struct AllWindows : Windows {
  AllWindows() { LinkConjugationWindow(tenseWindow, review, conjugation); }
  LookupService lookup{Spanish(), lexicon::BuildFormIndex(Spanish()->Verbs())};
  ConjugationWindow conjugation{lookup};
};

// Where the ring stands, in the window's coordinates.
QRect RingAround(QWidget& window) {
  const QWidget* ring = FocusRingOf(window);
  return ring && ring->isVisible() ? ring->geometry() : QRect();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { LoadLookAlikeFonts(); }

  // "Plusieurs temps": Tab enters the list, the arrows move from box to box
  // across both columns, Space ticks; Enter on "Commencer" starts.
  void severalTensesAreTickedWithTheKeyboard() {
    Windows w;
    QApplication::setActiveWindow(&w.tenseWindow);
    w.SeveralTenses()->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    QVERIFY(w.SeveralTenses()->isChecked());
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    QCOMPARE(Focused(), w.TenseCheck(kPresentIndicative));
    Press(Qt::Key_Down);
    QCOMPARE(Focused(), w.TenseCheck(kImperfectIndicative));
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    QCOMPARE(Focused()->objectName(), object_name::TenseCheck(12));
    Press(Qt::Key_Space);
    Press(Qt::Key_Left);
    Press(Qt::Key_Up);
    QCOMPARE(Focused(), w.TenseCheck(kPresentIndicative));
    Press(Qt::Key_Space);  // unticks the tense chosen first
    QCOMPARE(w.tenseWindow.Choices().tenseSet, (std::vector<Tense>{kImperfectIndicative, *TenseNumbered(12)}));

    w.random.Draw(2, 0).Pick(kYo, u"tener");
    w.Commencer()->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    QVERIFY(w.quizWindow.isVisible());
    QCOMPARE(w.quizWindow.State().currentTense, kImperfectIndicative);
  }

  // "Reconnaissance" chosen on the tense window, a form read back with the
  // verb typed and the lists moved with the arrows (Alt+T, Alt+P), the others
  // given up with Alt+J; its review follows.
  void recognitionIsPlayedWithTheKeyboard() {
    Windows w;
    QCOMPARE(TenseListOrder().front(), kPresentIndicative);
    for (int i = 0; i < 10; ++i) {
      const Person person = AllPersons()[static_cast<std::size_t>(i % kPersonCount)];
      const std::u16string verb = i < kPersonCount ? u"tener" : u"venir";
      w.random.Pick(person, verb);
      FormString form;
      Conjugate(verb, person, kPresentIndicative, form);
      w.readings.readings[form] = {{verb, {kPresentIndicative, person}}};
    }
    QApplication::setActiveWindow(&w.tenseWindow);
    auto* kinds = Child<QComboBox>(w.tenseWindow, object_name::kDrillKind);
    kinds->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_End);
    QCOMPARE(w.tenseWindow.Choices().drill, DrillKind::kRecognition);
    w.Option(object_name::QuestionCountChoice(20))->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Left);
    w.Commencer()->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    QVERIFY(w.quizWindow.isVisible());
    QApplication::setActiveWindow(&w.quizWindow);
    QCOMPARE(Focused(), w.Answer());
    QCOMPARE(w.Label(object_name::kPromptLabel), QStringLiteral("tengo"));

    KeyboardBoxAnswerer answerer;
    TypeKeys(QStringLiteral("tener"));
    Press(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(Focused()->objectName(), QString(object_name::kRecognitionTenseList));
    Press(Qt::Key_Down);
    Press(Qt::Key_P, Qt::AltModifier);
    QCOMPARE(Focused()->objectName(), QString(object_name::kRecognitionPersonList));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QTRY_COMPARE(w.quizWindow.Answers().size(), std::size_t{1});
    QVERIFY(w.quizWindow.Answers().front().answer.right);
    QCOMPARE(answerer.Texts().front().section(QChar(u'\n'), 0, 0), ToQString(text::kRightAnswer));
    for (int i = 1; i < 10; ++i) {
      QApplication::setActiveWindow(&w.quizWindow);
      Press(Qt::Key_J, Qt::AltModifier);
      QTRY_COMPARE(w.quizWindow.Answers().size(), static_cast<std::size_t>(i + 1));
    }
    QTRY_VERIFY(w.review.isVisible());
    QCOMPARE(w.quizWindow.Answers().back().answer.drill, DrillKind::kRecognition);
    // The review: under the right answer too, every reading of the form shown.
    auto* rows = Child<QTableWidget>(w.review, object_name::kReviewAnswers);
    QVERIFY(rows->item(1, 0)->text().startsWith(QStringLiteral("« tengo » se lit :\n• tener")));
  }

  // A test of ten chosen, answered, one question given up; its review, a
  // verb's conjugation from it; then a look-up from the tense window.
  void wholeTestReviewAndLookUp() {
    AllWindows w;
    // Never the same cell twice in a test: tener's six persons, then venir's.
    for (int i = 0; i < 10; ++i)
      w.random.Pick(AllPersons()[static_cast<std::size_t>(i % kPersonCount)], i < kPersonCount ? u"tener" : u"venir");
    QApplication::setActiveWindow(&w.tenseWindow);
    QCOMPARE(Focused(), w.TenseItem(kPresentIndicative));  // the keyboard starts on the tense chosen
    Press(Qt::Key_Tab);
    QCOMPARE(Focused()->objectName(), object_name::VerbSetChoice(0));
    Press(Qt::Key_Tab);
    QCOMPARE(Focused()->objectName(), object_name::QuestionCountChoice(20));
    Press(Qt::Key_Left);
    QCOMPARE(w.tenseWindow.Choices().questionCount, 10);
    for (int i = 0; i < 6; ++i) Press(Qt::Key_Tab);  // avec vosotros, the variety, the accents, the voice's two
    QCOMPARE(Focused(), w.Commencer());
    Press(Qt::Key_Enter);
    QVERIFY(w.quizWindow.isVisible());
    QApplication::setActiveWindow(&w.quizWindow);
    QCOMPARE(Focused(), w.Answer());

    KeyboardBoxAnswerer answerer;
    const QStringList forms = {"tengo", "tienes", "tiene", "", "teneis", "tienen", "vengo", "vienes", "viene", ""};
    for (int i = 0; i < 10; ++i) {
      // Offscreen, no window manager gives the window back its activation once a box is gone.
      QApplication::setActiveWindow(&w.quizWindow);
      const QString form = forms[i];
      if (form.isEmpty()) {
        Press(Qt::Key_J, Qt::AltModifier);  // "Je ne sais pas", pressed for a moment first
        QTRY_COMPARE(w.quizWindow.Answers().size(), static_cast<std::size_t>(i + 1));
      } else {
        TypeKeys(form);
        Press(Qt::Key_Return);
      }
    }
    QVERIFY(!w.quizWindow.isVisible());
    QCOMPARE(answerer.Texts().size(), 11);
    QCOMPARE(answerer.Texts()[3].section(QChar(u'\n'), 0, 0),
             QStringLiteral("La bonne réponse était : tenemos (tener, nosotros)"));
    QCOMPARE(answerer.Texts().last(), ToQString(text::EndOfTestText(7, 10)));

    // The review: the rows with the arrows, a verb's conjugation with Alt+C.
    QVERIFY(w.review.isVisible());
    QApplication::setActiveWindow(&w.review);
    auto* rows = Child<QTableWidget>(w.review, object_name::kReviewAnswers);
    QCOMPARE(Focused(), rows);
    Press(Qt::Key_Down);
    QVERIFY(rows->currentRow() > 0);
    Press(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(w.conjugation.isVisible());
    auto* table = Child<QTextBrowser>(w.conjugation, object_name::kTable);
    QTRY_VERIFY(table->toPlainText().contains(QStringLiteral("tuvimos")));
    QApplication::setActiveWindow(&w.conjugation);
    Press(Qt::Key_Escape);
    QVERIFY(!w.conjugation.isVisible());
    QApplication::setActiveWindow(&w.review);
    Press(Qt::Key_Escape);
    QVERIFY(w.tenseWindow.isVisible());

    // A look-up: Alt+J on the tense window, a verb typed, Enter.
    QApplication::setActiveWindow(&w.tenseWindow);
    Press(Qt::Key_J, Qt::AltModifier);
    QTRY_VERIFY(w.conjugation.isVisible());
    QApplication::setActiveWindow(&w.conjugation);
    QCOMPARE(Focused()->objectName(), QString(object_name::kSearchBox));
    TypeKeys(QStringLiteral("vivir"));
    Press(Qt::Key_Return);
    QTRY_VERIFY(table->toPlainText().contains(QStringLiteral("vivimos")));
  }

  // "Je ne sais pas" gives the answer and a miss with no box about an empty
  // answer; Escape asks first, and leaving keeps what was answered.
  void giveUpAndEscape() {
    Windows w;
    w.random.Pick(kYo, u"tener").Pick(kTu, u"tener").Pick(kEl, u"tener");
    w.Start();
    KeyboardBoxAnswerer answerer;
    Press(Qt::Key_J, Qt::AltModifier);
    QTRY_COMPARE(answerer.Texts().size(), 1);
    QVERIFY(answerer.Texts()[0].startsWith(QStringLiteral("La bonne réponse était : tengo (tener, yo)")));
    QCOMPARE(w.Label(object_name::kScoreLabel), QStringLiteral("Score : 0/20"));
    QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 2/20"));
    QCOMPARE(w.history.TestAnswers(1).size(), std::size_t{1});
    const Answer given = w.history.TestAnswers(1).front();
    QVERIFY(!given.right);
    QVERIFY(given.typed.empty());
    QCOMPARE(given.kind, MistakeKind::kOther);

    QApplication::setActiveWindow(&w.quizWindow);
    Press(Qt::Key_Escape);  // Enter keeps the default: go on
    QCOMPARE(answerer.Texts().last(), ToQString(text::kLeaveTestQuestion));
    QVERIFY(w.quizWindow.isVisible());
    answerer.Choose(ToQString(text::kLeaveTestButton));
    QApplication::setActiveWindow(&w.quizWindow);
    Press(Qt::Key_Escape);
    QVERIFY(!w.quizWindow.isVisible());
    QVERIFY(w.tenseWindow.isVisible());
    QCOMPARE(w.history.TestAnswers(1).size(), std::size_t{1});
  }

  // Wherever the focus goes, a ring stands around the control that has it.
  void focusRingFollowsTheFocus() {
    Windows w;
    QApplication::setActiveWindow(&w.tenseWindow);
    for (QWidget* control : {static_cast<QWidget*>(w.SeveralTenses()), static_cast<QWidget*>(w.Commencer()),
                             static_cast<QWidget*>(w.TenseItem(kPresentIndicative)),
                             static_cast<QWidget*>(w.Option(object_name::kVosotros))}) {
      control->setFocus(Qt::TabFocusReason);
      const QRect around(control->mapTo(&w.tenseWindow, QPoint(0, 0)), control->size());
      const QRect ring = RingAround(w.tenseWindow);
      QVERIFY2(ring.contains(around) && ring != around, qPrintable(control->objectName()));
    }
    w.random.Pick(kTu, u"tener");
    w.Start();
    Press(Qt::Key_Tab);
    QCOMPARE(Focused(), w.Ok());
    QVERIFY(RingAround(w.quizWindow).contains(QRect(w.Ok()->mapTo(&w.quizWindow, QPoint(0, 0)), w.Ok()->size())));
  }
};

}  // namespace palomir::ui

QTEST_MAIN(palomir::ui::KeyboardTest)
#include "keyboard_test.moc"
