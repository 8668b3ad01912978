// Where the class server is and who logs in: the address the teacher gave,
// the login, the password (kept in the desktop's keyring when asked, never in
// a file). The dialog stays open and usable while the program connects, and
// says why a login failed.
#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace palomir::ui {

class ConnectionDialog : public QDialog {
  Q_OBJECT

 public:
  ConnectionDialog(const QString& address, const QString& login, QWidget* parent = nullptr);

  QString Address() const;
  QString Login() const;
  QString Password() const;
  bool Remember() const;

  // While a login is tried: the fields wait, Cancel still closes.
  void ShowConnecting(const QString& status);
  // The login failed: why (plain text), and the fields to try again.
  void ShowFailure(const QString& reason);

 signals:
  // "OK": the dialog stays until accept() (logged in) or a failure is shown.
  void LogInRequested();

 private:
  void SetWaiting(bool waiting);

  QLabel* StatusLabel;
  QDialogButtonBox* Buttons;
  QLineEdit* AddressBox;
  QLineEdit* LoginBox;
  QLineEdit* PasswordBox;
  QCheckBox* RememberBox;
};

}  // namespace palomir::ui
