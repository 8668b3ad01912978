#include "palomir/ui/class_session.h"

#include <QCoreApplication>
#include <QSettings>
#include <algorithm>
#include <semaphore>

#include "palomir/classroom/answer_sync.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/password_store.h"
#include "palomir/ui/qt_text.h"

namespace palomir::ui {
namespace {

const QString kAddressKey = QStringLiteral("classe/serveur");
const QString kLoginKey = QStringLiteral("classe/identifiant");
constexpr int kTickMilliseconds = 10'000;
constexpr int kMostQuietTicks = 30;  // five minutes between tries at most
constexpr std::size_t kWaitingShown = 10'000;

}  // namespace

struct ClassSession::Link {
  Connector connect;
  OutboxOpener openOutbox;
  std::unique_ptr<classroom::ClassServer> server;
  std::unique_ptr<drill::Outbox> outbox;
  bool outboxTried = false;

  drill::Outbox* Outbox() {
    if (!outboxTried) {
      outboxTried = true;
      outbox = openOutbox();
    }
    return outbox.get();
  }
};

struct ClassSession::SyncOutcome {
  bool ran = false;  // there was a connection to sync over
  classroom::SyncReport report;
  int waiting = 0;
};

QString ServerErrorText(classroom::ServerError error) {
  return ToQString(drill::text::kClassServerErrors[static_cast<std::size_t>(error)]);
}

ClassSession::ClassSession(QSettings& settings, PasswordStore& passwords, Connector connector, OutboxOpener openOutbox,
                           QObject* parent)
    : QObject(parent),
      settings_(settings),
      passwords_(passwords),
      link_(std::make_unique<Link>(Link{std::move(connector), std::move(openOutbox), nullptr, nullptr})),
      worker_(new QObject),
      status_(ToQString(drill::text::kNotConnected)) {
  thread_.setObjectName(QStringLiteral("palomir-class"));
  worker_->moveToThread(&thread_);
  thread_.start();
  timer_.setInterval(kTickMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (quietTicks_ > 0) {
      --quietTicks_;
      return;
    }
    Sync();
  });
}

