#include "palomir/ui/class_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "palomir/classroom/assignment_choices.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/mnemonics.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"

namespace palomir::ui {
namespace {

namespace text = drill::text;

constexpr QSize kClassWindowSize(720, 420);
constexpr QMargins kClassMargins(16, 12, 16, 12);
constexpr int kClassGap = 10;

QPushButton* ClassButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(MakeFont(FontRole::kButton));
  return button;
}

QLabel* PlainLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // what the server says is never markup
  label->setWordWrap(true);
  return label;
}

QString LengthText(const classroom::AssignmentLength& length) {
  if (const auto* count = std::get_if<classroom::QuestionCount>(&length))
    return ToQString(text::AssignmentQuestionsText(count->count));
  return ToQString(text::AssignmentMinutesText(std::get<classroom::TimeLimit>(length).minutes));
}

QString VerbsText(const classroom::AssignmentSettings& settings) {
  QString verbs = ToQString(text::kAssignmentVerbs[static_cast<std::size_t>(settings.verbs)]);
  if (settings.verbs != classroom::VerbChoice::kList) return verbs;
  QStringList listed;
  for (const std::u16string& verb : settings.verbList) listed << QString::fromStdU16String(verb);
  return verbs + QStringLiteral(" : ") + listed.join(QStringLiteral(", "));
}

}  // namespace

QString TensesText(const classroom::AssignmentSettings& settings) {
  QStringList names;
  for (int number : settings.tenses)
    if (const auto tense = TenseNumbered(number)) names << ToQString(TenseName(*tense, Language::kFrench));
  return names.join(QStringLiteral(", "));
}

ClassWindow::ClassWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(object_name::kClassWindow);
  setWindowTitle(ToQString(text::kClassWindowTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  ShapeWindow(*this, kClassWindowSize.width(), kClassWindowSize.height(), kSkyBlue);

  Heading = PlainLabel(this, object_name::kClassHeading);
  Heading->setFont(MakeFont(FontRole::kLarge));
  SetTextColour(*Heading, kRed);
  Heading->setText(ToQString(text::kClassWindowTitle));
  Status = PlainLabel(this, object_name::kClassStatus);
  Status->setText(ToQString(text::kNotConnected));

  Assignments = new QTreeWidget(this);
  Assignments->setObjectName(object_name::kAssignmentList);
  Assignments->setRootIsDecorated(false);
  Assignments->setAllColumnsShowFocus(true);
  QStringList columns;
  for (std::u16string_view column : text::kAssignmentColumns) columns << ToQString(column);
  Assignments->setHeaderLabels(columns);
  Assignments->header()->setStretchLastSection(false);
  Assignments->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Assignments->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  Assignments->header()->setSectionResizeMode(2, QHeaderView::Stretch);
  Assignments->setAccessibleName(ToQString(text::kClassWindowTitle));
  NoAssignment = PlainLabel(this, object_name::kClassStatus);
  NoAssignment->setObjectName(QString());
  NoAssignment->setText(ToQString(text::kNoAssignment));

  ConnectButton =
      ClassButton(this, object_name::kConnectButton, WithMnemonic(text::kConnectButton, mnemonic::kConnect));
  StartButton = ClassButton(this, object_name::kStartAssignmentButton,
                            WithMnemonic(text::kStartAssignmentButton, mnemonic::kStartAssignment));
  ResultsButton = ClassButton(this, object_name::kTeacherResultsButton,
                              WithMnemonic(text::kTeacherResultsButton, mnemonic::kTeacherResults));
  ResultsButton->hide();
  CloseButton = ClassButton(this, object_name::kClassCloseButton, WithMnemonic(text::kCloseButton, mnemonic::kClose));
  connect(ConnectButton, &QPushButton::clicked, this, &ClassWindow::ConnectRequested);
  connect(StartButton, &QPushButton::clicked, this, &ClassWindow::OnStart);
  connect(Assignments, &QTreeWidget::itemActivated, this, &ClassWindow::OnStart);
  connect(ResultsButton, &QPushButton::clicked, this, &ClassWindow::ResultsRequested);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(StartButton);
  buttons->addWidget(ResultsButton);
  buttons->addStretch(1);
  buttons->addWidget(ConnectButton);
  buttons->addWidget(CloseButton);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kClassMargins);
  column->setSpacing(kClassGap);
  column->addWidget(Heading);
  column->addWidget(Status);
  column->addWidget(Assignments, 1);
  column->addWidget(NoAssignment);
  column->addLayout(buttons);
  ShowAssignments({});

  ReadyForKeyboard(*this);
  setTabOrder(Assignments, StartButton);
  setTabOrder(StartButton, ResultsButton);
  setTabOrder(ResultsButton, ConnectButton);
  setTabOrder(ConnectButton, CloseButton);
}

void ClassWindow::ShowStatus(const QString& status) { Status->setText(status); }

void ClassWindow::ShowAssignments(const std::vector<classroom::Assignment>& assignments) {
  assignments_ = assignments;
  Assignments->clear();
  for (const classroom::Assignment& assignment : assignments_) {
    const classroom::AssignmentSettings& settings = assignment.settings;
    auto* item = new QTreeWidgetItem(Assignments);
    item->setText(0, QString::fromStdString(assignment.className));
    item->setText(1, TensesText(settings));
    item->setText(2, VerbsText(settings));
    item->setText(3, LengthText(settings.length));
    item->setText(4, ToQString(text::DeadlineText(settings.deadline)));
    for (int column : {1, 2}) item->setToolTip(column, item->text(column));  // whole where the column cuts it
  }
  if (Assignments->topLevelItemCount() > 0) Assignments->setCurrentItem(Assignments->topLevelItem(0));
  NoAssignment->setVisible(assignments_.empty());
  StartButton->setEnabled(!assignments_.empty());
}

void ClassWindow::ShowTeacher(bool teacher) { ResultsButton->setVisible(teacher); }

void ClassWindow::OnStart() {
  const int row = Assignments->currentIndex().row();
  if (row < 0 || row >= static_cast<int>(assignments_.size())) {
    ShowModalMessage(this, text::kPickAnAssignment);
    return;
  }
  emit AssignmentRequested(classroom::ChoicesFor(assignments_[static_cast<std::size_t>(row)]));
}

}  // namespace palomir::ui
