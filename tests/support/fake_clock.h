// A clock the test sets, and UTC times written as dates.
#pragma once

#include <chrono>

#include "palomir/drill/clock.h"

namespace palomir::testing {

using namespace palomir::drill;

inline Time Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
  return std::chrono::sys_days{std::chrono::year{year} / month / day} + std::chrono::hours{hour} +
         std::chrono::minutes{minute} + std::chrono::seconds{second};
}

class FakeClock final : public Clock {
 public:
  explicit FakeClock(Time now = Utc(2024, 3, 30, 10)) : now(now) {}
  Time Now() const override { return now; }

  Time now;
};

}  // namespace palomir::testing
