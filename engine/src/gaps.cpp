// Which tenses and persons each group of verbs lacks.
#include <initializer_list>
#include <span>

#include "build.h"

namespace palomir::detail {
namespace {

using enum Tense;
using enum Person;

constexpr std::uint32_t TenseBits(std::initializer_list<Tense> tenses) {
  std::uint32_t bits = 0;
  for (Tense tense : tenses) bits |= 1u << Number(tense);
  return bits;
}

constexpr std::uint32_t TenseRange(Tense first, Tense last) {
  std::uint32_t bits = 0;
  for (int tense = Number(first); tense <= Number(last); ++tense) bits |= 1u << tense;
  return bits;
}

constexpr std::uint8_t PersonBits(std::initializer_list<Person> persons) {
  std::uint8_t bits = 0;
  for (Person person : persons) bits = static_cast<std::uint8_t>(bits | 1u << Number(person));
  return bits;
}

static_assert(kTenseCount <= 32 && kPersonCount <= 8, "the bits of a rule hold every tense and person");

// In `tenses`, only `persons` have forms.
struct GapRule {
  std::uint32_t tenses;
  std::uint8_t persons;
};

constexpr std::uint32_t kPersonalTenses =
    TenseRange(kPresentIndicative, kFutureSubjunctive) | TenseRange(kPresentPerfect, kFuturePerfectSubjunctive);
constexpr std::uint8_t kNoPerson = 0;
constexpr std::uint8_t kThirdPersons = PersonBits({kEl, kEllos});

constexpr GapRule kWeather[] = {{kPersonalTenses, PersonBits({kEl})}, {TenseBits({kImperative}), kNoPerson}};
constexpr GapRule kThird[] = {{kPersonalTenses, kThirdPersons}, {TenseBits({kImperative}), kNoPerson}};
constexpr GapRule kDefective[] = {{TenseBits({kPresentIndicative}), PersonBits({kNosotros, kVosotros})},
                                  {TenseBits({kPresentSubjunctive}), kNoPerson},
                                  {TenseBits({kImperative}), PersonBits({kVosotros})}};
constexpr GapRule kNonPersonalOnly[] = {{kPersonalTenses | TenseBits({kImperative}), kNoPerson}};
constexpr GapRule kParticipleOnly[] = {
    {TenseRange(kPresentIndicative, kCompoundGerund) & ~TenseBits({kParticiple}), kNoPerson}};
constexpr GapRule kAplacer[] = {{TenseBits({kPresentIndicative, kImperfectIndicative}), kThirdPersons},
                                {TenseRange(kPreterite, kCompoundGerund), kNoPerson}};
constexpr GapRule kBalbucir[] = {
    {TenseBits({kPresentIndicative}), PersonBits({kTu, kEl, kNosotros, kVosotros, kEllos})},
    {TenseBits({kPresentSubjunctive}), kNoPerson},
    {TenseBits({kImperative}), PersonBits({kTu, kVosotros})}};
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

bool IsGap(Gaps gaps, Person person, Tense tense) {
  if (gaps == Gaps::kNone || tense == kInfinitive) return false;
  // An order not to do: where the verb gives orders and has a subjunctive.
  if (tense == kNegativeImperative) return IsGap(gaps, person, kImperative) || IsGap(gaps, person, kPresentSubjunctive);
  for (const GapRule& rule : RulesOf(gaps))
    if ((rule.tenses >> Number(tense) & 1u) && !(rule.persons >> Number(person) & 1u)) return true;
  return false;
}

}  // namespace palomir::detail
