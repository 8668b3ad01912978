// The program's link to the class server for one run: where the server is
// and who logs in (kept in the settings; the password in the desktop's
// keyring, or in memory only), the connection, and the outbox, sent while
// the learner works. Without a server it does nothing, and the program works
// as it does without a class.
//
// The windows never wait for the server: connecting, sending and reading
// run one after another on a thread of the session's own, with its own
// connection to the history; what they find comes back to the windows'
// thread as signals.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "palomir/classroom/class_results.h"
#include "palomir/classroom/class_server.h"
#include "palomir/drill/outbox.h"

class QSettings;

namespace palomir::ui {

class PasswordStore;

class ClassSession : public QObject {
  Q_OBJECT

 public:
  using Connector = std::function<classroom::ServerResult<std::unique_ptr<classroom::ClassServer>>(
      const classroom::ServerAddress&, const classroom::Credentials&)>;
  // Opens the history's outbox for the session's thread (a connection of its
  // own to the same file); called there, when the first sync needs it.
  using OutboxOpener = std::function<std::unique_ptr<drill::Outbox>()>;

  // `connector` and `openOutbox` are called on the session's thread.
  ClassSession(QSettings& settings, PasswordStore& passwords, Connector connector, OutboxOpener openOutbox,
               QObject* parent = nullptr);
  // What is queued is dropped; a request under way ends first (an
  // interrupted send leaves its answers waiting, sent again next time).
  ~ClassSession() override;

  QString Address() const;
  QString Login() const;
  bool IsConnected() const { return connected_; }
  // Where things stand, for the learner: connecting, connected, answers
  // waiting, the last failure.
  QString Status() const { return status_; }

  // Logs in; LoggedIn tells how it went. On success the address and the
  // login are kept, the password too, in the keyring, when `remember` (and a
  // kept one is forgotten otherwise).
  void LogIn(const QString& address, const QString& login, const QString& password, bool remember);
  // Logs in with what was kept, when a password is in the keyring; else nothing.
  void Resume();
  // Sends what waits and reads back what other computers sent; nothing when
  // a sync is queued already.
  void Sync();
  // Syncs, then reads the class's assignments: ClassRead.
  void ReadClass();
  // A teacher's results: ResultsRead.
  void ReadResults();

  // Blocks until the session's thread has done what was asked so far, then
  // delivers what it found. For tests, which thus need no timing.
  void WaitUntilIdle();

 signals:
  void StatusChanged(const QString& status);
  // Answers given on another computer came into the history.
  void HistoryChanged();
  // Nothing on success, else why not.
  void LoggedIn(std::optional<palomir::classroom::ServerError> error);
  void ClassRead(const std::vector<palomir::classroom::Assignment>& assignments, bool teacher);
  // A teacher's results, or why there are none.
  void ResultsRead(const std::vector<palomir::classroom::AssignmentResults>& results,
                   std::optional<palomir::classroom::ServerError> failure);

 private:
  struct Link;         // what only the session's thread touches
  struct SyncOutcome;  // a sync's result, for the windows' thread
  // Runs `job` on the session's thread, unless the session is closing.
  void Post(std::function<void(Link&)> job);
  // Runs `then` on the windows' thread.
  void Back(std::function<void()> then);
  // On the session's thread.
  SyncOutcome SyncOn(Link& link);
  // On the windows' thread.
  void Apply(const SyncOutcome& outcome);
  void Tell(const QString& status);

  QSettings& settings_;
  PasswordStore& passwords_;
  std::unique_ptr<Link> link_;
  QThread thread_;
  QObject* worker_;  // lives on thread_: the receiver of the jobs
  std::atomic<bool> closing_ = false;
  bool connected_ = false;
  bool syncQueued_ = false;
  QString status_;
  QTimer timer_;
  int quietTicks_ = 0;  // after a lost server, ticks to let pass before trying again
  int backOff_ = 0;
};

// What the learner is told of a failure.
QString ServerErrorText(classroom::ServerError error);

}  // namespace palomir::ui
