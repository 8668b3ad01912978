// Where a practice takes its next question from. Each strategy (a random
// test, the spaced review, ...) is a QuestionSource, so that the windows and
// the headless driver ask the same code and compare strategies on equal terms.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/practice_set.h"
#include "palomir/drill/random_source.h"

namespace palomir::drill {

class QuestionSource {
 public:
  virtual ~QuestionSource() = default;

  // The cell to ask at `now`; empty when the scope holds no question.
  virtual std::optional<Item> Next(Time now) = 0;

  // `answer` was judged and kept in the history: a strategy with a model of
  // the learner updates it here.
  virtual void Answered(const Answer& answer) { (void)answer; }

  // The chance of a right answer to `item` at `now` as the strategy's model
  // sees it; empty when it has no model, or nothing to go on for this item.
  virtual std::optional<double> PredictedRecall(const Item& item, Time now) const {
    (void)item;
    (void)now;
    return std::nullopt;
  }

  // Why the last question was chosen, one short French line the learner reads
  // under it; empty when the strategy has nothing to say.
  virtual std::u16string Reason() const { return {}; }
};

// The strategies, by the names the driver takes.
enum class Strategy { kRandom, kReview, kRules };

std::optional<Strategy> StrategyOfName(std::string_view name);
std::string_view StrategyName(Strategy strategy);

// What every strategy asks from and answers into; a source keeps its own copy
// of the scope and references to the rest. `scope.pairs` is not used: a scope
// is tenses, persons and verbs.
struct PracticeContext {
  PracticeSet scope;
  History& history;
  RandomSource& random;
  // Every answer given, for a strategy that learns from them all; may be null.
  const HistoryReport* report = nullptr;
};

// The source of `strategy`, or null when this program has none for it.
std::unique_ptr<QuestionSource> MakeQuestionSource(Strategy strategy, const PracticeContext& context);

// True when `item` is a tense, person and verb of `scope`.
class ScopeFilter {
 public:
  explicit ScopeFilter(const PracticeSet& scope);
  bool Holds(const Item& item) const;

 private:
  std::vector<Tense> tenses_;
  std::vector<Person> persons_;
  std::unordered_set<std::u16string> verbs_;
};

// Today's random test: each question drawn anew from the scope (DrawQuestion).
class RandomTest final : public QuestionSource {
 public:
  RandomTest(PracticeSet scope, RandomSource& random);
  std::optional<Item> Next(Time now) override;

 private:
  PracticeSet scope_;
  RandomSource& random_;
  bool hasQuestions_;
};

// Today's "Révision": the most overdue item of the scope due by the end of
// the local day (DueQuestions); with nothing due, a random test's question,
// as a learner with nothing to review would start a test. Its prediction is
// the scheduler's chance of recall for an item answered before.
class SpacedReview final : public QuestionSource {
 public:
  SpacedReview(const PracticeSet& scope, const History& history, RandomSource& random);
  std::optional<Item> Next(Time now) override;
  std::optional<double> PredictedRecall(const Item& item, Time now) const override;

 private:
  const History& history_;
  bool vosotros_;
  ScopeFilter filter_;
  RandomTest fallback_;
};

}  // namespace palomir::drill
