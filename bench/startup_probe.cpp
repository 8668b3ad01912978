// palomir-startup-probe [RUNS]: starts the drill's windows RUNS times (10 by
// default), each in a process of its own as the program starts them, and
// reports the time from the process start to the tense window painted, and
// the peak resident memory through one whole 20-question test and its
// review (Qt's French installed, the verbs' meanings loaded when the first
// question asks for them, as the program does). It does so twice: on an empty history, then on a history of
// 100,000 answers (PALOMIR_DATA_DIR pointing at a folder it writes first).
// Offscreen unless a display is given (for instance under xvfb-run).
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "large_history.h"
#include "palomir/drill/clock.h"
#include "palomir/drill/question_cycle.h"
#include "palomir/drill/random_source.h"
#include "palomir/drill/texts.h"
#include "palomir/storage/deferred_history.h"
#include "palomir/storage/history_folder.h"
#include "palomir/ui/first_paint.h"
#include "palomir/ui/look.h"
#include "palomir/ui/meaning_source.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_french.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/quiz_window.h"
#include "palomir/ui/review_window.h"
#include "palomir/ui/speech_voice.h"
#include "palomir/ui/tense_window.h"
#include "palomir/ui/window_link.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLargeHistory = 100000;

// Reports the first paint of the window it watches on standard output.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // Once the paint event has been handled, the window is on screen.
      QTimer::singleShot(0, this, [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        std::printf("painted %.1f\n", cpu);
        std::fflush(stdout);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

// The start-up of the program, as main() does it, then one test answered at
// full speed and its review closed.
int RunChild(int argc, char** argv) {
  using namespace palomir::drill;
  using namespace palomir::ui;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);

  // The probe's standard output is its report; Qt's notes would only be noise.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(ToQString(text::kApplicationTitle));
  InstallQtFrench(application);
  LoadLookAlikeFonts();
  // A settings file of its own: the probe leaves the learner's choices alone.
  QTemporaryDir settingsFolder;
  QSettings settings(settingsFolder.filePath(QStringLiteral("palomir.conf")), QSettings::IniFormat);
  SystemClock clock;
  palomir::storage::DeferredHistory history(palomir::storage::HistoryFolder(), clock);
  ClockSeededRandom random;
  ApertiumMeanings meanings;
  SpeechVoice voice;
  TenseWindow tenseWindow(settings);
  QuizWindow quizWindow(random, history, history, clock);
  ReviewWindow review;
  const HistoryAccess access{history, history, clock};
  LinkWindows(tenseWindow, quizWindow, review, access);
  quizWindow.SetMeanings(meanings);
  review.SetMeanings(meanings);
  const auto voicing = [&tenseWindow] { return Voicing{tenseWindow.Choices().variety, false}; };
  quizWindow.SetSpeaker(voice);
  review.SetSpeaker(voice, voicing);
  tenseWindow.show();
  AfterFirstPaint(tenseWindow, [&tenseWindow, &history, &voice, access] {
    voice.Prepare(tenseWindow.Choices().variety);
    history.Open();
    ShowDueToday(tenseWindow, access);
    std::puts("history open"), std::fflush(stdout);
    if (const auto notices = history.TakeNotices(); !notices.empty())
      ShowModalMessage(&tenseWindow, text::StartUpHistoryNoticesText(notices));
  });
  // Filters run last installed first: the paint is told before the history opens.
  FirstPaint firstPaint;
  tenseWindow.installEventFilter(&firstPaint);

  // Every message is dismissed as soon as it is up.
  int messages = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&messages] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++messages;
      box->accept();
    }
  });
  closer.start(0);

  // "Commencer", then an answer to each question, the review closed; the
  // tense window back ends it.
  bool started = false;
  QTimer learner;
  QObject::connect(&learner, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget()) return;
    if (!started) {
      started = true;
      tenseWindow.findChild<QPushButton*>(object_name::kStartButton)->click();
    } else if (quizWindow.isVisible()) {
      quizWindow.findChild<QLineEdit*>(object_name::kAnswerEdit)->setText(QStringLiteral("hablo"));
      quizWindow.findChild<QPushButton*>(object_name::kOkButton)->click();
    } else if (review.isVisible()) {
      review.close();
    } else if (tenseWindow.isVisible()) {
      if (messages != PracticeChoices().questionCount + 1) std::exit(1);  // 20 verdicts and the score
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("peak_kib %ld\n", usage.ru_maxrss);
      std::fflush(stdout);
      QApplication::quit();
    }
  });
  learner.start(1);
  return QApplication::exec();
}

