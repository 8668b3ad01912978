// "Mes progrès" by rule, and a rule practised from there: every rule with its
// state and answers, the chart of rules mastered, Enter on a rule asking its
// forms with the reason under each question.
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "fake_clock.h"
#include "fake_history.h"
#include "fixture_history.h"
#include "modal_closer.h"
#include "palomir/conjugate.h"
#include "palomir/drill/rule_table.h"
#include "palomir/drill/seeded_random.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/progress_window.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/review_window.h"
#include "palomir/ui/tense_window.h"
#include "palomir/ui/window_link.h"
#include "program_windows.h"

namespace palomir::ui {

using namespace palomir::drill;
using namespace palomir::testing;

namespace {

// The program's windows over three weeks of answers, with chance from a fixed
// seed: the practice by rules draws among its best forms.
struct RuleWindows {
  // The history is filled before the windows are linked and shown, so whatever they read from it
  // at that point already includes the three weeks. A test that needs an empty history can't use
  // this fixture.
  RuleWindows() {
    RecordThreeWeeks(history, clock.now);
    LinkWindows(tenseWindow, quizWindow, review, {history, history, clock});
    tenseWindow.show();
  }

  // Clicks the progress button as a learner would, finds the window among the tense window's
  // children and turns to its second page, index 1. Returns null when no window opened, so callers
  // check before using it. The list of rules may still be empty on return, so callers also wait
  // for its rows.
  ProgressWindow* OpenRules() {
    QTest::mouseClick(Child<QPushButton>(tenseWindow, object_name::kProgressButton), Qt::LeftButton);
    auto* progress = tenseWindow.findChild<ProgressWindow*>();
    if (progress == nullptr) return nullptr;
    Child<QTabWidget>(*progress, object_name::kProgressTabs)->setCurrentIndex(1);
    return progress;
  }

  // Finds a row by the rule id stored under Qt::UserRole in its first column, so neither sorting
  // nor wording matters. `code` must name a rule, because the lookup is dereferenced unchecked.
  // Null means the list has no such row, as happens while it is still empty.
  QTreeWidgetItem* Row(ProgressWindow& progress, std::string_view code) {
    auto* rules = Child<QTreeWidget>(progress, object_name::kRulesList);
    for (int i = 0; i < rules->topLevelItemCount(); ++i)
      if (rules->topLevelItem(i)->data(0, Qt::UserRole).toInt() == *RuleOfCode(code)) return rules->topLevelItem(i);
    return nullptr;
  }

  // The settings, chance, history and clock are declared before the windows that are given them.
  // Members are destroyed in reverse order, so the windows go first and never outlive what they
  // use.
  TestSettings own;
  SeededRandom random{11};
  FakeHistory history;
  FakeClock clock;
  TenseWindow tenseWindow{own.settings};
  QuizWindow quizWindow{random, history, history, clock};
  ReviewWindow review;
};

// How many of the history's answers exercise `code`.
int AnswersShowing(const HistoryReport& report, std::string_view code) {
  int count = 0;
  report.ForEachAnswer([&](const Answer& answer) {
    // The rules are worked out afresh from the verb, person and tense of the answer, not read from
    // the window, so the count is an independent check on the list. Right and wrong answers both
    // count, each once.
    const std::vector<RuleId> rules =
        RulesOfCell(VerbConjugator(answer.item.verb), answer.item.person, answer.item.tense);
    if (std::ranges::find(rules, *RuleOfCode(code)) != rules.end()) ++count;
  });
  return count;
}

}  // namespace

// Each test builds its own windows and history, so no answer given in one changes the counts or
// the rules asked in another.
class RuleWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests and sends Qt's standard paths to test folders, away from the user's
  // own files.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void everyRuleWithItsStateAndAnswers() {
    RuleWindows w;
    ProgressWindow* progress = w.OpenRules();
    QVERIFY(progress != nullptr);
    auto* rules = Child<QTreeWidget>(*progress, object_name::kRulesList);
    // The rows arrive after the page is opened, so this runs the event loop until every rule has
    // one. Row may be dereferenced unchecked further down only because of this wait.
    QTRY_COMPARE(rules->topLevelItemCount(), static_cast<int>(AllRules().size()));

