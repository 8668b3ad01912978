// Where the drill takes the time from, so that tests can set it.
#pragma once

#include <chrono>

namespace palomir::drill {

// A moment in UTC, to the second: what the history records and schedules with.
using Time = std::chrono::sys_seconds;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Time Now() const = 0;
};

// The program's clock: the system's.
class SystemClock final : public Clock {
 public:
  Time Now() const override;
};

}  // namespace palomir::drill
