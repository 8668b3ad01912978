// DAS3H for one learner (rule_mastery.h gives the model and its source).
#include "palomir/drill/rule_mastery.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace palomir::drill {
namespace {

using namespace std::chrono_literals;

// An hour, a day, a week, a month and ever: the windows of DAS3H's paper.
constexpr std::array<std::chrono::seconds, kWindowCount> kWindows = {
    std::chrono::seconds(1h), std::chrono::seconds(24h), std::chrono::seconds(24h * 7), std::chrono::seconds(24h * 30),
    std::chrono::seconds::max()};

constexpr std::size_t kKeptObservations = 20000;
constexpr int kFitPasses = 40;
constexpr double kDamping = 0.5;
constexpr double kSharedPenalty = 20;   // the window weights move only on many answers
constexpr double kEasinessPenalty = 3;  // a rule's easiness on a few of its own

// What a rule of each kind is worth before any practice, in log-odds.
double DefaultEasiness(RuleKind kind) {
  switch (kind) {
    case RuleKind::kEndings: return -0.8;
    case RuleKind::kFormation: return -0.4;
    case RuleKind::kStemChange: return -1.2;
    case RuleKind::kIrregular: return -1.4;
    case RuleKind::kSpelling:
    case RuleKind::kAccent: return -0.6;
    case RuleKind::kPronoun: return -0.3;
    case RuleKind::kByHeart: return -1.6;
    case RuleKind::kGap: return 0;
  }
  return 0;
}

double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

double WindowSum(const std::array<double, kWindowCount>& winWeights,
                 const std::array<double, kWindowCount>& attemptWeights, const WindowCounts& counts) {
  double sum = 0;
  for (std::size_t w = 0; w < kWindowCount; ++w)
    sum += winWeights[w] * std::log1p(counts.wins[w]) + attemptWeights[w] * std::log1p(counts.attempts[w]);
  return sum;
}

// The weights as one vector, the order Fit's features take: bias, rule wins,
// rule attempts, form wins, form attempts, easiness by rule.
constexpr std::size_t kShared = 1 + 4 * kWindowCount;

std::vector<double> Flatten(const MasteryWeights& weights) {
  std::vector<double> flat;
  flat.reserve(kShared + weights.easiness.size());
  flat.push_back(weights.bias);
  for (const auto* part : {&weights.ruleWins, &weights.ruleAttempts, &weights.formWins, &weights.formAttempts})
    flat.insert(flat.end(), part->begin(), part->end());
  flat.insert(flat.end(), weights.easiness.begin(), weights.easiness.end());
  return flat;
}

MasteryWeights Unflatten(const std::vector<double>& flat) {
  MasteryWeights weights;
  weights.bias = flat[0];
  std::size_t at = 1;
  for (auto* part : {&weights.ruleWins, &weights.ruleAttempts, &weights.formWins, &weights.formAttempts})
    for (double& value : *part) value = flat[at++];
  weights.easiness.assign(flat.begin() + kShared, flat.end());
  return weights;
}

// An observation's shared features, summed over its rules.
std::array<double, kShared> SharedFeatures(const Observation& observation) {
  std::array<double, kShared> x{};
  x[0] = 1;
  for (const WindowCounts& counts : observation.ruleCounts) {
    for (std::size_t w = 0; w < kWindowCount; ++w) {
      x[1 + w] += std::log1p(counts.wins[w]);
      x[1 + kWindowCount + w] += std::log1p(counts.attempts[w]);
    }
  }
  for (std::size_t w = 0; w < kWindowCount; ++w) {
    x[1 + 2 * kWindowCount + w] = std::log1p(observation.form.wins[w]);
    x[1 + 3 * kWindowCount + w] = std::log1p(observation.form.attempts[w]);
  }
  return x;
}

}  // namespace

void PracticeTrace::Add(Time time, bool right) {
  // Answers come in time order; one out of order is put in its place.
  const auto at = std::upper_bound(times_.begin(), times_.end(), time);
  const auto index = static_cast<std::size_t>(at - times_.begin());
  times_.insert(at, time);
  winsBefore_.insert(winsBefore_.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                     winsBefore_[index] + (right ? 1 : 0));
  for (std::size_t i = index + 2; i < winsBefore_.size(); ++i) winsBefore_[i] += right ? 1 : 0;
}

WindowCounts PracticeTrace::CountsBefore(Time time) const {
  WindowCounts counts;
  const auto end = std::lower_bound(times_.begin(), times_.end(), time);
  const auto before = static_cast<std::size_t>(end - times_.begin());
  for (std::size_t w = 0; w < kWindowCount; ++w) {
    const auto begin = kWindows[w] == std::chrono::seconds::max()
                           ? times_.begin()
                           : std::lower_bound(times_.begin(), end, time - kWindows[w]);
    const auto first = static_cast<std::size_t>(begin - times_.begin());
    counts.attempts[w] = static_cast<float>(before - first);
    counts.wins[w] = static_cast<float>(winsBefore_[before] - winsBefore_[first]);
  }
  return counts;
}

