// Clicks through the real windows, headless. Each test's settings live in a
// folder of its own: the learner's are never touched.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>

#include "fake_french_forms.h"
#include "modal_closer.h"
#include "palomir/conjugate.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/drill/verb_sets.h"
#include "palomir/ui/look.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"
#include "palomir/vocabulary.h"
#include "program_windows.h"

// Tenses and persons are test data of the windows' tests.
Q_DECLARE_METATYPE(palomir::Tense)
Q_DECLARE_METATYPE(palomir::Person)

namespace palomir::ui {

using namespace palomir::drill;
namespace {

using enum Person;
using enum Tense;

using testing::Child;
using testing::FakeFrenchForms;
using testing::ModalCloser;
using testing::TestSettings;
using testing::Windows;

// Runs the program's event loop for at most `turns` passes: true when the
// program ended by itself.
bool ProgramEndsWithin(int turns) {
  // The guard fires once per pass of the event loop, since its interval is 0. With turns = 100,
  // the hundredth timeout calls exit(1), so exec() returns 1 and the result is false. A program
  // that quits by itself returns 0 first. Pass at least 1: from 0 the countdown never meets zero
  // on its way down, and the loop would have no limit.
  QTimer guard;
  guard.setInterval(0);
  QObject::connect(&guard, &QTimer::timeout, [&turns] {
    // The lambda counts down the function's own parameter by reference, which stays alive because
    // exec() runs inside this same call.
    if (--turns == 0) QCoreApplication::exit(1);
  });
  guard.start();
  return QApplication::exec() == 0;
}

// Signed, because it is compared with the int column verbBound and passed as a bound to Draw. It
// is computed during static initialisation, before main, so VerbPool() must need nothing from the
// application object.
const int kPoolSize = static_cast<int>(VerbPool().size());

// The name a screen reader reads for `widget`.
QString AccessibleName(QWidget* widget) {
  // A widget without an accessible interface gives an empty name, so the caller's check fails with
  // the control's object name instead of crashing on a null pointer.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// Where Tab takes the focus, `steps` times from `start`.
QStringList TabWalk(QWidget* start, int steps) {
  // The window of `start` must be active before the walk: QApplication::focusWidget() is null when
  // no window of the program has the focus, and its name is read at once. The result holds steps +
  // 1 names, the first being where the focus landed at the start.
  start->setFocus(Qt::TabFocusReason);
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (int i = 0; i < steps; ++i) {
    // The key goes to whatever holds the focus now, not to `start`, so each press carries on from
    // the previous stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  return visited;
}

}  // namespace

// Qt Test runs the private slots one after the other; a slot ending in _data fills the table of
// rows for the slot of the same name, which then runs once per row. Nearly all tests build their
// own Windows, so choices and scores do not leak between them. The shared pattern is: queue the
// draws on w.random, press start, then type answers while a ModalCloser deals with the message
// boxes. Draws are queued in the order the program asks for them, and before the action that uses
// them.
class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once, before the first test. Test mode points QStandardPaths at separate
  // locations, so it has to be on before any window could look up a path, and the fonts are loaded
  // before any window is laid out.
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    LoadLookAlikeFonts();
  }

  // Each tense has two widgets, an item for choosing one tense and a box for ticking several. Only
  // the item shows in the starting mode, and the language switch changes the text of the items in
  // place.
  void tenseListIsFrenchThenSpanishWithTheFirstTenseSelected() {
    Windows w;
    QCOMPARE(w.TenseItem(kPresentIndicative)->text(), QStringLiteral("Présent de l'indicatif"));
    QCOMPARE(w.TenseItem(kParticiple)->text(), QStringLiteral("Participe passé"));
    QCOMPARE(w.TenseItem(kCompoundGerund)->text(), QStringLiteral("Gérondif composé"));
    QVERIFY(w.TenseItem(kPresentIndicative)->isChecked());
    QVERIFY(w.TenseItem(kPresentIndicative)->isVisible());
    QVERIFY(!w.TenseCheck(kPresentIndicative)->isVisible());
    QTest::mouseClick(w.SpanishNames(), Qt::LeftButton);
    QCOMPARE(w.TenseItem(kPresentIndicative)->text(), QStringLiteral("Presente del Indicativo"));
    QCOMPARE(w.TenseItem(kFuturePerfect)->text(), QStringLiteral("Futuro perfecto del Indicativo"));
  }

  // The tense stays chosen when the names change language and after a test.
  void chosenTenseIsKept_data() {
    // None of the rows uses the present indicative, which is selected at the start: a window that
    // fell back to its first tense would therefore fail here.
    QTest::addColumn<Tense>("tense");
    QTest::newRow("Impératif") << kImperative;
    QTest::newRow("Futur antérieur") << kFuturePerfect;
    QTest::newRow("Gérondif composé") << kCompoundGerund;
  }

  void chosenTenseIsKept() {
    QFETCH(Tense, tense);
    Windows w;
    QTest::mouseClick(w.TenseItem(tense), Qt::LeftButton);
    QTest::mouseClick(w.SpanishNames(), Qt::LeftButton);
    QVERIFY(w.TenseItem(tense)->isChecked());
    // The second click returns the names to French, so the choice is checked after a change in
    // each direction.
    QTest::mouseClick(w.SpanishNames(), Qt::LeftButton);
    QVERIFY(w.TenseItem(tense)->isChecked());

    // The first question is drawn while the test starts, so its person and verb must be queued
    // beforehand.
    w.random.Pick(kTu, u"tener");
    w.Start();
    QCOMPARE(w.quizWindow.State().currentTense, tense);
    w.quizWindow.close();
    QVERIFY(w.tenseWindow.isVisible());
    QVERIFY(w.TenseItem(tense)->isChecked());
    // Asking the window for its focus widget, not the application, works even if the window is not
    // the active one. The keyboard focus must be back on the chosen tense, not just the check
    // mark.
    QCOMPARE(w.tenseWindow.focusWidget(), w.TenseItem(tense));
  }

  void commencerHandsOverToTheQuizWindow() {
    Windows w;
    // A verb of the pool ending in -ar costs one more draw after the person and the verb; Extra(0)
    // supplies it, and with 0 the verb picked is the one asked. Verbs such as tener need no such
    // value.
    w.random.Pick(kYo, u"hablar").Extra(0);
    w.Start();
    QVERIFY(!w.tenseWindow.isVisible());
    // One start seeds the random source exactly once.
    QCOMPARE(w.random.Seeds(), 1);
    // The tenses are named in French, as in the tense window.
    QCOMPARE(w.Label(object_name::kTenseHeadingLabel), QStringLiteral("Présent de l'indicatif"));
    QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 1/20"));
    QCOMPARE(w.Label(object_name::kScoreLabel), QStringLiteral("Score : 0/20"));
    // The prompt breaks its line where the text says.
    QCOMPARE(w.Label(object_name::kPromptLabel),
             QStringLiteral("Conjuga el verbo « hablar »\nen la primera persona del singular (yo)."));
    // The note label exists even for a verb that needs no pronoun or negation; its text is then
    // empty.
    QCOMPARE(w.Label(object_name::kPronounNoteLabel), QString());
    QVERIFY(w.Answer()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w.Answer());
  }

