#include "palomir/ui/window_link.h"

#include "palomir/drill/calendar.h"
#include "palomir/ui/conjugation_window.h"
#include "palomir/ui/progress_window.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/review_window.h"
#include "palomir/ui/tense_window.h"

namespace palomir::ui {

using namespace palomir::drill;

void ShowDueToday(TForm1& form1, HistoryAccess history) {
  form1.ShowDueToday(history.history.DueCount(EndOfLocalDay(history.clock.Now())));
}

void LinkWindows(TForm1& form1, TForm2& form2, ReviewWindow& review, HistoryAccess history) {
  const auto showTenseWindow = [&form1, history] {
    ShowDueToday(form1, history);
    form1.show();
  };
  const auto startTest = [&form1, &form2] {
    form1.hide();
    form2.show();
  };
  QObject::connect(&form1, &TForm1::TestRequested, &form2, [&form2, startTest](const PracticeChoices& choices) {
    if (form2.Choose(choices)) startTest();
  });
  QObject::connect(&form1, &TForm1::ReviewRequested, &form2, [&form2, startTest](const PracticeChoices& choices) {
    if (form2.ChooseDueItems(choices)) startTest();
  });
  QObject::connect(&form1, &TForm1::ProgressRequested, &form1, [&form1, history] {
    auto* progress = new ProgressWindow(history.history, history.report, history.clock, form1.SpanishNames(), &form1);
    progress->setWindowModality(Qt::WindowModal);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
  });
  QObject::connect(&form2, &TForm2::TestOver, &form1, [&form1, &form2, &review, showTenseWindow](bool finished) {
    if (finished) review.ShowTest(form2.Answers(), form1.SpanishNames());
    else showTenseWindow();
  });
  QObject::connect(&review, &ReviewWindow::MistakesRequested, &form2, [&form2, showTenseWindow] {
    if (form2.ChooseMisses()) form2.show();
    else showTenseWindow();
  });
  QObject::connect(&review, &ReviewWindow::Closed, &form1, showTenseWindow);
}

void LinkConjugationWindow(TForm1& form1, ReviewWindow& review, ConjugationWindow& conjugation) {
  QObject::connect(&form1, &TForm1::LookUpRequested, &conjugation, [&form1, &conjugation] {
    conjugation.SetSpanishTenseNames(form1.SpanishNames());
    conjugation.Open();
  });
  QObject::connect(&review, &ReviewWindow::ConjugationRequested, &conjugation,
                   [&form1, &conjugation](const QString& verb) {
                     conjugation.SetSpanishTenseNames(form1.SpanishNames());
                     conjugation.ShowVerb(FromQString(verb));
                     conjugation.Open();
                   });
}

}  // namespace palomir::ui
