// Which tenses and persons each group of verbs lacks.
#include <initializer_list>
#include <span>

#include "build.h"

namespace palomir::detail {
namespace {

constexpr std::uint32_t TenseBits(std::initializer_list<int> tenses) {
  std::uint32_t bits = 0;
  for (int tense : tenses) bits |= 1u << tense;
  return bits;
}

constexpr std::uint32_t TenseRange(int first, int last) {
  std::uint32_t bits = 0;
  for (int tense = first; tense <= last; ++tense) bits |= 1u << tense;
  return bits;
}

constexpr std::uint8_t PersonBits(std::initializer_list<int> persons) {
  std::uint8_t bits = 0;
  for (int person : persons) bits = static_cast<std::uint8_t>(bits | 1u << person);
  return bits;
}

// In `tenses`, only `persons` have forms.
struct GapRule {
  std::uint32_t tenses;
  std::uint8_t persons;
};

constexpr std::uint32_t kPersonalTenses =
    TenseRange(kPresentIndicative, kFutureSubjunctive) | TenseRange(kPresentPerfect, kFuturePerfectSubjunctive);
constexpr std::uint8_t kNoPerson = 0;
constexpr std::uint8_t kThirdPersons = PersonBits({2, 5});

constexpr GapRule kWeather[] = {{kPersonalTenses, PersonBits({2})}, {TenseBits({kImperative}), kNoPerson}};
constexpr GapRule kThird[] = {{kPersonalTenses, kThirdPersons}, {TenseBits({kImperative}), kNoPerson}};
constexpr GapRule kDefective[] = {{TenseBits({kPresentIndicative}), PersonBits({3, 4})},
                                  {TenseBits({kPresentSubjunctive}), kNoPerson},
                                  {TenseBits({kImperative}), PersonBits({4})}};
constexpr GapRule kNonPersonalOnly[] = {{kPersonalTenses | TenseBits({kImperative}), kNoPerson}};
constexpr GapRule kParticipleOnly[] = {
    {TenseRange(kPresentIndicative, kCompoundGerund) & ~TenseBits({kParticiple}), kNoPerson}};
constexpr GapRule kAplacer[] = {{TenseBits({kPresentIndicative, kImperfectIndicative}), kThirdPersons},
                                {TenseRange(kPreterite, kCompoundGerund), kNoPerson}};
constexpr GapRule kBalbucir[] = {{TenseBits({kPresentIndicative}), PersonBits({1, 2, 3, 4, 5})},
                                 {TenseBits({kPresentSubjunctive}), kNoPerson},
                                 {TenseBits({kImperative}), PersonBits({1, 4})}};
constexpr GapRule kSoler[] = {
    {TenseBits({kFuture, kConditional, kImperfectSubjunctive, kFutureSubjunctive, kImperative, kGerund}) |
         TenseRange(kParticiple, kCompoundGerund),
     kNoPerson}};
constexpr GapRule kNoImperative[] = {{TenseBits({kImperative}), kNoPerson}};

std::span<const GapRule> RulesOf(Gaps gaps) {
  switch (gaps) {
    case Gaps::kNone: return {};
    case Gaps::kWeather: return kWeather;
    case Gaps::kThirdPersons: return kThird;
    case Gaps::kDefective: return kDefective;
    case Gaps::kNonPersonalOnly: return kNonPersonalOnly;
    case Gaps::kParticipleOnly: return kParticipleOnly;
    case Gaps::kAplacer: return kAplacer;
    case Gaps::kBalbucir: return kBalbucir;
    case Gaps::kSoler: return kSoler;
    case Gaps::kNoImperative: return kNoImperative;
  }
  return {};
}

}  // namespace

bool IsGap(Gaps gaps, int tense, int person) {
  if (gaps == Gaps::kNone || tense < 0 || tense >= kInfinitive) return false;
  for (const GapRule& rule : RulesOf(gaps))
    if ((rule.tenses >> tense & 1u) && !(rule.persons >> person & 1u)) return true;
  return false;
}

}  // namespace palomir::detail
