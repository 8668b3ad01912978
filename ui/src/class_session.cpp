#include "palomir/ui/class_session.h"

#include <QSettings>
#include <algorithm>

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

QString ServerErrorText(classroom::ServerError error) {
  return ToQString(drill::text::kClassServerErrors[static_cast<std::size_t>(error)]);
}

ClassSession::ClassSession(QSettings& settings, PasswordStore& passwords, Connector connector,
                           std::function<drill::Outbox&()> outbox, QObject* parent)
    : QObject(parent),
      settings_(settings),
      passwords_(passwords),
      connect_(std::move(connector)),
      outbox_(std::move(outbox)),
      status_(ToQString(drill::text::kNotConnected)) {
  timer_.setInterval(kTickMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (quietTicks_ > 0) {
      --quietTicks_;
      return;
    }
    Sync();
  });
}

ClassSession::~ClassSession() = default;

QString ClassSession::Address() const { return settings_.value(kAddressKey).toString(); }
QString ClassSession::Login() const { return settings_.value(kLoginKey).toString(); }

std::optional<classroom::ServerError> ClassSession::LogIn(const QString& address, const QString& login,
                                                          const QString& password, bool remember) {
  auto connected = connect_({address.toStdString()}, {login.toStdString(), password.toStdString()});
  if (!connected) {
    Tell(ServerErrorText(connected.error().error));
    return connected.error().error;
  }
  server_ = std::move(connected.value());
  settings_.setValue(kAddressKey, address);
  settings_.setValue(kLoginKey, login);
  if (!remember) passwords_.Forget(login);
  else if (!passwords_.Write(login, password)) Tell(ToQString(drill::text::kKeyringUnavailable));
  backOff_ = quietTicks_ = 0;
  timer_.start();
  Sync();
  return std::nullopt;
}

void ClassSession::Resume() {
  if (Address().isEmpty() || Login().isEmpty()) return;
  const std::optional<QString> password = passwords_.Read(Login());
  if (!password) return;
  auto connected = connect_({Address().toStdString()}, {Login().toStdString(), password->toStdString()});
  if (!connected) {
    Tell(ServerErrorText(connected.error().error));
    return;
  }
  server_ = std::move(connected.value());
  timer_.start();
  Sync();
}

int ClassSession::WaitingCount() { return static_cast<int>(outbox_().Waiting(kWaitingShown).size()); }

void ClassSession::Sync() {
  if (!server_) return;
  classroom::AnswerSync sync(*server_, outbox_());
  const classroom::SyncReport report = sync.Run();
  if (report.received > 0) emit HistoryChanged();
  if (report.failure) {
    // A server away is tried again less and less often, so that the windows
    // are not held up by a connection that cannot be made.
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
  Tell(ToQString(drill::text::ClassStatusText(Login().toStdU16String(), WaitingCount())));
}

void ClassSession::Tell(const QString& status) {
  if (status == status_) return;
  status_ = status;
  emit StatusChanged(status_);
}

}  // namespace palomir::ui
