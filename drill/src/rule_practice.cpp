#include "palomir/drill/rule_practice.h"

#include <algorithm>
#include <cmath>

#include "palomir/drill/texts.h"
#include "palomir/drill/variety.h"

namespace palomir::drill {
namespace {

bool Holds(const std::vector<RuleId>& rules, RuleId rule) { return std::ranges::find(rules, rule) != rules.end(); }

std::u16string_view ReasonPrefix(RuleState state) {
  switch (state) {
    case RuleState::kNeverSeen: return text::kRuleReasonNew;
    case RuleState::kLearning: return text::kRuleReasonLearning;
    case RuleState::kMastered:
    case RuleState::kToReview: return text::kRuleReasonReview;
  }
  return text::kRuleReasonReview;
}

}  // namespace

const std::vector<RuleId>& RulesOfItems::Of(const Item& item) {
  const auto known = rules_.find(item);
  if (known != rules_.end()) return known->second;
  std::unique_ptr<VerbConjugator>& verb = verbs_[item.verb];
  if (!verb) verb = std::make_unique<VerbConjugator>(item.verb);
  return rules_.emplace(item, RulesOfCell(*verb, item.person, item.tense)).first->second;
}

RulePractice::RulePractice(const PracticeSet& scope, const HistoryReport* report, RandomSource& random,
                           RulePracticeTuning tuning)
    : RulePractice(scope, random, tuning) {
  if (report != nullptr)
    report->ForEachAnswer([this](const Answer& answer) {
      if (ProducesForms(answer.drill)) Observe(answer.item, answer.time, answer.right);
    });
  mastery_.Refit();
}

RulePractice::RulePractice(const PracticeSet& scope, std::span<const Answer> answers, RandomSource& random,
                           RulePracticeTuning tuning)
    : RulePractice(scope, random, tuning) {
  for (const Answer& answer : answers)
    if (ProducesForms(answer.drill)) Observe(answer.item, answer.time, answer.right);
  mastery_.Refit();
}

RulePractice::RulePractice(const PracticeSet& scope, RandomSource& random, RulePracticeTuning tuning)
    : random_(random), tuning_(tuning), ruleWeight_(AllRules().size(), 0.0) {
  const std::optional<RuleId> gap = RuleOfCode("gap");
  std::vector<int> formsOfRule(AllRules().size(), 0);
  for (const std::u16string& verb : scope.persons.empty() ? std::vector<std::u16string>() : scope.verbs) {
    for (Tense tense : scope.tenses) {
      for (Person person : scope.persons) {
        // A form without person is asked once, as a draw asks it in any person.
        if (!HasPersons(tense) && person != scope.persons.front()) continue;
        if (HasPersons(tense) && std::ranges::find(PersonsOf(tense), person) == PersonsOf(tense).end()) continue;
        // The rules are read from tú's form; vos has forms of its own that they do not describe.
        if (HasPersons(tense) && AddressesVos(scope.variety, person)) continue;
        Candidate candidate{Item{verb, tense, person}, {}};
        candidate.rules = rulesOfItems_.Of(candidate.item);
        if (candidate.rules.empty() || (gap && Holds(candidate.rules, *gap))) continue;
        if (tuning_.only && !Holds(candidate.rules, *tuning_.only)) continue;
        for (RuleId rule : candidate.rules) ++formsOfRule[rule];
        candidates_.push_back(std::move(candidate));
      }
    }
  }
  for (std::size_t rule = 0; rule < formsOfRule.size(); ++rule) {
    if (formsOfRule[rule] == 0) continue;
    ruleWeight_[rule] = std::log1p(formsOfRule[rule]);
    curriculum_.push_back(static_cast<RuleId>(rule));
  }
  std::ranges::stable_sort(curriculum_, {}, [](RuleId rule) { return RuleAt(rule).order; });
}

void RulePractice::Observe(const Item& item, Time time, bool right) {
  mastery_.Observe(item, rulesOfItems_.Of(item), time, right);
  metVerbs_.insert(item.verb);
}

std::vector<RuleId> RulePractice::AllowedNewRules() const {
  std::vector<RuleId> allowed;
  for (RuleId rule : curriculum_) {
    if (static_cast<int>(allowed.size()) == tuning_.newAtOnce) break;
    if (mastery_.TraceOf(rule).Attempts() == 0) allowed.push_back(rule);
  }
  return allowed;
}

std::optional<Item> RulePractice::Next(Time now) {
  if (candidates_.empty()) return std::nullopt;
  // Each rule's worth now: gain, weighted by the forms it serves, less for the
  // rules just practised; nothing for a new rule not yet in turn.
  std::vector<bool> seen(AllRules().size(), false);
  for (RuleId rule : curriculum_) seen[rule] = mastery_.TraceOf(rule).Attempts() > 0;
  const auto unseenIn = [&seen](const Candidate& candidate, const std::vector<RuleId>& allowed) {
    int outside = 0;
    for (RuleId rule : candidate.rules)
      if (!seen[rule] && !Holds(allowed, rule)) ++outside;
    return outside;
  };
  std::vector<RuleId> allowedNew = AllowedNewRules();
  // A rule in turn that never comes without a later one brings the fewest of them in.
  if (!allowedNew.empty()) {
    const RuleId first = allowedNew.front();
    const Candidate* fewest = nullptr;
    int fewestOutside = 0;
    for (const Candidate& candidate : candidates_) {
      if (!Holds(candidate.rules, first)) continue;
      const int outside = unseenIn(candidate, allowedNew);
      if (fewest == nullptr || outside < fewestOutside) {
        fewest = &candidate;
        fewestOutside = outside;
      }
      if (outside == 0) break;
    }
    if (fewest != nullptr && fewestOutside > 0)
      for (RuleId rule : fewest->rules)
        if (!seen[rule] && !Holds(allowedNew, rule)) allowedNew.push_back(rule);
  }
  std::vector<double> worth(AllRules().size(), 0.0);
  for (RuleId rule : curriculum_) worth[rule] = mastery_.RuleGain(rule, now, tuning_.horizon) * ruleWeight_[rule];
  for (const std::vector<RuleId>& recent : recentRules_)
    for (RuleId rule : recent) worth[rule] *= tuning_.recentFactor;

  std::vector<double> scores(candidates_.size(), -1.0);
  double best = -1.0;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const Candidate& candidate = candidates_[i];
    double score = 0;
    for (RuleId rule : candidate.rules) score += worth[rule];
    // A rule never seen comes in only in its turn, unless the learner asked for its forms.
    const bool allowed = tuning_.only || unseenIn(candidate, allowedNew) == 0;
    if (!allowed || std::ranges::find(recentItems_, candidate.item) != recentItems_.end()) continue;
    if (!metVerbs_.contains(candidate.item.verb)) score *= tuning_.unmetVerbFactor;
    scores[i] = std::max(score, 0.0);
    best = std::max(best, scores[i]);
  }
  // Everything in the scope was just asked, or waits for its rules: a form drawn.
  std::size_t chosen = 0;
  if (best < 0) {
    chosen = static_cast<std::size_t>(random_.Uniform(static_cast<int>(candidates_.size())));
  } else {
    // Among the forms as good as the best, one drawn: not every learner is asked the same verb.
    std::vector<std::size_t> top;
    for (std::size_t i = 0; i < scores.size(); ++i)
      if (scores[i] >= 0 && scores[i] >= best * 0.98) top.push_back(i);
    chosen = top[static_cast<std::size_t>(random_.Uniform(static_cast<int>(top.size())))];
  }
  const Candidate& candidate = candidates_[chosen];
  target_ = tuning_.only
                ? *tuning_.only
                : *std::ranges::max_element(candidate.rules, {}, [&worth](RuleId rule) { return worth[rule]; });
  reason_ = std::u16string(ReasonPrefix(mastery_.State(*target_, now))) + RuleAt(*target_).name;
  return candidate.item;
}

void RulePractice::Answered(const Answer& answer) {
  Observe(answer.item, answer.time, answer.right);
  recentRules_.push_back(rulesOfItems_.Of(answer.item));
  while (static_cast<int>(recentRules_.size()) > tuning_.recentQuestions) recentRules_.pop_front();
  recentItems_.push_back(answer.item);
  while (static_cast<int>(recentItems_.size()) > tuning_.itemsNotRepeated) recentItems_.pop_front();
  if (++sinceFit_ >= tuning_.refitEvery) {
    sinceFit_ = 0;
    mastery_.Refit();
  }
}

std::optional<double> RulePractice::PredictedRecall(const Item& item, Time now) const {
  const std::vector<RuleId>& rules = rulesOfItems_.Of(item);
  if (rules.empty()) return std::nullopt;
  return mastery_.FormRecall(item, rules, now);
}

}  // namespace palomir::drill
