// The irregular verbs, each on one row with every irregularity it has, and
// which verbs take its forms after a prefix of their own ("man" + "tener").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "palomir/analysis.h"
#include "palomir/vocabulary.h"
#include "person_forms.h"

namespace palomir::detail {

// Which verbs are built on a model.
enum class Compounds : std::uint8_t {
  kNone,      // the verb alone
  kByEnding,  // every verb ending in the model's root (mantener, contener...)
  kListed,    // only the verbs listed on its row (prever, entrever...)
};

// The forms of one person in one tense, where a verb has forms of its own there.
struct CellForms {
  Tense tense;
  Person person;
  std::u16string_view forms;
};

struct VerbModel {
  std::u16string_view verb;
  // What the compounds share with the model, when not the whole verb:
  // "facer" of satisfacer, "ducir" of conducir.
  std::u16string_view root = {};
  Compounds compounds = Compounds::kNone;
  std::span<const std::u16string_view> listed = {};
  StemChange stemChange = StemChange::kNone;

  std::u16string_view yo = {};               // present yo form(s): "tengo", "raigo/rayo"
  std::u16string_view stressedStem = {};     // present stem under the stress, where no rule gives it
  std::u16string_view subjunctiveStem = {};  // where the subjunctive is not built on the yo form: "sep"
  const PersonForms* present = nullptr;      // whole tenses
  const PersonForms* subjunctive = nullptr;
  const PersonForms* preteriteForms = nullptr;
  const PersonForms* imperfect = nullptr;
  std::u16string_view imperfectStem = {};  // "ve": veía
  std::u16string_view preterite = {};      // strong stem: "tuv"
  bool preteriteErEndings = false;         // an -ar verb with the endings of comer: di, dio
  std::u16string_view future = {};         // future and conditional stem(s): "tendr"
  std::u16string_view imperative = {};     // tú form(s)
  bool imperativeOwnOnly = false;          // its compounds build their tú form by the rules: predice
  std::u16string_view gerund = {};
  std::u16string_view participle = {};
  std::span<const CellForms> cells = {};
  bool alsoRegular = false;  // forms without the stem change count too: colo and cuelo

  constexpr std::u16string_view Root() const { return root.empty() ? verb : root; }
  // What stands before the root in the model's own verb: "satis" of satisfacer.
  constexpr std::u16string_view OwnPrefix() const { return verb.substr(0, verb.size() - Root().size()); }
};

// The forms the model gives for one cell of its own, or nothing.
const CellForms* OwnCellForms(const VerbModel& model, Person person, Tense tense);

}  // namespace palomir::detail
