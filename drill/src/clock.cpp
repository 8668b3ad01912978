#include "palomir/drill/clock.h"

namespace palomir::drill {

Time SystemClock::Now() const { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

}  // namespace palomir::drill
