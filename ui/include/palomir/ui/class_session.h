// The program's link to the class server for one run: where the server is
// and who logs in (kept in the settings; the password in the desktop's
// keyring, or in memory only), the connection, and the outbox, sent while
// the learner works. Without a server it does nothing, and the program works
// as it does without a class.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
  // `outbox` is asked for the history each time: it may be opened late.
  ClassSession(QSettings& settings, PasswordStore& passwords, Connector connector,
               std::function<drill::Outbox&()> outbox, QObject* parent = nullptr);
  ~ClassSession() override;

  QString Address() const;
  QString Login() const;
  bool IsConnected() const { return server_ != nullptr; }
  // The connection, or null.
  classroom::ClassServer* Server() { return server_.get(); }
  // Where things stand, for the learner: connected, answers waiting, the last failure.
  QString Status() const { return status_; }

  // Logs in and keeps the address and the login; the password too, in the
  // keyring, when `remember` (and forgets a kept one otherwise). Nothing on success.
  std::optional<classroom::ServerError> LogIn(const QString& address, const QString& login, const QString& password,
                                              bool remember);
  // Logs in with what was kept, when a password is in the keyring; else nothing.
  void Resume();
  // Sends what waits and reads back what other computers sent.
  void Sync();

 signals:
  void StatusChanged(const QString& status);
  // Answers given on another computer came into the history.
  void HistoryChanged();

 private:
  void Tell(const QString& status);
  int WaitingCount();

  QSettings& settings_;
  PasswordStore& passwords_;
  Connector connect_;
  std::function<drill::Outbox&()> outbox_;
  std::unique_ptr<classroom::ClassServer> server_;
  QString status_;
  QTimer timer_;
  int quietTicks_ = 0;  // after a lost server, ticks to let pass before trying again
  int backOff_ = 0;
};

// What the learner is told of a failure.
QString ServerErrorText(classroom::ServerError error);

}  // namespace palomir::ui
