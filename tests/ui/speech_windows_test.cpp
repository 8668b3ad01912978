// The speaker buttons of the windows, on a fake voice: what each one asks the
// voice to say, and why it is disabled when the voice cannot speak.
#include <QComboBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <vector>

#include "fake_form_speaker.h"
#include "fake_meanings.h"
#include "modal_closer.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/conjugation_window.h"
#include "palomir/ui/lookup_service.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"
#include "program_windows.h"

namespace palomir::ui {

using namespace palomir::drill;
using namespace palomir::testing;
namespace {

using enum Person;

// The tests hand this text to the fake voice as its reason for silence and expect the same text
// back in tooltips and messages.
constexpr std::u16string_view kNoSound = text::kSpeechStateTips[3];

// A function and not a value, because SetSpeaker takes something to call for the voicing.
Voicing LatinAmerican() { return {Variety::kLatinAmerica, true}; }

// Selects the entry by its text, wherever it stands in the box. It must run before Start, which
// begins the drill chosen at that moment.
void ChooseDictation(Windows& w) {
  auto* kinds = Child<QComboBox>(w.tenseWindow, object_name::kDrillKind);
  kinds->setCurrentIndex(kinds->findText(ToQString(text::kDrillKindNames[4])));
}

}  // namespace

class SpeechWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void quizSpeakerSaysWhyItIsDisabledAndTheTestGoesOn() {
    FakeFormSpeaker speaker;
    // The voice is already silent when the window receives it, so the button has to be right from
    // the start and not only after a change.
    speaker.GoSilent(std::u16string(kNoSound));
    Windows w;
    w.quizWindow.SetSpeaker(speaker);
    w.random.Pick(kYo, u"tener");
    w.Start();
    auto* hear = Child<QPushButton>(w.quizWindow, object_name::kHearAnswerButton);
    QVERIFY(hear->isVisible());
    QVERIFY(!hear->isEnabled());
    QCOMPARE(hear->toolTip(), ToQString(kNoSound));
    // The second question is scripted before the first is answered, because the answer brings it
    // up at once.
    w.random.Pick(kYo, u"hablar").Extra(0);
    {
      ModalCloser closer;  // the verdict
      w.Type(QStringLiteral("tengo"));
    }
    // Reaching question 2 shows that a voice without sound doesn't hold up a written test.
    QCOMPARE(w.quizWindow.State().questionNumber, 2);

    // An empty reason means the voice can speak again. The button must follow while the question
    // stays open, with no new call to SetSpeaker.
    speaker.GoSilent({});  // a device plugged in
    QVERIFY(hear->isEnabled());
    QCOMPARE(hear->toolTip(), ToQString(text::kHearAnswerTip));
    QApplication::setActiveWindow(&w.quizWindow);  // back from the verdict's box
    QTest::keyClick(w.Answer(), Qt::Key_L, Qt::ControlModifier);
    // Ctrl+L repeats the answer just given, not the one being asked: question 2 is on hablar, yet
    // "tengo" is said, so the shortcut doesn't give the current answer away.
    QCOMPARE(speaker.LastSaid(), u"tengo");
  }

  void dictationSaysTheFormAndRefusesToStartWithoutSound() {
    FakeFormSpeaker speaker;
    // The verb does have a meaning here, so the empty label checked below shows that dictation
    // hides it and not that none was found.
    FakeMeanings meanings({{u"tener", u"avoir"}});
    Windows w;
    w.quizWindow.SetSpeaker(speaker);
    w.quizWindow.SetMeanings(meanings);
    ChooseDictation(w);
    w.random.Pick(kYo, u"tener");
    w.Start();
    QCOMPARE(w.Label(object_name::kPromptLabel), ToQString(text::kDictationPrompt));
    QCOMPARE(w.Label(object_name::kMeaningLabel), QString());  // the verb is to be found by ear
    // The form is said as soon as the question shows, with no key pressed. Ctrl+R below then makes
    // it the second thing said.
    QCOMPARE(speaker.LastSaid(), u"tengo");
    QVERIFY(Child<QPushButton>(w.quizWindow, object_name::kListenAgainButton)->isVisible());
    QTest::keyClick(w.Answer(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(speaker.said.size(), std::size_t{2});
    w.quizWindow.close();

    speaker.GoSilent(std::u16string(kNoSound));
    // Must exist before the click, since the refusal is a modal box. It also keeps the texts of
    // the boxes it closes, and comparing the whole list proves there was exactly one.
    ModalCloser closer;
    QTest::mouseClick(w.Commencer(), Qt::LeftButton);
    QVERIFY(!w.quizWindow.isVisible());
    QCOMPARE(closer.Texts(), QStringList{ToQString(text::DictationCannotRunText(kNoSound))});
  }

  void spaceBarInTheTableSaysTheFormChosen() {
    FakeFormSpeaker speaker;
    LookupService lookup(nullptr, nullptr);
    ConjugationWindow window(lookup);
    window.SetSpeaker(speaker, LatinAmerican);
    window.ShowVerb(u"tener");
    window.show();
    QApplication::setActiveWindow(&window);
    auto* table = Child<QTextBrowser>(window, object_name::kTable);
    table->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(speaker.said.empty());  // no form chosen yet
    // Tab moves to a form in the table. Until then the space bar has nothing to say, as the check
    // above shows.
    QTest::keyClick(table, Qt::Key_Tab);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(speaker.said.size(), std::size_t{1});
    QVERIFY(!speaker.LastSaid().empty());
    // The text said may hold alternatives separated by a slash. Only the first is looked for in
    // the table, so "a/b" is searched as "a".
    QVERIFY(table->toPlainText().contains(ToQString(speaker.LastSaid()).section(QLatin1Char('/'), 0, 0)));
    QCOMPARE(speaker.said.back().voicing, LatinAmerican());

    speaker.GoSilent(std::u16string(kNoSound));
    auto* button = Child<QPushButton>(window, object_name::kSpeakFormButton);
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), ToQString(kNoSound));
    // With the button disabled the key must do nothing either, so the count stays at 1.
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(speaker.said.size(), std::size_t{1});
  }

  void reviewSaysTheRightFormOfTheRowChosen() {
    FakeFormSpeaker speaker;
    ReviewWindow review;
    review.SetSpeaker(speaker, LatinAmerican);
    std::vector<AnsweredQuestion> answers(2);
    answers[0].answer = {{}, 1, {u"tener", Tense::kPresentIndicative, kYo}, u"tengo", u"tengo", true};
    answers[0].verdict = VerdictKind::kRight;
    // The typed form and the right one differ here, "penso" against "pienso", so the test can tell
    // which of them is said.
    answers[1].answer = {{}, 1, {u"pensar", Tense::kPresentIndicative, kYo}, u"penso", u"pienso", false};
    review.ShowTest(answers, false);
    auto* table = Child<QTableWidget>(review, object_name::kReviewAnswers);
    // Only the row matters: column 3 here and column 0 below both lead to the right form of their
    // row.
    table->setCurrentCell(1, 3);
    QTest::mouseClick(Child<QPushButton>(review, object_name::kSpeakRowButton), Qt::LeftButton);
    QCOMPARE(speaker.LastSaid(), u"pienso");
    table->setCurrentCell(0, 0);
    QApplication::setActiveWindow(&review);
    QTest::keyClick(table, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(speaker.LastSaid(), u"tengo");
    review.close();
  }
};

}  // namespace palomir::ui

QTEST_MAIN(palomir::ui::SpeechWindowsTest)
#include "speech_windows_test.moc"
