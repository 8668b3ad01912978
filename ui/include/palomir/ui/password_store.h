// Where the class server's password is kept between runs: the desktop's
// keyring (Secret Service, KWallet), never a file of the program's. Without a
// keyring the password is asked at each start.
#pragma once

#include <QString>
#include <optional>

namespace palomir::ui {

class PasswordStore {
 public:
  virtual ~PasswordStore() = default;
  // Nothing when none is kept, or no keyring answers.
  virtual std::optional<QString> Read(const QString& login) = 0;
  // False when no keyring took it.
  virtual bool Write(const QString& login, const QString& password) = 0;
  virtual void Forget(const QString& login) = 0;
};

// Through QtKeychain, waiting for the keyring's answer (it may ask the user to
// unlock it).
class KeyringPasswordStore final : public PasswordStore {
 public:
  std::optional<QString> Read(const QString& login) override;
  bool Write(const QString& login, const QString& password) override;
  void Forget(const QString& login) override;
};

}  // namespace palomir::ui
