#include "palomir/drill/conjugation_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "palomir/drill/texts.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"
#include "printable.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;

using testing::Printable;

struct DifferenceCase {
  std::u16string_view form;
  std::u16string_view regular;
  MarkedForm marked;
};

void PrintTo(const DifferenceCase& c, std::ostream* os) {
  *os << Printable(c.form) << " beside " << Printable(c.regular);
}

class MarkDifferenceTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(MarkDifferenceTest, MarksWhatDiffers) {
  const MarkedForm marked = MarkDifference(GetParam().form, GetParam().regular);
  EXPECT_EQ(marked, GetParam().marked) << Printable(marked.before) << Printable(marked.changed)
                                       << Printable(marked.after);
  EXPECT_EQ(marked.Text(), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkDifferenceTest,
                         ::testing::Values(DifferenceCase{u"hablo", u"hablo", {u"hablo", u"", u""}},
                                           DifferenceCase{u"tengo", u"teno", {u"ten", u"g", u"o"}},
                                           DifferenceCase{u"tienes", u"tenes", {u"t", u"i", u"enes"}},
                                           DifferenceCase{u"tendré", u"teneré", {u"ten", u"d", u"ré"}},
                                           DifferenceCase{u"he hecho", u"he hacido", {u"he h", u"ech", u"o"}},
                                           DifferenceCase{u"sé", u"sabo", {u"s", u"é", u""}},
                                           // Letters only dropped: the letter beside the gap is marked.
                                           DifferenceCase{u"pon", u"pone", {u"po", u"n", u""}},
                                           DifferenceCase{u"ha", u"aha", {u"", u"h", u"a"}}));

// Every form of a table, with its tense and person, for messages.
std::string Describe(const ConjugationTable& table, const TableRow& row, const TableCell& cell) {
  return EncodeUtf8(table.verb) + " tense " + std::to_string(Number(row.tense)) + " person " +
         (cell.person ? std::to_string(Number(*cell.person)) : "none");
}

TEST(ConjugationTableTest, HoldsEveryTenseOnceInItsSection) {
  const ConjugationTable table = MakeConjugationTable(u"  Hablar ");
  EXPECT_EQ(table.verb, u"hablar");
  ASSERT_EQ(table.sections.size(), static_cast<std::size_t>(kTableSectionCount));
  std::multiset<Tense> tenses;
  for (const TableSection& section : table.sections)
    for (const TableRow& row : section.rows) tenses.insert(row.tense);
  std::multiset<Tense> every;
  for (Tense tense : AllTenses()) every.insert(tense);
  EXPECT_EQ(tenses, every);
  EXPECT_EQ(table.sections[2].rows.front().tense, kImperative);
}

TEST(ConjugationTableTest, GivesPersonsAlternativesAndMissingForms) {
  const ConjugationTable table = MakeConjugationTable(u"hablar");
  EXPECT_EQ(table.CellAt({kPresentIndicative, kNosotros})->Texts(), std::vector<std::u16string>{u"hablamos"});
  EXPECT_EQ(table.CellAt({kImperfectSubjunctive, kYo})->Texts(), (std::vector<std::u16string>{u"hablara", u"hablase"}));
  EXPECT_FALSE(table.CellAt({kImperative, kYo})->Exists());
  EXPECT_EQ(table.CellAt({kImperative, kEl})->Texts(), std::vector<std::u16string>{u"hable"});
  // A form without person: one cell, whatever the person asked.
  const TableCell* gerund = table.CellAt({kGerund, std::nullopt});
  ASSERT_NE(gerund, nullptr);
  EXPECT_EQ(gerund, table.CellAt({kGerund, kVosotros}));
  EXPECT_EQ(gerund->person, std::nullopt);
  EXPECT_EQ(gerund->Texts(), std::vector<std::u16string>{u"hablando"});
  EXPECT_EQ(table.CellAt({kPresentIndicative, std::nullopt}), nullptr);
  EXPECT_EQ(table.CellAt({kPresentIndicative, static_cast<Person>(kPersonCount)}), nullptr);
  EXPECT_EQ(MakeConjugationTable(u"lavarse").CellAt({kImperative, kTu})->Texts(),
            std::vector<std::u16string>{u"lávate"});
}

// A pronominal verb's participle is the one its compound forms are built on.
TEST(ConjugationTable, PronominalVerbsShowTheirParticiple) {
  for (const auto& [verb, participle] :
       {std::pair{u"lavarse", u"lavado"}, std::pair{u"irse", u"ido"}, std::pair{u"ponerse", u"puesto"}}) {
    const ConjugationTable table = MakeConjugationTable(verb);
    EXPECT_EQ(table.CellAt({kParticiple, std::nullopt})->Texts(), std::vector<std::u16string>{participle});
  }
  // Where it departs from the pattern, it is marked as the plain verb's.
  EXPECT_TRUE(MakeConjugationTable(u"ponerse").CellAt({kParticiple, std::nullopt})->Departs());
  EXPECT_FALSE(MakeConjugationTable(u"lavarse").CellAt({kParticiple, std::nullopt})->Departs());
}

// Regular verbs, a consonant respelt to keep its sound and a pronominal verb
// included: nothing stands out anywhere in their tables.
TEST(ConjugationTableTest, MarksNothingInAVerbThatFollowsItsPattern) {
  for (std::u16string_view verb : {u"hablar", u"comer", u"vivir", u"buscar", u"coger", u"lavarse"}) {
    const ConjugationTable table = MakeConjugationTable(verb);
    for (const TableSection& section : table.sections)
      for (const TableRow& row : section.rows)
        for (const TableCell& cell : row.cells) EXPECT_FALSE(cell.Departs()) << Describe(table, row, cell);
  }
}

TEST(ConjugationTableTest, MarksTheLettersAnIrregularFormChanges) {
  const ConjugationTable tener = MakeConjugationTable(u"tener");
  EXPECT_EQ(tener.CellAt({kPresentIndicative, kYo})->forms, (std::vector<MarkedForm>{{u"ten", u"g", u"o"}}));
  EXPECT_FALSE(tener.CellAt({kPresentIndicative, kNosotros})->Departs());  // tenemos
  EXPECT_FALSE(tener.CellAt({kPresentPerfect, kYo})->Departs());           // he tenido
  // Each alternative beside its own regular alternative.
  EXPECT_EQ(tener.CellAt({kImperfectSubjunctive, kEl})->forms,
            (std::vector<MarkedForm>{{u"t", u"uv", u"iera"}, {u"t", u"uv", u"iese"}}));
  const ConjugationTable hacer = MakeConjugationTable(u"hacer");
  EXPECT_EQ(hacer.CellAt({kParticiple, std::nullopt})->forms, (std::vector<MarkedForm>{{u"h", u"ech", u"o"}}));
  EXPECT_TRUE(hacer.CellAt({kPluperfect, kVosotros})->Departs());  // habíais hecho
}

TEST(ConjugationTableTest, ExplainsACell) {
  const ConjugationTable tener = MakeConjugationTable(u"tener");
  const auto tengo = CellExplanation(tener, {kPresentIndicative, kYo});
  ASSERT_GE(tengo.size(), 2u);  // the form, then at least why it departs
  EXPECT_EQ(tengo.front(), u"tengo : tener, présent de l'indicatif, 1re personne du singulier");
  EXPECT_EQ(CellExplanation(tener, {kImperative, kYo}),
            std::vector<std::u16string>{u"tener, impératif, 1re personne du singulier : cette forme n'existe pas"});

  const ConjugationTable hablar = MakeConjugationTable(u"hablar");
  EXPECT_EQ(CellExplanation(hablar, {kPresentIndicative, kYo}),
            std::vector<std::u16string>{u"hablo : hablar, présent de l'indicatif, 1re personne du singulier"});
  EXPECT_EQ(CellExplanation(hablar, {kPluperfectSubjunctive, kEl}).front(),
            u"hubiera hablado ou hubiese hablado : hablar, plus-que-parfait du subjonctif, 3e personne du singulier");
  EXPECT_EQ(CellExplanation(hablar, {kGerund, kNosotros}), std::vector<std::u16string>{u"hablando : hablar, gérondif"});
  EXPECT_TRUE(CellExplanation(hablar, {kPresentIndicative, static_cast<Person>(6)}).empty());

  // In the Río de la Plata, tú's row holds vos, and says so.
  const ConjugationTable vos = MakeConjugationTable(u"tener", Variety::kRiverPlate);
  EXPECT_EQ(CellExplanation(vos, {kPresentIndicative, kTu}).front(),
            u"tenés : tener, présent de l'indicatif, vos (2e personne du singulier)");
}

}  // namespace
}  // namespace palomir::drill
