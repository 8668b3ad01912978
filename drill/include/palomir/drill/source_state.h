// How far a port that loads its knowledge from outside the drill has got
// (the French of Thème, the readings of a form).
#pragma once

namespace palomir::drill {

enum class SourceState {
  kLoading,      // asked for, not there yet
  kReady,        // it answers
  kUnavailable,  // cannot be had: its Problem() says why
};

}  // namespace palomir::drill
