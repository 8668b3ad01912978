// What one drill kind does its own way within the question cycle: whether it
// can start, how a question is shown, what it adds to a verdict, when the test
// ends, and what the counter, score and time labels say. The defaults are a
// test's; each other kind overrides what it does differently, in a file of its
// own. Where the questions come from (draws, a fixed list, a source) is the
// cycle's own, whatever the kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "palomir/drill/clock.h"
#include "palomir/drill/form_speaker.h"
#include "palomir/drill/french_forms.h"
#include "palomir/drill/practice_choices.h"
#include "palomir/drill/question_draw.h"
#include "palomir/drill/quiz_state.h"
#include "palomir/drill/quiz_view.h"
#include "palomir/drill/timed_round.h"
#include "palomir/drill/verdict.h"

namespace palomir::drill {

// What the kinds work with; the cycle owns it and keeps it current.
struct DrillModeContext {
  QuizView& view;
  const Clock& clock;
  FormSpeaker* speaker = nullptr;     // none: the drill is silent
  BestScores* best = nullptr;         // where a timed round's best scores are kept
  FrenchForms* french = nullptr;      // where Thème takes its French from; none: Thème cannot start
  Variety variety = Variety::kSpain;  // of the choices last taken
  Voicing voicing;
};

class DrillMode {
 public:
  explicit DrillMode(const DrillModeContext& context) : context_(context) {}
  virtual ~DrillMode() = default;
  DrillMode(const DrillMode&) = delete;
  DrillMode& operator=(const DrillMode&) = delete;

  // False, once the learner has been told why, when the kind cannot run at all.
  virtual bool CanStart() { return true; }
  // A test of this kind starts now.
  virtual void Begin() {}
  // True when the test ends rather than ask another question.
  virtual bool Over(const QuizState& state) const;
  virtual std::u16string CounterText(const QuizState& state) const;
  virtual std::u16string ScoreText(const QuizState& state) const;
  // Shows the question `state` holds, and why it was asked, and readies the
  // answer box; a kind may narrow the expected answer to what it asks.
  virtual void ShowQuestion(QuizState& state, std::u16string_view reason);
  // Adds the kind's own lines to the verdict of `typed`; nothing typed: the learner gave up.
  virtual void AddToVerdict(const Question& /*asked*/, std::optional<std::u16string_view> /*typed*/,
                            Verdict& /*verdict*/) const {}
  // Shows the time left, for a kind with a clock; true once it is out.
  virtual bool ShowTimeLeft() { return false; }
  // Tells the learner how the test went.
  virtual void ShowEnd(const QuizState& state);
  // Says the question aloud, for a kind that asks it so.
  virtual void SayQuestion(const QuizState& /*state*/) const {}

 protected:
  // The question in Spanish, as a test asks it, with `note` under it.
  void ShowSpanishPrompt(const QuizState& state, std::u16string_view note) const;
  virtual void ShowPrompt(const QuizState& state) const;

  const DrillModeContext& context_;
};

// The way of the kind `choices` name; a test's for the kinds that ask as a test does.
std::unique_ptr<DrillMode> MakeDrillMode(const PracticeChoices& choices, const DrillModeContext& context);

// One maker per kind with a way of its own.
std::unique_ptr<DrillMode> MakeDictationMode(const DrillModeContext& context);
std::unique_ptr<DrillMode> MakeTimedMode(const DrillModeContext& context, std::string roundKey, int minutes);
std::unique_ptr<DrillMode> MakeThemeMode(const DrillModeContext& context);

}  // namespace palomir::drill
