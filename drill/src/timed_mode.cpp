// "Contre la montre": questions until the time is out, and the best score kept.
#include <algorithm>
#include <chrono>
#include <utility>

#include "palomir/drill/drill_mode.h"
#include "palomir/drill/texts.h"

namespace palomir::drill {

namespace {

class TimedMode final : public DrillMode {
 public:
  TimedMode(const DrillModeContext& context, std::string roundKey, int minutes)
      : DrillMode(context), roundKey_(std::move(roundKey)), minutes_(minutes) {}

  void Begin() override { deadline_ = context_.clock.Now() + std::chrono::minutes(minutes_); }

  bool Over(const QuizState& /*state*/) const override { return context_.clock.Now() >= deadline_; }

  std::u16string CounterText(const QuizState& state) const override {
    return text::TimedCounterText(state.questionNumber);
  }

  std::u16string ScoreText(const QuizState& state) const override {
    return text::TimedScoreText(state.score, context_.best->Best(roundKey_));
  }

  bool ShowTimeLeft() override {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline_ - context_.clock.Now()).count();
    context_.view.SetLabelText(QuizLabel::kTimeLeft,
                               text::TimeLeftText(static_cast<int>(std::max<decltype(left)>(left, 0))));
    return left <= 0;
  }

  void ShowEnd(const QuizState& state) override {
    const std::optional<int> best = context_.best->Best(roundKey_);
    if (!best || state.score > *best) context_.best->Keep(roundKey_, state.score);
    context_.view.ShowMessage(text::EndOfTimedRoundText(state.score, best));
  }

 private:
  std::string roundKey_;  // what the best score is kept under
  int minutes_;
  Time deadline_{};
};

}  // namespace

std::unique_ptr<DrillMode> MakeTimedMode(const DrillModeContext& context, std::string roundKey, int minutes) {
  return std::make_unique<TimedMode>(context, std::move(roundKey), minutes);
}

}  // namespace palomir::drill
