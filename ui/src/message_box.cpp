#include "palomir/ui/message_box.h"

#include <QMessageBox>
#include <QShowEvent>

#include "palomir/drill/texts.h"
#include "palomir/ui/qt_text.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

// A message box takes its final size only as it is shown: only then can it
// be placed by its top edge's centre.
class PlacedMessageBox final : public QMessageBox {
 public:
  PlacedMessageBox(std::u16string_view text, QWidget* parent, std::optional<QPoint> topCentre)
      : QMessageBox(QMessageBox::NoIcon, ToQString(text::kApplicationTitle), ToQString(text), QMessageBox::Ok, parent),
        topCentre_(topCentre) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (topCentre_) move(topCentre_->x() - frameGeometry().width() / 2, topCentre_->y());
  }

 private:
  std::optional<QPoint> topCentre_;
};

}  // namespace

void ShowModalMessage(QWidget* parent, std::u16string_view text, std::optional<QPoint> topCentre) {
  PlacedMessageBox box(text, parent, topCentre);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace palomir::ui
