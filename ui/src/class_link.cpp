#include "palomir/ui/class_link.h"

#include "palomir/classroom/class_results.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/class_session.h"
#include "palomir/ui/class_window.h"
#include "palomir/ui/connection_dialog.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/teacher_window.h"
#include "palomir/ui/tense_window.h"

namespace palomir::ui {
void RefreshClassWindow(ClassWindow& classWindow, ClassSession& session) {
  classroom::ClassServer* server = session.Server();
  if (server == nullptr) {
    classWindow.ShowStatus(session.Status());
    return;
  }
  session.Sync();
  classWindow.ShowStatus(session.Status());
  if (auto assignments = server->Assignments()) classWindow.ShowAssignments(*assignments);
  bool teacher = false;
  if (auto classes = server->Classes())
    for (const classroom::ClassInfo& info : *classes) teacher = teacher || info.teacher == server->Login();
  classWindow.ShowTeacher(teacher);
}

void LinkClassWindows(TenseWindow& tenseWindow, QuizWindow& quizWindow, ClassWindow& classWindow,
                      TeacherWindow& teacherWindow, ClassSession& session, HistoryAccess history) {
  QObject::connect(&tenseWindow, &TenseWindow::ClassRequested, &classWindow, [&classWindow, &session] {
    RefreshClassWindow(classWindow, session);
    classWindow.show();
    classWindow.raise();
    classWindow.activateWindow();
  });
  QObject::connect(&classWindow, &ClassWindow::ConnectRequested, &classWindow, [&classWindow, &session] {
    ConnectionDialog dialog(session.Address(), session.Login(), &classWindow);
    if (dialog.exec() != QDialog::Accepted) return;
    if (const auto error = session.LogIn(dialog.Address(), dialog.Login(), dialog.Password(), dialog.Remember()))
      ShowModalMessage(&classWindow, FromQString(ServerErrorText(*error)));
    RefreshClassWindow(classWindow, session);
  });
  QObject::connect(&classWindow, &ClassWindow::AssignmentRequested, &quizWindow,
                   [&tenseWindow, &quizWindow, &classWindow](const drill::PracticeChoices& choices) {
                     if (!quizWindow.Choose(choices)) return;
                     classWindow.hide();
                     tenseWindow.hide();
                     quizWindow.show();
                   });
  QObject::connect(&classWindow, &ClassWindow::ResultsRequested, &teacherWindow, [&teacherWindow, &session] {
    classroom::ClassServer* server = session.Server();
    if (server == nullptr) return;
    auto results = classroom::ReadClassResults(*server);
    if (results) {
      teacherWindow.ShowStatus({});
      teacherWindow.ShowResults(std::move(*results));
    } else {
      teacherWindow.ShowStatus(ServerErrorText(results.error().error));
    }
    teacherWindow.show();
    teacherWindow.raise();
  });
  QObject::connect(&session, &ClassSession::StatusChanged, &classWindow, &ClassWindow::ShowStatus);
  QObject::connect(&session, &ClassSession::HistoryChanged, &tenseWindow,
                   [&tenseWindow, history] { ShowDueToday(tenseWindow, history); });
  // Each answer is in the outbox as soon as it is given; a test over sends them at once.
  QObject::connect(&quizWindow, &QuizWindow::TestOver, &session, [&session] { session.Sync(); });
}

}  // namespace palomir::ui
