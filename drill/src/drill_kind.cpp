#include "palomir/drill/drill_kind.h"

#include <algorithm>
#include <array>

namespace palomir::drill {
namespace {

struct DrillKindRow {
  DrillKind kind;
  std::string_view code;  // stored: never change one
};

constexpr DrillKindRow kDrillKinds[] = {
    {DrillKind::kTest, "test"},
    {DrillKind::kReview, "review"},
    {DrillKind::kRedo, "redo"},
    {DrillKind::kRules, "rules"},
    {DrillKind::kDictation, "dictation"},
    {DrillKind::kTheme, "theme"},
    {DrillKind::kRecognition, "recognition"},
    {DrillKind::kTimed, "timed"},
};

// A kind joins this list once the program can run it.
constexpr std::array kOffered = {DrillKind::kTest,  DrillKind::kTimed,     DrillKind::kTheme,
                                 DrillKind::kRules, DrillKind::kDictation, DrillKind::kRecognition};

}  // namespace

std::string_view DrillKindCode(DrillKind kind) {
  const auto found = std::ranges::find(kDrillKinds, kind, &DrillKindRow::kind);
  return found == std::end(kDrillKinds) ? kDrillKinds[0].code : found->code;
}

std::optional<DrillKind> DrillKindOfCode(std::string_view code) {
  const auto found = std::ranges::find(kDrillKinds, code, &DrillKindRow::code);
  return found == std::end(kDrillKinds) ? std::nullopt : std::optional<DrillKind>(found->kind);
}

bool ProducesForms(DrillKind kind) { return kind != DrillKind::kRecognition; }

std::span<const DrillKind> OfferedDrillKinds() { return kOffered; }

}  // namespace palomir::drill
