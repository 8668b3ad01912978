#include "palomir/drill/answer_check.h"

#include <gtest/gtest.h>

#include <ostream>

#include "printable.h"

namespace palomir::drill {
namespace {

struct TidyCase {
  std::u16string_view typed;
  std::u16string_view tidied;
};

using testing::Printable;

void PrintTo(const TidyCase& c, std::ostream* os) { *os << Printable(c.typed); }

class NormalizeAnswerTest : public ::testing::TestWithParam<TidyCase> {};

TEST_P(NormalizeAnswerTest, Tidies) {
  std::u16string out = u"left over";
  NormalizeAnswer(GetParam().typed, out);
  EXPECT_EQ(out, GetParam().tidied);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeAnswerTest,
                         ::testing::Values(TidyCase{u"  Me   LAVO ", u"me lavo"}, TidyCase{u"me\tlavo", u"me\tlavo"},
                                           TidyCase{u"a     b  c", u"a b c"}, TidyCase{u"\t\r\n Hablo \x01", u"hablo"},
                                           TidyCase{u"ÁÉÍÓÚÜÑ", u"áéíóúüñ"}, TidyCase{u" \t ", u""},
                                           TidyCase{u"", u""}));

struct CheckCase {
  std::u16string_view answer;
  std::u16string_view expected;
  bool right;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << Printable(c.answer) << " against " << Printable(c.expected);
}

class CheckAnswerTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckAnswerTest, Judges) { EXPECT_EQ(CheckAnswer(GetParam().answer, GetParam().expected), GetParam().right); }

INSTANTIATE_TEST_SUITE_P(Cases, CheckAnswerTest,
                         ::testing::Values(
                             // Letter case and blanks around the answer do not count.
                             CheckCase{u"Lávate", u"lávate", true}, CheckCase{u"  HABLO\t", u"hablo", true},
                             // Accents count, both ways.
                             CheckCase{u"lavate", u"lávate", false}, CheckCase{u"lávate", u"lavate", false},
                             // Any one alternative; never several.
                             CheckCase{u"hablase", u"hablara/hablase", true},
                             CheckCase{u"hablara", u"hablara/hablase", true},
                             CheckCase{u"hablara/hablase", u"hablara/hablase", false},
                             CheckCase{u"hablara hablase", u"hablara/hablase", false},
                             // A blank the form has must be typed; runs of blanks count as one.
                             CheckCase{u" me  lavo", u"me lavo", true}, CheckCase{u"melavo", u"me lavo", false},
                             CheckCase{u"me\tlavo", u"me lavo", false},
                             // A part of a form is not the form.
                             CheckCase{u"habl", u"hablo", false}));

}  // namespace
}  // namespace palomir::drill
