// "Ma classe": the class's assignments with their deadlines, each started as
// a test whose choices are the teacher's; where the link to the server
// stands; for a teacher's login, the way to the class's results.
#pragma once

#include <QWidget>
#include <vector>

#include "palomir/classroom/assignment.h"
#include "palomir/drill/practice_choices.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace palomir::ui {

class ClassWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ClassWindow(QWidget* parent = nullptr);

  // Shown as plain text: it may quote the server.
  void ShowStatus(const QString& status);
  // The list, in the order given; none says so.
  void ShowAssignments(const std::vector<classroom::Assignment>& assignments);
  // "Résultats de la classe" is offered to a teacher's login only.
  void ShowTeacher(bool teacher);

 signals:
  void ConnectRequested();
  // "Faire ce devoir": the assignment's choices, locked.
  void AssignmentRequested(const palomir::drill::PracticeChoices& choices);
  void ResultsRequested();

 private:
  void OnStart();

  std::vector<classroom::Assignment> assignments_;
  QLabel* Heading;
  QLabel* Status;
  QTreeWidget* Assignments;
  QLabel* NoAssignment;
  QPushButton* ConnectButton;
  QPushButton* StartButton;
  QPushButton* ResultsButton;
  QPushButton* CloseButton;
};

// "Présent, Passé simple" in French.
QString TensesText(const classroom::AssignmentSettings& settings);

}  // namespace palomir::ui