WindowCounts PracticeTrace::WithOne(WindowCounts counts, Time at, Time time, bool right) {
  if (at >= time) return counts;
  for (std::size_t w = 0; w < kWindowCount; ++w) {
    if (kWindows[w] != std::chrono::seconds::max() && at < time - kWindows[w]) continue;
    counts.attempts[w] += 1;
    if (right) counts.wins[w] += 1;
  }
  return counts;
}

std::optional<Time> PracticeTrace::Last() const {
  if (times_.empty()) return std::nullopt;
  return times_.back();
}

MasteryWeights DefaultWeights() {
  MasteryWeights weights;
  weights.bias = -0.5;
  weights.ruleWins.fill(0.2);
  weights.ruleAttempts.fill(0.05);
  weights.formWins.fill(0.2);
  weights.formAttempts.fill(0.05);
  for (const Rule& rule : AllRules()) weights.easiness.push_back(DefaultEasiness(rule.kind));
  return weights;
}

double LogOdds(const MasteryWeights& weights, std::span<const RuleId> rules, std::span<const WindowCounts> ruleCounts,
               const WindowCounts& form) {
  double logOdds = weights.bias + WindowSum(weights.formWins, weights.formAttempts, form);
  for (std::size_t i = 0; i < rules.size(); ++i)
    logOdds += weights.easiness[rules[i]] + WindowSum(weights.ruleWins, weights.ruleAttempts, ruleCounts[i]);
  return logOdds;
}

double RuleLogOdds(const MasteryWeights& weights, RuleId rule, const WindowCounts& counts) {
  return weights.bias + weights.easiness[rule] + WindowSum(weights.ruleWins, weights.ruleAttempts, counts);
}

namespace {

struct Problem {
  std::span<const Observation> observations;
  std::vector<std::array<double, kShared>> features;
  std::vector<double> start;

  double Penalty(std::size_t j) const { return j < kShared ? kSharedPenalty : kEasinessPenalty; }

  double LogOddsOf(const std::vector<double>& theta, std::size_t i) const {
    double logOdds = 0;
    for (std::size_t j = 0; j < kShared; ++j) logOdds += theta[j] * features[i][j];
    for (RuleId rule : observations[i].rules) logOdds += theta[kShared + rule];
    return logOdds;
  }

  // The logistic loss and the penalty.
  double Objective(const std::vector<double>& theta) const {
    double total = 0;
    for (std::size_t i = 0; i < observations.size(); ++i) {
      const double z = LogOddsOf(theta, i);
      // log(1 + e^-z) for a right answer, log(1 + e^z) for a wrong one, without overflow.
      const double signedZ = observations[i].right ? -z : z;
      total += signedZ > 0 ? signedZ + std::log1p(std::exp(-signedZ)) : std::log1p(std::exp(signedZ));
    }
    for (std::size_t j = 0; j < theta.size(); ++j)
      total += 0.5 * Penalty(j) * (theta[j] - start[j]) * (theta[j] - start[j]);
    return total;
  }
};

}  // namespace

MasteryWeights Fit(std::span<const Observation> observations, const MasteryWeights& prior) {
  Problem problem{observations, {}, Flatten(prior)};
  problem.features.reserve(observations.size());
  for (const Observation& observation : observations) problem.features.push_back(SharedFeatures(observation));
  std::vector<double> theta = problem.start;

  // Each pass steps along the gradient scaled by the diagonal of the Hessian,
  // halved until the objective falls: the window features move together, and
  // a full step on each at once would overshoot.
  std::vector<double> gradient(theta.size());
  std::vector<double> curvature(theta.size());
  double objective = problem.Objective(theta);
  for (int pass = 0; pass < kFitPasses; ++pass) {
    std::ranges::fill(gradient, 0.0);
    std::ranges::fill(curvature, 0.0);
    for (std::size_t i = 0; i < observations.size(); ++i) {
      const auto& x = problem.features[i];
      const double p = Sigmoid(problem.LogOddsOf(theta, i));
      const double residual = p - (observations[i].right ? 1.0 : 0.0);
      const double weight = p * (1 - p);
      for (std::size_t j = 0; j < kShared; ++j) {
        gradient[j] += residual * x[j];
        curvature[j] += weight * x[j] * x[j];
      }
      for (RuleId rule : observations[i].rules) {
        gradient[kShared + rule] += residual;
        curvature[kShared + rule] += weight;
      }
    }
    std::vector<double> step(theta.size());
    for (std::size_t j = 0; j < theta.size(); ++j) {
      const double penalty = problem.Penalty(j);
      step[j] = -(gradient[j] + penalty * (theta[j] - problem.start[j])) / (curvature[j] + penalty);
    }
    bool improved = false;
    for (double size = 1; size > 1e-3; size *= kDamping) {
      std::vector<double> trial = theta;
      for (std::size_t j = 0; j < theta.size(); ++j) trial[j] += size * step[j];
      const double tried = problem.Objective(trial);
      if (tried < objective) {
        theta = std::move(trial);
        improved = objective - tried > 1e-6 * objective;
        objective = tried;
        break;
      }
    }
    if (!improved) break;
  }
  return Unflatten(theta);
}

