// The spaced review: each answer moves its item's review state on, and
// "Révision" is a test of what the history says is due, across tenses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/practice_choices.h"

namespace palomir::drill {

// The review state `answer` moves its item to from `previous` (empty for an
// item never answered): the scheduler's grade of a drill answer.
ReviewState ReviewAfter(const std::optional<ReviewState>& previous, const Answer& answer);

// Keeps `answer` in `history` with the review state it moves its item to
// (a recognition's, ProducesForms false, moves none); false when the history
// could not keep it.
bool RecordAnswer(History& history, const Answer& answer);

// The items due by the end of the local day of `now`, most overdue first,
// in every tense the tense window offers; only those in the persons the
// choices ask (vosotros may be left out) and that the engine conjugates; at
// most choices.questionCount. Due by the end of the day rather than by now:
// a learner clears the day's review in one sitting, and what is answered
// comes back a day later at the earliest.
std::vector<Item> DueQuestions(const History& history, Time now, const PracticeChoices& choices);

// Why DueQuestions found nothing, in French: when the next review is, or
// that nothing was answered yet, or that the history cannot be read.
std::u16string NothingDueText(const History& history, Time now, const PracticeChoices& choices);

}  // namespace palomir::drill
