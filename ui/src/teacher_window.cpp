/*
 * Shows a teacher how the classes did: a table of assignments on top, and under it the pupils and
 * the most missed forms of the current one. ShowResults keeps the results and lists them one row
 * each, in order, so that a row's number is also its index in results_. Making a row current runs
 * ShowAssignment, which fills the two lower tables from that index. The export writes the whole of
 * results_, whichever row is current.
 */
#include "palomir/ui/teacher_window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "palomir/classroom/class_results.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/class_window.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/mnemonics.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"

namespace palomir::ui {
namespace {

namespace text = drill::text;

constexpr QSize kTeacherWindowSize(860, 560);
constexpr QMargins kTeacherMargins(16, 12, 16, 12);
// Also doubled between the two lower tables (16) and halved under their captions (4).
constexpr int kTeacherGap = 8;

// N follows from the array of titles, so the table has as many columns as titles. Rows are filled
// by column number, so the titles must keep the order of the setText calls below.
template <std::size_t N>
QTreeWidget* Table(QWidget* parent, const char* name, const std::array<std::u16string_view, N>& columns) {
  auto* table = new QTreeWidget(parent);
  table->setObjectName(name);
  table->setRootIsDecorated(false);
  // The tree measures one row for all of them, which holds only while the rows are equally high.
  table->setUniformRowHeights(true);
  table->setAllColumnsShowFocus(true);
  QStringList labels;
  for (std::u16string_view column : columns) labels << ToQString(column);
  table->setHeaderLabels(labels);
  // Columns fit their contents by default; the window then picks the ones that stretch instead.
  table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return table;
}

QLabel* TextLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // names and answers from the server are never markup
  label->setWordWrap(true);
  return label;
}

QPushButton* TeacherButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(MakeFont(FontRole::kButton));
  return button;
}

QString Count(int value) { return QString::number(value); }

// A rounded percentage: 7 right of 9 is 77.8, shown as "78 %". No answers gives a dash, which also
// keeps the division from zero. The 100.0 makes the sum a floating-point one; whole numbers would
// drop the fraction before qRound saw it.
QString Share(int right, int answers) {
  if (answers == 0) return QStringLiteral("—");
  return QStringLiteral("%1 %").arg(qRound(100.0 * right / answers));
}

// The date alone: the time of day is floored away with no change of time zone, so 23:59 stays on
// its day. No time gives an empty cell.
QString TimeText(const std::optional<classroom::Time>& time) {
  if (!time) return {};
  const auto day = std::chrono::floor<std::chrono::days>(*time);
  return ToQString(text::DeadlineText(std::chrono::year_month_day(day)));
}

}  // namespace

// Takes the tense and person as the plain numbers the results carry. The classroom:: in the call
// matters: without it the function could find itself.
QString RulesOfForm(const std::u16string& verb, int tense, int person) {
  return QString::fromStdU16String(classroom::RulesOfForm(verb, tense, person));
}

// Qt::Window keeps this a window of its own even with a parent, which would otherwise show it
// inside itself. The parent still owns it.
TeacherWindow::TeacherWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(object_name::kTeacherWindow);
  setWindowTitle(ToQString(text::kTeacherWindowTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  ShapeWindow(*this, kTeacherWindowSize.width(), kTeacherWindowSize.height(), kSkyBlue);

  Heading = TextLabel(this, object_name::kTeacherWindow);
  // The label drops the name it was made with, so that a search for that name finds the window
  // alone.
  Heading->setObjectName(QString());
  Heading->setFont(MakeFont(FontRole::kLarge));
  SetTextColour(*Heading, kRed);
  Heading->setText(ToQString(text::kTeacherWindowTitle));
  Status = TextLabel(this, object_name::kTeacherStatus);
  // A hidden label takes no room in the layout; ShowStatus brings it back when there is something
  // to say.
  Status->hide();
  auto* assignmentsCaption = TextLabel(this, "");
  assignmentsCaption->setText(ToQString(text::kTeacherAssignmentsLabel));
  Assignments = Table(this, object_name::kTeacherAssignments, text::kTeacherAssignmentColumns);
  Assignments->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The header would otherwise stretch the last column as well; the spare width is meant for the
  // tenses.
  Assignments->header()->setStretchLastSection(false);
  Pupils = Table(this, object_name::kTeacherPupils, text::kTeacherPupilColumns);
  PupilsCaption = TextLabel(this, "");
  PupilsCaption->setText(ToQString(text::kTeacherPupilsLabel));
  MissedCaption = TextLabel(this, "");
  MissedCaption->setText(ToQString(text::kMostMissedFormsLabel));
  MissedForms = Table(this, object_name::kTeacherMissedForms, text::kMostMissedFormsColumns);
  MissedForms->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  MissedForms->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  MissedForms->header()->setStretchLastSection(false);

  ExportButton = TeacherButton(this, object_name::kExportResultsButton,
                               WithMnemonic(text::kExportResultsButton, mnemonic::kExportResults));
  CloseButton =
      TeacherButton(this, object_name::kTeacherCloseButton, WithMnemonic(text::kCloseButton, mnemonic::kClose));
  // With no current row the index is invalid and its row is -1, which ShowAssignment takes as
  // nothing to show.
  connect(Assignments, &QTreeWidget::currentItemChanged, this,
          [this] { ShowAssignment(Assignments->currentIndex().row()); });
  connect(ExportButton, &QPushButton::clicked, this, &TeacherWindow::OnExport);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

  auto* lower = new QHBoxLayout;
  lower->setSpacing(kTeacherGap * 2);
  auto* pupils = new QVBoxLayout;
  pupils->setSpacing(kTeacherGap / 2);
  pupils->addWidget(PupilsCaption);
  pupils->addWidget(Pupils, 1);
  lower->addLayout(pupils, 1);
  auto* missed = new QVBoxLayout;
  missed->setSpacing(kTeacherGap / 2);
  missed->addWidget(MissedCaption);
  missed->addWidget(MissedForms, 1);
  lower->addLayout(missed, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ExportButton);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kTeacherMargins);
  column->setSpacing(kTeacherGap);
  column->addWidget(Heading);
  column->addWidget(Status);
  column->addWidget(assignmentsCaption);
  column->addWidget(Assignments, 1);
  // Stretch 2 against the 1 above: the lower tables get about two thirds of the height to share.
  column->addLayout(lower, 2);
  column->addLayout(buttons);

  ReadyForKeyboard(*this);
  // Tab goes down the window as it is laid out, from the assignments to the buttons.
  setTabOrder(Assignments, Pupils);
  setTabOrder(Pupils, MissedForms);
  setTabOrder(MissedForms, ExportButton);
  setTabOrder(ExportButton, CloseButton);
}

