#include "palomir/ui/window_link.h"

#include "palomir/drill/calendar.h"
#include "palomir/drill/rule_progress.h"
#include "palomir/ui/conjugation_window.h"
#include "palomir/ui/progress_window.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/review_window.h"
#include "palomir/ui/tense_window.h"

namespace palomir::ui {

using namespace palomir::drill;

void ShowDueToday(TenseWindow& tenseWindow, HistoryAccess history) {
  tenseWindow.ShowDueToday(history.history.DueCount(EndOfLocalDay(history.clock.Now())));
}

void LinkWindows(TenseWindow& tenseWindow, QuizWindow& quizWindow, ReviewWindow& review, HistoryAccess history) {
  const auto showTenseWindow = [&tenseWindow, history] {
    ShowDueToday(tenseWindow, history);
    tenseWindow.show();
  };
  const auto startTest = [&tenseWindow, &quizWindow] {
    tenseWindow.hide();
    quizWindow.show();
  };
  QObject::connect(&tenseWindow, &TenseWindow::TestRequested, &quizWindow,
                   [&quizWindow, startTest](const PracticeChoices& choices) {
                     if (!quizWindow.Choose(choices)) return;
                     // "Mes points faibles" starts once its model is read from the history.
                     if (choices.drill == DrillKind::kRules) quizWindow.PrepareRulePractice({}, startTest);
                     else startTest();
                   });
  QObject::connect(&tenseWindow, &TenseWindow::ReviewRequested, &quizWindow,
                   [&quizWindow, startTest](const PracticeChoices& choices) {
                     if (quizWindow.ChooseDueItems(choices)) startTest();
                   });
  QObject::connect(&tenseWindow, &TenseWindow::ProgressRequested, &tenseWindow,
                   [&tenseWindow, &quizWindow, history, startTest] {
                     auto* progress = new ProgressWindow(history.history, history.report, history.clock,
                                                         tenseWindow.SpanishNames(), &tenseWindow);
                     progress->setWindowModality(Qt::WindowModal);
                     progress->setAttribute(Qt::WA_DeleteOnClose);
                     // A rule practised alone: its tense, the pool's verbs, the learner's other choices.
                     QObject::connect(progress, &ProgressWindow::RulePracticeRequested, &quizWindow,
                                      [&tenseWindow, &quizWindow, progress, startTest](int rule) {
                                        const auto id = static_cast<RuleId>(rule);
                                        if (!quizWindow.Choose(ChoicesForRule(tenseWindow.Choices(), id))) return;
                                        progress->close();
                                        quizWindow.PrepareRulePractice(id, startTest);
                                      });
                     progress->show();
                   });
  QObject::connect(&quizWindow, &QuizWindow::TestOver, &tenseWindow,
                   [&tenseWindow, &quizWindow, &review, showTenseWindow](bool finished) {
                     if (finished) review.ShowTest(quizWindow.Answers(), tenseWindow.SpanishNames());
                     else showTenseWindow();
                   });
  QObject::connect(&review, &ReviewWindow::MistakesRequested, &quizWindow, [&quizWindow, showTenseWindow] {
    if (quizWindow.ChooseMisses()) quizWindow.show();
    else showTenseWindow();
  });
  QObject::connect(&review, &ReviewWindow::Closed, &tenseWindow, showTenseWindow);
}

void LinkConjugationWindow(TenseWindow& tenseWindow, ReviewWindow& review, ConjugationWindow& conjugation) {
  QObject::connect(&tenseWindow, &TenseWindow::LookUpRequested, &conjugation, [&tenseWindow, &conjugation] {
    conjugation.SetSpanishTenseNames(tenseWindow.SpanishNames());
    conjugation.SetVariety(tenseWindow.Choices().variety);
    conjugation.Open();
  });
  QObject::connect(&review, &ReviewWindow::ConjugationRequested, &conjugation,
                   [&tenseWindow, &conjugation](const QString& verb) {
                     conjugation.SetSpanishTenseNames(tenseWindow.SpanishNames());
                     conjugation.SetVariety(tenseWindow.Choices().variety);
                     conjugation.ShowVerb(FromQString(verb));
                     conjugation.Open();
                   });
}

}  // namespace palomir::ui