  // A question of each kind, as the learner reads it.
  void questionOfEachKind_data() {
    QTest::addColumn<Tense>("tense");
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("note");
    QTest::newRow("personal") << kPreterite << kYo << "tener"
                              << "Pretérito perfecto simple del Indicativo"
                              << "Conjuga el verbo « tener »\nen la primera persona del singular (yo)."
                              << "";
    // A person is drawn for a non-personal tense too, so the row gives one, but neither the prompt
    // nor the note mentions it.
    QTest::newRow("non-personal") << kCompoundInfinitive << kVosotros << "comer"
                                  << "Infinitivo compuesto"
                                  << "Conjuga el verbo « comer »\nen infinitivo compuesto."
                                  << "";
    // The third person of the imperative addresses somebody, so kEllos is worded as ustedes here,
    // not as ellos.
    QTest::newRow("imperative") << kImperative << kEllos << "tener"
                                << "Imperativo"
                                << "Conjuga el verbo « tener »\nen la tercera persona del plural (ustedes)\ndel "
                                   "imperativo afirmativo."
                                << "";
    QTest::newRow("negative imperative") << kNegativeImperative << kTu << "tener"
                                         << "Imperativo negativo"
                                         << "Conjuga el verbo « tener »\nen la segunda persona del singular (tú)\ndel "
                                            "imperativo negativo."
                                         << "Avec la négation : no …";
    // The note gives the pronoun that matches the person, me for yo. The infinitive ends in -se,
    // not -ar, so this row needs no additional draw.
    QTest::newRow("pronominal") << kPresentIndicative << kYo << "quedarse"
                                << "Presente del Indicativo"
                                << "Conjuga el verbo « quedarse »\nen la primera persona del singular (yo)."
                                << "Avec le pronom : me …";
  }

  void questionOfEachKind() {
    QFETCH(Tense, tense);
    QFETCH(Person, person);
    QFETCH(QString, verb);
    QFETCH(QString, heading);
    QFETCH(QString, prompt);
    QFETCH(QString, note);
    Windows w;
    w.random.Pick(person, FromQString(verb));
    // The additional draw belongs to infinitives ending in exactly "ar", hence the test on the
    // ending: quedarse has none.
    if (verb.endsWith(QStringLiteral("ar"))) w.random.Extra(0);
    // The headings of the rows are the Spanish names, so the language is switched first. The
    // prompts are in Spanish with either setting.
    QTest::mouseClick(w.SpanishNames(), Qt::LeftButton);
    QTest::mouseClick(w.TenseItem(tense), Qt::LeftButton);
    w.Start();
    QCOMPARE(w.Label(object_name::kTenseHeadingLabel), heading);
    QCOMPARE(w.Label(object_name::kPromptLabel), prompt);
    QCOMPARE(w.Label(object_name::kPronounNoteLabel), note);
    // The note sits under the question; a screen reader in the answer box reads both.
    auto* question = Child<QLabel>(w.quizWindow, object_name::kPromptLabel);
    auto* under = Child<QLabel>(w.quizWindow, object_name::kPronounNoteLabel);
    // Both positions are in the coordinates of the parent widget, so they can be compared
    // directly. Rows without a note skip this, as an empty label has no text to place.
    if (!note.isEmpty()) QVERIFY(under->y() > question->geometry().bottom());
    QVERIFY(w.Answer()->accessibleDescription().startsWith(QStringLiteral("Conjuga el verbo « ") + verb));
    // Without a note the description ends with the question itself, whose last character is a full
    // stop; with one, the note has to come last.
    QVERIFY(w.Answer()->accessibleDescription().endsWith(note.isEmpty() ? QStringLiteral(".") : note));
  }

  // The verdict box hangs below the question (and its note), never over it,
  // and names the verb and person it corrects.
  void verdictLeavesTheQuestionInSight_data() {
    QTest::addColumn<Tense>("tense");
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("two lines") << kPresentIndicative << kYo << "tener"
                               << "Faux ! La bonne réponse était : tengo (tener, yo)";
    // An imperative prompt takes three lines and a pronominal verb adds the note, so this row
    // leaves the least room under the question. Its verdict names usted, the person addressed, not
    // él.
    QTest::newRow("three lines and a note") << kImperative << kEl << "levantarse"
                                            << "Faux ! La bonne réponse était : levántese (levantarse, usted)";
  }

