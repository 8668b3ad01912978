#include "message_box.h"

#include <QMessageBox>

#include "palomir/quiz/texts.h"
#include "qt_text.h"

namespace palomir::quiz {

void ShowModalMessage(QWidget* parent, std::u16string_view text) {
  // Centred over its window, which is itself centred on the screen.
  QMessageBox box(QMessageBox::NoIcon, ToQString(text::kApplicationTitle), ToQString(text), QMessageBox::Ok,
                  parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace palomir::quiz
