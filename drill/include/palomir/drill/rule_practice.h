// The practice by rules: each question is the form of the scope whose
// practice should raise the learner's command of the rules most, by the
// mastery model (rule_mastery.h), and says why it was chosen.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "palomir/drill/history.h"
#include "palomir/drill/practice_set.h"
#include "palomir/drill/question_source.h"
#include "palomir/drill/random_source.h"
#include "palomir/drill/rule_mastery.h"
#include "palomir/drill/rule_table.h"

namespace palomir::drill {

// The rules of each item, worked out once from the engine.
class RulesOfItems {
 public:
  const std::vector<RuleId>& Of(const Item& item);

 private:
  std::unordered_map<std::u16string, std::unique_ptr<VerbConjugator>> verbs_;
  std::unordered_map<Item, std::vector<RuleId>, ItemHash> rules_;
};

// How a question is chosen. For each rule, the gain of practising it now is
// the growth of its chance of being applied right `horizon` later; a form's
// worth is the sum over its rules, each weighted by how many forms of the
// scope it serves (the frequent patterns first). Rules never seen come in by
// their teaching order, `newAtOnce` at a time; the rules of the last
// questions count less, so that rules alternate; a verb the learner has not
// met counts more, as it shows a rule known rather than a form remembered.
struct RulePracticeTuning {
  std::chrono::seconds horizon = std::chrono::hours(24 * 3);
  int newAtOnce = 2;
  int recentQuestions = 2;  // whose rules count less
  double recentFactor = 0.2;
  double unmetVerbFactor = 1.25;
  int itemsNotRepeated = 20;  // the last items, not asked again
  std::size_t refitEvery = 50;
  // When set, only the forms that exercise this rule are asked, each for it.
  std::optional<RuleId> only;
};

class RulePractice final : public QuestionSource {
 public:
  // Reads every answer of `report` (may be null) into the model and fits it.
  RulePractice(const PracticeSet& scope, const HistoryReport* report, RandomSource& random,
               RulePracticeTuning tuning = {});
  // The same from `answers`, oldest first: a copy read from the history, for
  // a practice made away from the thread that reads it.
  RulePractice(const PracticeSet& scope, std::span<const Answer> answers, RandomSource& random,
               RulePracticeTuning tuning = {});

  // True when the scope holds no form to ask (none exercises `only`).
  bool Empty() const { return candidates_.empty(); }

  std::optional<Item> Next(Time now) override;
  void Answered(const Answer& answer) override;
  std::optional<double> PredictedRecall(const Item& item, Time now) const override;

  // Why the last question was chosen: "Révision : le passé simple en -uv-".
  std::u16string Reason() const override { return reason_; }
  // The rule the last question was chosen for.
  std::optional<RuleId> Target() const { return target_; }
  const RuleMastery& Mastery() const { return mastery_; }

 private:
  struct Candidate {
    Item item;
    std::vector<RuleId> rules;
  };

  RulePractice(const PracticeSet& scope, RandomSource& random, RulePracticeTuning tuning);
  void Observe(const Item& item, Time time, bool right);
  std::vector<RuleId> AllowedNewRules() const;

  RandomSource& random_;
  RulePracticeTuning tuning_;
  std::vector<Candidate> candidates_;
  std::vector<double> ruleWeight_;  // by RuleId: log(1 + the scope's forms it serves); 0 outside the scope
  std::vector<RuleId> curriculum_;  // the scope's rules in teaching order
  mutable RulesOfItems rulesOfItems_;
  RuleMastery mastery_;
  std::unordered_set<std::u16string> metVerbs_;
  std::deque<std::vector<RuleId>> recentRules_;
  std::deque<Item> recentItems_;
  std::size_t sinceFit_ = 0;
  std::u16string reason_;
  std::optional<RuleId> target_;
};

}  // namespace palomir::drill
