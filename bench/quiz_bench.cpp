// Answer checking as the learner meets it: a typical answer, and a 10,000
// character one pasted into the answer box.
#include <benchmark/benchmark.h>

#include <string>

#include "palomir/quiz/answer_check.h"

namespace {

const std::u16string kTypical = u"  Hablase ";
const std::u16string kExpected = u"hablara/hablase";

std::u16string LongAnswer() {
  std::u16string text;
  while (text.size() < 10000) text += u"  Hablase  OTRA   vez ";
  text.resize(10000);
  return text;
}

void NormalizeTypical(benchmark::State& state) {
  std::u16string out;
  for (auto _ : state) {
    palomir::quiz::NormalizeAnswer(kTypical, out);
    benchmark::DoNotOptimize(out.data());
  }
}

void NormalizeLong(benchmark::State& state) {
  const std::u16string text = LongAnswer();
  std::u16string out;
  for (auto _ : state) {
    palomir::quiz::NormalizeAnswer(text, out);
    benchmark::DoNotOptimize(out.data());
  }
}

void CheckTypical(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(palomir::quiz::CheckAnswer(kTypical, kExpected));
}

void CheckLong(benchmark::State& state) {
  const std::u16string text = LongAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(palomir::quiz::CheckAnswer(text, kExpected));
}

BENCHMARK(NormalizeTypical);
BENCHMARK(NormalizeLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckTypical);
BENCHMARK(CheckLong)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
