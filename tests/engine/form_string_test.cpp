#include "palomir/form_string.h"

#include <gtest/gtest.h>

namespace palomir {
namespace {

struct SplitCase {
  std::u16string_view form;
  WorkList alternatives;
};

class SplitAlternativesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAlternativesTest, KeepsOrderAndEmptyItems) {
  WorkList list = {u"left over"};
  SplitAlternatives(GetParam().form, list);
  EXPECT_EQ(list, GetParam().alternatives);
}

INSTANTIATE_TEST_SUITE_P(Forms, SplitAlternativesTest,
                         ::testing::Values(SplitCase{u"", {u""}}, SplitCase{u"hablo", {u"hablo"}},
                                           SplitCase{u"lavara/lavase", {u"lavara", u"lavase"}},
                                           SplitCase{u"a//b", {u"a", u"", u"b"}}, SplitCase{u"a/", {u"a", u""}},
                                           SplitCase{u"me lavo", {u"me lavo"}}));

TEST(FirstAlternative, IsThePartBeforeTheFirstSeparator) {
  EXPECT_EQ(FirstAlternative(u"freído/frito"), u"freído");
  EXPECT_EQ(FirstAlternative(u"hablo"), u"hablo");
  EXPECT_EQ(FirstAlternative(u""), u"");
}

}  // namespace
}  // namespace palomir