struct Run {
  double millisecondsToPaint = 0;
  double cpuMillisecondsToPaint = 0;  // the child's own processor time until then
  double millisecondsToHistory = 0;   // the history open and the count due shown, after the paint
  long peakKib = 0;
};

bool RunOnce(const char* self, Run& run) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, channel[0]);
  char child[] = "--child";
  char* arguments[] = {const_cast<char*>(self), child, nullptr};

  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(channel[1]);
  if (spawned != 0) return false;

  FILE* reports = fdopen(channel[0], "r");
  char line[128];
  bool painted = false;
  while (std::fgets(line, sizeof line, reports)) {
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (std::sscanf(line, "painted %lf", &run.cpuMillisecondsToPaint) == 1 && !painted) {
      painted = true;
      run.millisecondsToPaint = elapsed;
    } else if (std::strcmp(line, "history open\n") == 0) {
      run.millisecondsToHistory = elapsed;
    } else {
      std::sscanf(line, "peak_kib %ld", &run.peakKib);
    }
  }
  std::fclose(reports);
  int status = 0;
  waitpid(pid, &status, 0);
  return painted && run.peakKib > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Series {
  std::vector<double> times;
  std::vector<double> cpuTimes;
  std::vector<double> historyTimes;
  long peakKib = 0;
};

bool RunSeries(int runs, Series& series) {
  for (int i = 0; i < runs; ++i) {
    Run run;
    if (!RunOnce("/proc/self/exe", run)) {
      std::fprintf(stderr, "palomir-startup-probe: run %d failed\n", i + 1);
      return false;
    }
    series.times.push_back(run.millisecondsToPaint);
    series.historyTimes.push_back(run.millisecondsToHistory);
    series.cpuTimes.push_back(run.cpuMillisecondsToPaint);
    series.peakKib = std::max(series.peakKib, run.peakKib);
  }
  std::sort(series.times.begin(), series.times.end());
  std::sort(series.historyTimes.begin(), series.historyTimes.end());
  std::sort(series.cpuTimes.begin(), series.cpuTimes.end());
  return true;
}

void Report(const char* history, const Series& series) {
  const auto& times = series.times;
  const auto& opened = series.historyTimes;
  std::printf("%s:\n", history);
  std::printf("  process start to tense window painted: median %.1f ms, min %.1f ms, max %.1f ms\n",
              times[times.size() / 2], times.front(), times.back());
  std::printf("  its processor time until then:         median %.1f ms, min %.1f ms, max %.1f ms\n",
              series.cpuTimes[series.cpuTimes.size() / 2], series.cpuTimes.front(), series.cpuTimes.back());
  std::printf("  then history open, count due shown:    median %.1f ms, min %.1f ms, max %.1f ms\n",
              opened[opened.size() / 2], opened.front(), opened.back());
  std::printf("  peak resident memory through a 20-question test and its review: %.1f MiB (largest run)\n",
              series.peakKib / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);

  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QCoreApplication application(argc, argv);  // Qt SQL loads its driver through it
  QTemporaryDir empty;
  QTemporaryDir large;
  // A year of answers up to now: on the tense window, a great many are due.
  palomir::bench::WriteLargeHistory(large.path(), kLargeHistory, palomir::drill::SystemClock().Now());

  Series none;
  Series full;
  setenv("PALOMIR_DATA_DIR", empty.path().toLocal8Bit().constData(), 1);
  if (!RunSeries(runs, none)) return 1;
  setenv("PALOMIR_DATA_DIR", large.path().toLocal8Bit().constData(), 1);
  if (!RunSeries(runs, full)) return 1;
  std::printf("runs: %d each (%s)\n", runs, std::getenv("DISPLAY") ? "display" : "offscreen");
  Report("empty history", none);
  Report("100,000-answer history", full);
  return 0;
}
