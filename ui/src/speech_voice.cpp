/*
 * Lets the drills speak through the speech service. The service is made at the first Prepare or
 * Say and kept from then on, and its state changes are passed on through Changed().
 */
#include "palomir/ui/speech_voice.h"

#include "palomir/drill/texts.h"
#include "palomir/speech/speech_service.h"

namespace palomir::ui {

namespace {

// Spain's voice for Spain; the Latin American one wherever vosotros is not said.
speech::Variety SpokenVariety(drill::Variety variety) {
  return variety == drill::Variety::kSpain ? speech::Variety::kSpain : speech::Variety::kLatinAmerica;
}

}  // namespace

SpeechVoice::SpeechVoice(QObject* parent)
    : SpeechVoice([] { return std::make_unique<speech::SpeechService>(); }, parent) {}

// Only stores the maker; nothing is made until Service() is first called.
SpeechVoice::SpeechVoice(ServiceMaker make, QObject* parent) : QObject(parent), make_(std::move(make)) {}

SpeechVoice::~SpeechVoice() = default;

speech::SpeechService& SpeechVoice::Service() {
  if (!service_) {
    service_ = make_();
    connect(service_.get(), &speech::SpeechService::StateChanged, this, [this] { Changed(); });
  }
  return *service_;
}

void SpeechVoice::Prepare(drill::Variety variety) {
  speech::SpeechService& service = Service();
  // The variety goes first, so the service already has it when it prepares.
  service.SetVariety(SpokenVariety(variety));
  service.Prepare();
}

// With no service yet there is no reason for silence, so a first Say can still make one. The tips
// are indexed by state and must keep its order.
std::u16string_view SpeechVoice::Silence() const {
  if (!service_ || speech::CanSpeak(service_->State())) return {};
  return drill::text::kSpeechStateTips[static_cast<std::size_t>(service_->State())];
}

void SpeechVoice::Say(std::u16string_view shown, drill::Voicing voicing) {
  speech::SpeechService& service = Service();
  service.SetVariety(SpokenVariety(voicing.variety));
  service.Say(shown, voicing.slow ? speech::Pace::kSlow : speech::Pace::kNormal);
}

}  // namespace palomir::ui
