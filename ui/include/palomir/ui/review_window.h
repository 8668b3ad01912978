// The review after a test: each question as it was asked and answered, the
// right forms, and why for those missed. "Refaire mes erreurs" asks the
// missed ones again; closing the review brings the tense window back.
#pragma once

#include <QWidget>
#include <span>

#include "palomir/drill/question_cycle.h"
#include "palomir/ui/speaker_button.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace palomir::ui {

class MeaningSource;

class ReviewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewWindow(QWidget* parent = nullptr);

  // Each row's verb shows its French under it; `meanings` outlives the window.
  void SetMeanings(MeaningSource& meanings);

  // Lists `answers`, the tenses named in Spanish when `spanishNames`, and shows the review.
  void ShowTest(std::span<const drill::AnsweredQuestion> answers, bool spanishNames);
  // "Écouter" (or Ctrl+L) says the right form of the row chosen; `speaker` outlives the window.
  void SetSpeaker(drill::FormSpeaker& speaker, VoicingSource voicing);

 signals:
  // "Refaire mes erreurs": the review has hidden itself.
  void MistakesRequested();
  // The learner closed the review.
  void Closed();
  // The learner asks for the whole conjugation of `verb`. The means to ask
  // shows only once something listens.
  void ConjugationRequested(const QString& verb);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;

 private:
  void AddRow(int number, const drill::AnsweredQuestion& question, bool spanishNames);
  void OnRedoMistakes();
  QString VerbCellText(const QString& verb) const;
  void ShowMeanings();
  void RequestConjugation();
  void SpeakRow();

  QLabel* Heading;
  QLabel* Summary;
  QTableWidget* Answers;
  QPushButton* RedoMistakes;
  QPushButton* Conjugation;
  QPushButton* CloseButton;
  QPushButton* SpeakButton;  // shown once there is a voice
  drill::FormSpeaker* speaker_ = nullptr;
  VoicingSource voicing_;
  int conjugationListeners_ = 0;
  MeaningSource* meanings_ = nullptr;
};

}  // namespace palomir::ui
