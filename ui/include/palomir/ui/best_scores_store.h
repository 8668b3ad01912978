// The best scores of timed rounds, kept between runs in the program's settings.
#pragma once

#include "palomir/drill/timed_round.h"

class QSettings;

namespace palomir::ui {

class SettingsBestScores final : public drill::BestScores {
 public:
  explicit SettingsBestScores(QSettings& settings) : settings_(settings) {}
  std::optional<int> Best(std::string_view key) const override;
  void Keep(std::string_view key, int score) override;

 private:
  QSettings& settings_;
};

}  // namespace palomir::ui
