// palomir: the drill. Starts on the tense window; closing it ends the program.
#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "palomir/classroom/class_server.h"
#include "palomir/drill/clock.h"
#include "palomir/drill/random_source.h"
#include "palomir/drill/texts.h"
#include "palomir/storage/deferred_history.h"
#include "palomir/storage/history_folder.h"
#include "palomir/ui/best_scores_store.h"
#include "palomir/ui/class_link.h"
#include "palomir/ui/class_session.h"
#include "palomir/ui/class_window.h"
#include "palomir/ui/command_line.h"
#include "palomir/ui/conjugation_window.h"
#include "palomir/ui/first_paint.h"
#include "palomir/ui/form_readings_source.h"
#include "palomir/ui/french_forms_source.h"
#include "palomir/ui/look.h"
#include "palomir/ui/lookup_service.h"
#include "palomir/ui/meaning_source.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/password_store.h"
#include "palomir/ui/qt_french.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/review_window.h"
#include "palomir/ui/speech_voice.h"
#include "palomir/ui/teacher_window.h"
#include "palomir/ui/tense_window.h"
#include "palomir/ui/window_link.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Without any of these, Qt would abort with a long diagnostic of its own.
bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"); }

}  // namespace

int main(int argc, char* argv[]) {
  using namespace palomir::drill;
  using namespace palomir::ui;
  if (const auto status = HandleCommandLine(argc, argv)) return *status;
  if (!HasDisplay()) {
    std::cerr << text::NoDisplayText(argc > 0 ? argv[0] : "palomir") << '\n';
    return 1;
  }

  QApplication application(argc, argv);
  // Qt's own dialogs, menus and buttons speak French too; without the
  // catalogue they stay in English and nothing else changes.
  InstallQtFrench(application);
  QApplication::setApplicationDisplayName(ToQString(text::kApplicationTitle));
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.palomir.Palomir"));
  LoadLookAlikeFonts();

  // The learner's choices, kept between runs (~/.config/Palomir/palomir.conf).
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Palomir"),
                     QStringLiteral("palomir"));
  // The learner's answers (~/.local/share/palomir/historique.sqlite, or
  // $PALOMIR_DATA_DIR): never failing, at worst the drill runs without them.
  // Opened once the tense window is up: checking a large file takes longer
  // than showing the window.
  SystemClock clock;
  palomir::storage::DeferredHistory history(palomir::storage::HistoryFolder(), clock);
  ClockSeededRandom random;
  // The verbs' French, read in the background when a window first asks for it.
  ApertiumMeanings meanings;
  // The voice, outliving the windows that speak: nothing of the speech engine
  // or the sound system is touched before the tense window is painted.
  SpeechVoice voice;
  TenseWindow tenseWindow(settings);                       // created first: the main window
  QuizWindow quizWindow(random, history, history, clock);  // hidden until a test starts
  ReviewWindow review;                                     // after each test
  const HistoryAccess access{history, history, clock};
  LinkWindows(tenseWindow, quizWindow, review, access);
  // The dictionary and the index of forms load in the background when first asked.
  LookupService lookup;
  ConjugationWindow conjugation(lookup);
  IndexFormReadings formReadings(lookup);  // the index, built when a recognition first asks
  quizWindow.SetFormReadings(formReadings);
  // The index is built as soon as "Reconnaissance" is chosen, so that "Commencer" finds it ready.
  if (auto* kinds = tenseWindow.findChild<QComboBox*>(object_name::kDrillKind))
    QObject::connect(kinds, &QComboBox::currentIndexChanged, &tenseWindow, [&tenseWindow, &formReadings] {
      if (tenseWindow.Choices().drill == DrillKind::kRecognition) formReadings.State();
    });
  QObject::connect(&lookup, &LookupService::DictionaryReady, &quizWindow,
                   [&quizWindow, &lookup] { quizWindow.SetVerbCompletions(lookup.Dictionary()->Verbs()); });
  LinkConjugationWindow(tenseWindow, review, conjugation);
  quizWindow.SetMeanings(meanings);
  SettingsBestScores bestScores(settings);  // of the timed rounds, beside the choices
  quizWindow.SetBestScores(bestScores);
  ApertiumFrenchForms frenchForms;  // read when a Thème first starts
  quizWindow.SetFrenchForms(frenchForms);
  review.SetMeanings(meanings);
  conjugation.SetMeanings(meanings);
  const auto voicing = [&tenseWindow] {
    const PracticeChoices choices = tenseWindow.Choices();
    return Voicing{choices.variety, choices.slowSpeech};
  };
  quizWindow.SetSpeaker(voice);
  review.SetSpeaker(voice, voicing);
  conjugation.SetSpeaker(voice, voicing);
  // The class on the school's server, once the learner has given it: the
  // answers wait in the history until it holds them.
  KeyringPasswordStore passwords;
  // Its thread sends them through a connection of its own to the same file,
  // opened there once the windows' one has checked and migrated it.
  ClassSession classSession(
      settings, passwords, palomir::classroom::ConnectClassServer, [&clock]() -> std::unique_ptr<Outbox> {
        return std::make_unique<palomir::storage::SqliteHistory>(palomir::storage::HistoryFolder(), clock);
      });
  ClassWindow classWindow;
  TeacherWindow teacherWindow;
  LinkClassWindows(tenseWindow, quizWindow, classWindow, teacherWindow, classSession, access);
  tenseWindow.show();
  AfterFirstPaint(tenseWindow, [&tenseWindow, &history, &voice, access, &classSession, &formReadings] {
    voice.Prepare(tenseWindow.Choices().variety);
    // A learner who chose "Reconnaissance" last time finds the index ready when starting.
    if (tenseWindow.Choices().drill == DrillKind::kRecognition) formReadings.State();
    history.Open();
    ShowDueToday(tenseWindow, access);
    // What went wrong with the history, told once over the tense window, before any test.
    if (const auto notices = history.TakeNotices(); !notices.empty())
      ShowModalMessage(&tenseWindow, text::StartUpHistoryNoticesText(notices));
    classSession.Resume();
  });
  return QApplication::exec();
}