  // The box exists only while the answer is being handled, so its place and text are recorded by a
  // timer that runs during that time, and the checks are made afterwards from the copies.
  void verdictLeavesTheQuestionInSight() {
    QFETCH(Tense, tense);
    QFETCH(Person, person);
    QFETCH(QString, verb);
    QFETCH(QString, verdict);
    Windows w;
    w.random.Pick(person, FromQString(verb));
    if (verb.endsWith(QStringLiteral("ar"))) w.random.Extra(0);
    // The wrong answer moves the test on to a second question, which needs a person and a verb of
    // its own.
    w.random.Pick(kTu, u"tener");
    QTest::mouseClick(w.TenseItem(tense), Qt::LeftButton);
    w.Start();
    const auto* question = Child<QLabel>(w.quizWindow, object_name::kPromptLabel);
    const auto* note = Child<QLabel>(w.quizWindow, object_name::kPronounNoteLabel);
    // The labels' geometry is relative to the window while the box's frame is in screen
    // coordinates, so the bottoms are mapped to the screen. This is done before answering, because
    // the next question replaces these texts and may change their height.
    const int questionBottom = w.quizWindow.mapToGlobal(question->geometry().bottomLeft()).y();
    const int noteBottom = w.quizWindow.mapToGlobal(note->geometry().bottomLeft()).y();
    QRect box;
    QString text;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      // On passes when no box is open the active modal widget is null, and qobject_cast of null
      // gives null, so the timer simply waits for the next pass. Accepting the box lets the call
      // that opened it return.
      if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box = shown->frameGeometry();
        text = shown->text();
        shown->accept();
      }
    });
    watcher.start();
    // The form is wrong for either row, so a verdict box is sure to open; the watcher closes it
    // while this call is still running.
    w.Type(QStringLiteral("nada"));
    watcher.stop();
    QCOMPARE(text.section(QChar(u'\n'), 0, 0), verdict);  // the lines after the first explain
    QVERIFY2(box.top() > questionBottom, "the box hides the question");
    // By now the label may hold the note of the second question. For tener it is empty, so the
    // position taken before answering is what matters to this check.
    if (!note->text().isEmpty()) QVERIFY2(box.top() > noteBottom, "the box hides the note");
    // A verdict that explains may grow over the answer box, never over the question.
  }

  // Several tenses: the list's items become boxes to tick, the one tense
  // chosen among them; each question is in one of the ticked tenses.
  void severalTensesAreDrawnFrom() {
    Windows w;
    // A tense other than the default is chosen first, to show that switching mode carries the
    // learner's choice over to the boxes.
    QTest::mouseClick(w.TenseItem(kPreterite), Qt::LeftButton);
    QTest::mouseClick(w.SeveralTenses(), Qt::LeftButton);
    QVERIFY(w.TenseCheck(kPreterite)->isVisible());
    QVERIFY(!w.TenseItem(kPreterite)->isVisible());
    QVERIFY(w.TenseCheck(kPreterite)->isChecked());
    QTest::mouseClick(w.TenseCheck(kGerund), Qt::LeftButton);
    QTest::mouseClick(w.TenseCheck(kPresentIndicative), Qt::LeftButton);
    // The set comes back in the order of the tenses, not of the clicks: the gerund was ticked
    // before the present, yet it is last.
    QCOMPARE(w.tenseWindow.Choices().tenseSet, (std::vector<Tense>{kPresentIndicative, kPreterite, kGerund}));

    // The tense is drawn first, among the three ticked: index 2 of present, preterite, gerund is
    // the gerund. Person and verb follow, and yo is picked although a gerund has no person to
    // show.
    w.random.Draw(3, 2).Pick(kYo, u"comer");
    // Index 1 of the same three is the preterite, which the next heading shows as "Passé simple".
    w.random.Draw(3, 1).Pick(kYo, u"tener");
    w.Start();
    QCOMPARE(w.Label(object_name::kTenseHeadingLabel), QStringLiteral("Gérondif"));
    QCOMPARE(w.Label(object_name::kPromptLabel), QStringLiteral("Conjuga el verbo « comer »\nen gerundio."));
    ModalCloser closer;
    w.Type(QStringLiteral("comiendo"));
    QCOMPARE(w.Label(object_name::kTenseHeadingLabel), QStringLiteral("Passé simple"));
    // Nothing is left in the queue, so the program asked for as many draws as were planned.
    QVERIFY(w.random.AllPlayed());
    w.quizWindow.close();

    // Back to one tense: the one chosen before.
    QTest::mouseClick(w.SeveralTenses(), Qt::LeftButton);
    QVERIFY(w.TenseItem(kPreterite)->isVisible());
    QVERIFY(w.TenseItem(kPreterite)->isChecked());
  }

  // Each option of the tense window, from a click to what the test does.
  void optionReachesTheTest_data() {
    // Each row names the option to click, the bounds the program must then use for its person and
    // verb draws, a verb with the answer typed, and the resulting score and first line of the
    // verdict.
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("personBound");
    QTest::addColumn<int>("verbBound");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("verdict");
    const auto irregular = static_cast<int>(IrregularPoolVerbs().size());
    const auto regular = static_cast<int>(RegularPoolVerbs().size());
    QTest::newRow("10 questions") << object_name::QuestionCountChoice(10) << 6 << kPoolSize << "tener"
                                  << "tienes"
                                  << "Score : 1/10"
                                  << "Juste !";
    QTest::newRow("50 questions") << object_name::QuestionCountChoice(50) << 6 << kPoolSize << "tener"
                                  << "tienes"
                                  << "Score : 1/50"
                                  << "Juste !";
    // With vosotros off, five persons are left, so the bound falls from 6 to 5 and the answer is
    // the form for ellos.
    QTest::newRow("without vosotros") << object_name::kVosotros << 5 << kPoolSize << "tener"
                                      << "tienen"
                                      << "Score : 1/20"
                                      << "Juste !";
    QTest::newRow("irregular verbs") << object_name::VerbSetChoice(1) << 6 << irregular << "tener"
                                     << "tienes"
                                     << "Score : 1/20"
                                     << "Juste !";
    QTest::newRow("regular verbs") << object_name::VerbSetChoice(2) << 6 << regular << "comer"
                                   << "comes"
                                   << "Score : 1/20"
                                   << "Juste !";
    // The same typed answer, estas for estás, appears in this row and the next. Here it scores a
    // point with a remark about the spelling; with accents required it scores nothing.
    QTest::newRow("accents forgiven") << object_name::AccentCheckChoice(1) << 6 << kPoolSize << "estar"
                                      << "estas"
                                      << "Score : 1/20"
                                      << "Presque ! On écrit : estás";
    QTest::newRow("accents required") << object_name::AccentCheckChoice(0) << 6 << kPoolSize << "estar"
                                      << "estas"
                                      << "Score : 0/20"
                                      << "Faux ! La bonne réponse était : estás (estar, tú)";
  }

  void optionReachesTheTest() {
    QFETCH(QString, option);
    QFETCH(int, personBound);
    QFETCH(int, verbBound);
    QFETCH(QString, verb);
    QFETCH(QString, typed);
    QFETCH(QString, score);
    QFETCH(QString, verdict);
    Windows w;
    // The click lands near the top left corner, on the indicator. Radio buttons and check boxes
    // react only over their indicator and label, so the middle of a wide one may be dead space.
    QTest::mouseClick(w.Option(option), Qt::LeftButton, {}, QPoint(5, 5));
    // The list is recognised by its size alone, so the whole pool, the regular verbs and the
    // irregular verbs must differ in size for each row to find its own.
    const auto verbs = verbBound == kPoolSize                                     ? VerbPool()
                       : verbBound == static_cast<int>(RegularPoolVerbs().size()) ? RegularPoolVerbs()
                                                                                  : IrregularPoolVerbs();
    const int index = static_cast<int>(std::ranges::find(verbs, FromQString(verb)) - verbs.begin());
    // A verb missing from the list gives an index equal to the list's size; the test stops here
    // instead of queueing an impossible draw.
    QVERIFY(index < verbBound);
    // Person 1 is tú, and the fourth person drawn among five (no vosotros) is ellos.
    // This question, then the next.
    for (int person : {personBound == 5 ? 4 : 1, 0}) {
      // With six persons, index 1 is tú. With five, the indexes run from 0 to 4 and the last is
      // ellos. The second turn uses person 0 with the same verb, which is a different question, so
      // the test may ask it.
      w.random.Draw(personBound, person).Draw(verbBound, index);
      if (verb.endsWith(QStringLiteral("ar"))) w.random.Extra(0);
    }
    w.Start();
    ModalCloser closer;
    w.Type(typed);
    // value(0) yields an empty text when no box was seen, so a missing verdict shows as a failed
    // comparison, not as an access outside the list.
    QCOMPARE(closer.Texts().value(0).section(QChar(u'\n'), 0, 0), verdict);
    QCOMPARE(w.Label(object_name::kScoreLabel), score);
  }

  // The Río de la Plata: no vosotros among the five persons, tú asked as vos.
  void varietyReachesTheQuestion() {
    Windows w;
    // Index 2 is the Río de la Plata, the entry that choicesAreKeptBetweenRuns reads back as
    // kRiverPlate.
    w.tenseWindow.findChild<QComboBox*>(object_name::kVariety)->setCurrentIndex(2);
    // The second question is drawn too when the first is answered: another cell, as a test never repeats one.
    w.random.Draw(5, 1).Draw(kPoolSize, testing::PoolIndex(u"tener"));
    w.random.Draw(5, 1).Draw(kPoolSize, testing::PoolIndex(u"vivir"));
    w.Start();
    QVERIFY(w.Label(object_name::kPromptLabel).contains(QStringLiteral("(vos)")));
    ModalCloser closer;
    // This is the right form for tú but not for vos. The second line of the verdict, section 1
    // after the split, must explain the mix-up and give tenés.
    w.Type(QStringLiteral("tienes"));
    QCOMPARE(closer.Texts().value(0).section(QChar(u'\n'), 1, 1),
             QStringLiteral("C'est la forme de tú ; avec vos : tenés."));
  }

  // The review names each person as the question did, and tells vos's rules.
  void reviewNamesThePersonsAsTheVarietyDid() {
    // Builds an answered question by hand, so the review window can be checked without playing a
    // test. Whether it was right follows from comparing the two texts.
    const auto answered = [](Variety variety, Person person, std::u16string typed, std::u16string expected) {
      AnsweredQuestion question;
      question.answer.item = {u"tener", kPresentIndicative, person};
      // The comparison has to come before the moves below, which leave typed and expected in an
      // unspecified state. The verdict is then taken from the stored result.
      question.answer.right = typed == expected;
      question.answer.typed = std::move(typed);
      question.answer.expected = std::move(expected);
      question.verdict = question.answer.right ? VerdictKind::kRight : VerdictKind::kWrong;
      question.variety = variety;
      return question;
    };
    const std::vector<AnsweredQuestion> answers = {answered(Variety::kRiverPlate, kTu, u"tienes", u"tenés"),
                                                   answered(Variety::kLatinAmerica, kEllos, u"tienen", u"tienen")};
    ReviewWindow review;
    review.ShowTest(answers, false);
    auto* table = Child<QTableWidget>(review, object_name::kReviewAnswers);
    // The wrong answer fills two rows of the table: row 0 for the answer, with the person in
    // column 1, and row 1 for the explanation. The second answer therefore starts at row 2.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("vos"));
    QVERIFY2(table->item(1, 0)->text().contains(QStringLiteral("Avec vos, l'accent tombe sur la terminaison")),
             qPrintable(table->item(1, 0)->text()));
    // In Latin America the third person plural also serves for addressing several people, so both
    // pronouns are named.
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("ellos, ustedes"));
    review.close();
  }

  // The learner's own list: usable verbs only, the rest shown under it.
  void ownListShowsWhatIsLeftOutAndIsDrawnFrom() {
    Windows w;
    // The box for the list stays disabled until the fourth verb set, choice 3, is selected.
    QVERIFY(!w.OwnList()->isEnabled());
    QTest::mouseClick(w.Option(object_name::VerbSetChoice(3)), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w.OwnList()->isEnabled());
    // Of the five lines, vivir and levantarse remain usable. The empty line is passed over without
    // a word, and the other two are reported in the order they were typed.
    w.OwnList()->setPlainText(QStringLiteral("Vivir\nhablo\n\nlevantarse\n12ar"));
    QCOMPARE(Child<QLabel>(w.tenseWindow, object_name::kLeftOut)->text(),
             QStringLiteral("Pas des infinitifs, écartés : hablo, 12ar"));

    // Person 3, then verb 1 of the two: no 0..1 draw, a list of one's own is drawn evenly.
    w.random.Draw(6, 3).Draw(2, 1);
    w.Start();
    QCOMPARE(w.Label(object_name::kPromptLabel),
             QStringLiteral("Conjuga el verbo « levantarse »\nen la primera persona del plural (nosotros)."));
    QCOMPARE(w.Label(object_name::kPronounNoteLabel), QStringLiteral("Avec le pronom : nos …"));
    QVERIFY(w.random.AllPlayed());
  }

  void ownListFromAFile_data() {
    // An empty message stands for a file that loads. In the other rows the list must still be the
    // "ser" put there beforehand.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("list");     // the list after loading
    QTest::addColumn<QString>("message");  // said to the learner, if anything
    QTest::newRow("UTF-8 with a byte-order mark and CRLF")
        << QByteArray("\xEF\xBB\xBFre\xC3\xADr\r\ncomer\r\n") << "reír\r\ncomer\r\n"
        << "";
    // In Latin-1, í is the single byte ED. In UTF-8 that byte announces two continuation bytes,
    // and the "r" after it is not one, so the content cannot be read as UTF-8.
    QTest::newRow("Latin-1, not UTF-8") << QByteArray("re\xEDr\n") << "ser"
                                        << "Le fichier « verbs.txt » n'est pas un texte en UTF-8 : ta liste n'a pas "
                                           "changé.";
    // 2 << 20 is 2,097,152 bytes, above the limit of one megabyte that the message speaks of.
    QTest::newRow("too large") << QByteArray(2 << 20, 'a') << "ser"
                               << "Le fichier « verbs.txt » est trop grand pour une liste de verbes (plus d'un Mo) : "
                                  "ta liste n'a pas changé.";
  }

  void ownListFromAFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, list);
    QFETCH(QString, message);
    Windows w;
    w.OwnList()->setPlainText(QStringLiteral("ser"));
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("verbs.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out what is still buffered, so the loader finds the full content on disk.
    file.close();
    ModalCloser closer;
    w.tenseWindow.LoadOwnList(file.fileName());
    QCOMPARE(closer.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The text box gives its line ends as a single \n, whatever the file used, so the expected
    // text is converted before comparing. A byte-order mark must not show up in the list.
    QCOMPARE(w.OwnList()->toPlainText(), QString(list).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A successful load also selects the learner's own list as the verb set; a failed one leaves
    // the whole pool selected.
    QCOMPARE(w.tenseWindow.Choices().verbs, message.isEmpty() ? VerbSet::kOwnList : VerbSet::kPool);
    if (message.isEmpty()) {
      // setPlainText clears the undo history, so the "ser" set above is the oldest state, and a
      // single undo after loading must lead straight back to it.
      w.OwnList()->undo();  // loading is one edit
      QCOMPARE(w.OwnList()->toPlainText(), QStringLiteral("ser"));
    }
  }

  void ownListFromAMissingFile() {
    Windows w;
    ModalCloser closer;
    w.tenseWindow.LoadOwnList(QStringLiteral("/no/such/folder/verbs.txt"));
    // The message gives the file's name without its folder.
    QCOMPARE(closer.Texts(), QStringList{"Le fichier « verbs.txt » ne peut pas être lu : ta liste n'a pas changé."});
  }

  // Choices that leave no question: said so, and the tense window stays.
  void choicesWithoutQuestionStayOnTheTenseWindow_data() {
    QTest::addColumn<bool>("several");
    QTest::addColumn<Tense>("tense");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("message");
    QTest::newRow("no tense ticked") << true << kPresentIndicative << "" << ToQString(text::kNoTenseTicked);
    // Neither word is an infinitive, so the list holds nothing to ask.
    QTest::newRow("own list without a verb")
        << false << kPresentIndicative << "casa\nhablo" << ToQString(text::kOwnListHasNoVerb);
    // Both verbs are valid infinitives, but no question comes out of a participle of a pronominal
    // verb, so the message differs from the one for a list without verbs.
    QTest::newRow("participles of pronominal verbs")
        << false << kParticiple << "lavarse\nirse" << ToQString(text::kNoQuestionInChoices);
  }

  void choicesWithoutQuestionStayOnTheTenseWindow() {
    QFETCH(bool, several);
    QFETCH(Tense, tense);
    QFETCH(QString, list);
    QFETCH(QString, message);
    Windows w;
    if (several) {
      QTest::mouseClick(w.SeveralTenses(), Qt::LeftButton);
      // Entering this mode ticks the tense that was selected, so one click on it empties the set.
      QTest::mouseClick(w.TenseCheck(kPresentIndicative), Qt::LeftButton);  // unticks the one tense chosen
    } else {
      QTest::mouseClick(w.TenseItem(tense), Qt::LeftButton);
      QTest::mouseClick(w.Option(object_name::VerbSetChoice(3)), Qt::LeftButton, {}, QPoint(5, 5));
      w.OwnList()->setPlainText(list);
    }
    // The closer must exist before the click: the message box opens during the click and waits for
    // someone to close it.
    ModalCloser closer;
    QTest::mouseClick(w.Commencer(), Qt::LeftButton);
    QCOMPARE(closer.Texts(), QStringList{message});
    QVERIFY(w.tenseWindow.isVisible());
    QVERIFY(!w.quizWindow.isVisible());
  }

  // The choices come back at the next run, from the same settings.
  void choicesAreKeptBetweenRuns() {
    // Declared outside the inner block because the settings must outlive the first set of windows
    // and be read by the second.
    TestSettings kept;
    PracticeChoices chosen;
    {
      Windows w(kept.settings);
      QCOMPARE(w.tenseWindow.Choices(), PracticeChoices());  // the defaults on a first run
      QTest::mouseClick(w.TenseItem(kImperative), Qt::LeftButton);
      QTest::mouseClick(w.SeveralTenses(), Qt::LeftButton);
      QTest::mouseClick(w.TenseCheck(kPluperfect), Qt::LeftButton);
      QTest::mouseClick(w.Option(object_name::VerbSetChoice(3)), Qt::LeftButton, {}, QPoint(5, 5));
      w.OwnList()->setPlainText(QStringLiteral("vivir\nreír"));
      // The number of questions is clicked while the drill is still the ordinary test: the timed
      // drill, chosen further down, hides these buttons.
      QTest::mouseClick(w.Option(object_name::QuestionCountChoice(50)), Qt::LeftButton, {}, QPoint(5, 5));
      // Vosotros is switched off before the variety changes, because outside Spain the box is
      // disabled and a click would do nothing.
      QTest::mouseClick(w.Option(object_name::kVosotros), Qt::LeftButton, {}, QPoint(5, 5));
      QTest::mouseClick(w.Option(object_name::AccentCheckChoice(1)), Qt::LeftButton, {}, QPoint(5, 5));
      w.tenseWindow.findChild<QComboBox*>(object_name::kVariety)->setCurrentIndex(2);
      w.tenseWindow.findChild<QComboBox*>(object_name::kDrillKind)->setCurrentIndex(1);
      // The length of a round belongs to the timed drill, so that drill is selected first.
      QTest::mouseClick(w.Option(object_name::TimedMinutesChoice(5)), Qt::LeftButton, {}, QPoint(5, 5));
      chosen = w.tenseWindow.Choices();
    }
    // Writes pending values to the file before another QSettings object opens the same path.
    kept.settings.sync();
    QSettings again(kept.path, QSettings::IniFormat);
    Windows w(again);
    QCOMPARE(w.tenseWindow.Choices(), chosen);
    // Comparing the two sets is not enough, since clicks without effect would leave both at the
    // defaults. The values expected from the clicks are therefore checked one by one.
    QCOMPARE(chosen.tense, kImperative);
    QCOMPARE(chosen.tenseSet, (std::vector<Tense>{kImperative, kPluperfect}));
    QCOMPARE(chosen.verbs, VerbSet::kOwnList);
    QCOMPARE(chosen.questionCount, 50);
    QVERIFY(!chosen.vosotros);
    QCOMPARE(chosen.accents, AccentCheck::kLenient);
    QCOMPARE(chosen.variety, Variety::kRiverPlate);
    QCOMPARE(chosen.drill, DrillKind::kTimed);
    QCOMPARE(chosen.minutes, 5);
    QVERIFY(!w.Option(object_name::kVosotros)->isEnabled());  // vosotros is Spain's alone
    QVERIFY(w.TenseCheck(kPluperfect)->isVisible());
  }

  // A settings file edited by hand, or from another version: what cannot be
  // read takes its default.
  void unreadableSettingsTakeTheDefaults_data() {
    // Each row spoils a single key. The test then expects all choices to equal the defaults, so a
    // bad value may not disturb the others either.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("tense out of range") << "tense"
                                        << "21";
    QTest::newRow("tense not a number") << "tense"
                                        << "présent";
    QTest::newRow("unknown verb set") << "verbs"
                                      << "favourites";
    QTest::newRow("question count not offered") << "questionCount"
                                                << "15";
    QTest::newRow("unknown accent check") << "accents"
                                          << "loose";
    QTest::newRow("unknown variety") << "variety"
                                     << "mexico";
    // Both numbers fall outside the tenses, one on each side, so nothing of the set remains.
    QTest::newRow("tense set out of range") << "tenseSet"
                                            << "-1, 40";
    QTest::newRow("timed round length not offered") << "timedMinutes"
                                                    << "3";
    QTest::newRow("unknown drill kind") << "drill"
                                        << "karaoke";
    // The name is that of a drill with its own button, so the list of drills in the tense window
    // must not take it as a choice.
    QTest::newRow("drill kind with a button of its own") << "drill"
                                                         << "review";
  }

  void unreadableSettingsTakeTheDefaults() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    TestSettings own;
    // Stored before the windows are built, so that they start from the spoiled value.
    own.settings.setValue(key, value);
    Windows w(own.settings);
    QCOMPARE(w.tenseWindow.Choices(), PracticeChoices());
  }

  void settingsThatCannotBeWrittenAreSaidOnce() {
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // "file" is an ordinary file, so nothing can be created beneath it. This makes writing fail
    // whatever the user's rights are, unlike a read-only folder, which an administrator may still
    // write to.
    QSettings settings(folder.filePath(QStringLiteral("file/palomir.conf")), QSettings::IniFormat);
    Windows w(settings);
    // One question for each of the two starts. They can be the same, because only a single test
    // avoids repeating a question.
    w.random.Pick(kTu, u"tener").Pick(kTu, u"tener");
    ModalCloser closer;
    w.Start();
    w.quizWindow.close();
    // The second start meets the same failure but must stay silent, which leaves a single message
    // in the list.
    w.Start();
    QCOMPARE(closer.Texts(), QStringList{ToQString(text::kChoicesNotSaved)});
  }

  void accentButtonInsertsAtTheCaret_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("accent");  // the button's place, á to ñ
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");
    // The caret ends one place after the insertion point: "habl" + "á" + "ra" puts it at 4 + 1 =
    // 5.
    QTest::newRow("á between habl and ra") << "hablra" << 4 << 0 << 0 << "hablára" << 5;
    // One letter is selected from position 1, so í replaces the first i instead of being added,
    // and the length stays at four.
    QTest::newRow("í over a selection") << "nino" << 1 << 1 << 1 << "níno" << 2;
    QTest::newRow("ó before the last letter") << "cancin" << 5 << 0 << 2 << "canción" << 6;
    QTest::newRow("ú at the start") << "na" << 0 << 0 << 3 << "úna" << 1;
    QTest::newRow("ñ into an empty box") << "" << 0 << 0 << 4 << "ñ" << 1;
  }

  void accentButtonInsertsAtTheCaret() {
    QFETCH(QString, typed);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, accent);
    QFETCH(QString, result);
    QFETCH(int, caret);
    Windows w;
    w.random.Pick(kTu, u"tener");
    w.Start();
    w.Answer()->setText(typed);
    // A selection and a bare caret are set through different calls; a selection of length 0 would
    // not say where the caret should be.
    if (selectionLength > 0) w.Answer()->setSelection(selectionStart, selectionLength);
    else w.Answer()->setCursorPosition(selectionStart);

    QTest::mouseClick(Child<QPushButton>(w.quizWindow, object_name::AccentButton(accent)), Qt::LeftButton);
    QCOMPARE(w.Answer()->text(), result);
    QCOMPARE(w.Answer()->cursorPosition(), caret);
    QVERIFY(!w.Answer()->hasSelectedText());
    // The mouse click must not leave the focus on the button, so the learner can go on typing.
    QCOMPARE(QApplication::focusWidget(), w.Answer());
  }

  // Alt+letter does what the button does, Alt+Shift+letter gives the
  // capital; the window and the tooltip say so.
  void accentShortcutInsertsAtTheCaret_data() {
    // The key travels through the table as an int, a type Qt Test already knows, and is turned
    // back into a Qt::Key when it is pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("accent");  // the button's place, á to ñ
    QTest::newRow("Alt+A") << int{Qt::Key_A} << false << "hablára" << 0;
    QTest::newRow("Alt+Shift+A") << int{Qt::Key_A} << true << "hablÁra" << 0;
    QTest::newRow("Alt+I") << int{Qt::Key_I} << false << "hablíra" << 1;
    QTest::newRow("Alt+O") << int{Qt::Key_O} << false << "hablóra" << 2;
    QTest::newRow("Alt+Shift+U") << int{Qt::Key_U} << true << "hablÚra" << 3;
    QTest::newRow("Alt+N") << int{Qt::Key_N} << false << "hablñra" << 4;
    QTest::newRow("Alt+Shift+N") << int{Qt::Key_N} << true << "hablÑra" << 4;
  }

  void accentShortcutInsertsAtTheCaret() {
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, result);
    QFETCH(int, accent);
    Windows w;
    w.random.Pick(kTu, u"tener");
    w.Start();
    w.Answer()->setText(QStringLiteral("hablra"));
    w.Answer()->setCursorPosition(4);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier;
    QTest::keyClick(w.Answer(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(w.Answer()->text(), result);
    QCOMPARE(w.Answer()->cursorPosition(), 5);
    // The codes of Qt's letter keys equal those of the capital letters, so Key_A gives "Alt+A".
    // The rows with Shift look for the same text, since the label only has to start with it.
    const QString shortcut = QStringLiteral("Alt+") + QChar(key);
    QVERIFY(Child<QPushButton>(w.quizWindow, object_name::AccentButton(accent))->toolTip().contains(shortcut));
    QVERIFY(Child<QLabel>(w.quizWindow, object_name::AccentShortcut(accent))->text().startsWith(shortcut));
  }

  // Every control has a name for a screen reader, and Tab walks them in
  // reading order.
  void everyControlIsNamedAndReachedWithTab() {
    Windows w;
    for (QWidget* window : {static_cast<QWidget*>(&w.tenseWindow), static_cast<QWidget*>(&w.quizWindow)}) {
      for (QWidget* control : window->findChildren<QWidget*>()) {
        // Widgets that never take the focus, such as plain labels, are left out, and so are those
        // that pass it on to a proxy, which is checked in its own right.
        if (control->focusPolicy() == Qt::NoFocus || control->focusProxy()) continue;
        QVERIFY2(!AccessibleName(control).isEmpty(), qPrintable(control->objectName()));
      }
    }
    // Without an active window no widget has the application's focus, and the walk below would
    // have nowhere to start.
    QApplication::setActiveWindow(&w.tenseWindow);
    // Sixteen stops make the full round; 18 steps give 19 names, so the first three come again and
    // prove that the chain closes. A group of radio buttons counts as one stop, at the checked
    // button.
    QCOMPARE(TabWalk(w.SeveralTenses(), 18),
             (QStringList{object_name::kSeveralTenses, object_name::kSpanishTenseNames, object_name::TenseRadio(0),
                          object_name::VerbSetChoice(0), object_name::QuestionCountChoice(20), object_name::kVosotros,
                          object_name::kVariety, object_name::AccentCheckChoice(0), object_name::kReadAnswer,
                          object_name::kSlowSpeech, object_name::kStartButton, object_name::kReviewButton,
                          object_name::kLookUpButton, object_name::kProgressButton, object_name::kClassButton,
                          object_name::kDrillKind, object_name::kSeveralTenses, object_name::kSpanishTenseNames,
                          object_name::TenseRadio(0)}));
    // The learner's list and its open button are disabled for the other verb sets and join the
    // chain only now, between the verb set and the number of questions.
    QTest::mouseClick(w.Option(object_name::VerbSetChoice(3)), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(TabWalk(w.Option(object_name::VerbSetChoice(3)), 3),
             (QStringList{object_name::VerbSetChoice(3), object_name::kOwnList, object_name::kOpenList,
                          object_name::QuestionCountChoice(20)}));
    // Back to the whole pool, so that the draws queued next match the list the test uses.
    QTest::mouseClick(w.Option(object_name::VerbSetChoice(0)), Qt::LeftButton, {}, QPoint(5, 5));

    w.random.Pick(kTu, u"tener");
    w.Start();
    // Eight steps pass the two buttons and the five accents, then come back to the answer box.
    QCOMPARE(TabWalk(w.Answer(), 8),
             (QStringList{object_name::kAnswerEdit, object_name::kOkButton, object_name::kGiveUpButton,
                          object_name::AccentButton(0), object_name::AccentButton(1), object_name::AccentButton(2),
                          object_name::AccentButton(3), object_name::AccentButton(4), object_name::kAnswerEdit}));
    w.quizWindow.close();
    QVERIFY(w.tenseWindow.isVisible());

    // "Reconnaissance": the two lists come between the verb and "OK".
    Child<QComboBox>(w.tenseWindow, object_name::kDrillKind)->setCurrentIndex(5);
    w.random.Pick(kTu, u"tener");
    w.Start();
    for (const char* name : {object_name::kRecognitionTenseList, object_name::kRecognitionPersonList})
      QVERIFY2(!AccessibleName(Child<QWidget>(w.quizWindow, name)).isEmpty(), name);
    QCOMPARE(TabWalk(w.Answer(), 3), (QStringList{object_name::kAnswerEdit, object_name::kRecognitionTenseList,
                                                  object_name::kRecognitionPersonList, object_name::kOkButton}));
  }

  // "Reconnaissance" completes the verb typed with the infinitives given; a
  // test, whose answer is a form, completes nothing.
  void onlyRecognitionCompletesTheVerb() {
    Windows w;
    const std::u16string verbs[] = {u"tener", u"temer", u"hablar"};
    w.quizWindow.SetVerbCompletions(verbs);
    Child<QComboBox>(w.tenseWindow, object_name::kDrillKind)->setCurrentIndex(5);
    // One question for each of the two starts below, the first in the recognition drill and the
    // second in the ordinary test.
    w.random.Pick(kTu, u"tener").Pick(kYo, u"tener");
    w.Start();
    QCompleter* completer = w.Answer()->completer();
    QVERIFY(completer != nullptr);
    // The capital T shows that case is ignored: tener and temer match, hablar does not, so the
    // count is 2.
    completer->setCompletionPrefix(QStringLiteral("Te"));
    QCOMPARE(completer->completionCount(), 2);
    w.quizWindow.close();
    Child<QComboBox>(w.tenseWindow, object_name::kDrillKind)->setCurrentIndex(0);
    w.Start();
    // The same answer box serves both drills, so the completer set for the first has to be taken
    // off again for the second.
    QVERIFY(w.Answer()->completer() == nullptr);
  }

  // On a scaled screen no text is drawn with the bitmap face (its letters
  // would stay small and spread apart); the answer is as large as the question.
  void textsScaleWithTheScreen() {
    Windows w;
    w.random.Pick(kTu, u"tener");
    w.Start();
    // At a ratio of 1 the bitmap face is allowed, so the check on the family applies only to a
    // scaled screen. The comparison of sizes below holds in both cases.
    const bool scaled = !qFuzzyCompare(qApp->devicePixelRatio(), 1.0);
    for (QWidget* window : {static_cast<QWidget*>(&w.tenseWindow), static_cast<QWidget*>(&w.quizWindow)}) {
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        // QFontInfo describes the font really used after matching, while the widget's font only
        // says which one was requested.
        if (scaled) QVERIFY2(QFontInfo(widget->font()).family() != "MS Sans Serif", qPrintable(widget->objectName()));
      }
    }
    const int questionSize = QFontInfo(Child<QLabel>(w.quizWindow, object_name::kPromptLabel)->font()).pixelSize();
    QVERIFY(QFontInfo(w.Answer()->font()).pixelSize() >= questionSize);
  }

  void enterAndOkSubmitAndTheVerdictIsAModalBox() {
    Windows w;
    // Three questions for two judged answers: the first one, then one after each verdict. The
    // blank answer in between must not use up a draw.
    w.random.Pick(kYo, u"tener").Pick(kTu, u"tener").Pick(kEl, u"tener");
    w.Start();
    ModalCloser closer;

    // The capital letter does not count as a mistake.
    w.Type(QStringLiteral("Tengo"));
    QCOMPARE(closer.FirstLines(), QStringList{"Juste !"});
    QCOMPARE(closer.Titles(), QStringList{"Palomir"});
    QCOMPARE(closer.ButtonCounts(), QList<int>{1});
    QCOMPARE(w.Label(object_name::kScoreLabel), QStringLiteral("Score : 1/20"));
    QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 2/20"));
    QVERIFY(w.Answer()->text().isEmpty());

    w.Type(QStringLiteral("   "));
    QCOMPARE(closer.Texts().last(), QStringLiteral("Entre une réponse avant d'appuyer sur OK !"));
    // A blank answer changes nothing: the same question stays, and the counter with it.
    QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 2/20"));

    w.Answer()->setText(QStringLiteral("tenes"));
    QTest::mouseClick(w.Ok(), Qt::LeftButton);
    QCOMPARE(closer.FirstLines().last(), QStringLiteral("Faux ! La bonne réponse était : tienes (tener, tú)"));
    QCOMPARE(w.Label(object_name::kScoreLabel), QStringLiteral("Score : 1/20"));
    QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 3/20"));
    // All three picks are used up and no more were requested, which confirms that the blank answer
    // drew nothing.
    QVERIFY(w.random.AllPlayed());
  }

  void endMessageReturnsToTheTenseWindowThroughTheReview() {
    Windows w;
    // Set before the test so that the end can check that the names are still Spanish after the
    // quiz and the review.
    QTest::mouseClick(w.SpanishNames(), Qt::LeftButton);
    // No question twice in a test: four verbs in every person.
    constexpr std::u16string_view kVerbs[] = {u"tener", u"venir", u"poner", u"salir"};
    const auto person = [](int i) { return AllPersons()[static_cast<std::size_t>(i % kPersonCount)]; };
    // Four verbs in six persons make 24 different questions, enough for 20. For i = 13, 13 / 6 = 2
    // gives poner and 13 % 6 = 1 gives the second person. The last answer draws nothing further,
    // so twenty picks are enough.
    for (int i = 0; i < 20; ++i) w.random.Pick(person(i), kVerbs[i / kPersonCount]);
    w.Start();
    ModalCloser closer;
    FormString form;
    for (int i = 0; i < 20; ++i) {
      // The expected forms come from the program's own conjugator, called with the same verb and
      // person as the pick of that turn, so every answer is right.
      Conjugate(kVerbs[i / kPersonCount], person(i), kPresentIndicative, form);
      w.Type(ToQString(form));
    }

    // Twenty verdicts and the closing message.
    QCOMPARE(closer.Texts().size(), 21);
    QCOMPARE(closer.FirstLines().count("Juste !"), 20);
    QCOMPARE(closer.Texts().last(), QStringLiteral("Fini !\nScore : 20/20 !"));
    QVERIFY(!w.quizWindow.isVisible());
    // The review comes first; closing it brings the tense window back.
    QVERIFY(w.review.isVisible());
    QVERIFY(!w.tenseWindow.isVisible());
    w.review.close();
    QVERIFY(!w.review.isVisible());
    QVERIFY(w.tenseWindow.isVisible());
    QVERIFY(w.SpanishNames()->isChecked());
    QCOMPARE(w.TenseItem(kPresentIndicative)->text(), QStringLiteral("Presente del Indicativo"));
    QVERIFY(w.TenseItem(kPresentIndicative)->isChecked());
  }

  // "Contre la montre": a length in place of a number of questions, the time
  // left on the quiz window, and the round over at the first answer after it.
  void timedRoundRunsUntilTheTimeIsOut() {
    Windows w;
    auto* kinds = w.tenseWindow.findChild<QComboBox*>(object_name::kDrillKind);
    QVERIFY(kinds->isVisible());
    QCOMPARE(kinds->itemText(1), QStringLiteral("Contre la montre"));
    kinds->setCurrentIndex(1);
    // A round is limited by time, so the choice of a number of questions gives way to the choice
    // of a length.
    QVERIFY(!w.Option(object_name::QuestionCountChoice(20))->isVisible());
    QVERIFY(w.Option(object_name::TimedMinutesChoice(2))->isChecked());
    QCOMPARE(Child<QLabel>(w.tenseWindow, object_name::kTimedMinutesCaption)->text(), QStringLiteral("Durée :"));

    // Two questions are enough: the answer given after the time is up ends the round and no third
    // one is drawn.
    w.random.Pick(kYo, u"tener").Pick(kTu, u"tener");
    w.Start();
    ModalCloser closer;
    QCOMPARE(w.Label(object_name::kTimeLeftLabel), QStringLiteral("Temps restant : 2:00"));
    QVERIFY(Child<QLabel>(w.quizWindow, object_name::kTimeLeftLabel)->isVisible());
    // No total follows the number, since a timed round has no fixed count; the score below is
    // shown in the same way.
    QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 1"));
    w.Type(QStringLiteral("tengo"));
    QCOMPARE(w.Label(object_name::kScoreLabel), QStringLiteral("Score : 1"));
    // The test moves the windows' clock forward by the whole two minutes, so nothing has to wait
    // in real time.
    w.clock.now += std::chrono::minutes(2);
    w.Type(QStringLiteral("tienes"));
    // The answer typed after the time ran out still counts, which makes the score 2.
    QCOMPARE(closer.Texts().last(),
             QStringLiteral("Temps écoulé !\nScore : 2 : c'est votre premier record pour ces choix."));
    QVERIFY(w.review.isVisible());
    QCOMPARE(w.quizWindow.Answers().size(), std::size_t{2});
    QCOMPARE(w.quizWindow.Answers().back().answer.drill, DrillKind::kTimed);
  }

  // "Thème": the French form and the Spanish verb, answered as a test is.
  void themeAsksFromTheFrench() {
    Windows w;
    FakeFrenchForms french;
    // The French text is looked up by verb, tense and person, so the entry has to match the first
    // question picked below.
    french.forms[{u"tener", kPresentIndicative, kNosotros}] = {u"nous avons (avoir)", {}};
    w.quizWindow.SetFrenchForms(french);
    auto* kinds = w.tenseWindow.findChild<QComboBox*>(object_name::kDrillKind);
    QCOMPARE(kinds->itemText(2), QStringLiteral("Thème"));
    kinds->setCurrentIndex(2);
    // This drill has a fixed number of questions like the ordinary test, so that choice remains
    // visible.
    QVERIFY(w.Option(object_name::QuestionCountChoice(20))->isVisible());

    w.random.Pick(kNosotros, u"tener").Pick(kYo, u"tener");
    w.Start();
    ModalCloser closer;
    QCOMPARE(w.Label(object_name::kTenseHeadingLabel), QStringLiteral("Thème : écris la forme espagnole"));
    QCOMPARE(w.Label(object_name::kPromptLabel), QStringLiteral("« nous avons (avoir) »\nen espagnol, avec « tener »"));
    w.Type(QStringLiteral("tenemos"));
    QCOMPARE(closer.FirstLines(), QStringList{"Juste !"});
    // The drill is recorded with each answer, so it can be told apart later from one given in an
    // ordinary test.
    QCOMPARE(w.quizWindow.Answers().back().answer.drill, DrillKind::kTheme);
  }

  // Without Apertium's files, Thème says why it cannot start and the tense window stays.
  void themeWithoutTheFrenchSaysWhy() {
    Windows w;
    FakeFrenchForms french;
    french.state = SourceState::kUnavailable;
    // The reason is passed on word for word at the end of the message shown to the learner.
    french.problem = u"générateur français introuvable";
    w.quizWindow.SetFrenchForms(french);
    w.tenseWindow.findChild<QComboBox*>(object_name::kDrillKind)->setCurrentIndex(2);
    ModalCloser closer;
    QTest::mouseClick(w.Commencer(), Qt::LeftButton);
    QCOMPARE(closer.Texts(), QStringList{"Le thème ne peut pas commencer : générateur français introuvable"});
    QVERIFY(!w.quizWindow.isVisible());
    QVERIFY(w.tenseWindow.isVisible());
  }

  void closingTheQuizWindowAbandonsTheTest() {
    Windows w;
    // The first two picks go to the abandoned test, one before the answer and one after it. The
    // third is the first question of the new test.
    w.random.Pick(kYo, u"tener").Pick(kTu, u"tener").Pick(kEl, u"tener");
    w.Start();
    {
      ModalCloser closer;
      w.Type(QStringLiteral("tengo"));
      // The close is only queued here and takes place once the event loop below is running, as it
      // would for a learner.
      QTimer::singleShot(0, &w.quizWindow, &QWidget::close);
      // Closing this window must not end the program: the loop is expected to use up its 100
      // passes and be stopped by the guard.
      QVERIFY(!ProgramEndsWithin(100));
      QCOMPARE(closer.FirstLines(), QStringList{"Juste !"});  // nothing said on closing
    }
    QVERIFY(w.tenseWindow.isVisible());
    QVERIFY(!w.quizWindow.isVisible());

    w.Start();
    // The new test starts from zero, although the abandoned one had already scored a point.
    QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 1/20"));
    QCOMPARE(w.Label(object_name::kScoreLabel), QStringLiteral("Score : 0/20"));
  }

  // Whatever lands in the answer box, the learner gets a verdict or the
  // empty-answer message, and the drill goes on.
  void hostileAnswersGetAVerdict_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("lenient");
    const QString loneSurrogate = QString(QChar(0xD800)) + QStringLiteral("tengo");
    // 1 << 20 is 1,048,576 characters, far longer than any verb form.
    QTest::newRow("1 MB paste") << QString(1 << 20, QLatin1Char('a')) << false << false;
    QTest::newRow("1 MB paste, accents forgiven") << QString(1 << 20, QLatin1Char('a')) << false << true;
    QTest::newRow("1 MB of blanks") << QString(1 << 20, QLatin1Char(' ')) << true << false;
    QTest::newRow("control characters") << QStringLiteral("\x01te\tn\x7fgo\x1b[2J") << false << false;
    // Control characters and tabs alone count as no answer, so the learner is asked for one and
    // loses nothing.
    QTest::newRow("only control characters") << QStringLiteral("\x01\x02\x1f\t") << true << false;
    // Forgiving accents does not mean forgiving other additions: the right form followed by a
    // symbol is still wrong.
    QTest::newRow("emoji") << QStringLiteral("tengo 😀") << false << true;
    QTest::newRow("outside the BMP") << QStringLiteral("𝔱𝔢𝔫𝔤𝔬") << false << false;
    QTest::newRow("right-to-left marks") << QStringLiteral("\u200Ftengo\u200E") << false << true;
    QTest::newRow("lone surrogate") << loneSurrogate << false << true;
  }

  void hostileAnswersGetAVerdict() {
    QFETCH(QString, answer);
    QFETCH(bool, blank);
    QFETCH(bool, lenient);
    Windows w;
    if (lenient) QTest::mouseClick(w.Option(object_name::AccentCheckChoice(1)), Qt::LeftButton, {}, QPoint(5, 5));
    w.random.Pick(kYo, u"tener").Pick(kTu, u"tener");
    w.Start();
    ModalCloser closer;
    w.Answer()->insert(answer);  // as a paste: the box keeps what fits
    QTest::keyClick(w.Answer(), Qt::Key_Return);
    // Exactly one box, whatever was pasted: neither silence nor a second message.
    QCOMPARE(closer.Texts().size(), 1);
    if (blank) {
      QCOMPARE(closer.Texts().front(), ToQString(text::kEmptyAnswer));
      // The blank rows keep the first question, so their second pick stays unused; the others go
      // on to question 2.
      QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 1/20"));
    } else {
      QCOMPARE(closer.FirstLines().front(), QStringLiteral("Faux ! La bonne réponse était : tengo (tener, yo)"));
      QCOMPARE(w.Label(object_name::kQuestionCounterLabel), QStringLiteral("Question 2/20"));
    }
    QVERIFY(w.quizWindow.isVisible());
  }

  void closingTheTenseWindowEndsTheProgram() {
    Windows w;
    // Queued for the same reason as in closingTheQuizWindowAbandonsTheTest: the close has to
    // happen while the event loop runs, so that it can end that loop.
    QTimer::singleShot(0, &w.tenseWindow, &QWidget::close);
    // True means that exec() returned 0 before the hundredth pass, so the program ended by itself
    // and not through the guard.
    QVERIFY(ProgramEndsWithin(100));
    QVERIFY(!w.tenseWindow.isVisible());
  }
};

}  // namespace palomir::ui

// Supplies main(), which creates the QApplication that the widgets need and runs the slots. The
// .moc file is included after it because the class with Q_OBJECT is defined in a source file, so
// its generated code must be compiled here, where the class is visible.
QTEST_MAIN(palomir::ui::WindowsTest)
#include "windows_test.moc"
