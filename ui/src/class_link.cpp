#include "palomir/ui/class_link.h"

#include "palomir/classroom/class_results.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/class_session.h"
#include "palomir/ui/class_window.h"
#include "palomir/ui/connection_dialog.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/teacher_window.h"
#include "palomir/ui/tense_window.h"

namespace palomir::ui {
void RefreshClassWindow(ClassWindow& classWindow, ClassSession& session) {
  classWindow.ShowStatus(session.Status());
  // The assignments follow by ClassRead, once the session's thread has them.
  session.ReadClass();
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
    QObject::connect(&dialog, &ConnectionDialog::LogInRequested, &dialog, [&dialog, &session] {
      session.LogIn(dialog.Address(), dialog.Login(), dialog.Password(), dialog.Remember());
      dialog.ShowConnecting(session.Status());
    });
    QObject::connect(&session, &ClassSession::LoggedIn, &dialog,
                     [&dialog](std::optional<classroom::ServerError> error) {
                       if (error) dialog.ShowFailure(ServerErrorText(*error));
                       else dialog.accept();
                     });
    if (dialog.exec() == QDialog::Accepted) RefreshClassWindow(classWindow, session);
  });
  // Each answer is given under the class login set at the time, sent under it alone.
  quizWindow.SetClassLogin(session.Login().toStdString());
  QObject::connect(&session, &ClassSession::LoggedIn, &quizWindow,
                   [&quizWindow, &session](std::optional<classroom::ServerError> error) {
                     if (!error) quizWindow.SetClassLogin(session.Login().toStdString());
                   });
  QObject::connect(&classWindow, &ClassWindow::AssignmentRequested, &quizWindow,
                   [&tenseWindow, &quizWindow, &classWindow](const drill::PracticeChoices& choices) {
                     if (!quizWindow.Choose(choices)) return;
                     classWindow.hide();
                     tenseWindow.hide();
                     quizWindow.show();
                   });
  QObject::connect(&session, &ClassSession::ClassRead, &classWindow,
                   [&classWindow](const std::vector<classroom::Assignment>& assignments, bool teacher) {
                     classWindow.ShowAssignments(assignments);
                     classWindow.ShowTeacher(teacher);
                   });
  QObject::connect(&classWindow, &ClassWindow::ResultsRequested, &teacherWindow, [&session] { session.ReadResults(); });
  QObject::connect(&session, &ClassSession::ResultsRead, &teacherWindow,
                   [&teacherWindow](const std::vector<classroom::AssignmentResults>& results,
                                    std::optional<classroom::ServerError> failure) {
                     if (failure) {
                       teacherWindow.ShowStatus(ServerErrorText(*failure));
                     } else {
                       teacherWindow.ShowStatus({});
                       teacherWindow.ShowResults(results);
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
