// Closes the drill's modal messages from inside a widget test: a repeating
// timer polls for the active modal box, notes its title, text and buttons,
// and presses OK. A one-shot timer could fire before the box is up and leave
// the test hanging in its event loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace palomir::testing {

class ModalCloser {
 public:
  ModalCloser() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  QStringList Texts() const { return texts_; }
  // The first line of each text: what a verdict says before it explains.
  QStringList FirstLines() const {
    QStringList lines;
    for (const QString& text : texts_) lines << text.section(QChar(u'\n'), 0, 0);
    return lines;
  }
  QStringList Titles() const { return titles_; }
  QList<int> ButtonCounts() const { return buttonCounts_; }

 private:
  static constexpr int kPollsWithoutABox = 10000;

  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      if (++idlePolls_ == kPollsWithoutABox) timer_.stop();
      return;
    }
    idlePolls_ = 0;
    texts_ << box->text();
    titles_ << box->windowTitle();
    buttonCounts_ << static_cast<int>(box->buttons().size());
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    else box->reject();
  }

  QTimer timer_;
  int idlePolls_ = 0;
  QStringList texts_;
  QStringList titles_;
  QList<int> buttonCounts_;
};

}  // namespace palomir::testing
