#include "palomir/drill/spaced_review.h"

#include <algorithm>

#include "palomir/conjugate.h"
#include "palomir/drill/calendar.h"
#include "palomir/drill/texts.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

bool CanAsk(const Item& item, const std::vector<Person>& persons, Variety variety) {
  if (!IsLearnerTense(item.tense)) return false;
  if (std::ranges::find(persons, item.person) == persons.end()) return false;
  FormString form;
  ConjugateIn(item.verb, variety, item.person, item.tense, form);
  return !form.empty();
}

}  // namespace

ReviewState ReviewAfter(const std::optional<ReviewState>& previous, const Answer& answer) {
  return Review(previous, GradeOf(answer.right, answer.kind), answer.time);
}

bool RecordAnswer(History& history, const Answer& answer) {
  // Recognising a form is not writing it: the item's review state stays as it was.
  if (!ProducesForms(answer.drill)) return history.Record(answer, std::nullopt);
  return history.Record(answer, ReviewAfter(history.Schedule(answer.item), answer));
}

std::vector<Item> DueQuestions(const History& history, Time now, const PracticeChoices& choices) {
  const auto wanted = static_cast<std::size_t>(std::max(choices.questionCount, 0));
  const std::vector<Person> persons = ChosenPersons(choices);
  const Time until = EndOfLocalDay(now);
  // Items left out are skipped: read further until enough are found or none is left.
  for (std::size_t limit = wanted;; limit *= 4) {
    const std::vector<ItemSchedule> due = history.DueItems(until, {}, limit);
    std::vector<Item> items;
    for (const ItemSchedule& entry : due) {
      if (items.size() == wanted) break;
      if (CanAsk(entry.item, persons, choices.variety)) items.push_back(entry.item);
    }
    if (items.size() == wanted || due.size() < limit) return items;
  }
}

std::u16string NothingDueText(const History& history, Time now, const PracticeChoices& choices) {
  const std::optional<Time> next = history.EarliestDue({});
  if (!next) return std::u16string(history.IsRecording() ? text::kNothingAnsweredYet : text::kNoHistoryToReview);
  if (*next <= EndOfLocalDay(now)) {
    // Due today, yet left out.
    if (!HasVosotros(choices.variety)) return std::u16string(text::kDueOnlyInSpain);
    return std::u16string(choices.vosotros ? text::kNothingToReviewNow : text::kDueOnlyWithVosotros);
  }
  return text::NextReviewText(LocalMomentOf(*next), static_cast<int>(LocalMomentOf(now).date.year()));
}

}  // namespace palomir::drill
