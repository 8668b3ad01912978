#include "quiz_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "look.h"
#include "message_box.h"
#include "palomir/quiz/texts.h"
#include "qt_text.h"

namespace palomir::quiz {
namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, FontRole font, const QColor* colour) {
  auto* label = new QLabel(QString::fromLatin1(name), parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  label->setFont(MakeFont(font));
  if (colour) SetTextColour(*label, *colour);
  label->adjustSize();
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, std::u16string_view caption, int left, int top) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setObjectName(name);
  button->setGeometry(left, top, 75, 25);
  return button;
}

}  // namespace

TForm2::TForm2(RandomSource& random, QWidget* parent) : QWidget(parent), cycle_(*this, random) {
  setObjectName("Form2");
  setWindowTitle(ToQString(text::kApplicationTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  ShapeWindow(*this, 688, 446, kSkyBlue);
  // Only the tense window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  Label2 = MakeLabel(this, "Label2", 32, 24, FontRole::kLarge, &kRed);
  Label3 = MakeLabel(this, "Label3", 544, 16, FontRole::kLarge, &kRed);
  Label5 = MakeLabel(this, "Label5", 112, 64, FontRole::kLargeItalic, nullptr);
  Label1 = MakeLabel(this, "Label1", 64, 136, FontRole::kPrompt, nullptr);
  Label4 = MakeLabel(this, "Label4", 216, 368, FontRole::kWindowDefault, nullptr);
  Label4->setText(ToQString(text::kAnswerCaption));
  Label4->adjustSize();

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(216, 392, 225, 21);

  Button1 = MakeButton(this, "Button1", text::kOkButton, 496, 392);
  Button1->setDefault(true);

  for (std::size_t i = 0; i < AccentButtons.size(); ++i) {
    AccentButtons[i] = MakeButton(this, QStringLiteral("Button%1").arg(i + 2), text::kAccentLetters[i], 32,
                                  304 + 24 * static_cast<int>(i));
    // Reachable with Tab, but a click leaves the caret and selection of the answer box alone.
    AccentButtons[i]->setFocusPolicy(Qt::TabFocus);
    connect(AccentButtons[i], &QPushButton::clicked, this, &TForm2::Button2Click);
  }

  setTabOrder(Edit1, Button1);
  setTabOrder(Button1, AccentButtons[0]);
  for (std::size_t i = 1; i < AccentButtons.size(); ++i) setTabOrder(AccentButtons[i - 1], AccentButtons[i]);

  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  // Enter in the answer box does what "OK" does.
  connect(Edit1, &QLineEdit::returnPressed, this, &TForm2::Button1Click);
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window brought back from the task bar does not start a new test.
  if (!event->spontaneous()) FormShow();
}

void TForm2::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm2::FormShow() { cycle_.StartTest(); }

void TForm2::FormClose() { cycle_.Abandon(); }

void TForm2::Button1Click() { cycle_.SubmitAnswer(); }

void TForm2::Button2Click() {
  const auto* button = qobject_cast<QPushButton*>(sender());
  if (button) cycle_.InsertLetter(FromQString(button->text()));
}

void TForm2::SetLabelText(QuizLabel label, std::u16string_view text) {
  QLabel* target = nullptr;
  switch (label) {
    case QuizLabel::kPrompt: target = Label1; break;
    case QuizLabel::kQuestionCounter: target = Label2; break;
    case QuizLabel::kScore: target = Label3; break;
    case QuizLabel::kTenseName: target = Label5; break;
  }
  target->setText(LabelText(text));
  target->adjustSize();
}

std::u16string TForm2::AnswerText() const { return FromQString(Edit1->text()); }

void TForm2::ClearAnswer() { Edit1->clear(); }

void TForm2::FocusAnswer() { Edit1->setFocus(Qt::OtherFocusReason); }

void TForm2::ReplaceAnswerSelection(std::u16string_view text) { Edit1->insert(ToQString(text)); }

int TForm2::AnswerCaret() const { return Edit1->cursorPosition(); }

void TForm2::PlaceAnswerCaret(int position) {
  Edit1->deselect();
  Edit1->setCursorPosition(position);
}

void TForm2::ShowMessage(std::u16string_view text) {
  // Before a test starts the quiz window is hidden: the message goes over
  // the window the learner is looking at.
  ShowModalMessage(isVisible() ? this : QApplication::activeWindow(), text);
}

void TForm2::EndTest() {
  hide();
  emit TestOver();
}

}  // namespace palomir::quiz
