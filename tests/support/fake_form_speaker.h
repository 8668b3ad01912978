// A voice for the drill and the windows that keeps what it is asked to say,
// and can be made silent with a reason, as a machine without sound is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/form_speaker.h"

namespace palomir::testing {

class FakeFormSpeaker final : public drill::FormSpeaker {
 public:
  struct Said {
    std::u16string shown;
    drill::Voicing voicing;
  };

  std::u16string_view Silence() const override { return silence; }
  void Say(std::u16string_view shown, drill::Voicing voicing) override {
    if (silence.empty()) said.push_back({std::u16string(shown), voicing});
  }
  // The voice goes (or comes back, with an empty reason), and the buttons are told.
  void GoSilent(std::u16string reason) {
    silence = std::move(reason);
    Changed();
  }
  std::u16string LastSaid() const { return said.empty() ? std::u16string() : said.back().shown; }

  std::u16string silence;
  std::vector<Said> said;
};

}  // namespace palomir::testing
