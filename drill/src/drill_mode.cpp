#include "palomir/drill/drill_mode.h"

#include "palomir/drill/texts.h"

namespace palomir::drill {

bool DrillMode::Over(const QuizState& state) const { return state.questionNumber == state.questionCount; }

std::u16string DrillMode::CounterText(const QuizState& state) const {
  return text::QuestionCounterText(state.questionNumber, state.questionCount);
}

std::u16string DrillMode::ScoreText(const QuizState& state) const {
  return text::ScoreText(state.score, state.questionCount);
}

void DrillMode::ShowQuestion(QuizState& state, std::u16string_view reason) {
  ShowPrompt(state);
  context_.view.SetLabelText(QuizLabel::kReason, reason);
  context_.view.ClearAnswer();
  context_.view.FocusAnswer();
}

void DrillMode::ShowEnd(const QuizState& state) {
  context_.view.ShowMessage(text::EndOfTestText(state.score, state.questionCount));
}

void DrillMode::ShowPrompt(const QuizState& state) const {
  ShowSpanishPrompt(state, text::PronounNoteText(state.currentVerb, state.currentPerson, state.currentTense));
}

void DrillMode::ShowSpanishPrompt(const QuizState& state, std::u16string_view note) const {
  context_.view.SetLabelText(QuizLabel::kTenseName, state.currentTenseName);
  context_.view.SetLabelText(QuizLabel::kPrompt, text::PromptText(state.currentVerb, context_.variety,
                                                                  state.currentPerson, state.currentTense));
  context_.view.SetLabelText(QuizLabel::kPronounNote, note);
}

std::unique_ptr<DrillMode> MakeDrillMode(const PracticeChoices& choices, const DrillModeContext& context) {
  switch (choices.drill) {
    case DrillKind::kDictation: return MakeDictationMode(context);
    case DrillKind::kTimed: return MakeTimedMode(context, TimedRoundKey(choices), choices.minutes);
    case DrillKind::kTheme: return MakeThemeMode(context);
    default: return std::make_unique<DrillMode>(context);
  }
}

}  // namespace palomir::drill
