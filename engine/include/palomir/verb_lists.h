// The fixed lists of infinitives that select a special treatment, and the
// table of listed past participles. Constant data: nothing adds to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace palomir {

class VerbList {
 public:
  constexpr VerbList(std::span<const std::u16string_view> listed, std::uint16_t bit) : listed_(listed), bit_(bit) {}

  // Exact equality of the whole verb with an entry.
  bool Contains(std::u16string_view verb) const;

  // The first position where the verb stands in the listed order.
  std::optional<std::size_t> PositionOf(std::u16string_view verb) const;

  // The entries in their listed order.
  std::span<const std::u16string_view> Entries() const { return listed_; }

  // This list's bit in VerbFacts::lists.
  std::uint16_t Bit() const { return bit_; }

 private:
  std::span<const std::u16string_view> listed_;
  std::uint16_t bit_;
};

extern const VerbList HiatusVerbs;      // -ar verbs whose stressed stem vowel takes a written accent
extern const VerbList EgarVerbs;        // -egar verbs with the diphthong e to ie
extern const VerbList DiphthongVerbs;   // e to ie or o to ue
extern const VerbList SentirVerbs;      // -ir verbs of the sentir type
extern const VerbList PedirVerbs;       // -ir verbs of the pedir type
extern const VerbList ImpersonalVerbs;  // third person singular only
extern const VerbList DefectiveVerbs;   // abolir type
extern const VerbList ParticipleVerbs;  // participle read from ParticipleForms
extern const VerbList StressedIarVerbs; // -iar verbs stressed on the i of the stem ("envío")

// Groups of verbs that lack forms, one rule a group (acaecer, adir, despavorir...).
extern const VerbList ThirdPersonOnlyVerbs;
extern const VerbList NonPersonalOnlyVerbs;
extern const VerbList ParticipleOnlyVerbs;

// Entry i is the participle FormString of entry i of ParticipleVerbs.
extern const std::span<const std::u16string_view> ParticipleForms;

// Everything the lists say of one verb, found with a single look-up: the
// rules ask many lists about the same verb.
struct VerbFacts {
  std::uint16_t lists = 0;                        // a bit per list holding the verb
  std::optional<std::u16string_view> participle;  // its listed participle FormString
  bool twoParticiples = false;                    // that FormString holds two

  bool In(const VerbList& list) const { return (lists & list.Bit()) != 0; }
};

VerbFacts LookUpVerb(std::u16string_view verb);

// The listed participle FormString of the verb, or nothing when it has none.
std::optional<std::u16string_view> ListedParticiple(std::u16string_view verb);

}  // namespace palomir
