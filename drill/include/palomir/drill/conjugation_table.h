// The whole conjugation of one verb as the conjugation window shows and
// prints it: every tense, grouped by mood, each form cut where it departs
// from the regular pattern of its conjugation ("ten" "g" "o" for tengo).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palomir::drill {

// The person of a cell that stands for every person: a gerund, a participle,
// an infinitive and their compounds.
inline constexpr int kEveryPerson = -1;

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
  int person = kEveryPerson;
  std::vector<MarkedForm> forms;  // its alternatives; none when the form does not exist

  bool Exists() const { return !forms.empty(); }
  bool Departs() const;
  std::vector<std::u16string> Texts() const;
};

struct TableRow {
  int tense = 0;
  std::vector<TableCell> cells;  // six, one a person; or one for every person
};

struct TableSection {
  int mood = 0;  // index into the texts' table section names
  std::vector<TableRow> rows;
};

struct ConjugationTable {
  std::u16string verb;  // lower-cased and trimmed, "se" included
  std::vector<TableSection> sections;

  // The cell of `person` in `tense`: the row's one cell, whatever the person,
  // when it has no persons; null for a tense not in the table or a person
  // outside 0..5 in a row of persons.
  const TableCell* Cell(int tense, int person) const;
};

inline constexpr int kTableSectionCount = 4;

// What the window says of a cell: "tengo : tener, présent de l'indicatif, 1re
// personne du singulier" (or that the form does not exist), then the rules
// behind the form, or, when none is told, that it departs from the regular
// pattern. Empty for a cell not in the table.
std::vector<std::u16string> CellExplanation(const ConjugationTable& table, int tense, int person);

// Every tense 0..21 of `verb`, with the engine's forms: the indicative, the
// subjunctive, the imperative, then the forms without person.
ConjugationTable MakeConjugationTable(std::u16string_view verb);

}  // namespace palomir::drill
