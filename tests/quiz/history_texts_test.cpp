// Every state of the history has its message, naming where it happened.
#include <gtest/gtest.h>

#include <string>

#include "palomir/quiz/texts.h"
#include "printable.h"

namespace palomir::quiz {
namespace {

using testing::Printable;

constexpr std::u16string_view kGoingOn = u"Le test continue sans historique.";

class HistoryNotice : public ::testing::TestWithParam<HistoryProblem> {};

TEST_P(HistoryNotice, NamesThePlaceAndSaysWhetherTheTestGoesOnWithoutHistory) {
  const std::u16string text = text::HistoryNoticeText(GetParam(), u"/home/ana/.local/share/palomir");
  SCOPED_TRACE(Printable(text));
  EXPECT_NE(text.find(u"« /home/ana/.local/share/palomir »"), std::u16string::npos);
  EXPECT_EQ(text.ends_with(kGoingOn), GetParam() != HistoryProblem::kMovedAside);
}

INSTANTIATE_TEST_SUITE_P(Problems, HistoryNotice,
                         ::testing::Values(HistoryProblem::kFolderUnusable, HistoryProblem::kReadOnly,
                                           HistoryProblem::kDiskFull, HistoryProblem::kNewerVersion,
                                           HistoryProblem::kWriteFailed, HistoryProblem::kMovedAside));

}  // namespace
}  // namespace palomir::quiz
