// Dictation: the form is said and the learner writes down what was heard.
#include <optional>

#include "palomir/drill/accent_match.h"
#include "palomir/drill/drill_mode.h"
#include "palomir/drill/texts.h"
#include "palomir/text.h"

namespace palomir::drill {

namespace {

// The first acute accent of `form` that `typed` leaves out, the letters being
// otherwise the same; nothing when none is missing.
std::optional<char16_t> ForgottenAccent(std::u16string_view typed, std::u16string_view form) {
  constexpr std::u16string_view kAcute = u"áéíóú";
  if (typed.size() != form.size() || WithoutAccents(typed) != WithoutAccents(form)) return std::nullopt;
  for (std::size_t i = 0; i < form.size(); ++i)
    if (kAcute.find(form[i]) != std::u16string_view::npos && typed[i] != form[i]) return form[i];
  return std::nullopt;
}

class DictationMode final : public DrillMode {
 public:
  using DrillMode::DrillMode;

  // Without a voice there is nothing to write down: say why rather than start.
  bool CanStart() override {
    const std::u16string_view silence = context_.speaker ? context_.speaker->Silence() : text::kSpeechStateTips[5];
    if (silence.empty()) return true;
    context_.view.ShowMessage(text::DictationCannotRunText(silence));
    return false;
  }

  void ShowQuestion(QuizState& state, std::u16string_view /*reason*/) override {
    // One form is said, so only that one is the answer: "hablase" is not what was heard after "hablara".
    state.expectedAnswer = FormString(FirstAlternative(state.expectedAnswer));
    context_.view.SetLabelText(QuizLabel::kTenseName, u"");
    context_.view.SetLabelText(QuizLabel::kPrompt, text::kDictationPrompt);
    context_.view.SetLabelText(QuizLabel::kPronounNote, text::kDictationNote);
    context_.view.ClearAnswer();
    context_.view.FocusAnswer();
    SayQuestion(state);
  }

  // The verdict also names the form heard, and a written accent the answer left out.
  void AddToVerdict(const Question& asked, std::optional<std::u16string_view> typed, Verdict& verdict) const override {
    verdict.lines.insert(verdict.lines.begin() + 1,
                         text::DictatedFormText(asked.expected, asked.verb, asked.person, asked.tense));
    if (const auto accent = ForgottenAccent(Trim(typed.value_or(u"")), asked.expected))
      verdict.lines.push_back(text::ForgottenAccentText(asked.expected, *accent));
  }

  void SayQuestion(const QuizState& state) const override {
    if (context_.speaker && !state.expectedAnswer.empty())
      context_.speaker->Say(state.expectedAnswer, context_.voicing);
  }
};

}  // namespace

std::unique_ptr<DrillMode> MakeDictationMode(const DrillModeContext& context) {
  return std::make_unique<DictationMode>(context);
}

}  // namespace palomir::drill
