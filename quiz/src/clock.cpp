#include "palomir/quiz/clock.h"

namespace palomir::quiz {

Time SystemClock::Now() const { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

}  // namespace palomir::quiz
