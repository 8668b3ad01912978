// TForm2: the quiz window. Shows what the question cycle tells it and hands
// the learner's actions to it; it holds no quiz logic of its own.
#pragma once

#include <QWidget>
#include <array>

#include "palomir/quiz/question_cycle.h"
#include "palomir/quiz/quiz_view.h"
#include "palomir/quiz/random_source.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace palomir::quiz {

class TForm2 : public QWidget, public QuizView {
  Q_OBJECT

 public:
  explicit TForm2(RandomSource& random, QWidget* parent = nullptr);

  // Records the tense of the next test ("Commencer"); false, once the
  // learner has been told, when that tense has no question to ask.
  bool ChooseTense(int tense) { return cycle_.ChooseTense(tense); }
  const QuizState& State() const { return cycle_.State(); }

  // QuizView
  void SetLabelText(QuizLabel label, std::u16string_view text) override;
  std::u16string AnswerText() const override;
  void ClearAnswer() override;
  void FocusAnswer() override;
  void ReplaceAnswerSelection(std::u16string_view text) override;
  int AnswerCaret() const override;
  void PlaceAnswerCaret(int position) override;
  void ShowMessage(std::u16string_view text) override;
  void EndTest() override;

 signals:
  // The quiz window has hidden itself: the tense window must come back.
  void TestOver();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormShow();
  void FormClose();
  void Button1Click();
  void Button2Click();

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* Edit1;
  QPushButton* Button1;
  std::array<QPushButton*, 5> AccentButtons;  // Button2..Button6

  QuestionCycle cycle_;
};

}  // namespace palomir::quiz
