#include "infinitive.h"

#include <array>

namespace palomir::lexicon {
namespace {

constexpr std::array<std::u16string_view, 4> kInfinitiveEndings = {u"ar", u"er", u"ir", u"ír"};
constexpr std::u16string_view kPronominalEnding = u"se";

}  // namespace

bool IsPlainInfinitive(std::u16string_view word) {
  for (std::u16string_view ending : kInfinitiveEndings)
    if (word.ends_with(ending)) return true;
  return false;
}

bool IsPronominalInfinitive(std::u16string_view word) {
  return word.ends_with(kPronominalEnding) && IsPlainInfinitive(PlainPart(word));
}

std::u16string_view PlainPart(std::u16string_view pronominal) {
  return pronominal.substr(0, pronominal.size() - kPronominalEnding.size());
}

}  // namespace palomir::lexicon
