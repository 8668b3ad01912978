// Thousands of whole tests through the question cycle, as a learner who
// answers right, wrong or not at all: every test ends, and the heap does not
// grow from one test to the next.
#include <gtest/gtest.h>

#include <malloc.h>

#include <functional>
#include <string>

#include "fake_clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/question_cycle.h"
#include "palomir/drill/quiz_view.h"
#include "palomir/drill/seeded_random.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; glibc's is not told.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace palomir::drill {
namespace {

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Keeps nothing but counts, so that only the cycle could grow.
class LearnerView final : public QuizView {
 public:
  void SetLabelText(QuizLabel, std::u16string_view) override {}
  // Right, wrong, blank, in turn; a blank is refused and the next try answers.
  std::u16string AnswerText() const override {
    switch (tries_++ % 3) {
      case 0: return u"  " + expected_();
      case 1: return u"hablo";
      default: return u"   ";
    }
  }
  void ClearAnswer() override {}
  void FocusAnswer() override {}
  void ReplaceAnswerSelection(std::u16string_view) override {}
  int AnswerCaret() const override { return 0; }
  void PlaceAnswerCaret(int) override {}
  void ShowMessage(std::u16string_view) override { ++messages; }
  void EndTest(TestEnd) override { ++testsEnded; }

  std::function<std::u16string()> expected_;
  long messages = 0;
  int testsEnded = 0;

 private:
  mutable long tries_ = 0;
};

// Keeps no answer, so that only the cycle could grow.
class ForgetfulHistory final : public History, public HistoryReport {
 public:
  TestId BeginTest() override { return ++lastTest_; }
  bool Record(const Answer&, const std::optional<ReviewState>&) override { return true; }
  bool IsRecording() const override { return true; }
  std::vector<HistoryNotice> TakeNotices() override { return {}; }
  std::vector<Answer> TestAnswers(TestId) const override { return {}; }
  std::optional<ReviewState> Schedule(const Item&) const override { return std::nullopt; }
  std::vector<ItemSchedule> DueItems(Time, std::span<const Tense>, std::size_t) const override { return {}; }
  std::optional<Time> EarliestDue(std::span<const Tense>) const override { return std::nullopt; }
  int DueCount(Time) const override { return 0; }
  std::vector<ProgressPoint> Progress(Period) const override { return {}; }
  std::vector<VerbMisses> MostMissedVerbs(Time, std::size_t) const override { return {}; }
  std::vector<PairMisses> MostMissedPairs(Time, std::size_t) const override { return {}; }
  void ForEachAnswer(const std::function<void(const Answer&)>&) const override {}

 private:
  TestId lastTest_ = 0;
};

// The first alternative of the expected forms, or nothing.
std::u16string FirstForm(const QuizState& state) {
  return state.expectedAnswer.substr(0, state.expectedAnswer.find(u'/'));
}

void RunTests(QuestionCycle& cycle, LearnerView& view, int tests) {
  for (int test = 0; test < tests; ++test) {
    PracticeChoices choices;
    choices.tense = LearnerTenses()[static_cast<std::size_t>(test) % LearnerTenses().size()];
    // Every other test checks accents leniently: the wrong answers then look
    // through every form of the verb.
    if (test % 2 == 1) choices.accents = AccentCheck::kLenient;
    ASSERT_TRUE(cycle.Choose(choices));
    const int ended = view.testsEnded;
    cycle.StartTest();
    // A blank answer is refused and leaves the question open: go on answering.
    for (int tries = 0; view.testsEnded == ended && tries < 100; ++tries) cycle.SubmitAnswer();
    ASSERT_EQ(view.testsEnded, ended + 1) << "test " << test << " did not end";
    ASSERT_EQ(cycle.State().questionNumber, 20);
  }
}

TEST(QuestionCycleSoak, TenThousandTestsEndAndLeaveTheHeapAsItWas) {
  SeededRandom random{20261215};
  LearnerView view;
  ForgetfulHistory history;
  testing::FakeClock clock;
  QuestionCycle cycle(view, random, history, history, clock);
  view.expected_ = [&cycle] { return FirstForm(cycle.State()); };

  RunTests(cycle, view, 1000);  // warm-up: buffers reach their working size
  const std::size_t before = HeapInUse();
  RunTests(cycle, view, 9000);
  const std::size_t after = HeapInUse();
  EXPECT_EQ(view.testsEnded, 10000);
  EXPECT_LE(after, before + 4096) << "heap grew from " << before << " to " << after << " bytes";
}

}  // namespace
}  // namespace palomir::drill
