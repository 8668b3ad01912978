// TForm1: the tense window, the program's main window. The learner picks a
// tense, named in French or in Spanish, and starts a test.
#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace palomir::quiz {

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

 signals:
  // "Commencer" was clicked with `tense` (0..20) selected.
  void TestRequested(int tense);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void CheckBox1Click();
  void Button1Click();
  void FillTenseList();
  void PlaceTenseButtons();

  QLabel* Label1;
  QCheckBox* CheckBox1;
  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Items;
  QPushButton* Button1;
};

}  // namespace palomir::quiz
