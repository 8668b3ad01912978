// How well the learner applies each rule today, from every answer given.
//
// The model is DAS3H (Choffin, Popineau, Bourda and Vie, "DAS3H: Modeling
// Student Learning and Forgetting for Optimally Scheduling Distributed
// Practice of Skills", EDM 2019), itself DASH (Lindsey, Shroyer, Pashler and
// Mozer 2014) with several skills to an item, for one learner: the log-odds
// of a right answer to a form are a bias, plus for each rule the form
// exercises its easiness and the wins and attempts on that rule counted in
// time windows (an hour, a day, a week, a month, ever), each as log(1 + n);
// plus the same counts for the form itself, its own memory. Forgetting comes
// from the windows: a practice leaves the short windows first. The window
// weights are shared by every rule (a learner's own pace), the easiness is
// each rule's own; both start from defaults and are fitted to the learner's
// answers once there are enough of them.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/rule_table.h"

namespace palomir::drill {

inline constexpr std::size_t kWindowCount = 5;

// The practice of a rule or form, counted in each window.
struct WindowCounts {
  std::array<float, kWindowCount> wins{};
  std::array<float, kWindowCount> attempts{};
};

// The answers that practised one rule or one form, in time order.
class PracticeTrace {
 public:
  void Add(Time time, bool right);
  // Practice strictly before `time`, in each window ending there.
  WindowCounts CountsBefore(Time time) const;
  // The same with one more answer at `at`, right or wrong, before `time`.
  static WindowCounts WithOne(WindowCounts counts, Time at, Time time, bool right);
  int Attempts() const { return static_cast<int>(times_.size()); }
  int Wins() const { return winsBefore_.back(); }
  std::optional<Time> Last() const;

 private:
  std::vector<Time> times_;
  std::vector<int> winsBefore_{0};  // wins among the first i answers
};

struct MasteryWeights {
  double bias = 0;
  std::array<double, kWindowCount> ruleWins{};
  std::array<double, kWindowCount> ruleAttempts{};
  std::array<double, kWindowCount> formWins{};
  std::array<double, kWindowCount> formAttempts{};
  std::vector<double> easiness;  // by RuleId
};

// Before the learner's own answers say otherwise: a rule never practised is
// seldom applied right, an irregularity less often than endings; a few right
// answers bring a rule near certainty for a day, and it fades over weeks.
MasteryWeights DefaultWeights();

// One answer as the model saw it: the practice before it, and its outcome.
struct Observation {
  std::vector<RuleId> rules;
  std::vector<WindowCounts> ruleCounts;  // one for each of `rules`
  WindowCounts form;
  bool right = false;
};

double LogOdds(const MasteryWeights& weights, std::span<const RuleId> rules, std::span<const WindowCounts> ruleCounts,
               const WindowCounts& form);
// A rule alone: the chance it is applied right.
double RuleLogOdds(const MasteryWeights& weights, RuleId rule, const WindowCounts& counts);

// The weights that best predict `observations` (logistic loss), held towards
// `prior` by an L2 penalty: a few damped Newton passes, one coordinate at a
// time on the diagonal. Deterministic.
MasteryWeights Fit(std::span<const Observation> observations, const MasteryWeights& prior);

struct ItemHash {
  std::size_t operator()(const Item& item) const;
};

enum class RuleState { kNeverSeen, kMastered, kLearning, kToReview };

// A rule practised and applied right with at least this chance is mastered.
inline constexpr double kMasteredRecall = 0.85;

// The learner's memory of every rule and form, fed answer by answer.
class RuleMastery {
 public:
  RuleMastery();

  // Answers at least this many refit the weights.
  static constexpr std::size_t kAnswersBeforeFit = 50;

  // `rules` are the answer's item's (RulesOfCell). Answers come in time order.
  void Observe(const Item& item, std::span<const RuleId> rules, Time time, bool right);
  // Fits the weights to the answers seen (the latest 20,000); true when there
  // were enough of them.
  bool Refit();

  double FormRecall(const Item& item, std::span<const RuleId> rules, Time now) const;
  double RuleRecall(RuleId rule, Time now) const;
  // How much the chance of applying `rule` at `now + horizon` grows if it is
  // practised once at `now`, a right answer as likely as its recall now.
  double RuleGain(RuleId rule, Time now, std::chrono::seconds horizon) const;
  RuleState State(RuleId rule, Time now) const;

  const PracticeTrace& TraceOf(RuleId rule) const { return rules_[rule]; }
  // Null for a form never answered.
  const PracticeTrace* FormTrace(const Item& item) const;
  const MasteryWeights& Weights() const { return weights_; }
  std::size_t Answers() const { return answers_; }

 private:
  MasteryWeights prior_;
  MasteryWeights weights_;
  std::vector<PracticeTrace> rules_;
  std::unordered_map<Item, PracticeTrace, ItemHash> forms_;
  std::deque<Observation> observations_;
  std::size_t answers_ = 0;
};

}  // namespace palomir::drill
