#include "palomir/ui/password_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace palomir::ui {
namespace {

// The keyring's entries are named after the program; one per login.
const QString kService = QStringLiteral("Palomir, serveur de la classe");

// Runs the job to its end; true when it succeeded.
bool RunToEnd(QKeychain::Job& job) {
  job.setAutoDelete(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  return job.error() == QKeychain::NoError;
}

}  // namespace

std::optional<QString> KeyringPasswordStore::Read(const QString& login) {
  QKeychain::ReadPasswordJob job(kService);
  job.setKey(login);
  if (!RunToEnd(job)) return std::nullopt;
  return job.textData();
}

bool KeyringPasswordStore::Write(const QString& login, const QString& password) {
  QKeychain::WritePasswordJob job(kService);
  job.setKey(login);
  job.setTextData(password);
  return RunToEnd(job);
}

void KeyringPasswordStore::Forget(const QString& login) {
  QKeychain::DeletePasswordJob job(kService);
  job.setKey(login);
  RunToEnd(job);
}

}  // namespace palomir::ui
