// "Contre la montre": as many questions as the learner answers in a few
// minutes, and the best score kept for each choice of tenses and verbs.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "palomir/drill/practice_choices.h"

namespace palomir::drill {

inline constexpr std::array<int, 2> kTimedMinutes = {2, 5};

// What a best score is kept under: the round's length and what it asks
// (tenses, verbs, persons, accents), so that rounds compare only with their like.
std::string TimedRoundKey(const PracticeChoices& choices);

// Where the best scores are kept between runs.
class BestScores {
 public:
  virtual ~BestScores() = default;
  virtual std::optional<int> Best(std::string_view key) const = 0;
  virtual void Keep(std::string_view key, int score) = 0;
};

// Kept for the run only: the cycle's own until the program gives it another.
class MemoryBestScores final : public BestScores {
 public:
  std::optional<int> Best(std::string_view key) const override;
  void Keep(std::string_view key, int score) override;

 private:
  std::map<std::string, int, std::less<>> scores_;
};

}  // namespace palomir::drill
