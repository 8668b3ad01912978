// The lists of infinitives whose behaviour cannot be read from their letters,
// and the table of participles that no rule gives. Constant data: adding a
// verb to a list is all it takes to change its forms.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "palomir/analysis.h"

namespace palomir {

class VerbList {
 public:
  constexpr VerbList(std::span<const std::u16string_view> listed, std::uint32_t bit) : listed_(listed), bit_(bit) {}

  // Exact equality of the whole verb with an entry.
  bool Contains(std::u16string_view verb) const;

  std::span<const std::u16string_view> Entries() const { return listed_; }

  // This list's bit in VerbFacts::lists.
  std::uint32_t Bit() const { return bit_; }

 private:
  std::span<const std::u16string_view> listed_;
  std::uint32_t bit_;
};

// Stem changes that no ending announces.
extern const VerbList DiphthongVerbs;  // pensar: pienso; contar: cuento; jugar: juego; discernir: discierno
extern const VerbList SentirVerbs;     // arrepentir: arrepiento, arrepintió
extern const VerbList PedirVerbs;      // servir: sirvo, sirvió

// Where the stress falls in the stem.
extern const VerbList HiatusVerbs;       // a stressed close vowel beside an open one: aíslo, prohíbo, reúno
extern const VerbList StressedIarVerbs;  // -iar verbs stressed on the i: envío (but cambio)
extern const VerbList TwoStressVerbs;    // both stresses are standard: agrio and agrío

// Verbs that follow a stem change in one sense and not in another: colo and cuelo.
extern const VerbList AlsoRegularVerbs;

// Verbs whose ending looks like that of a family they do not follow.
extern const VerbList RegularVerbs;

// The verbs that lack forms, by the group of forms they lack.
extern const VerbList WeatherVerbs;
extern const VerbList ThirdPersonVerbs;
extern const VerbList DefectiveVerbs;
extern const VerbList NonPersonalOnlyVerbs;
extern const VerbList ParticipleOnlyVerbs;

// A participle that no rule gives: "romper" -> "roto"; "freír" -> "freído/frito"
// (two alternatives where Spanish has two participles, the regular one first).
struct ListedParticiple {
  std::u16string_view verb;
  std::u16string_view participle;
};
std::span<const ListedParticiple> ListedParticiples();

// Every list a verb is in, and its listed participle, with one look-up.
struct VerbFacts {
  std::uint32_t lists = 0;
  std::u16string_view participle;  // empty when none is listed
  Gaps gaps = Gaps::kNone;
  std::int16_t model = -1;  // the verb's row among the irregular verbs, when it has one

  bool In(const VerbList& list) const { return (lists & list.Bit()) != 0; }
};

VerbFacts LookUpVerb(std::u16string_view verb);
// The same, for a caller that has hashed the verb already (see VerbHash).
VerbFacts LookUpVerb(std::u16string_view verb, std::uint32_t hash);
// The hash the look-up uses: FNV-1a over the letters from the last back.
std::uint32_t VerbHash(std::u16string_view verb);

// Every list above, for the checks that walk them.
struct NamedList {
  const char* name;
  const VerbList* list;
};
std::span<const NamedList> AllVerbLists();

}  // namespace palomir
