#include "palomir/drill/tense_list.h"

#include <algorithm>
#include <array>

namespace palomir::drill {
namespace {

using enum Tense;

constexpr std::array kListOrder = {
    kPresentIndicative,
    kImperfectIndicative,
    kPreterite,
    kFuture,
    kConditional,
    kPresentSubjunctive,
    kImperfectSubjunctive,
    kFutureSubjunctive,
    kImperative,
    kNegativeImperative,
    kGerund,
    kParticiple,
    kPresentPerfect,
    kPluperfect,
    kPastAnterior,
    kFuturePerfect,
    kConditionalPerfect,
    kPresentPerfectSubjunctive,
    kPluperfectSubjunctive,
    kFuturePerfectSubjunctive,
    kCompoundInfinitive,
    kCompoundGerund,
};

}  // namespace

std::span<const Tense> TenseListOrder() { return kListOrder; }

std::vector<std::u16string> TenseListItems(Language language) {
  std::vector<std::u16string> items;
  for (Tense tense : TenseListOrder()) items.emplace_back(TenseName(tense, language));
  return items;
}

}  // namespace palomir::drill
