#include "palomir/drill/conjugation_table.h"

#include <algorithm>
#include <array>
#include <span>

#include "palomir/conjugate.h"
#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/regular_pattern.h"
#include "palomir/drill/texts.h"
#include "palomir/mistakes.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

using enum Tense;

// The tenses of each section, in the order of the tense window: simple
// tenses first, then the compound ones.
constexpr Tense kIndicative[] = {kPresentIndicative, kImperfectIndicative, kPreterite,  kFuture,
                                 kConditional,       kPresentPerfect,      kPluperfect, kPastAnterior,
                                 kFuturePerfect,     kConditionalPerfect};
constexpr Tense kSubjunctive[] = {kPresentSubjunctive,        kImperfectSubjunctive,  kFutureSubjunctive,
                                  kPresentPerfectSubjunctive, kPluperfectSubjunctive, kFuturePerfectSubjunctive};
constexpr Tense kImperatives[] = {kImperative, kNegativeImperative};
constexpr Tense kWithoutPerson[] = {kInfinitive, kGerund, kParticiple, kCompoundInfinitive, kCompoundGerund};
constexpr std::array<std::span<const Tense>, kTableSectionCount> kSectionTenses = {kIndicative, kSubjunctive,
                                                                                   kImperatives, kWithoutPerson};

std::size_t CommonPrefix(std::u16string_view a, std::u16string_view b) {
  return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

// The common end, within what the common beginning leaves of the shorter.
std::size_t CommonSuffix(std::u16string_view a, std::u16string_view b, std::size_t prefix) {
  const std::size_t room = std::min(a.size(), b.size()) - prefix;
  std::size_t suffix = 0;
  while (suffix < room && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  return suffix;
}

std::size_t SharedLetters(std::u16string_view a, std::u16string_view b) {
  const std::size_t prefix = CommonPrefix(a, b);
  return prefix + CommonSuffix(a, b, prefix);
}

std::vector<std::u16string_view> Alternatives(std::u16string_view form) {
  std::vector<std::u16string_view> alternatives;
  if (!form.empty()) ForEachAlternative(form, [&](std::u16string_view one) { alternatives.push_back(one); });
  return alternatives;
}

// Each alternative against the regular alternative closest to it; nothing
// marked where the regular pattern gives no form to compare with.
std::vector<MarkedForm> MarkForms(std::u16string_view forms, std::u16string_view regularForms) {
  const auto regular = Alternatives(regularForms);
  std::vector<MarkedForm> marked;
  for (std::u16string_view form : Alternatives(forms)) {
    const auto closest = std::ranges::max_element(
        regular, [form](auto a, auto b) { return SharedLetters(form, a) < SharedLetters(form, b); });
    marked.push_back(closest == regular.end() ? MarkedForm{std::u16string(form), {}, {}}
                                              : MarkDifference(form, *closest));
  }
  return marked;
}

TableRow MakeRow(const VerbConjugator& conjugator, const VerbConjugator& regular, Variety variety, Tense tense) {
  PerPerson<FormString> forms;
  PerPerson<FormString> regularForms;
  const auto persons = PersonsIn(variety);
  for (Person person : persons) {
    ConjugateIn(conjugator, variety, person, tense, forms[person]);
    ConjugateIn(regular, variety, person, tense, regularForms[person]);
  }
  TableRow row{tense, {}};
  const FormString& first = forms[persons.front()];
  const bool oneForAll =
      !HasPersons(tense) && std::ranges::all_of(persons, [&](Person person) { return forms[person] == first; });
  if (oneForAll) {
    row.cells.push_back({std::nullopt, MarkForms(first, regularForms[persons.front()])});
    return row;
  }
  for (Person person : persons) row.cells.push_back({person, MarkForms(forms[person], regularForms[person])});
  return row;
}

}  // namespace

MarkedForm MarkDifference(std::u16string_view form, std::u16string_view regular) {
  if (form == regular) return {std::u16string(form), {}, {}};
  std::size_t prefix = CommonPrefix(form, regular);
  std::size_t suffix = CommonSuffix(form, regular, prefix);
  if (prefix + suffix == form.size()) {
    if (form.empty()) return {};
    if (prefix > 0) --prefix;
    else --suffix;
  }
  return {std::u16string(form.substr(0, prefix)), std::u16string(form.substr(prefix, form.size() - prefix - suffix)),
          std::u16string(form.substr(form.size() - suffix))};
}

bool TableCell::Departs() const { return std::ranges::any_of(forms, &MarkedForm::Departs); }

std::vector<std::u16string> TableCell::Texts() const {
  std::vector<std::u16string> texts;
  for (const MarkedForm& form : forms) texts.push_back(form.Text());
  return texts;
}

const TableCell* ConjugationTable::CellAt(Cell cell) const {
  for (const TableSection& section : sections) {
    for (const TableRow& row : section.rows) {
      if (row.tense != cell.tense) continue;
      if (row.cells.size() == 1) return &row.cells.front();
      if (!cell.person) return nullptr;
      const auto found = std::ranges::find(row.cells, cell.person, &TableCell::person);
      return found == row.cells.end() ? nullptr : &*found;
    }
  }
  return nullptr;
}

std::vector<std::u16string> CellExplanation(const ConjugationTable& table, Cell asked) {
  const TableCell* cell = table.CellAt(asked);
  if (cell == nullptr) return {};
  const Cell shown{asked.tense, cell->person};
  if (!cell->Exists()) return {text::MissingFormText(table.verb, shown)};
  const std::u16string verbs[] = {table.verb};
  const bool vos = cell->person && AddressesVos(table.variety, *cell->person);
  std::vector<std::u16string> lines = {
      text::AnalysisText(text::AlternativesText(cell->Texts()), true, verbs, shown, vos)};
  // The rules of a form without person are those of any person.
  const auto rules = text::RuleLines(VerbConjugator(table.verb), table.variety, shown.AskedPerson(), shown.tense);
  lines.insert(lines.end(), rules.begin(), rules.end());
  if (rules.empty() && cell->Departs()) lines.emplace_back(text::kDepartsFromPattern);
  return lines;
}

ConjugationTable MakeConjugationTable(std::u16string_view verb, Variety variety) {
  ConjugationTable table;
  NormalizeVerb(verb, table.verb);
  table.variety = variety;
  const VerbConjugator conjugator(table.verb);
  const VerbConjugator regular = conjugator.Mistaken(kRegularPattern);
  for (int mood = 0; mood < kTableSectionCount; ++mood) {
    TableSection section{mood, {}};
    for (Tense tense : kSectionTenses[static_cast<std::size_t>(mood)]) {
      // A pronominal verb's participle is the plain verb's, as in its compound forms: "me he lavado".
      if (tense == Tense::kParticiple && conjugator.IsPronominal())
        section.rows.push_back(MakeRow(conjugator.WithoutPronoun(), regular.WithoutPronoun(), variety, tense));
      else section.rows.push_back(MakeRow(conjugator, regular, variety, tense));
    }
    table.sections.push_back(std::move(section));
  }
  return table;
}

}  // namespace palomir::drill
