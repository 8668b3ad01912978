// The learner's history on disk (SQLite through Qt SQL), in a temporary
// folder on the build's disk: recording one answer with its commit synced,
// and a history of 100,000 answers opened and read as the windows read it.
// Every figure is wall-clock time: syncing to disk costs no CPU.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <random>
#include <vector>

#include "large_history.h"
#include "palomir/drill/calendar.h"
#include "palomir/drill/clock.h"
#include "palomir/drill/history_csv.h"
#include "palomir/drill/question_cycle.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/storage/sqlite_history.h"
#include "palomir/vocabulary.h"

namespace {

using palomir::bench::DrawnAnswer;
using palomir::drill::Time;
using palomir::storage::SqliteHistory;

constexpr int kLargeHistory = palomir::bench::kLargeHistoryAnswers;
using palomir::bench::LargeHistoryFolder;

const palomir::bench::FixedClock kClock;

// What the tense window shows at start: the items due today and this week,
// the first twenty due for a review, and when the next comes when none is.
void TenseWindowFigures(const SqliteHistory& history) {
  const Time now = kClock.Now();
  benchmark::DoNotOptimize(palomir::drill::CountDue(history, now));
  benchmark::DoNotOptimize(history.DueItems(now, {}, 20));
  benchmark::DoNotOptimize(history.EarliestDue({}));
}

void RecordOneAnswer(benchmark::State& state) {
  QTemporaryDir folder;
  SqliteHistory history(folder.path(), kClock);
  std::mt19937 random(7);
  int index = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        palomir::drill::RecordAnswer(history, DrawnAnswer(random, index++, kLargeHistory, kClock.Now())));
}

void OpenLargeHistory(benchmark::State& state) {
  const QString folder = LargeHistoryFolder();
  for (auto _ : state) SqliteHistory history(folder, kClock);
}

void OpenLargeHistoryForTheTenseWindow(benchmark::State& state) {
  const QString folder = LargeHistoryFolder();
  for (auto _ : state) {
    SqliteHistory history(folder, kClock);
    TenseWindowFigures(history);
  }
}

void TenseWindowFiguresOfLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  for (auto _ : state) TenseWindowFigures(history);
}

// What the progress window reads: rates by day, the most missed verbs and pairs.
void ProgressFiguresOfLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  const Time monthAgo = kClock.Now() - std::chrono::days{30};
  for (auto _ : state) {
    benchmark::DoNotOptimize(history.Progress(palomir::drill::Period::kDay));
    benchmark::DoNotOptimize(history.MostMissedVerbs(monthAgo, 10));
    benchmark::DoNotOptimize(history.MostMissedPairs(monthAgo, 10));
  }
}

// "Révision" clicked: the 20 items most overdue that can be asked.
void RevisionOfLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  const palomir::drill::PracticeChoices choices;
  for (auto _ : state) benchmark::DoNotOptimize(palomir::drill::DueQuestions(history, kClock.Now(), choices));
}

// "Mes erreurs" chosen in one tense: the 10 pairs most missed there.
void MistakesOfLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  const std::vector<palomir::Tense> present = {palomir::Tense::kPresentIndicative};
  for (auto _ : state)
    benchmark::DoNotOptimize(palomir::drill::MostMissedInTenses(history, present, palomir::drill::kMistakePairs));
}

void ExportLargeHistory(benchmark::State& state) {
  SqliteHistory history(LargeHistoryFolder(), kClock);
  for (auto _ : state) benchmark::DoNotOptimize(palomir::drill::HistoryCsv(history));
}

BENCHMARK(RecordOneAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenLargeHistoryForTheTenseWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TenseWindowFiguresOfLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ProgressFiguresOfLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RevisionOfLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MistakesOfLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportLargeHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);  // Qt SQL loads its driver through it
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
