// The quiz window. Shows what the question cycle tells it and hands
// the learner's actions to it; it holds no quiz logic of its own.
#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/practice_choices.h"
#include "palomir/drill/question_cycle.h"
#include "palomir/drill/quiz_view.h"
#include "palomir/drill/random_source.h"
#include "palomir/drill/recognition_round.h"
#include "palomir/drill/rule_practice.h"

class QComboBox;
class QCompleter;
class QLabel;
class QTimer;
class QLineEdit;
class QPushButton;

namespace palomir::ui {

class MeaningSource;

// "Reconnaissance" is played here too, by its own round: the answer box
// takes the verb, and two lists beside it the tense and the person.
class QuizWindow : public QWidget, public drill::QuizView, public drill::RecognitionView {
  Q_OBJECT

 public:
  // Each answer goes to `history`; "Mes erreurs" reads `report`.
  QuizWindow(drill::RandomSource& random, drill::History& history, const drill::HistoryReport& report,
             const drill::Clock& clock, QWidget* parent = nullptr);
  ~QuizWindow() override;

  // Records the choices of the next test ("Commencer"); false, once the
  // learner has been told, when they leave no question to ask.
  bool Choose(const drill::PracticeChoices& choices);
  // The next test is a review of the items due ("Révision"); false, once the
  // learner has been told when the next is due, when none is.
  bool ChooseDueItems(const drill::PracticeChoices& choices);
  // "Mes points faibles", after Choose: the next test asks what the practice
  // by rules chooses (only the forms of `only` when set), its model read from
  // every answer away from the window's thread. `ready` runs once it is made,
  // unless it has nothing to ask, which the learner is told. A request made
  // while one is under way is dropped.
  void PrepareRulePractice(std::optional<drill::RuleId> only, std::function<void()> ready);

  // The next test asks again what the last one missed; false when it missed nothing.
  bool ChooseMisses();
  const drill::QuizState& State() const { return cycle_.State(); }
  // The questions of the last test, as answered.
  const std::vector<drill::AnsweredQuestion>& Answers() const;

  // The French of each question's verb shows under the question; `meanings` outlives the window.
  void SetMeanings(MeaningSource& meanings);
  // The voice that dictates and says the right forms; without one, no speaker
  // button shows. `speaker` outlives the window.
  void SetSpeaker(drill::FormSpeaker& speaker);
  // Where the best scores of timed rounds are kept.
  void SetBestScores(drill::BestScores& scores) { cycle_.SetBestScores(scores); }
  // Where "Thème" questions take their French.
  void SetFrenchForms(drill::FrenchForms& forms) { cycle_.SetFrenchForms(forms); }
  // The class login the answers are given under (none: empty).
  void SetClassLogin(const std::string& login) {
    cycle_.SetClassLogin(login);
    recognition_.SetClassLogin(login);
  }
  // Where "Reconnaissance" reads every reading of a form.
  void SetFormReadings(drill::FormReadings& readings) { recognition_.SetFormReadings(readings); }
  // The infinitives "Reconnaissance" offers to complete the verb with; none until given.
  void SetVerbCompletions(std::span<const std::u16string> verbs);

  // QuizView
  void SetLabelText(drill::QuizLabel label, std::u16string_view text) override;
  std::u16string AnswerText() const override;
  void ClearAnswer() override;
  void FocusAnswer() override;
  void ReplaceAnswerSelection(std::u16string_view text) override;
  int AnswerCaret() const override;
  void PlaceAnswerCaret(int position) override;
  void ShowMessage(std::u16string_view text) override;
  void EndTest(drill::TestEnd end) override;

  // RecognitionView
  void SetRecognitionLists(std::span<const std::u16string> tenses, std::span<const std::u16string> persons) override;
  drill::RecognitionInput RecognitionAnswer() const override;
  void ClearRecognitionAnswer() override;

  // Where a message's box goes while the window is up (global coordinates):
  // below the question and its note, right of the accent keys, so that none
  // is hidden.
  QRect MessageRoom() const;

 signals:
  // The quiz window has hidden itself: after a test `finished`, its review
  // comes; after one abandoned, the tense window.
  void TestOver(bool finished);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LayOut();
  void OnAnswer();
  void OnAccentButton();
  void OnEscape();
  void ShowMeaning();
  void RulePracticeMade();
  // Shows the lists and the verb's caption for "Reconnaissance", the answer box's alone otherwise.
  void ShowRecognitionPanel(bool shown);

  QLabel* QuestionCounterLabel;
  QLabel* ScoreLabel;
  QLabel* TenseHeadingLabel;
  QLabel* PromptLabel;
  QLabel* MeaningLabel;      // under the question: "tener — avoir"
  QLabel* PronounNoteLabel;  // under the question and its meaning
  QLabel* ReasonLabel;       // under them: why the question was chosen; hidden when there is no reason
  QLabel* TimeLeftLabel;     // a timed round's "Temps restant : 1:42", under the score
  QLabel* AnswerCaption;
  QLineEdit* AnswerEdit;
  QPushButton* OkButton;
  QPushButton* GiveUpButton;                  // "Je ne sais pas", over "OK"
  QPushButton* HearAnswerButton;              // "Écouter": the last right form, over "Je ne sais pas"
  QPushButton* ListenAgainButton;             // "Réécouter", in a dictation only
  std::array<QPushButton*, 5> AccentButtons;  // in the order of text::kAccentKeys
  std::array<QLabel*, 5> AccentShortcuts;     // beside each button
  QLabel* TenseListCaption;                   // "Reconnaissance" only, as the lists
  QComboBox* TenseList;
  QLabel* PersonListCaption;
  QComboBox* PersonList;
  QCompleter* verbCompleter_ = nullptr;  // on the answer box in "Reconnaissance" only

  MeaningSource* meanings_ = nullptr;
  drill::FormSpeaker* speaker_ = nullptr;
  drill::RandomSource& random_;
  const drill::HistoryReport& report_;
  QTimer* ticks_;  // tells the cycle the time has moved on while a test is shown
  drill::QuestionCycle cycle_;
  drill::RecognitionRound recognition_;
  bool recognising_ = false;  // the test chosen last is a recognition
  QFutureWatcher<std::shared_ptr<drill::RulePractice>> rulesJob_;
  std::function<void()> rulesReady_;
};

}  // namespace palomir::ui
