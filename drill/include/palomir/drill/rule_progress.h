// "Mes progrès" by rule: where the learner stands on each rule today, and how
// many rules were mastered as the days went by, from every answer given.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/practice_choices.h"
#include "palomir/drill/practice_set.h"
#include "palomir/drill/rule_mastery.h"
#include "palomir/drill/rule_table.h"

namespace palomir::drill {

struct RuleStanding {
  RuleId rule = 0;
  RuleState state = RuleState::kNeverSeen;
  int answers = 0;  // the answers whose form exercises the rule
  int right = 0;
  double recall = 0;  // the chance it is applied right now
};

struct MasteredPoint {
  std::chrono::sys_days start;  // the local date the day or week begins on
  int mastered = 0;             // rules mastered at its end (or now, for the period under way)
};

struct RuleProgress {
  std::vector<RuleStanding> rules;  // every rule, in the order a teacher brings them in
  Period period = Period::kDay;
  std::vector<MasteredPoint> mastered;  // from the first answer's period to now's; empty without answers
};

// Days for the first eight weeks of answers, then weeks.
inline constexpr int kMasteredDaysShownDayByDay = 56;

// The mastery model fed with `answers` (oldest first) and fitted.
RuleMastery MasteryOf(std::span<const Answer> answers);

// Where the learner stands at `now`, after `answers` (oldest first).
RuleProgress MakeRuleProgress(std::span<const Answer> answers, Time now);

// What practising `rule` alone asks: the pool's verbs in the tense the rule
// is taught in; persons, accents, names and length as in `choices`.
PracticeChoices ChoicesForRule(PracticeChoices choices, RuleId rule);
// `scope` with the rule's model verbs among its verbs: they show it, in or out of the pool.
PracticeSet WithModelsOf(PracticeSet scope, RuleId rule);

}  // namespace palomir::drill
