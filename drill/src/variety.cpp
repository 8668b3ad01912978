#include "palomir/drill/variety.h"

#include <algorithm>
#include <array>

#include "palomir/voseo.h"

namespace palomir::drill {
namespace {

struct VarietyRow {
  Variety variety;
  std::string_view key;
  bool vosotros;
  bool vos;  // for tú
};

constexpr VarietyRow kVarieties[] = {
    {Variety::kSpain, "espagne", true, false},
    {Variety::kLatinAmerica, "amerique", false, false},
    {Variety::kRiverPlate, "voseo", false, true},
};

constexpr std::array<Variety, std::size(kVarieties)> kAllVarieties = [] {
  std::array<Variety, std::size(kVarieties)> varieties{};
  for (std::size_t i = 0; i < varieties.size(); ++i) varieties[i] = kVarieties[i].variety;
  return varieties;
}();

const VarietyRow& VarietyRowOf(Variety variety) {
  const auto found = std::ranges::find(kVarieties, variety, &VarietyRow::variety);
  return found == std::end(kVarieties) ? kVarieties[0] : *found;
}

constexpr Person kWithoutVosotros[] = {Person::kYo, Person::kTu, Person::kEl, Person::kNosotros, Person::kEllos};

}  // namespace

std::span<const Person> PersonsIn(Variety variety) {
  if (HasVosotros(variety)) return AllPersons();
  return kWithoutVosotros;
}

std::span<const Variety> AllVarieties() { return kAllVarieties; }

std::string_view VarietyKey(Variety variety) { return VarietyRowOf(variety).key; }

std::optional<Variety> VarietyKeyed(std::string_view key) {
  const auto found = std::ranges::find(kVarieties, key, &VarietyRow::key);
  return found == std::end(kVarieties) ? std::nullopt : std::optional<Variety>(found->variety);
}

bool HasVosotros(Variety variety) { return VarietyRowOf(variety).vosotros; }

bool AddressesVos(Variety variety, Person person) { return person == Person::kTu && VarietyRowOf(variety).vos; }

std::u16string_view SubjectPronounIn(Variety variety, Person person, Tense tense) {
  if (AddressesVos(variety, person)) return kVosPronoun;
  // Where vosotros is not said, the third person plural is how several people are addressed.
  if (person == Person::kEllos && !HasVosotros(variety) && !IsImperative(tense)) return u"ellos, ustedes";
  return SubjectPronoun(person, tense);
}

void ConjugateIn(std::u16string_view verb, Variety variety, Person person, Tense tense, FormString& out) {
  if (AddressesVos(variety, person)) return ConjugateVos(VerbConjugator(verb), tense, out);
  Conjugate(verb, person, tense, out);
}

void ConjugateIn(const VerbConjugator& verb, Variety variety, Person person, Tense tense, FormString& out,
                 Trace* trace) {
  if (AddressesVos(variety, person)) return ConjugateVos(verb, tense, out, trace);
  verb.Conjugate(person, tense, out, trace);
}

}  // namespace palomir::drill
