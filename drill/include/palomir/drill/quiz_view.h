// What the question cycle needs from the quiz window: texts in, nothing else.
#pragma once

#include <string>
#include <string_view>

namespace palomir::drill {

enum class QuizLabel {
  kPrompt,           // the question, in Spanish, two or three lines
  kQuestionCounter,  // "Question n°7"
  kScore,            // "Score : 6/20"
  kTenseName,        // the heading, the tense of the question
  kPronounNote,      // a line in French under the question, often empty
  kReason,           // why the question was chosen, one short line: "Révision : …"; often empty
  kTimeLeft,         // "Temps restant : 1:42" in a timed round, else empty
};

enum class TestEnd {
  kFinished,   // after its last question and the score: the review follows
  kAbandoned,  // the learner closed the quiz window
};

class QuizView {
 public:
  virtual ~QuizView() = default;

  virtual void SetLabelText(QuizLabel label, std::u16string_view text) = 0;

  // The answer box.
  virtual std::u16string AnswerText() const = 0;
  virtual void ClearAnswer() = 0;
  virtual void FocusAnswer() = 0;
  // Replaces the selection with `text`; with nothing selected, inserts it at the caret.
  virtual void ReplaceAnswerSelection(std::u16string_view text) = 0;
  virtual int AnswerCaret() const = 0;
  // Puts the caret at `position` with nothing selected.
  virtual void PlaceAnswerCaret(int position) = 0;

  // A modal message with one OK button; returns once the learner has dismissed it.
  virtual void ShowMessage(std::u16string_view text) = 0;

  // The test is over or abandoned: the quiz window goes; the review, or the
  // tense window, comes.
  virtual void EndTest(TestEnd end) = 0;
};

}  // namespace palomir::drill
