#include "tense_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "look.h"
#include "palomir/quiz/tense_list.h"
#include "palomir/quiz/texts.h"
#include "palomir/vocabulary.h"
#include "qt_text.h"

namespace palomir::quiz {
namespace {

constexpr int kListColumns = 2;

// An item of the tense list answers a click anywhere in its cell, not only on
// its circle and caption: the cells are wide and most names short.
class TenseItem final : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle(ToQString(text::kApplicationTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  ShapeWindow(*this, 633, 579, kSkyBlue);

  Label1 = Place(new QLabel(ToQString(text::kTenseWindowHeading), this), "Label1", 24, 24, 573, 55);
  Label1->setFont(MakeFont(FontRole::kHeading));

  CheckBox1 = Place(new QCheckBox(ToQString(text::kSpanishNamesCheckBox), this), "CheckBox1", 368, 80, 161, 17);

  RadioGroup1 = Place(new QGroupBox(ToQString(text::kTenseGroupTitle), this), "RadioGroup1", 40, 104, 545, 449);
  RadioGroup1->setFont(MakeFont(FontRole::kWindowDefault));
  SetTextColour(*RadioGroup1, kBlack);
  RadioGroup1Items = new QButtonGroup(this);
  RadioGroup1Items->setExclusive(true);
  for (int tense = 0; tense < kLearnerTenseCount; ++tense)
    RadioGroup1Items->addButton(new TenseItem(RadioGroup1), tense);
  PlaceTenseButtons();

  // Over the frame's bottom-right corner, where the right column has no 22nd item.
  Button1 = Place(new QPushButton(ToQString(text::kStartButton), this), "Button1", 408, 512, 137, 33);
  Button1->setFont(MakeFont(FontRole::kLarge));
  Button1->raise();

  setTabOrder(RadioGroup1Items->button(0), Button1);
  setTabOrder(Button1, CheckBox1);

  connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window brought back from the task bar is not shown anew.
  if (!event->spontaneous()) FormShow();
}

void TForm1::FormShow() { FillTenseList(); }

void TForm1::CheckBox1Click() { FillTenseList(); }

void TForm1::Button1Click() { emit TestRequested(RadioGroup1Items->checkedId()); }

void TForm1::FillTenseList() {
  const auto items = TenseListItems(CheckBox1->isChecked());
  for (int tense = 0; tense < kLearnerTenseCount; ++tense)
    RadioGroup1Items->button(tense)->setText(ToQString(items[tense]));
  RadioGroup1Items->button(0)->setChecked(true);
}

// Items fill the columns top to bottom in equal cells below the frame's
// caption: tenses 0..10 on the left, 11..20 on the right.
void TForm1::PlaceTenseButtons() {
  const int count = kLearnerTenseCount;
  const int perColumn = (count + kListColumns - 1) / kListColumns;
  const int captionHeight = QFontMetrics(RadioGroup1->font()).height();
  const int columnWidth = (RadioGroup1->width() - 10) / kListColumns;
  const int usableHeight = RadioGroup1->height() - captionHeight - 5;
  const int rowHeight = usableHeight / perColumn;
  const int topMargin = captionHeight + 1 + (usableHeight % perColumn) / 2;
  for (int item = 0; item < count; ++item) {
    QAbstractButton* button = RadioGroup1Items->button(item);
    button->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(item));
    button->setGeometry((item / perColumn) * columnWidth + 8, (item % perColumn) * rowHeight + topMargin,
                        columnWidth, rowHeight);
  }
}

}  // namespace palomir::quiz
