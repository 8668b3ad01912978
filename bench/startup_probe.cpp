// palomir-startup-probe [RUNS]: starts the drill's windows RUNS times (10 by
// default), each in a process of its own as the program starts them, and
// reports the time from the process start to the tense window painted, and
// the peak resident memory through one whole 20-question test. Offscreen
// unless a display is given (for instance under xvfb-run).
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "look.h"
#include "palomir/quiz/question_cycle.h"
#include "palomir/quiz/random_source.h"
#include "palomir/quiz/texts.h"
#include "qt_text.h"
#include "quiz_window.h"
#include "tense_window.h"
#include "window_link.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Reports the first paint of the window it watches on standard output.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // Once the paint event has been handled, the window is on screen.
      QTimer::singleShot(0, this, [] { std::puts("painted"), std::fflush(stdout); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

// The start-up of the program, then one test answered at full speed.
int RunChild(int argc, char** argv) {
  using namespace palomir::quiz;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);

  // The probe's standard output is its report; Qt's notes would only be noise.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(ToQString(text::kApplicationTitle));
  LoadLookAlikeFonts();
  // A settings file of its own: the probe leaves the learner's choices alone.
  QTemporaryDir settingsFolder;
  QSettings settings(settingsFolder.filePath(QStringLiteral("palomir.conf")), QSettings::IniFormat);
  ClockSeededRandom random;
  TForm1 Form1(settings);
  TForm2 Form2(random);
  LinkWindows(Form1, Form2);
  FirstPaint firstPaint;
  Form1.installEventFilter(&firstPaint);
  Form1.show();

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

  // "Commencer", then an answer to each question; the tense window back ends it.
  bool started = false;
  QTimer learner;
  QObject::connect(&learner, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget()) return;
    if (!started) {
      started = true;
      Form1.findChild<QPushButton*>("Button1")->click();
    } else if (Form2.isVisible()) {
      Form2.findChild<QLineEdit*>("Edit1")->setText(QStringLiteral("hablo"));
      Form2.findChild<QPushButton*>("Button1")->click();
    } else if (Form1.isVisible()) {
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
    if (std::strcmp(line, "painted\n") == 0 && !painted) {
      painted = true;
      run.millisecondsToPaint = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    } else {
      std::sscanf(line, "peak_kib %ld", &run.peakKib);
    }
  }
  std::fclose(reports);
  int status = 0;
  waitpid(pid, &status, 0);
  return painted && run.peakKib > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);

  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::vector<Run> results;
  for (int i = 0; i < runs; ++i) {
    Run run;
    if (!RunOnce("/proc/self/exe", run)) {
      std::fprintf(stderr, "palomir-startup-probe: run %d failed\n", i + 1);
      return 1;
    }
    results.push_back(run);
  }
  std::vector<double> times;
  long peak = 0;
  for (const Run& run : results) {
    times.push_back(run.millisecondsToPaint);
    peak = std::max(peak, run.peakKib);
  }
  std::sort(times.begin(), times.end());
  std::printf("runs: %d (%s)\n", runs, std::getenv("DISPLAY") ? "display" : "offscreen");
  std::printf("process start to tense window painted: median %.1f ms, min %.1f ms, max %.1f ms\n",
              times[times.size() / 2], times.front(), times.back());
  std::printf("peak resident memory through a 20-question test: %.1f MiB (largest run)\n", peak / 1024.0);
  return 0;
}