std::size_t ItemHash::operator()(const Item& item) const {
  return std::hash<std::u16string>()(item.verb) * 31 + static_cast<std::size_t>(Number(item.tense)) * 7 +
         static_cast<std::size_t>(Number(item.person));
}

RuleMastery::RuleMastery() : prior_(DefaultWeights()), weights_(prior_), rules_(AllRules().size()) {}

void RuleMastery::Observe(const Item& item, std::span<const RuleId> rules, Time time, bool right) {
  Observation observation;
  observation.rules.assign(rules.begin(), rules.end());
  for (RuleId rule : rules) observation.ruleCounts.push_back(rules_[rule].CountsBefore(time));
  PracticeTrace& form = forms_[item];
  observation.form = form.CountsBefore(time);
  observation.right = right;
  observations_.push_back(std::move(observation));
  if (observations_.size() > kKeptObservations) observations_.pop_front();

  for (RuleId rule : rules) rules_[rule].Add(time, right);
  form.Add(time, right);
  ++answers_;
}

bool RuleMastery::Refit() {
  if (observations_.size() < kAnswersBeforeFit) return false;
  const std::vector<Observation> kept(observations_.begin(), observations_.end());
  weights_ = Fit(kept, prior_);
  return true;
}

double RuleMastery::FormRecall(const Item& item, std::span<const RuleId> rules, Time now) const {
  std::vector<WindowCounts> counts;
  counts.reserve(rules.size());
  for (RuleId rule : rules) counts.push_back(rules_[rule].CountsBefore(now));
  const PracticeTrace* form = FormTrace(item);
  return Sigmoid(LogOdds(weights_, rules, counts, form ? form->CountsBefore(now) : WindowCounts{}));
}

double RuleMastery::RuleRecall(RuleId rule, Time now) const {
  return Sigmoid(RuleLogOdds(weights_, rule, rules_[rule].CountsBefore(now)));
}

double RuleMastery::RuleGain(RuleId rule, Time now, std::chrono::seconds horizon) const {
  // The fit may give attempts a negative weight: a learner who fails a rule
  // has tried it more. That is a sign of difficulty, not harm done by
  // practice: the gain counts only what practice adds.
  MasteryWeights learning;
  learning.bias = weights_.bias;
  for (std::size_t w = 0; w < kWindowCount; ++w) {
    learning.ruleWins[w] = std::max(0.0, weights_.ruleWins[w]);
    learning.ruleAttempts[w] = std::max(0.0, weights_.ruleAttempts[w]);
  }
  learning.easiness = {weights_.easiness[rule]};
  const auto logOdds = [&learning](const WindowCounts& counts) { return RuleLogOdds(learning, 0, counts); };
  const PracticeTrace& trace = rules_[rule];
  const double recallNow = Sigmoid(RuleLogOdds(weights_, rule, trace.CountsBefore(now)));
  const Time later = now + horizon;
  const WindowCounts counts = trace.CountsBefore(later);
  const double without = Sigmoid(logOdds(counts));
  const double right = Sigmoid(logOdds(PracticeTrace::WithOne(counts, now, later, true)));
  const double wrong = Sigmoid(logOdds(PracticeTrace::WithOne(counts, now, later, false)));
  return recallNow * right + (1 - recallNow) * wrong - without;
}

RuleState RuleMastery::State(RuleId rule, Time now) const {
  const PracticeTrace& trace = rules_[rule];
  if (trace.Attempts() == 0) return RuleState::kNeverSeen;
  if (RuleRecall(rule, now) >= kMasteredRecall) return RuleState::kMastered;
  return now - *trace.Last() <= std::chrono::seconds(24h * 7) ? RuleState::kLearning : RuleState::kToReview;
}

const PracticeTrace* RuleMastery::FormTrace(const Item& item) const {
  const auto found = forms_.find(item);
  return found == forms_.end() ? nullptr : &found->second;
}

}  // namespace palomir::drill
