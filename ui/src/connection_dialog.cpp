#include "palomir/ui/connection_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "palomir/drill/texts.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"

namespace palomir::ui {
namespace {

namespace text = drill::text;

constexpr int kAddressBoxWidth = 420;

QLineEdit* Box(QWidget* parent, const char* name, const QString& value) {
  auto* box = new QLineEdit(value, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

ConnectionDialog::ConnectionDialog(const QString& address, const QString& login, QWidget* parent) : QDialog(parent) {
  setObjectName(object_name::kConnectionDialog);
  setWindowTitle(ToQString(text::kConnectionTitle));
  setFont(MakeFont(FontRole::kWindowDefault));

  AddressBox = Box(this, object_name::kServerAddress, address);
  AddressBox->setToolTip(ToQString(text::kServerAddressTip));
  AddressBox->setPlaceholderText(QStringLiteral("postgresql://"));
  AddressBox->setMinimumWidth(kAddressBoxWidth);
  LoginBox = Box(this, object_name::kServerLogin, login);
  PasswordBox = Box(this, object_name::kServerPassword, QString());
  PasswordBox->setEchoMode(QLineEdit::Password);
  RememberBox = new QCheckBox(ToQString(text::kRememberPassword), this);
  RememberBox->setObjectName(object_name::kRememberPassword);
  RememberBox->setChecked(true);

  auto* form = new QFormLayout;
  form->addRow(ToQString(text::kServerAddressLabel), AddressBox);
  form->addRow(ToQString(text::kLoginLabel), LoginBox);
  form->addRow(ToQString(text::kPasswordLabel), PasswordBox);
  form->addRow(QString(), RememberBox);
  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName(object_name::kConnectionStatus);
  StatusLabel->setTextFormat(Qt::PlainText);  // it may quote the server
  StatusLabel->setWordWrap(true);
  StatusLabel->hide();
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &ConnectionDialog::LogInRequested);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(StatusLabel);
  column->addWidget(Buttons);

  ReadyForKeyboard(*this);
  (address.isEmpty() ? AddressBox : login.isEmpty() ? LoginBox : PasswordBox)->setFocus(Qt::OtherFocusReason);
}

QString ConnectionDialog::Address() const { return AddressBox->text().trimmed(); }
QString ConnectionDialog::Login() const { return LoginBox->text().trimmed(); }
QString ConnectionDialog::Password() const { return PasswordBox->text(); }
bool ConnectionDialog::Remember() const { return RememberBox->isChecked(); }

void ConnectionDialog::ShowConnecting(const QString& status) {
  StatusLabel->setText(status);
  StatusLabel->show();
  SetWaiting(true);
}

void ConnectionDialog::ShowFailure(const QString& reason) {
  StatusLabel->setText(reason);
  StatusLabel->show();
  SetWaiting(false);
  PasswordBox->setFocus(Qt::OtherFocusReason);
  PasswordBox->selectAll();
}

void ConnectionDialog::SetWaiting(bool waiting) {
  for (QWidget* field : {static_cast<QWidget*>(AddressBox), static_cast<QWidget*>(LoginBox),
                         static_cast<QWidget*>(PasswordBox), static_cast<QWidget*>(RememberBox)})
    field->setEnabled(!waiting);
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(!waiting);
  if (waiting) Buttons->button(QDialogButtonBox::Cancel)->setFocus(Qt::OtherFocusReason);
}

}  // namespace palomir::ui
