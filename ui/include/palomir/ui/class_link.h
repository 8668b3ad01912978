// The hand-over between the drill's windows and the class's: "Ma classe" on
// the tense window, the connection dialog, an assignment started as a test,
// the teacher's results; the outbox sent after each test.
#pragma once

#include "palomir/ui/window_link.h"

namespace palomir::ui {

class ClassSession;
class ClassWindow;
class QuizWindow;
class TeacherWindow;
class TenseWindow;

// "Ma classe" opens the class window, read again from the server. Its
// "Connexion…" asks where the server is and who logs in; "Faire ce devoir"
// starts a test with the assignment's choices (the tense window hidden, as
// for "Commencer"); "Résultats de la classe" opens the teacher's window.
// Answers come back from other computers: the count of items due follows.
void LinkClassWindows(TenseWindow& tenseWindow, QuizWindow& quizWindow, ClassWindow& classWindow,
                      TeacherWindow& teacherWindow, ClassSession& session, HistoryAccess history);

// What the class window shows: the session's state at once; the assignments
// and whether the login teaches when the session has read them (ClassRead).
void RefreshClassWindow(ClassWindow& classWindow, ClassSession& session);

}  // namespace palomir::ui