// An empty text hides the line.
void TeacherWindow::ShowStatus(const QString& status) {
  Status->setText(status);
  Status->setVisible(!status.isEmpty());
}

void TeacherWindow::ShowResults(std::vector<classroom::AssignmentResults> results) {
  // Replaced before any row is made current, since that runs ShowAssignment, which reads results_
  // by row number.
  results_ = std::move(results);
  Assignments->clear();
  for (const classroom::AssignmentResults& result : results_) {
    const classroom::AssignmentScore& score = result.score;
    auto* item = new QTreeWidgetItem(Assignments);
    item->setText(0, QString::fromStdString(score.assignment.className));
    item->setText(1, TensesText(score.assignment.settings));
    item->setToolTip(1, item->text(1));
    item->setText(2, ToQString(text::DeadlineText(score.assignment.settings.deadline)));
    item->setText(3, ToQString(text::OutOfText(score.finished, score.pupils)));
    item->setText(4, Count(score.answers));
    item->setText(5, Share(score.right, score.answers));
  }
  if (results_.empty()) ShowStatus(ToQString(text::kNoClassTaught));
  // Making the first row current fills the lower tables through the signal. With no rows there is
  // nothing to make current, so they are emptied directly.
  if (Assignments->topLevelItemCount() > 0) Assignments->setCurrentItem(Assignments->topLevelItem(0));
  else ShowAssignment(-1);
}

// Both tables are emptied before the index is checked, so that an index out of range leaves them
// blank rather than showing the last assignment's rows.
void TeacherWindow::ShowAssignment(int index) {
  Pupils->clear();
  MissedForms->clear();
  if (index < 0 || index >= static_cast<int>(results_.size())) return;
  const classroom::AssignmentResults& result = results_[static_cast<std::size_t>(index)];
  for (const classroom::PupilScore& pupil : result.pupils) {
    auto* item = new QTreeWidgetItem(Pupils);
    item->setText(0, QString::fromStdString(pupil.pupil));
    item->setText(1, Count(pupil.answers));
    item->setText(2, Share(pupil.right, pupil.answers));
    item->setText(3, TimeText(pupil.last));
  }
  for (const classroom::FormMisses& form : result.missed) {
    auto* item = new QTreeWidgetItem(MissedForms);
    // The results hold bare numbers, and one may match no tense or person. The row then shows the
    // verb alone, still with its counts.
    const auto tense = TenseNumbered(form.tense);
    const auto person = PersonNumbered(form.person);
    item->setText(0, tense && person ? ToQString(text::MissedFormText(form.verb, {*tense, *person}))
                                     : QString::fromStdU16String(form.verb));
    item->setText(1, RulesOfForm(form.verb, form.tense, form.person));
    for (int column : {0, 1}) item->setToolTip(column, item->text(column));  // whole where the column cuts it
    item->setText(2, Count(form.misses));
    item->setText(3, Count(form.answers));
  }
}

void TeacherWindow::OnExport() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = QFileDialog::getSaveFileName(this, ToQString(text::kExportResultsTitle),
                                                    QDir(folder).filePath(ToQString(text::kResultsFileName)),
                                                    FileDialogFilter(text::kExportFilters));
  // The path is empty when the dialog was cancelled: nothing is written and no message appears.
  if (!path.isEmpty()) ExportTo(path);
}

// Writes the results to path, tells the teacher how it went, and returns whether the file was
// written.
bool TeacherWindow::ExportTo(const QString& path) {
  std::vector<std::u16string> header;
  for (std::u16string_view column : text::kResultsCsvColumns) header.emplace_back(column);
  const std::string csv = classroom::ResultsCsv(results_, header);
  // QSaveFile writes to a temporary file and puts it in place only at commit(). If opening fails
  // or fewer bytes are written than the text has, the chain stops before commit(), and a file
  // already at path stays as it was.
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
                       file.commit();
  // Native separators are for the message only; the file is opened with the path as given.
  const std::u16string where = FromQString(QDir::toNativeSeparators(path));
  ShowModalMessage(this, written ? text::ResultsWrittenText(where) : text::ResultsNotWrittenText(where));
  return written;
}

}  // namespace palomir::ui
