// Where the draw of a question takes its chance from.
#pragma once

#include <random>

namespace palomir::drill {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Called once each time the learner starts a test.
  virtual void SeedFromClock() = 0;
  // A uniform integer in 0..n-1, for n >= 1.
  virtual int Uniform(int n) = 0;
};

// The program's source: a Mersenne Twister seeded from the clock.
class ClockSeededRandom final : public RandomSource {
 public:
  void SeedFromClock() override;
  int Uniform(int n) override;

 private:
  std::mt19937 generator_;
};

}  // namespace palomir::drill
