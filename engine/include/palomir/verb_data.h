// The engine's verb data, for reading: the lists of verbs whose behaviour no
// ending announces, each with what it says of its verbs; the participles no
// rule gives; the irregular verbs and the verbs built on them. Constant data:
// adding a verb to a list is all it takes to change its forms.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "palomir/analysis.h"

namespace palomir {

// What being on a list says of a verb; a field left as it is says nothing.
struct ListedFacts {
  StemChange stemChange = StemChange::kNone;
  StressedClose stressedClose = StressedClose::kNo;
  bool alsoRegular = false;                // its stem changes in one sense and not in another: colo and cuelo
  bool regularSenseNotPronominal = false;  // the sense without the stem change has no "se": me cuelo
  bool endingsIgnored = false;             // its ending looks like that of a family it does not follow
  Gaps gaps = Gaps::kNone;
  // The verb whose pattern the list's verbs follow, for "se conjugue comme
  // ..."; empty where the other facts tell it.
  std::u16string_view model = {};
};

struct VerbList {
  std::string_view name;
  std::span<const std::u16string_view> verbs;
  ListedFacts says;
};

// Every list.
std::span<const VerbList> VerbLists();

// True when a list holds `verb`, exactly as written.
bool IsListedVerb(std::u16string_view verb);

// A participle that no rule gives: "romper" -> "roto"; "freír" -> "freído/frito"
// (two alternatives where Spanish has two participles, the regular one first).
struct ListedParticiple {
  std::u16string_view verb;
  std::u16string_view participle;
};
std::span<const ListedParticiple> ListedParticiples();

// An irregular verb, with the verbs that take its forms after a prefix of their own.
struct IrregularVerb {
  std::u16string_view verb;
  std::u16string_view root;                      // what the verbs built on it end in: "tener"; "facer" of satisfacer
  bool builtOnByEnding;                          // every verb ending in the root: mantener, contener...
  std::span<const std::u16string_view> builtOn;  // or only these: prever, entrever...
};
std::vector<IrregularVerb> IrregularVerbs();

}  // namespace palomir
