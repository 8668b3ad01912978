// The tenses and persons of a Spanish verb, the cells they make, and every
// name and pronoun that belongs to them. Each fact about a tense or a person
// is a column of the tables in vocabulary.cpp: a new tense or person is an
// enumerator here, its count, and a row there.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace palomir {

// Numbered as palomir-conjugate --tsv, the stored history and the golden table number them.
enum class Tense : std::uint8_t {
  kPresentIndicative,          // 0
  kImperfectIndicative,        // 1
  kPreterite,                  // 2
  kFuture,                     // 3
  kConditional,                // 4
  kPresentSubjunctive,         // 5
  kImperfectSubjunctive,       // 6
  kFutureSubjunctive,          // 7
  kImperative,                 // 8, the affirmative imperative
  kGerund,                     // 9
  kParticiple,                 // 10
  kPresentPerfect,             // 11
  kPluperfect,                 // 12
  kPastAnterior,               // 13
  kFuturePerfect,              // 14
  kConditionalPerfect,         // 15
  kPresentPerfectSubjunctive,  // 16
  kPluperfectSubjunctive,      // 17
  kFuturePerfectSubjunctive,   // 18
  kCompoundInfinitive,         // 19
  kCompoundGerund,             // 20
  kInfinitive,                 // 21
  kNegativeImperative,         // 22: "no" + the present subjunctive, no tengas
};

// Numbered likewise, yo 0 to ellos 5.
enum class Person : std::uint8_t { kYo, kTu, kEl, kNosotros, kVosotros, kEllos };

inline constexpr int kTenseCount = 23;
inline constexpr int kPersonCount = 6;

constexpr int Number(Tense tense) { return static_cast<int>(tense); }
constexpr int Number(Person person) { return static_cast<int>(person); }

// False for a value made from a number outside the table.
constexpr bool IsTense(Tense tense) { return Number(tense) < kTenseCount; }
constexpr bool IsPerson(Person person) { return Number(person) < kPersonCount; }

// The tense or person a number stands for; nothing for a number outside the table.
constexpr std::optional<Tense> TenseNumbered(int number) {
  if (number < 0 || number >= kTenseCount) return std::nullopt;
  return static_cast<Tense>(number);
}
constexpr std::optional<Person> PersonNumbered(int number) {
  if (number < 0 || number >= kPersonCount) return std::nullopt;
  return static_cast<Person>(number);
}

// One value for each person, read by Person.
template <typename T>
struct PerPerson {
  std::array<T, kPersonCount> values;

  constexpr const T& operator[](Person person) const { return values[static_cast<std::size_t>(person)]; }
  constexpr T& operator[](Person person) { return values[static_cast<std::size_t>(person)]; }
};

// Every tense, in the order of their numbers.
std::span<const Tense> AllTenses();
// The tenses a learner is drilled in: all but the infinitive.
std::span<const Tense> LearnerTenses();
bool IsLearnerTense(Tense tense);
// yo, tú, él, nosotros, vosotros, ellos.
std::span<const Person> AllPersons();

// The persons `tense` has a form of its own in: every one, but for the
// imperatives (no yo) and the forms without person (none), the gerund, the
// participle, the infinitives, whose one form stands for every person.
std::span<const Person> PersonsOf(Tense tense);
bool HasPersons(Tense tense);
// True for the affirmative and the negative imperative: orders, given to
// usted and ustedes in the third persons.
bool IsImperative(Tense tense);

// One cell of a verb's conjugation: a tense and, in a tense with persons, a person.
struct Cell {
  Tense tense = Tense::kPresentIndicative;
  std::optional<Person> person;  // none for a form without person

  // The person to conjugate the cell in: its own, or any for a form without person.
  constexpr Person AskedPerson() const { return person.value_or(Person::kYo); }

  friend constexpr bool operator==(const Cell&, const Cell&) = default;
  // By tense, then person, a cell without person first.
  friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

// The cell `person` is asked in `tense`: without the person where the tense has none.
Cell CellOf(Person person, Tense tense);
// Every cell, tense by tense: a cell for each person of PersonsOf(tense), or
// one for a tense without person.
std::span<const Cell> AllCells();

// The tense of haber a compound tense is made with ("he hablado": the
// present); nothing for a simple tense.
std::optional<Tense> AuxiliaryTense(Tense tense);

// Where the pronoun of a pronominal verb goes.
enum class PronounPlace : std::uint8_t {
  kBefore,          // me lavo, me he lavado
  kAttached,        // lávate, lavándose, lavarse
  kOnTheAuxiliary,  // haberse lavado, habiéndose lavado
  kNone,            // the participle: a pronominal verb has none
};
PronounPlace PronounPlaceIn(Tense tense);

enum class Language : std::uint8_t { kFrench, kSpanish };

// "Présent de l'indicatif", "Presente del Indicativo". The names and pronouns
// below are empty for a value outside the tables.
std::u16string_view TenseName(Tense tense, Language language);

// "yo", "tú", "él", "nosotros", "vosotros", "ellos".
std::u16string_view SubjectPronoun(Person person);
// The pronoun of the person asked in `tense`: the imperatives give their
// orders to usted and ustedes in the third persons.
std::u16string_view SubjectPronoun(Person person, Tense tense);
// Every subject pronoun of the person, SubjectPronoun(person) first: "él", "ella", "usted".
std::span<const std::u16string_view> SubjectPronouns(Person person);
// "primera persona del singular" .. "tercera persona del plural".
std::u16string_view PersonName(Person person);
// "me", "te", "se", "nos", "os", "se".
std::u16string_view ReflexivePronoun(Person person);
// me, te, se, nos, os: each once.
std::span<const std::u16string_view> ReflexivePronouns();

}  // namespace palomir
