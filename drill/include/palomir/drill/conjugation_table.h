// The whole conjugation of one verb as the conjugation window shows and
// prints it: every tense, grouped by mood, each form cut where it departs
// from the regular pattern of its conjugation ("ten" "g" "o" for tengo).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/variety.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

// One alternative of a form, in three parts: `changed` holds the letters that
// differ from the form the regular pattern gives; empty when there is none.
struct MarkedForm {
  std::u16string before;
  std::u16string changed;
  std::u16string after;

  std::u16string Text() const { return before + changed + after; }
  bool Departs() const { return !changed.empty(); }
  friend bool operator==(const MarkedForm&, const MarkedForm&) = default;
};

// `form` against `regular`, both single forms: their common beginning and end
// stand apart from what differs. When `form` only lacks letters of `regular`
// ("pon" beside "pone"), the letter before the gap is marked, so that every
// departing form shows a mark.
MarkedForm MarkDifference(std::u16string_view form, std::u16string_view regular);

struct TableCell {
  std::optional<Person> person;   // none for a cell that stands for every person; tú for vos
  std::vector<MarkedForm> forms;  // its alternatives; none when the form does not exist

  bool Exists() const { return !forms.empty(); }
  bool Departs() const;
  std::vector<std::u16string> Texts() const;
};

struct TableRow {
  Tense tense = Tense::kPresentIndicative;
  // One a person of the table's variety; or one without person, for a form
  // without person and for one that every person shares.
  std::vector<TableCell> cells;
};

struct TableSection {
  int mood = 0;  // index into the texts' table section names
  std::vector<TableRow> rows;
};

struct ConjugationTable {
  std::u16string verb;  // lower-cased and trimmed, "se" included
  // Whose forms the table shows: the variety's persons (PersonsIn), vos in
  // tú's column where the variety says vos.
  Variety variety = Variety::kSpain;
  std::vector<TableSection> sections;

  // The table's cell of `cell`: the row's one cell, whatever the person, when
  // it has no persons; null for a tense not in the table, or for a cell
  // without person or with a person the table does not show in a row of persons.
  const TableCell* CellAt(Cell cell) const;
};

inline constexpr int kTableSectionCount = 4;

// What the window says of a cell: "tengo : tener, présent de l'indicatif, 1re
// personne du singulier" (or that the form does not exist), then the rules
// behind the form, or, when none is told, that it departs from the regular
// pattern. Empty for a cell not in the table.
std::vector<std::u16string> CellExplanation(const ConjugationTable& table, Cell cell);

// Every tense of `verb`, with the engine's forms in `variety`: the
// indicative, the subjunctive, the imperatives, then the forms without person.
ConjugationTable MakeConjugationTable(std::u16string_view verb, Variety variety = Variety::kSpain);

}  // namespace palomir::drill
