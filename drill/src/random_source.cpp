#include "palomir/drill/random_source.h"

#include <chrono>

namespace palomir::drill {

void ClockSeededRandom::SeedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int ClockSeededRandom::Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

}  // namespace palomir::drill
