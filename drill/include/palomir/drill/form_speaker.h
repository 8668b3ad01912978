// The voice as the drill sees it: it says a form, or says why it cannot. The
// windows give the program's voice (ui/speech_voice.h); tests give a fake.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "palomir/drill/variety.h"

namespace palomir::drill {

// How a form is said: in the learner's variety, slowly when "Lent" is ticked.
struct Voicing {
  Variety variety = Variety::kSpain;
  bool slow = false;

  bool operator==(const Voicing&) const = default;
};

class FormSpeaker {
 public:
  virtual ~FormSpeaker() = default;

  // Empty while the voice can speak, or will once loaded; else why it cannot, in French.
  virtual std::u16string_view Silence() const = 0;
  // Says a form as the drill shows it, cutting short what was being said.
  // Never waits; dropped while Silence() is not empty.
  virtual void Say(std::u16string_view shown, Voicing voicing) = 0;

  // `changed` is called whenever Silence() may have changed (a speaker button follows it).
  void Watch(std::function<void()> changed) { watchers_.push_back(std::move(changed)); }

 protected:
  void Changed() {
    for (const auto& watcher : watchers_) watcher();
  }

 private:
  std::vector<std::function<void()>> watchers_;
};

}  // namespace palomir::drill
