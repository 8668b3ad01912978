// The learner's local calendar: what "today" and "this week" mean for the
// history, in the time zone of the machine (TZ).
#pragma once

#include <chrono>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"

namespace palomir::drill {

// The local date `time` falls on.
std::chrono::sys_days LocalDate(Time time);

// A moment as the learner's clock on the wall shows it, to the minute.
struct LocalMoment {
  std::chrono::year_month_day date;
  int hour = 0;
  int minute = 0;
};

LocalMoment LocalMomentOf(Time time);

// The last second of the local day `daysAfter` days after the one `time` falls on.
Time EndOfLocalDay(Time time, int daysAfter = 0);

// The first date of the period `date` is in: itself, or the Monday of its week.
std::chrono::sys_days PeriodStart(std::chrono::sys_days date, Period period);

}  // namespace palomir::drill
