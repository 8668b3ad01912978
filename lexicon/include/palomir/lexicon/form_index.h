// From a typed form back to every (verb, tense, person) that gives it:
// "fui" is ser and ir, preterite, first person singular. Case, accents and
// diaeresis are forgiven in the search; each analysis shows the form as the
// engine writes it and whether the typed accents were those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/vocabulary.h"

namespace palomir::lexicon {

struct Analysis {
  std::u16string form;  // as the engine writes it: "vámonos"
  std::u16string verb;  // its infinitive, with "se" for a pronominal reading: "irse"
  // A gerund, a participle, an infinitive and their compounds have one
  // analysis without person, not six.
  // A vos reading stands in tú's cell: vos is how one variety addresses the
  // second person singular, not a person of its own.
  Cell cell;
  bool accentsMatched = true;  // typed with exactly these accents (and diaeresis)
  bool vos = false;            // the vos form of the cell ("tenés"), one that is not tú's

  friend bool operator==(const Analysis&, const Analysis&) = default;
};

// Immutable: any number of threads may call Analyse at once. Built by
// BuildFormIndex, which a window runs off its own thread.
class FormIndex {
 public:
  // One row of the index: a simple form's search-key hash and the cell that
  // gives it. The form itself is not stored: a look-up conjugates the few
  // cells its hash names again and keeps those whose form matches.
  struct Entry {
    std::uint32_t keyHash;
    std::uint16_t verb;  // position in the verb list
    std::uint8_t tense;
    // Number(person) or kNone, plus kPronominal for the verb with "se" and kVos for a vos form.
    std::uint8_t person;
    static constexpr std::uint8_t kNone = 7;
    static constexpr std::uint8_t kPronominal = 8;
    static constexpr std::uint8_t kVos = 16;
  };

  FormIndex(std::vector<std::u16string> verbs, std::vector<Entry> entries);

  // Every analysis of the typed text, each once: those with the typed accents
  // first, each part sorted by tense, person, verb and form; empty when it is no form of a verb of the index. A vos
  // form that differs from the typed text by its accents only comes when no form has the typed accents. A text of
  // several words is also read as a compound form ("hubiéramos hablado") and
  // as a reflexive pronoun before a form ("me lavo", "nos hemos lavado").
  std::vector<Analysis> Analyse(std::u16string_view typed) const;

  std::size_t VerbCount() const { return verbs_.size(); }
  // The verbs indexed, in the order BuildFormIndex was given them.
  const std::vector<std::u16string>& Verbs() const { return verbs_; }
  std::size_t EntryCount() const { return entries_.size(); }
  // Memory the index holds, strings included.
  std::size_t ByteSize() const;

 private:
  struct IndexedCell;
  // The cells whose forms have the hash of this word's search key.
  std::vector<IndexedCell> CellsOf(std::u16string_view word) const;
  // Conjugates the cell and keeps each alternative with the typed search key.
  // For a vos cell, keeps only the vos alternatives that tú does not have.
  void KeepMatches(std::u16string_view verb, Cell cell, bool vos, std::u16string_view typed,
                   std::vector<Analysis>& out) const;
  void AddSimpleReadings(std::u16string_view text, std::vector<Analysis>& found) const;
  void AddReflexiveReadings(std::u16string_view text, std::vector<Analysis>& found) const;
  void AddCompoundReadings(std::u16string_view text, std::vector<Analysis>& found) const;

  std::vector<std::u16string> verbs_;
  std::vector<Entry> entries_;  // sorted by keyHash
};

// Conjugates every verb with the engine and indexes its simple forms (every
// tense without an auxiliary) and the single-word forms of the verb with "se"
// (imperative, gerund, infinitive: "lávate", "vámonos"); a verb that ends in
// "se" ("antojarse") is indexed in every tense. Where vos has a form tú has
// not ("tenés", "andá", "tengás", "lavate"), that form is indexed too, as a
// vos reading of tú's cell. `verbs` must hold fewer than
// 65,536 entries (extra ones are left out). `threads` (1 or more) share the work.
std::shared_ptr<const FormIndex> BuildFormIndex(std::vector<std::u16string> verbs, int threads = 2);

}  // namespace palomir::lexicon
