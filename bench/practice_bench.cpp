// The choice of the next question, as palomir-practice makes it on each
// `next`, on a history of 100,000 answers written through the program's own
// code in a temporary folder: a random test's draw, the review's most
// overdue item of the scope, and a whole `next` line of the driver. Wall-clock
// time: the review reads the database.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <iterator>
#include <optional>
#include <string>

#include "large_history.h"
#include "palomir/drill/question_source.h"
#include "palomir/drill/rule_practice.h"
#include "palomir/drill/seeded_random.h"
#include "palomir/storage/sqlite_history.h"
#include "practice_session.h"

namespace {

using palomir::drill::PracticeSet;
using palomir::storage::SqliteHistory;

using palomir::bench::LargeHistoryFolder;
const palomir::bench::FixedClock kClock;

// palomir-practice's default scope: the pool's verbs in the six simple tenses.
PracticeSet DefaultScope() {
  std::vector<std::u16string> leftOut;
  return palomir::tools::PracticeScope(
      {std::begin(palomir::tools::kDefaultPracticeTenses), std::end(palomir::tools::kDefaultPracticeTenses)},
      std::nullopt, leftOut);
}

void RandomTestNext(benchmark::State& state) {
  palomir::drill::SeededRandom random(1);
  palomir::drill::RandomTest source(DefaultScope(), random);
  for (auto _ : state) benchmark::DoNotOptimize(source.Next(kClock.Now()));
}

// The items due in the history span all 21 tenses: most of those due first
// are outside the six tenses of the scope and are passed over.
void SpacedReviewNextOnLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  palomir::drill::SeededRandom random(1);
  palomir::drill::SpacedReview source(DefaultScope(), history, random);
  for (auto _ : state) benchmark::DoNotOptimize(source.Next(kClock.Now()));
}

// The worst case: nothing of a scope of one verb in one tense is due, every
// item due is read and passed over before a random draw.
void SpacedReviewNextNothingDueInScope(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  palomir::drill::SeededRandom random(1);
  palomir::drill::SpacedReview source({{palomir::Tense::kPresentIndicative},
                                       {palomir::AllPersons().begin(), palomir::AllPersons().end()},
                                       {u"xyzzar"},
                                       {},
                                       false},
                                      history, random);
  for (auto _ : state) benchmark::DoNotOptimize(source.Next(kClock.Now()));
}

// One `next` line through the protocol, with the review's prediction asked.
void DriverNextLineOnLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  palomir::drill::SeededRandom random(1);
  const auto source =
      palomir::drill::MakeQuestionSource(palomir::drill::Strategy::kReview, {DefaultScope(), history, random});
  palomir::tools::PracticeSession session(history, source.get(), true);
  const std::string line = "next " + std::to_string(kClock.Now().time_since_epoch().count());
  for (auto _ : state) benchmark::DoNotOptimize(session.Handle(line));
}

// The practice by rules on the same history: its model read from every answer
// once (RulePracticeStart), then each choice from memory.
void RulePracticeStart(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  for (auto _ : state) {
    palomir::drill::SeededRandom random(1);
    palomir::drill::RulePractice source(DefaultScope(), &history, random);
    benchmark::DoNotOptimize(source.Mastery().Answers());
  }
}

void RulePracticeNextOnLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  palomir::drill::SeededRandom random(1);
  palomir::drill::RulePractice source(DefaultScope(), &history, random);
  for (auto _ : state) benchmark::DoNotOptimize(source.Next(kClock.Now()));
}

// One `next` line of the practice by rules, with its prediction.
void DriverNextLineRulesOnLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  palomir::drill::SeededRandom random(1);
  const auto source =
      palomir::drill::MakeQuestionSource(palomir::drill::Strategy::kRules, {DefaultScope(), history, random, &history});
  palomir::tools::PracticeSession session(history, source.get(), true);
  const std::string line = "next " + std::to_string(kClock.Now().time_since_epoch().count());
  for (auto _ : state) benchmark::DoNotOptimize(session.Handle(line));
}

BENCHMARK(RandomTestNext)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpacedReviewNextOnLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SpacedReviewNextNothingDueInScope)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DriverNextLineOnLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RulePracticeStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(RulePracticeNextOnLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DriverNextLineRulesOnLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);  // Qt SQL loads its driver through it
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
