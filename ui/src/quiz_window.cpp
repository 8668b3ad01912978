#include "palomir/ui/quiz_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include "palomir/drill/texts.h"
#include "palomir/ui/look.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/qt_text.h"

namespace palomir::ui {

using namespace palomir::drill;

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

Qt::Key LetterKey(char letter) { return static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')); }

constexpr int kNoteGap = 10;     // between the question and its note
constexpr int kMessageGap = 14;  // between the question (or note) and a message's box

}  // namespace

TForm2::TForm2(RandomSource& random, History& history, const HistoryReport& report, const Clock& clock, QWidget* parent)
    : QWidget(parent), cycle_(*this, random, history, report, clock) {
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
  Label1->setAccessibleName(ToQString(text::kQuestionName));
  Label6 = MakeLabel(this, "Label6", 64, 136, FontRole::kNote, nullptr);
  Label6->clear();
  Label4 = MakeLabel(this, "Label4", 216, 368, FontRole::kWindowDefault, nullptr);
  Label4->setText(ToQString(text::kAnswerCaption));
  Label4->adjustSize();

  // As large as the question's letters, so that accents and ü read well.
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setFont(MakeFont(FontRole::kAnswer));
  Edit1->setGeometry(216, 388, 265, 38);
  Edit1->setAccessibleName(ToQString(text::kAnswerCaption));
  Label4->setBuddy(Edit1);

  Button1 = MakeButton(this, "Button1", text::kOkButton, 496, 388);
  Button1->setFixedHeight(38);
  Button1->setDefault(true);
  Button1->setAccessibleName(ToQString(text::kOkName));

  for (std::size_t i = 0; i < AccentButtons.size(); ++i) {
    const text::AccentKey& key = text::kAccentKeys[i];
    const int top = 304 + 24 * static_cast<int>(i);
    AccentButtons[i] = MakeButton(this, QStringLiteral("Button%1").arg(i + 2), key.letter, 32, top);
    AccentButtons[i]->setToolTip(ToQString(text::AccentTipText(key)));
    AccentButtons[i]->setAccessibleName(ToQString(text::AccentButtonName(key)));
    AccentButtons[i]->setAccessibleDescription(ToQString(text::AccentTipText(key)));
    // Reachable with Tab, but a click leaves the caret and selection of the answer box alone.
    AccentButtons[i]->setFocusPolicy(Qt::TabFocus);
    connect(AccentButtons[i], &QPushButton::clicked, this, &TForm2::Button2Click);

    AccentShortcuts[i] = MakeLabel(this, "", 112, top + 6, FontRole::kWindowDefault, nullptr);
    AccentShortcuts[i]->setObjectName(QStringLiteral("AccentShortcut%1").arg(i));
    AccentShortcuts[i]->setText(ToQString(text::AccentShortcutText(key)));
    AccentShortcuts[i]->adjustSize();

    // Alt+letter inserts as the button does, Alt+Shift+letter the capital:
    // no dead key, and the same keys on AZERTY and QWERTY.
    const auto insert = [this](std::u16string_view letter) { return [this, letter] { cycle_.InsertLetter(letter); }; };
    connect(new QShortcut(QKeySequence(Qt::ALT | LetterKey(key.key)), this), &QShortcut::activated, this,
            insert(key.letter));
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | LetterKey(key.key)), this), &QShortcut::activated, this,
            insert(key.capital));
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
    case QuizLabel::kPronounNote: target = Label6; break;
  }
  target->setText(LabelText(text));
  target->adjustSize();
  if (label == QuizLabel::kPrompt || label == QuizLabel::kPronounNote) {
    PlaceNote();
    // A screen reader in the answer box reads the question it answers.
    QString question = Label1->text();
    question.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!Label6->text().isEmpty()) question += QLatin1Char(' ') + Label6->text();
    Edit1->setAccessibleDescription(question);
  }
}

void TForm2::PlaceNote() { Label6->move(Label1->x(), Label1->geometry().bottom() + kNoteGap); }

QPoint TForm2::MessageTopCentre() const {
  const QLabel* lowest = Label6->text().isEmpty() ? Label1 : Label6;
  return mapToGlobal(QPoint(width() / 2, lowest->geometry().bottom() + kMessageGap));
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
  // the window the learner is looking at. During a test it hangs below the
  // question, which stays in sight.
  if (isVisible()) ShowModalMessage(this, text, MessageTopCentre());
  else ShowModalMessage(QApplication::activeWindow(), text);
}

void TForm2::EndTest(TestEnd end) {
  hide();
  emit TestOver(end == TestEnd::kFinished);
}

}  // namespace palomir::ui