    const auto states = [](RuleState state) { return ToQString(text::kRuleStates[static_cast<std::size_t>(state)]); };
    for (const std::string_view code : {"preterite.uv", "ending.present.ar", "yo.go"}) {
      QTreeWidgetItem* row = w.Row(*progress, code);
      QVERIFY(row != nullptr);
      QCOMPARE(row->text(0), ToQString(RuleAt(*RuleOfCode(code)).name));
      QCOMPARE(row->text(2).toInt(), AnswersShowing(w.history, code));
      // Text that isn't a number also reads as 0, so without this check an unreadable cell would
      // match a rule that no answer exercises.
      QVERIFY(row->text(2).toInt() > 0);
      QVERIFY(row->text(1) != states(RuleState::kNeverSeen));
    }
    // A rule that no answer exercises still has its row, with a zero and not an empty cell.
    QCOMPARE(w.Row(*progress, "future.dr")->text(1), states(RuleState::kNeverSeen));
    QCOMPARE(w.Row(*progress, "future.dr")->text(2), QStringLiteral("0"));
    // The summary counts what the list shows.
    int mastered = 0, learning = 0, toReview = 0;
    for (int i = 0; i < rules->topLevelItemCount(); ++i) {
      const QString state = rules->topLevelItem(i)->text(1);
      // Each comparison adds 1 or 0. A rule never seen adds to none of the three counts but is
      // still part of the total passed to the summary, so the three need not add up to it.
      mastered += state == states(RuleState::kMastered);
      learning += state == states(RuleState::kLearning);
      toReview += state == states(RuleState::kToReview);
    }
    QCOMPARE(Child<QLabel>(*progress, object_name::kRulesSummary)->text(),
             ToQString(text::RulesSummaryText(mastered, rules->topLevelItemCount(), learning, toReview)));
    // A point a day of the three weeks and today.
    auto* chart = Child<QChartView>(*progress, object_name::kRulesChart)->chart();
    // A failed comparison leaves the test here, so front() below is not reached on an empty list.
    QCOMPARE(chart->series().size(), 1);
    QCOMPARE(static_cast<QLineSeries*>(chart->series().front())->count(), kFixtureDays + 1);
    progress->close();
  }

  void enterOnARulePractisesItsForms() {
    RuleWindows w;
    ProgressWindow* progress = w.OpenRules();
    QVERIFY(progress != nullptr);
    auto* rules = Child<QTreeWidget>(*progress, object_name::kRulesList);
    QTRY_COMPARE(rules->topLevelItemCount(), static_cast<int>(AllRules().size()));
    rules->setCurrentItem(w.Row(*progress, "yo.go"));
    rules->setFocus();
    QTest::keyClick(rules, Qt::Key_Return);
    // The quiz opens from the event loop and the progress window then goes, so both are waited
    // for. Past these two lines `progress` and `rules` must not be used.
    QTRY_VERIFY(w.quizWindow.isVisible());
    QTRY_VERIFY(w.tenseWindow.findChild<ProgressWindow*>() == nullptr);

    const RuleId go = *RuleOfCode("yo.go");
    // Created before the first answer, since a modal box would hold up click() until something
    // closed it.
    ModalCloser closer;
    for (int question = 0; question < 3; ++question) {
      const QuizState& state = w.quizWindow.State();
      const std::vector<RuleId> asked =
          RulesOfCell(VerbConjugator(state.currentVerb), state.currentPerson, state.currentTense);
      // Checks the form itself and not just the label: the verb, person and tense asked must
      // really exercise the rule chosen.
      QVERIFY(std::ranges::find(asked, go) != asked.end());
      // The label reads as a reason, then " : ", then the rule's name. section(..., 1) keeps all
      // that follows the first separator, so "a : b" gives "b".
      QCOMPARE(Child<QLabel>(w.quizWindow, object_name::kReasonLabel)->text().section(QStringLiteral(" : "), 1),
               ToQString(RuleAt(go).name));
      QVERIFY(Child<QLabel>(w.quizWindow, object_name::kReasonLabel)->isVisible());
      // The expected answer is read before the click, because the click moves the quiz on to the
      // next question.
      Child<QLineEdit>(w.quizWindow, object_name::kAnswerEdit)->setText(ToQString(state.expectedAnswer));
      Child<QPushButton>(w.quizWindow, object_name::kOkButton)->click();
    }
    w.quizWindow.close();
  }

  // "Exercice : Mes points faibles" and "Commencer": a new learner's first
  // question is the first pattern a teacher brings in, said to be new; the
  // answers are kept as that kind's.
  void mesPointsFaiblesSaysWhyEachQuestionIsAsked() {
    RuleWindows w;
    auto* kinds = Child<QComboBox>(w.tenseWindow, object_name::kDrillKind);
    QVERIFY(kinds->isVisible());
    // The entry is looked up by its text, so its place in the box need not match the enum.
    // findText gives -1 when it is absent, hence the check before selecting it.
    const int rules = kinds->findText(ToQString(text::kDrillKindNames[static_cast<std::size_t>(DrillKind::kRules)]));
    QVERIFY(rules >= 0);
    kinds->setCurrentIndex(rules);
    QTest::mouseClick(Child<QPushButton>(w.tenseWindow, object_name::kStartButton), Qt::LeftButton);
    QTRY_VERIFY(w.quizWindow.isVisible());
    auto* reason = Child<QLabel>(w.quizWindow, object_name::kReasonLabel);
    QVERIFY(reason->isVisible());
    // Three weeks of answers are already recorded here, so any of the three reasons passes. What
    // is checked is that the question opens with one of them.
    QVERIFY(reason->text().startsWith(ToQString(text::kRuleReasonNew)) ||
            reason->text().startsWith(ToQString(text::kRuleReasonLearning)) ||
            reason->text().startsWith(ToQString(text::kRuleReasonReview)));
    ModalCloser closer;
    const QuizState& state = w.quizWindow.State();
    Child<QLineEdit>(w.quizWindow, object_name::kAnswerEdit)->setText(ToQString(state.expectedAnswer));
    Child<QPushButton>(w.quizWindow, object_name::kOkButton)->click();
    QCOMPARE(w.quizWindow.Answers().size(), std::size_t{1});
    // The kind is kept with the answer itself, so the history can tell practice by rules from
    // other drills.
    QCOMPARE(w.quizWindow.Answers().front().answer.drill, DrillKind::kRules);
    w.quizWindow.close();
  }

  // A test's draws say nothing under the question.
  void aDrawnTestShowsNoReason() {
    // Uses the windows with scripted draws instead of RuleWindows. The draw is scripted before
    // Start, which asks the first question and consumes it.
    Windows w;
    w.random.Pick(Person::kYo, u"tener");
    w.Start();
    QCOMPARE(w.Label(object_name::kReasonLabel), QString());
    // An empty label could still take up room under the question, so it must be hidden as well.
    QVERIFY(!Child<QLabel>(w.quizWindow, object_name::kReasonLabel)->isVisible());
    w.quizWindow.close();
  }
};

}  // namespace palomir::ui

// Supplies main with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(palomir::ui::RuleWindowsTest)
#include "rule_windows_test.moc"