ClassSession::~ClassSession() {
  timer_.stop();
  closing_ = true;
  // Qt SQL's connections are closed on the thread that opened them, after
  // the jobs queued before (which return at once), and then the thread ends.
  QMetaObject::invokeMethod(
      worker_,
      [link = link_.get()] {
        link->server.reset();
        link->outbox.reset();
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  thread_.wait();
  delete worker_;
}

QString ClassSession::Address() const { return settings_.value(kAddressKey).toString(); }
QString ClassSession::Login() const { return settings_.value(kLoginKey).toString(); }

void ClassSession::Post(std::function<void(Link&)> job) {
  QMetaObject::invokeMethod(
      worker_,
      [this, job = std::move(job)] {
        if (!closing_) job(*link_);
      },
      Qt::QueuedConnection);
}

void ClassSession::Back(std::function<void()> then) {
  QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
}

void ClassSession::LogIn(const QString& address, const QString& login, const QString& password, bool remember) {
  Tell(ToQString(drill::text::kConnecting));
  Post([this, address, login, password, remember](Link& link) {
    auto connected = link.connect({address.toStdString()}, {login.toStdString(), password.toStdString()});
    if (!connected) {
      const classroom::ServerError error = connected.error().error;
      Back([this, error] {
        Tell(ServerErrorText(error));
        emit LoggedIn(error);
      });
      return;
    }
    link.server = std::move(connected.value());
    Back([this, address, login, password, remember] {
      connected_ = true;
      settings_.setValue(kAddressKey, address);
      settings_.setValue(kLoginKey, login);
      if (!remember) passwords_.Forget(login);
      else if (!passwords_.Write(login, password)) Tell(ToQString(drill::text::kKeyringUnavailable));
      backOff_ = quietTicks_ = 0;
      timer_.start();
      emit LoggedIn(std::nullopt);
    });
    const SyncOutcome outcome = SyncOn(link);
    Back([this, outcome] { Apply(outcome); });
  });
}

void ClassSession::Resume() {
  if (Address().isEmpty() || Login().isEmpty()) return;
  const std::optional<QString> password = passwords_.Read(Login());
  if (!password) return;
  Tell(ToQString(drill::text::kConnecting));
  Post([this, address = Address(), login = Login(), password = *password](Link& link) {
    auto connected = link.connect({address.toStdString()}, {login.toStdString(), password.toStdString()});
    if (!connected) {
      const classroom::ServerError error = connected.error().error;
      Back([this, error] { Tell(ServerErrorText(error)); });
      return;
    }
    link.server = std::move(connected.value());
    Back([this] {
      connected_ = true;
      timer_.start();
    });
    const SyncOutcome outcome = SyncOn(link);
    Back([this, outcome] { Apply(outcome); });
  });
}

void ClassSession::Sync() {
  if (!connected_ || syncQueued_) return;
  syncQueued_ = true;
  Post([this](Link& link) {
    const SyncOutcome outcome = SyncOn(link);
    Back([this, outcome] {
      syncQueued_ = false;
      Apply(outcome);
    });
  });
}

void ClassSession::ReadClass() {
  if (!connected_) return;
  Post([this](Link& link) {
    const SyncOutcome outcome = SyncOn(link);
    if (!link.server) return;
    auto assignments = link.server->Assignments();
    bool teacher = false;
    if (auto classes = link.server->Classes())
      for (const classroom::ClassInfo& info : *classes) teacher = teacher || info.teacher == link.server->Login();
    Back([this, outcome, teacher, assignments = assignments ? std::optional(std::move(*assignments)) : std::nullopt] {
      Apply(outcome);
      if (assignments) emit ClassRead(*assignments, teacher);
    });
  });
}

void ClassSession::ReadResults() {
  if (!connected_) return;
  Post([this](Link& link) {
    if (!link.server) return;
    auto results = classroom::ReadClassResults(*link.server);
    if (!results) {
      const classroom::ServerError error = results.error().error;
      Back([this, error] { emit ResultsRead({}, error); });
      return;
    }
    Back([this, results = std::move(*results)] { emit ResultsRead(results, std::nullopt); });
  });
}

void ClassSession::WaitUntilIdle() {
  std::binary_semaphore done(0);
  QMetaObject::invokeMethod(
      worker_, [&done] { done.release(); }, Qt::QueuedConnection);
  done.acquire();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

ClassSession::SyncOutcome ClassSession::SyncOn(Link& link) {
  SyncOutcome outcome;
  if (!link.server) return outcome;
  outcome.ran = true;
  drill::Outbox* outbox = link.Outbox();
  if (outbox == nullptr) {
    outcome.report.historyFailed = true;
    return outcome;
  }
  classroom::AnswerSync sync(*link.server, *outbox);
  // Closing stops it between two batches: what was not settled is sent next time.
  sync.StopWhen([this] { return closing_.load(); });
  outcome.report = sync.Run();
  outcome.waiting = static_cast<int>(outbox->Waiting(link.server->Login(), kWaitingShown).size());
  return outcome;
}

void ClassSession::Apply(const SyncOutcome& outcome) {
  if (!outcome.ran) return;
  const classroom::SyncReport& report = outcome.report;
  if (report.received > 0) emit HistoryChanged();
  if (report.failure) {
    // A server away is tried again less and less often, so that it does not
    // keep the session's thread busy with connections that cannot be made.
    backOff_ = std::clamp(backOff_ * 2, 1, kMostQuietTicks);
    quietTicks_ = backOff_;
    Tell(ServerErrorText(report.failure->error));
    return;
  }
  backOff_ = quietTicks_ = 0;
  if (report.historyFailed) {
    Tell(ToQString(drill::text::kHistoryCannotSync));
    return;
  }
  Tell(ToQString(drill::text::ClassStatusText(Login().toStdU16String(), outcome.waiting)));
}

void ClassSession::Tell(const QString& status) {
  if (status == status_) return;
  status_ = status;
  emit StatusChanged(status_);
}

}  // namespace palomir::ui
