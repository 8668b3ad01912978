// Local days and weeks, in a zone with summer time (see time_zone.h).
#include "palomir/quiz/calendar.h"

#include <gtest/gtest.h>

#include "fake_clock.h"
#include "time_zone.h"

namespace palomir::quiz {
namespace {

using std::chrono::sys_days;
using testing::Utc;
namespace chrono = std::chrono;

constexpr sys_days Date(int year, unsigned month, unsigned day) { return chrono::year{year} / month / day; }

class Calendar : public ::testing::Test {
 protected:
  testing::ScopedTimeZone zone{testing::kParisTime};
};

TEST_F(Calendar, LocalDateChangesAtLocalMidnight) {
  EXPECT_EQ(LocalDate(Utc(2024, 3, 30, 22, 59, 59)), Date(2024, 3, 30));
  EXPECT_EQ(LocalDate(Utc(2024, 3, 30, 23, 0, 0)), Date(2024, 3, 31));
  EXPECT_EQ(LocalDate(Utc(2024, 7, 1, 22, 30)), Date(2024, 7, 2));  // summer: UTC+2
}

TEST_F(Calendar, EndOfLocalDayFollowsSummerTime) {
  EXPECT_EQ(EndOfLocalDay(Utc(2024, 3, 30, 12)), Utc(2024, 3, 30, 22, 59, 59));
  // Summer time begins on the 31st: that day ends at 22:00 UTC.
  EXPECT_EQ(EndOfLocalDay(Utc(2024, 3, 31, 0, 30)), Utc(2024, 3, 31, 21, 59, 59));
  EXPECT_EQ(EndOfLocalDay(Utc(2024, 3, 28, 12), 6), Utc(2024, 4, 3, 21, 59, 59));
}

TEST_F(Calendar, AWeekBeginsOnMonday) {
  EXPECT_EQ(PeriodStart(Date(2024, 3, 31), Period::kWeek), Date(2024, 3, 25));  // a Sunday
  EXPECT_EQ(PeriodStart(Date(2024, 4, 1), Period::kWeek), Date(2024, 4, 1));    // a Monday
  EXPECT_EQ(PeriodStart(Date(2024, 4, 3), Period::kWeek), Date(2024, 4, 1));
  EXPECT_EQ(PeriodStart(Date(2024, 3, 31), Period::kDay), Date(2024, 3, 31));
}

}  // namespace
}  // namespace palomir::quiz
