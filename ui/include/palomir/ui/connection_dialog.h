// Where the class server is and who logs in: the address the teacher gave,
// the login, the password (kept in the desktop's keyring when asked, never in
// a file).
#pragma once

#include <QDialog>

class QCheckBox;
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

 private:
  QLineEdit* AddressBox;
  QLineEdit* LoginBox;
  QLineEdit* PasswordBox;
  QCheckBox* RememberBox;
};

}  // namespace palomir::ui
