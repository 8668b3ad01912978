// Conjugate over the drill's verb pool: the whole table (every pool verb,
// tenses 0..21, persons 0..5) as one benchmark, and each tense family on its
// own so that a slow family shows. One iteration is one pass over the cells;
// the per_cell counter is the mean time of one Conjugate call.
#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "palomir/conjugate.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/vocabulary.h"

namespace {

struct Cell {
  std::u16string_view verb;
  int person;
  int tense;
};

struct Family {
  const char* name;
  std::vector<int> tenses;
  bool pronominalOnly = false;
};

std::vector<int> AllTenses() {
  std::vector<int> tenses;
  for (int tense = 0; tense < palomir::kTenseCount; ++tense) tenses.push_back(tense);
  return tenses;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> tenses;
  for (int tense = first; tense <= last; ++tense) tenses.push_back(tense);
  return tenses;
}

// Verb-major order, as a table is read: all the tenses of a verb, then the next verb.
std::vector<Cell> CellsOf(const Family& family) {
  std::vector<Cell> cells;
  for (std::u16string_view verb : palomir::drill::VerbPool()) {
    if (family.pronominalOnly && !verb.ends_with(u"se")) continue;
    for (int tense : family.tenses)
      for (int person = 0; person < palomir::kPersonCount; ++person) cells.push_back({verb, person, tense});
  }
  return cells;
}

void ConjugateCells(benchmark::State& state, const std::vector<Cell>& cells) {
  palomir::FormString form;
  for (auto _ : state) {
    for (const Cell& cell : cells) {
      palomir::Conjugate(cell.verb, cell.person, cell.tense, form);
      benchmark::DoNotOptimize(form.data());
    }
    benchmark::ClobberMemory();
  }
  const auto count = static_cast<double>(cells.size());
  state.counters["cells"] = count;
  state.counters["per_cell"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The whole table as a conjugation window or the look-up index makes it: one
// analysis per verb, then every cell of that verb.
void ConjugateTablesByVerb(benchmark::State& state) {
  palomir::FormString form;
  for (auto _ : state) {
    for (std::u16string_view verb : palomir::drill::VerbPool()) {
      const palomir::VerbConjugator conjugator(verb);
      for (int tense = 0; tense < palomir::kTenseCount; ++tense) {
        for (int person = 0; person < palomir::kPersonCount; ++person) {
          conjugator.Conjugate(person, tense, form);
          benchmark::DoNotOptimize(form.data());
        }
      }
    }
    benchmark::ClobberMemory();
  }
  const auto count =
      static_cast<double>(palomir::drill::VerbPool().size() * palomir::kTenseCount * palomir::kPersonCount);
  state.counters["cells"] = count;
  state.counters["per_cell"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  const Family families[] = {
      {"WholeTable", AllTenses()},
      {"PresentIndicative", {palomir::kPresentIndicative}},
      {"PresentSubjunctive", {palomir::kPresentSubjunctive}},
      {"Imperative", {palomir::kImperative}},
      {"PreteriteFamily", {palomir::kPreterite, palomir::kImperfectSubjunctive, palomir::kFutureSubjunctive}},
      {"ImperfectFutureConditional", {palomir::kImperfectIndicative, palomir::kFuture, palomir::kConditional}},
      {"GerundParticiple", {palomir::kGerund, palomir::kParticiple}},
      {"Compound", Range(palomir::kPresentPerfect, palomir::kCompoundGerund)},
      {"PronominalVerbs", AllTenses(), true},
  };
  // The cell lists live until the benchmarks have run.
  std::vector<std::vector<Cell>> cellLists;
  cellLists.reserve(std::size(families));
  for (const Family& family : families) {
    cellLists.push_back(CellsOf(family));
    benchmark::RegisterBenchmark(family.name, ConjugateCells, std::cref(cellLists.back()))
        ->Unit(benchmark::kMicrosecond);
  }

  benchmark::RegisterBenchmark("WholeTableByVerb", ConjugateTablesByVerb)->Unit(benchmark::kMicrosecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("pool_verbs", std::to_string(palomir::drill::VerbPool().size()));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
