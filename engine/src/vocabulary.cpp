#include "palomir/vocabulary.h"

#include <algorithm>
#include <array>

using namespace std::string_view_literals;

namespace palomir {
namespace {

// Which persons a tense has forms of its own in.
enum class PersonsIn : std::uint8_t {
  kEvery,
  kAllButYo,  // no one gives himself an order
  kNoPerson,  // one form stands for every person
};

struct TenseRow {
  Tense tense;
  std::u16string_view french;  // in sentence case, the mood in lower case as in any French grammar
  std::u16string_view spanish;
  PersonsIn persons;
  bool offered;  // to the learner
  PronounPlace pronoun;
  std::optional<Tense> auxiliary;  // the tense of haber a compound tense is made with
};

using enum Tense;
using enum PersonsIn;
using enum PronounPlace;
constexpr bool kOffered = true;
constexpr std::nullopt_t kSimple = std::nullopt;

// Tables laid out by hand, a tense on two lines.
// clang-format off
constexpr TenseRow kTenses[] = {
    {kPresentIndicative, u"Présent de l'indicatif", u"Presente del Indicativo",
     kEvery, kOffered, kBefore, kSimple},
    {kImperfectIndicative, u"Imparfait de l'indicatif", u"Pretérito imperfecto del Indicativo",
     kEvery, kOffered, kBefore, kSimple},
    {kPreterite, u"Passé simple", u"Pretérito perfecto simple del Indicativo",
     kEvery, kOffered, kBefore, kSimple},
    {kFuture, u"Futur de l'indicatif", u"Futuro del Indicativo",
     kEvery, kOffered, kBefore, kSimple},
    {kConditional, u"Conditionnel", u"Condicional",
     kEvery, kOffered, kBefore, kSimple},
    {kPresentSubjunctive, u"Présent du subjonctif", u"Presente del Subjuntivo",
     kEvery, kOffered, kBefore, kSimple},
    {kImperfectSubjunctive, u"Imparfait du subjonctif", u"Pretérito imperfecto del Subjuntivo",
     kEvery, kOffered, kBefore, kSimple},
    {kFutureSubjunctive, u"Futur du subjonctif", u"Futuro del Subjuntivo",
     kEvery, kOffered, kBefore, kSimple},
    {kImperative, u"Impératif", u"Imperativo",
     kAllButYo, kOffered, kAttached, kSimple},
    {kGerund, u"Gérondif", u"Gerundio",
     kNoPerson, kOffered, kAttached, kSimple},
    {kParticiple, u"Participe passé", u"Participio",
     kNoPerson, kOffered, kNone, kSimple},
    {kPresentPerfect, u"Passé composé", u"Pretérito perfecto compuesto",
     kEvery, kOffered, kBefore, kPresentIndicative},
    {kPluperfect, u"Plus-que-parfait", u"Pretérito pluscuamperfecto del Indicativo",
     kEvery, kOffered, kBefore, kImperfectIndicative},
    {kPastAnterior, u"Passé antérieur", u"Pretérito anterior",
     kEvery, kOffered, kBefore, kPreterite},
    {kFuturePerfect, u"Futur antérieur", u"Futuro perfecto del Indicativo",
     kEvery, kOffered, kBefore, kFuture},
    {kConditionalPerfect, u"Conditionnel passé", u"Condicional perfecto",
     kEvery, kOffered, kBefore, kConditional},
    {kPresentPerfectSubjunctive, u"Passé du subjonctif", u"Pretérito perfecto del Subjuntivo",
     kEvery, kOffered, kBefore, kPresentSubjunctive},
    {kPluperfectSubjunctive, u"Plus-que-parfait du subjonctif", u"Pretérito pluscuamperfecto del Subjuntivo",
     kEvery, kOffered, kBefore, kImperfectSubjunctive},
    {kFuturePerfectSubjunctive, u"Futur composé du subjonctif", u"Futuro perfecto del Subjuntivo",
     kEvery, kOffered, kBefore, kFutureSubjunctive},
    {kCompoundInfinitive, u"Infinitif composé", u"Infinitivo compuesto",
     kNoPerson, kOffered, kOnTheAuxiliary, kInfinitive},
    {kCompoundGerund, u"Gérondif composé", u"Gerundio compuesto",
     kNoPerson, kOffered, kOnTheAuxiliary, kGerund},
    // What each question shows, never what it asks.
    {kInfinitive, u"Infinitif", u"Infinitivo",
     kNoPerson, !kOffered, kAttached, kSimple},
    {kNegativeImperative, u"Impératif négatif", u"Imperativo negativo",
     kAllButYo, kOffered, kBefore, kSimple},
};
// clang-format on

struct PersonRow {
  Person person;
  std::span<const std::u16string_view> pronouns;  // the usual one first
  std::u16string_view imperative;                 // to whom an order is given
  std::u16string_view name;
  std::u16string_view reflexive;
};

constexpr std::u16string_view kYoPronouns[] = {u"yo"};
constexpr std::u16string_view kTuPronouns[] = {u"tú"};
constexpr std::u16string_view kElPronouns[] = {u"él", u"ella", u"usted"};
constexpr std::u16string_view kNosotrosPronouns[] = {u"nosotros", u"nosotras"};
constexpr std::u16string_view kVosotrosPronouns[] = {u"vosotros", u"vosotras"};
constexpr std::u16string_view kEllosPronouns[] = {u"ellos", u"ellas", u"ustedes"};

constexpr PersonRow kPersons[] = {
    {Person::kYo, kYoPronouns, u"yo", u"primera persona del singular", u"me"},
    {Person::kTu, kTuPronouns, u"tú", u"segunda persona del singular", u"te"},
    {Person::kEl, kElPronouns, u"usted", u"tercera persona del singular", u"se"},
    {Person::kNosotros, kNosotrosPronouns, u"nosotros", u"primera persona del plural", u"nos"},
    {Person::kVosotros, kVosotrosPronouns, u"vosotros", u"segunda persona del plural", u"os"},
    {Person::kEllos, kEllosPronouns, u"ustedes", u"tercera persona del plural", u"se"},
};

static_assert(std::size(kTenses) == kTenseCount && std::size(kPersons) == kPersonCount);
static_assert(
    [] {
      for (int i = 0; i < kTenseCount; ++i)
        if (Number(kTenses[i].tense) != i) return false;
      for (int i = 0; i < kPersonCount; ++i)
        if (Number(kPersons[i].person) != i) return false;
      return true;
    }(),
    "the rows are in the order of the numbers");

constexpr std::array<Tense, kTenseCount> kAllTenses = [] {
  std::array<Tense, kTenseCount> tenses{};
  for (int i = 0; i < kTenseCount; ++i) tenses[i] = kTenses[i].tense;
  return tenses;
}();

constexpr std::size_t kLearnerTenseCount = std::ranges::count_if(kTenses, &TenseRow::offered);
constexpr std::array<Tense, kLearnerTenseCount> kLearnerTenses = [] {
  std::array<Tense, kLearnerTenseCount> tenses{};
  std::size_t at = 0;
  for (const TenseRow& row : kTenses)
    if (row.offered) tenses[at++] = row.tense;
  return tenses;
}();

constexpr std::array<Person, kPersonCount> kAllPersons = [] {
  std::array<Person, kPersonCount> persons{};
  for (int i = 0; i < kPersonCount; ++i) persons[i] = kPersons[i].person;
  return persons;
}();

constexpr std::span<const Person> PersonsOfRow(const TenseRow& row) {
  switch (row.persons) {
    case PersonsIn::kEvery: return kAllPersons;
    case PersonsIn::kAllButYo: return std::span<const Person>(kAllPersons).subspan(1);
    case PersonsIn::kNoPerson: return {};
  }
  return {};
}

constexpr std::size_t kCellCount = [] {
  std::size_t count = 0;
  for (const TenseRow& row : kTenses) count += std::max<std::size_t>(PersonsOfRow(row).size(), 1);
  return count;
}();

constexpr std::array<Cell, kCellCount> kCells = [] {
  std::array<Cell, kCellCount> cells{};
  std::size_t at = 0;
  for (const TenseRow& row : kTenses) {
    if (PersonsOfRow(row).empty()) cells[at++] = {row.tense, std::nullopt};
    for (Person person : PersonsOfRow(row)) cells[at++] = {row.tense, person};
  }
  return cells;
}();

// The reflexive pronouns, each once, in the order of the persons.
constexpr std::size_t kReflexiveCount = [] {
  std::size_t count = 0;
  for (int i = 0; i < kPersonCount; ++i) {
    bool seen = false;
    for (int j = 0; j < i; ++j) seen = seen || kPersons[j].reflexive == kPersons[i].reflexive;
    count += !seen;
  }
  return count;
}();

constexpr std::array<std::u16string_view, kReflexiveCount> kReflexivePronouns = [] {
  std::array<std::u16string_view, kReflexiveCount> pronouns{};
  std::size_t at = 0;
  for (const PersonRow& row : kPersons)
    if (std::ranges::find(pronouns.begin(), pronouns.begin() + at, row.reflexive) == pronouns.begin() + at)
      pronouns[at++] = row.reflexive;
  return pronouns;
}();

const TenseRow* RowOf(Tense tense) { return IsTense(tense) ? &kTenses[Number(tense)] : nullptr; }
const PersonRow* RowOf(Person person) { return IsPerson(person) ? &kPersons[Number(person)] : nullptr; }

}  // namespace

std::span<const Tense> AllTenses() { return kAllTenses; }
std::span<const Tense> LearnerTenses() { return kLearnerTenses; }
bool IsLearnerTense(Tense tense) { return IsTense(tense) && kTenses[Number(tense)].offered; }
std::span<const Person> AllPersons() { return kAllPersons; }

std::span<const Person> PersonsOf(Tense tense) {
  const TenseRow* row = RowOf(tense);
  return row ? PersonsOfRow(*row) : std::span<const Person>();
}

bool HasPersons(Tense tense) { return !PersonsOf(tense).empty(); }

bool IsImperative(Tense tense) { return tense == Tense::kImperative || tense == Tense::kNegativeImperative; }

Cell CellOf(Person person, Tense tense) {
  return {tense, HasPersons(tense) ? std::optional<Person>(person) : std::nullopt};
}

std::span<const Cell> AllCells() { return kCells; }

std::optional<Tense> AuxiliaryTense(Tense tense) {
  const TenseRow* row = RowOf(tense);
  return row ? row->auxiliary : std::nullopt;
}

PronounPlace PronounPlaceIn(Tense tense) {
  const TenseRow* row = RowOf(tense);
  return row ? row->pronoun : PronounPlace::kNone;
}

std::u16string_view TenseName(Tense tense, Language language) {
  const TenseRow* row = RowOf(tense);
  if (row == nullptr) return {};
  return language == Language::kSpanish ? row->spanish : row->french;
}

std::u16string_view SubjectPronoun(Person person) {
  const PersonRow* row = RowOf(person);
  return row ? row->pronouns.front() : std::u16string_view();
}

std::u16string_view SubjectPronoun(Person person, Tense tense) {
  const PersonRow* row = RowOf(person);
  if (row == nullptr) return {};
  return IsImperative(tense) ? row->imperative : row->pronouns.front();
}

std::span<const std::u16string_view> SubjectPronouns(Person person) {
  const PersonRow* row = RowOf(person);
  return row ? row->pronouns : std::span<const std::u16string_view>();
}

std::u16string_view PersonName(Person person) {
  const PersonRow* row = RowOf(person);
  return row ? row->name : std::u16string_view();
}

std::u16string_view ReflexivePronoun(Person person) {
  const PersonRow* row = RowOf(person);
  return row ? row->reflexive : std::u16string_view();
}

std::span<const std::u16string_view> ReflexivePronouns() { return kReflexivePronouns; }

}  // namespace palomir
