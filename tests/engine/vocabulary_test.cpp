#include "palomir/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "palomir/text.h"

namespace palomir {
namespace {

TEST(Tenses, KeepTheirNumbers) {
  ASSERT_EQ(AllTenses().size(), static_cast<std::size_t>(kTenseCount));
  for (int number = 0; number < kTenseCount; ++number) {
    EXPECT_EQ(Number(AllTenses()[number]), number);
    EXPECT_EQ(TenseNumbered(number), AllTenses()[number]);
  }
  EXPECT_EQ(Number(Tense::kImperative), 8);
  EXPECT_EQ(Number(Tense::kInfinitive), 21);
  EXPECT_EQ(Number(Tense::kNegativeImperative), 22);  // after the others: stored numbers keep their tense
  EXPECT_EQ(TenseNumbered(-1), std::nullopt);
  EXPECT_EQ(TenseNumbered(kTenseCount), std::nullopt);
  EXPECT_FALSE(IsTense(static_cast<Tense>(kTenseCount)));
}

TEST(Persons, KeepTheirNumbers) {
  ASSERT_EQ(AllPersons().size(), static_cast<std::size_t>(kPersonCount));
  for (int number = 0; number < kPersonCount; ++number) EXPECT_EQ(PersonNumbered(number), AllPersons()[number]);
  EXPECT_EQ(Number(Person::kVosotros), 4);
  EXPECT_EQ(PersonNumbered(6), std::nullopt);
  EXPECT_EQ(PersonNumbered(-1), std::nullopt);
}

TEST(Tenses, OfferEveryOneButTheInfinitiveToTheLearner) {
  ASSERT_EQ(LearnerTenses().size(), 22u);
  for (Tense tense : LearnerTenses()) EXPECT_NE(tense, Tense::kInfinitive);
  EXPECT_FALSE(IsLearnerTense(Tense::kInfinitive));
  EXPECT_TRUE(IsLearnerTense(Tense::kCompoundGerund));
  EXPECT_TRUE(IsLearnerTense(Tense::kNegativeImperative));
}

TEST(Tenses, HaveTheirPersons) {
  for (Tense tense : AllTenses()) {
    const bool withoutPerson = tense == Tense::kGerund || tense == Tense::kParticiple ||
                               tense == Tense::kCompoundInfinitive || tense == Tense::kCompoundGerund ||
                               tense == Tense::kInfinitive;
    EXPECT_EQ(HasPersons(tense), !withoutPerson) << Number(tense);
    if (withoutPerson) {
      EXPECT_TRUE(PersonsOf(tense).empty());
    } else if (!IsImperative(tense)) {
      EXPECT_EQ(PersonsOf(tense).size(), 6u);
    }
  }
  for (Tense tense : {Tense::kImperative, Tense::kNegativeImperative}) {
    const auto imperative = PersonsOf(tense);
    EXPECT_EQ(std::vector<Person>(imperative.begin(), imperative.end()),
              (std::vector<Person>{Person::kTu, Person::kEl, Person::kNosotros, Person::kVosotros, Person::kEllos}));
    EXPECT_EQ(SubjectPronoun(Person::kEllos, tense), u"ustedes");
  }
  EXPECT_FALSE(IsImperative(Tense::kPresentSubjunctive));
  EXPECT_TRUE(PersonsOf(static_cast<Tense>(200)).empty());
}

TEST(Cells, AreEveryTenseInItsPersonsOnce) {
  const auto cells = AllCells();
  EXPECT_EQ(cells.size(), 16u * 6 + 5 + 5 + 5);
  EXPECT_TRUE(std::ranges::is_sorted(cells));
  EXPECT_EQ(std::ranges::adjacent_find(cells), cells.end());
  for (const Cell& cell : cells) {
    EXPECT_EQ(cell.person.has_value(), HasPersons(cell.tense));
    if (cell.person) {
      EXPECT_NE(std::ranges::find(PersonsOf(cell.tense), *cell.person), PersonsOf(cell.tense).end());
    }
    EXPECT_EQ(CellOf(cell.AskedPerson(), cell.tense), cell);
  }
  EXPECT_EQ(CellOf(Person::kEllos, Tense::kGerund), (Cell{Tense::kGerund, std::nullopt}));
  EXPECT_EQ(CellOf(Person::kEllos, Tense::kPreterite), (Cell{Tense::kPreterite, Person::kEllos}));
}

TEST(Tenses, NameTheAuxiliaryOfTheCompoundOnes) {
  EXPECT_EQ(AuxiliaryTense(Tense::kPresentPerfect), Tense::kPresentIndicative);
  EXPECT_EQ(AuxiliaryTense(Tense::kPastAnterior), Tense::kPreterite);
  EXPECT_EQ(AuxiliaryTense(Tense::kFuturePerfectSubjunctive), Tense::kFutureSubjunctive);
  EXPECT_EQ(AuxiliaryTense(Tense::kCompoundInfinitive), Tense::kInfinitive);
  EXPECT_EQ(AuxiliaryTense(Tense::kCompoundGerund), Tense::kGerund);
  EXPECT_EQ(AuxiliaryTense(Tense::kPreterite), std::nullopt);
}

TEST(Tenses, PlaceThePronounOfAPronominalVerb) {
  EXPECT_EQ(PronounPlaceIn(Tense::kPresentPerfect), PronounPlace::kBefore);
  EXPECT_EQ(PronounPlaceIn(Tense::kImperative), PronounPlace::kAttached);
  EXPECT_EQ(PronounPlaceIn(Tense::kGerund), PronounPlace::kAttached);
  EXPECT_EQ(PronounPlaceIn(Tense::kCompoundGerund), PronounPlace::kOnTheAuxiliary);
  EXPECT_EQ(PronounPlaceIn(Tense::kParticiple), PronounPlace::kNone);
}

TEST(TenseNames, NameEveryTenseInBothLanguages) {
  EXPECT_EQ(TenseName(Tense::kPresentIndicative, Language::kFrench), u"Présent de l'indicatif");
  EXPECT_EQ(TenseName(Tense::kPresentIndicative, Language::kSpanish), u"Presente del Indicativo");
  EXPECT_EQ(TenseName(Tense::kInfinitive, Language::kFrench), u"Infinitif");
  EXPECT_EQ(TenseName(Tense::kInfinitive, Language::kSpanish), u"Infinitivo");
  EXPECT_EQ(TenseName(Tense::kFuturePerfectSubjunctive, Language::kFrench), u"Futur composé du subjonctif");
  for (Tense tense : AllTenses()) {
    EXPECT_FALSE(TenseName(tense, Language::kFrench).empty());
    EXPECT_FALSE(TenseName(tense, Language::kSpanish).empty());
  }
}

// One capitalisation throughout the French list: a capital first letter, then
// lower case (moods included), as a French grammar writes them.
TEST(TenseNames, FrenchNamesAreInSentenceCase) {
  for (Tense tense : AllTenses()) {
    const std::u16string name(TenseName(tense, Language::kFrench));
    std::u16string lower = name;
    LowerCaseInPlace(lower);
    EXPECT_NE(lower.front(), name.front()) << "tense " << Number(tense);
    EXPECT_EQ(lower.substr(1), name.substr(1)) << "tense " << Number(tense);
  }
}

// "Futuro perfecto" is compound: no "simple" in its name.
TEST(TenseNames, NameTheFuturePerfectAsACompound) {
  EXPECT_EQ(TenseName(Tense::kFuturePerfect, Language::kSpanish), u"Futuro perfecto del Indicativo");
}

TEST(TenseNames, SpellTheSpanishSubjunctiveRight) {
  const std::pair<Tense, std::u16string_view> expected[] = {
      {Tense::kPresentSubjunctive, u"Presente del Subjuntivo"},
      {Tense::kImperfectSubjunctive, u"Pretérito imperfecto del Subjuntivo"},
      {Tense::kFutureSubjunctive, u"Futuro del Subjuntivo"},
      {Tense::kPresentPerfectSubjunctive, u"Pretérito perfecto del Subjuntivo"},
      {Tense::kPluperfectSubjunctive, u"Pretérito pluscuamperfecto del Subjuntivo"},
      {Tense::kFuturePerfectSubjunctive, u"Futuro perfecto del Subjuntivo"},
  };
  for (const auto& [tense, name] : expected) EXPECT_EQ(TenseName(tense, Language::kSpanish), name) << Number(tense);
}

TEST(TenseNames, AreEmptyOutsideTheTables) {
  EXPECT_EQ(TenseName(static_cast<Tense>(kTenseCount), Language::kFrench), u"");
  EXPECT_EQ(SubjectPronoun(static_cast<Person>(kPersonCount)), u"");
  EXPECT_EQ(PersonName(static_cast<Person>(255)), u"");
  EXPECT_EQ(ReflexivePronoun(static_cast<Person>(kPersonCount)), u"");
  EXPECT_TRUE(SubjectPronouns(static_cast<Person>(kPersonCount)).empty());
}

TEST(PersonLabels, GivePronounsAndNames) {
  EXPECT_EQ(SubjectPronoun(Person::kTu), u"tú");
  EXPECT_EQ(SubjectPronoun(Person::kEl), u"él");
  EXPECT_EQ(SubjectPronoun(Person::kEl, Tense::kImperative), u"usted");
  EXPECT_EQ(SubjectPronoun(Person::kEllos, Tense::kImperative), u"ustedes");
  EXPECT_EQ(SubjectPronoun(Person::kEllos, Tense::kPreterite), u"ellos");
  EXPECT_EQ(PersonName(Person::kNosotros), u"primera persona del plural");
  EXPECT_EQ(ReflexivePronoun(Person::kEl), u"se");
  EXPECT_EQ(ReflexivePronoun(Person::kEllos), u"se");
  EXPECT_EQ(ReflexivePronoun(Person::kVosotros), u"os");
  for (Person person : AllPersons()) EXPECT_EQ(SubjectPronouns(person).front(), SubjectPronoun(person));
  const auto third = SubjectPronouns(Person::kEl);
  EXPECT_NE(std::ranges::find(third, u"usted"), third.end());
  const auto reflexive = ReflexivePronouns();
  EXPECT_EQ(std::vector<std::u16string_view>(reflexive.begin(), reflexive.end()),
            (std::vector<std::u16string_view>{u"me", u"te", u"se", u"nos", u"os"}));
}

TEST(PerPerson, IsReadByPerson) {
  PerPerson<int> numbers{};
  for (Person person : AllPersons()) numbers[person] = Number(person) * 10;
  EXPECT_EQ(numbers[Person::kEllos], 50);
  EXPECT_EQ(numbers.values[2], 20);
}

}  // namespace
}  // namespace palomir
