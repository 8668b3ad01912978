#include "palomir/quiz/history.h"

#include "palomir/quiz/calendar.h"

namespace palomir::quiz {

DueCounts CountDue(const History& history, Time now) {
  return {history.DueCount(EndOfLocalDay(now)), history.DueCount(EndOfLocalDay(now, 6))};
}

}  // namespace palomir::quiz
