#include "palomir/drill/calendar.h"

#include <ctime>

namespace palomir::drill {
namespace {

std::tm LocalTime(Time time) {
  const std::time_t seconds = static_cast<std::time_t>(time.time_since_epoch().count());
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

std::chrono::sys_days LocalDate(Time time) {
  const std::tm local = LocalTime(time);
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

LocalMoment LocalMomentOf(Time time) {
  const std::tm local = LocalTime(time);
  return {LocalDate(time), local.tm_hour, local.tm_min};
}

Time EndOfLocalDay(Time time, int daysAfter) {
  std::tm next = LocalTime(time);
  next.tm_mday += daysAfter + 1;
  next.tm_hour = next.tm_min = next.tm_sec = 0;
  next.tm_isdst = -1;  // whatever daylight saving time says on that date
  return Time{std::chrono::seconds{std::mktime(&next)}} - std::chrono::seconds{1};
}

std::chrono::sys_days PeriodStart(std::chrono::sys_days date, Period period) {
  if (period == Period::kDay) return date;
  return date - std::chrono::days{std::chrono::weekday{date}.iso_encoding() - 1};
}

}  // namespace palomir::drill
