// The kinds of drill an answer can be given in. The history keeps each
// answer's kind (as its code), so a teacher or the progress window can tell a
// dictation from a test; the tense window offers the kinds a learner chooses.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace palomir::drill {

enum class DrillKind : std::uint8_t {
  kTest,         // "Commencer": questions drawn from the choices
  kReview,       // "Révision": the forms due today
  kRedo,         // "Refaire mes erreurs": the last test's misses
  kRules,        // "Mes points faibles": the rules the learner masters least
  kDictation,    // the form is spoken, the learner writes it
  kTheme,        // from a French form to the Spanish one
  kRecognition,  // a form given: which verb, tense and person
  kTimed,        // as many questions as the time allows
};

// The code the history and the class server store ("test", "review", ...).
std::string_view DrillKindCode(DrillKind kind);
std::optional<DrillKind> DrillKindOfCode(std::string_view code);

// False for the kinds whose answers show what a learner reads rather than
// writes (recognition): they stay in the history, but move neither an item's
// review state nor the mastery of its rules.
bool ProducesForms(DrillKind kind);

// The kinds the tense window offers, in its list's order: "test" first, the
// default. Review and redo have buttons of their own.
std::span<const DrillKind> OfferedDrillKinds();

}  // namespace palomir::drill
