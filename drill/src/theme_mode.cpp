// Thème: the French form is given, the learner writes the Spanish one.
#include "palomir/conjugate.h"
#include "palomir/drill/answer_check.h"
#include "palomir/drill/drill_mode.h"
#include "palomir/drill/texts.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

namespace {

class ThemeMode final : public DrillMode {
 public:
  using DrillMode::DrillMode;

  bool CanStart() override {
    FrenchForms* french = context_.french;
    const SourceState state = french ? french->State() : SourceState::kUnavailable;
    if (state == SourceState::kLoading) context_.view.ShowMessage(text::kThemeLoading);
    if (state == SourceState::kUnavailable)
      context_.view.ShowMessage(
          text::ThemeUnavailableText(french ? french->Problem() : std::u16string(text::kNoFrenchForms)));
    return state == SourceState::kReady;
  }

  // An answer in a tense French says the same way is told so.
  void AddToVerdict(const Question& asked, std::optional<std::u16string_view> typed, Verdict& verdict) const override {
    if (!typed || verdict.Counts()) return;
    FormString form;
    for (Tense answered : LearnerTenses()) {
      const std::optional<std::u16string> line = context_.french->NeighbourLine(asked.tense, answered);
      if (!line) continue;
      ConjugateIn(asked.verb, context_.variety, asked.person, answered, form);
      if (form.empty() || !CheckAnswer(*typed, form)) continue;
      verdict.lines.insert(verdict.lines.begin() + (verdict.lines.empty() ? 0 : 1),
                           text::NeighbourTenseText(*typed, answered, *line));
      return;
    }
  }

 protected:
  // In French when French has the form; else in Spanish, saying why.
  void ShowPrompt(const QuizState& state) const override {
    const ThemeFrench french = context_.french->FrenchOf(state.currentVerb, state.currentTense, state.currentPerson);
    if (french.line.empty()) {
      ShowSpanishPrompt(state, french.why);
      return;
    }
    context_.view.SetLabelText(QuizLabel::kTenseName, text::kThemeHeading);
    context_.view.SetLabelText(QuizLabel::kPrompt, text::ThemePromptText(french.line, state.currentVerb));
    context_.view.SetLabelText(QuizLabel::kPronounNote, {});
  }
};

}  // namespace

std::unique_ptr<DrillMode> MakeThemeMode(const DrillModeContext& context) {
  return std::make_unique<ThemeMode>(context);
}

}  // namespace palomir::drill
