// The FormString shape the fuzz targets check, over the drill's whole pool,
// and the inputs the fuzzing found.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "form_shape.h"
#include "palomir/conjugate.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

struct ShapeCase {
  std::u16string_view form;
  bool wellShaped;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << '"' << EncodeUtf8(c.form) << '"'; }

class FormShapeFaultTest : public ::testing::TestWithParam<ShapeCase> {};

// The fuzz targets are only as good as this check.
TEST_P(FormShapeFaultTest, TellsEachFault) {
  EXPECT_EQ(FormShapeFault(GetParam().form).empty(), GetParam().wellShaped);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormShapeFaultTest,
                         ::testing::Values(ShapeCase{u"", true}, ShapeCase{u"hablo", true}, ShapeCase{u"me lavo", true},
                                           ShapeCase{u"lavara/lavase", true},
                                           ShapeCase{u"he hablado/hube hablado", true}, ShapeCase{u"habló", true},
                                           ShapeCase{u"Hablo", false}, ShapeCase{u"hablÓ", false},
                                           ShapeCase{u"/", false}, ShapeCase{u"/hablo", false},
                                           ShapeCase{u"hablo/", false}, ShapeCase{u"a//b", false},
                                           ShapeCase{u"a /b", false}, ShapeCase{u"a/ b", false},
                                           ShapeCase{u"a/\tb", false}));

// Every tense and person of the verb; the first ill-shaped form is reported.
void ExpectWellShapedEverywhere(std::u16string_view verb) {
  for (int tense = 0; tense < kTenseCount; ++tense) {
    for (int person = 0; person < kPersonCount; ++person) {
      std::u16string form;
      Conjugate(verb, person, tense, form);
      if (const std::string fault = FormShapeFault(form); !fault.empty()) {
        ADD_FAILURE() << "verb \"" << EncodeUtf8(verb) << "\" tense " << tense << " person " << person << ": \""
                      << EncodeUtf8(form) << "\" " << fault;
        return;
      }
    }
  }
}

// Found by conjugate_fuzzer: a verb holding the separator came back inside
// its forms: "/" as the infinitive of "/", "a//o" and "x /o" as presents.
TEST(FuzzRegression, VerbsHoldingTheSeparator) {
  const std::u16string verbs[] = {
      u"/", std::u16string(u"\0\0\0/\0r", 6), u"/hablar", u"hablar/", u"a//ar", u"x /ar", u"lavarse/",
  };
  for (const std::u16string& verb : verbs) ExpectWellShapedEverywhere(verb);
}

// Found by fuzzing ConjugateCompound as well: with no form of haber (a person
// or an auxiliary tense outside the table) it gave " freído/ frito".
TEST(FuzzRegression, CompoundWithoutAnAuxiliary) {
  struct Request {
    std::u16string_view verb;
    int person;
    int auxiliaryTense;
  };
  for (const Request& r : {Request{u"freír", 1, -7}, Request{u"hablar", 7, kPresentIndicative},
                           Request{u"comer", -1, kPreterite}, Request{u"vivir", 0, 24}}) {
    std::u16string form = u"left over";
    ConjugateCompound(r.verb, r.person, r.auxiliaryTense, form);
    EXPECT_EQ(form, u"") << EncodeUtf8(r.verb) << " person " << r.person << " auxiliary tense " << r.auxiliaryTense;
  }
}

}  // namespace
}  // namespace palomir
