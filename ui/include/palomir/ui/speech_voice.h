// The program's voice for the windows and the drill: espeak-ng through
// speech::SpeechService, made on first use so that start-up never waits for
// it, and its state turned into the French a speaker button shows.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "palomir/drill/form_speaker.h"

namespace palomir::speech {
class SpeechService;
}

namespace palomir::ui {

class SpeechVoice final : public QObject, public drill::FormSpeaker {
  Q_OBJECT

 public:
  using ServiceMaker = std::function<std::unique_ptr<speech::SpeechService>()>;

  // espeak-ng on the default audio output.
  explicit SpeechVoice(QObject* parent = nullptr);
  // `make` gives the service when first needed (tests give fakes).
  explicit SpeechVoice(ServiceMaker make, QObject* parent = nullptr);
  ~SpeechVoice() override;

  // Loads the voice of `variety` now: once the first window is painted.
  void Prepare(drill::Variety variety);

  std::u16string_view Silence() const override;
  void Say(std::u16string_view shown, drill::Voicing voicing) override;

 private:
  speech::SpeechService& Service();

  ServiceMaker make_;
  std::unique_ptr<speech::SpeechService> service_;
};

}  // namespace palomir::ui
