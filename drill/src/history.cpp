#include "palomir/drill/history.h"

#include "palomir/drill/calendar.h"

namespace palomir::drill {

DueCounts CountDue(const History& history, Time now) {
  return {history.DueCount(EndOfLocalDay(now)), history.DueCount(EndOfLocalDay(now, 6))};
}

}  // namespace palomir::drill
