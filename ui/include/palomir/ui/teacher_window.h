// The teacher's window: the assignments of the classes the login teaches,
// and for the one chosen who did it, their scores, and the forms most missed
// with the rule each exercises; all of it as CSV. Everything from the server
// is shown as plain text.
#pragma once

#include <QWidget>
#include <vector>

#include "palomir/classroom/class_results.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace palomir::ui {

class TeacherWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TeacherWindow(QWidget* parent = nullptr);

  void ShowResults(std::vector<classroom::AssignmentResults> results);
  void ShowStatus(const QString& status);
  // Writes every pupil's results as CSV, replacing the file only once it is
  // whole, and says how it went; false when it failed.
  bool ExportTo(const QString& path);

 private:
  void ShowAssignment(int index);
  void OnExport();

  std::vector<classroom::AssignmentResults> results_;
  QLabel* Heading;
  QLabel* Status;
  QTreeWidget* Assignments;
  QLabel* PupilsCaption;
  QTreeWidget* Pupils;
  QLabel* MissedCaption;
  QTreeWidget* MissedForms;
  QPushButton* ExportButton;
  QPushButton* CloseButton;
};

// The names of the rules the form exercises beyond the regular endings (those
// when it has no other), "; " between them; empty for a form that is not one.
QString RulesOfForm(const std::u16string& verb, int tense, int person);

}  // namespace palomir::ui
