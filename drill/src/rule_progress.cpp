#include "palomir/drill/rule_progress.h"

#include <algorithm>

#include "palomir/drill/calendar.h"
#include "palomir/drill/rule_practice.h"

namespace palomir::drill {

RuleMastery MasteryOf(std::span<const Answer> answers) {
  RulesOfItems rules;
  RuleMastery mastery;
  for (const Answer& answer : answers)
    if (ProducesForms(answer.drill)) mastery.Observe(answer.item, rules.Of(answer.item), answer.time, answer.right);
  mastery.Refit();
  return mastery;
}

RuleProgress MakeRuleProgress(std::span<const Answer> answers, Time now) {
  const RuleMastery mastery = MasteryOf(answers);
  RuleProgress progress;
  for (RuleId rule = 0; rule < AllRules().size(); ++rule) {
    const PracticeTrace& trace = mastery.TraceOf(rule);
    progress.rules.push_back(
        {rule, mastery.State(rule, now), trace.Attempts(), trace.Wins(), mastery.RuleRecall(rule, now)});
  }
  std::ranges::stable_sort(progress.rules, {},
                           [](const RuleStanding& standing) { return RuleAt(standing.rule).order; });
  if (answers.empty()) return progress;

  const std::chrono::sys_days first = LocalDate(answers.front().time);
  const std::chrono::sys_days today = LocalDate(now);
  progress.period = (today - first).count() > kMasteredDaysShownDayByDay ? Period::kWeek : Period::kDay;
  const std::chrono::days step(progress.period == Period::kDay ? 1 : 7);
  for (std::chrono::sys_days start = PeriodStart(first, progress.period); start <= today; start += step) {
    // A rule counts as mastered at the end of the period: practised, and its chance then high enough.
    const Time end =
        std::min(now, EndOfLocalDay(Time(start) + std::chrono::hours(12), static_cast<int>(step.count()) - 1));
    int mastered = 0;
    for (RuleId rule = 0; rule < AllRules().size(); ++rule) {
      const PracticeTrace& trace = mastery.TraceOf(rule);
      if (trace.Attempts() > 0 && trace.CountsBefore(end).attempts.back() > 0 &&
          mastery.RuleRecall(rule, end) >= kMasteredRecall)
        ++mastered;
    }
    progress.mastered.push_back({start, mastered});
  }
  return progress;
}

PracticeChoices ChoicesForRule(PracticeChoices choices, RuleId rule) {
  const Rule& shown = RuleAt(rule);
  choices.tense = shown.tense.value_or(shown.example.tense);
  choices.severalTenses = false;
  choices.tenseSet.clear();
  choices.verbs = VerbSet::kPool;
  choices.ownList.clear();
  choices.drill = DrillKind::kRules;
  return choices;
}

PracticeSet WithModelsOf(PracticeSet scope, RuleId rule) {
  for (const std::u16string& model : RuleAt(rule).models)
    if (std::ranges::find(scope.verbs, model) == scope.verbs.end()) scope.verbs.push_back(model);
  return scope;
}

}  // namespace palomir::drill
