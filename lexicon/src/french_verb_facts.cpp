#include "french_verb_facts.h"

#include <algorithm>
#include <array>

namespace palomir::lexicon {
namespace {

constexpr auto kEtreVerbs = std::to_array<std::u16string_view>({
    u"advenir",     u"aller",      u"apparaître", u"arriver",  u"décéder",  u"descendre", u"devenir",   u"échoir",
    u"entrer",      u"intervenir", u"monter",     u"mourir",   u"naître",   u"partir",    u"parvenir",  u"provenir",
    u"redescendre", u"redevenir",  u"remonter",   u"renaître", u"rentrer",  u"repartir",  u"ressortir", u"rester",
    u"retomber",    u"retourner",  u"revenir",    u"sortir",   u"survenir", u"tomber",    u"venir",
});

constexpr auto kAspiratedHVerbs = std::to_array<std::u16string_view>({
    u"hacher",    u"haïr",     u"haleter",    u"hâler",     u"handicaper", u"hanter",       u"happer",
    u"haranguer", u"harasser", u"harceler",   u"harnacher", u"harponner",  u"hasarder",     u"hâter",
    u"hausser",   u"héler",    u"hennir",     u"hérisser",  u"heurter",    u"hiérarchiser", u"hisser",
    u"hocher",    u"honnir",   u"houspiller", u"huer",      u"hurler",
});

constexpr auto kImpersonalVerbs = std::to_array<std::u16string_view>({
    u"bruiner",
    u"falloir",
    u"grêler",
    u"neiger",
    u"pleuvoir",
    u"venter",
});

constexpr auto kVerbsWithoutImperative = std::to_array<std::u16string_view>({u"pouvoir"});

template <std::size_t N>
bool Contains(const std::array<std::u16string_view, N>& verbs, std::u16string_view verb) {
  return std::ranges::find(verbs, verb) != verbs.end();
}

}  // namespace

bool TakesEtre(std::u16string_view verb) { return Contains(kEtreVerbs, verb); }
bool HasAspiratedH(std::u16string_view verb) { return Contains(kAspiratedHVerbs, verb); }
bool IsImpersonal(std::u16string_view verb) { return Contains(kImpersonalVerbs, verb); }
bool LacksImperative(std::u16string_view verb) { return Contains(kVerbsWithoutImperative, verb) || IsImpersonal(verb); }

}  // namespace palomir::lexicon
