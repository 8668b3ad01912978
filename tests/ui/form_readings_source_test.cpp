// The readings "Reconnaissance" takes from the lexicon's index, over a few verbs.
#include "palomir/ui/form_readings_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palomir/lexicon/form_index.h"
#include "palomir/text.h"
#include "palomir/ui/lookup_service.h"

namespace palomir::ui {
namespace {

using drill::Reading;
using drill::SourceState;
using drill::Variety;
using enum Person;
using enum Tense;

struct ReadingsCase {
  const char16_t* form;
  Variety variety;
  std::vector<Reading> readings;
};

class IndexFormReadingsTest : public ::testing::TestWithParam<ReadingsCase> {
 protected:
  static LookupService& Lookup() {
    static LookupService lookup(
        nullptr,
        lexicon::BuildFormIndex({u"ir", u"ser", u"hablar", u"decir", u"tener", u"cantar", u"salir", u"andar"}, 1));
    return lookup;
  }
};

TEST_P(IndexFormReadingsTest, EveryReadingTheVarietySays) {
  IndexFormReadings readings(Lookup());
  ASSERT_EQ(readings.State(), SourceState::kReady);
  EXPECT_EQ(readings.ReadingsOf(GetParam().form, GetParam().variety), GetParam().readings)
      << EncodeUtf8(GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, IndexFormReadingsTest,
    ::testing::Values(
        ReadingsCase{u"fui", Variety::kSpain, {{u"ir", {kPreterite, kYo}}, {u"ser", {kPreterite, kYo}}}},
        ReadingsCase{u"hubiéramos dicho", Variety::kSpain, {{u"decir", {kPluperfectSubjunctive, kNosotros}}}},
        ReadingsCase{u"hable",
                     Variety::kRiverPlate,
                     {{u"hablar", {kPresentSubjunctive, kYo}},
                      {u"hablar", {kPresentSubjunctive, kEl}},
                      {u"hablar", {kImperative, kEl}}}},
        // Accents count: "cantara" is no reading of "cantará".
        ReadingsCase{u"cantará", Variety::kSpain, {{u"cantar", {kFuture, kEl}}}},
        // Where vos is said, tú's "tienes" is no form of the variety; "tenés" is, and only there.
        ReadingsCase{u"tienes", Variety::kRiverPlate, {}},
        ReadingsCase{u"tenés", Variety::kRiverPlate, {{u"tener", {kPresentIndicative, kTu}}}},
        ReadingsCase{u"tenés", Variety::kSpain, {}},
        // "salí" is also salir's vos imperative, "andá" ir's as well as andar's.
        ReadingsCase{u"salí", Variety::kRiverPlate, {{u"salir", {kPreterite, kYo}}, {u"salir", {kImperative, kTu}}}},
        ReadingsCase{u"andá", Variety::kRiverPlate, {{u"andar", {kImperative, kTu}}, {u"ir", {kImperative, kTu}}}},
        ReadingsCase{u"salí", Variety::kSpain, {{u"salir", {kPreterite, kYo}}}},
        ReadingsCase{u"tengás", Variety::kRiverPlate, {{u"tener", {kPresentSubjunctive, kTu}}}},
        ReadingsCase{u"tienes", Variety::kSpain, {{u"tener", {kPresentIndicative, kTu}}}}));

}  // namespace
}  // namespace palomir::ui
