#include "window_link.h"

#include "quiz_window.h"
#include "tense_window.h"

namespace palomir::quiz {

void LinkWindows(TForm1& form1, TForm2& form2) {
  QObject::connect(&form1, &TForm1::TestRequested, &form2, [&form1, &form2](const PracticeChoices& choices) {
    if (!form2.Choose(choices)) return;
    form1.hide();
    form2.show();
  });
  QObject::connect(&form2, &TForm2::TestOver, &form1, &QWidget::show);
}

}  // namespace palomir::quiz
