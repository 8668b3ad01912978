// A verb's French meaning and the French forms of the "Thème" drill, from
// Apertium's French–Spanish pair: loading each file, one look-up, one form.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <variant>

#include "palomir/lexicon/french_conjugator.h"
#include "palomir/lexicon/theme_prompt.h"
#include "palomir/lexicon/verb_meanings.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace {

using palomir::lexicon::FrenchConjugator;
using palomir::lexicon::FrenchTense;
using palomir::lexicon::VerbMeanings;

template <typename T>
const T& Loaded() {
  static const T loaded = std::get<T>(T::Load(palomir::lexicon::InstalledFrenchPairFiles()));
  return loaded;
}

template <typename T>
void Load(benchmark::State& state) {
  for (auto _ : state) {
    auto loaded = T::Load(palomir::lexicon::InstalledFrenchPairFiles());
    benchmark::DoNotOptimize(&loaded);
  }
}

void Meaning(benchmark::State& state, std::u16string_view verb) {
  const auto& meanings = Loaded<VerbMeanings>();
  for (auto _ : state) benchmark::DoNotOptimize(meanings.Meaning(verb).french.size());
}

void Conjugate(benchmark::State& state, std::u16string_view verb, FrenchTense tense) {
  const auto& conjugator = Loaded<FrenchConjugator>();
  for (auto _ : state) benchmark::DoNotOptimize(conjugator.Conjugate(verb, tense, 3));
}

// What a question of the drill costs: the meaning, then the French of the cell.
void ThemeQuestion(benchmark::State& state) {
  const auto& meanings = Loaded<VerbMeanings>();
  const auto& conjugator = Loaded<FrenchConjugator>();
  for (auto _ : state) {
    const auto meaning = meanings.Meaning(u"tener");
    benchmark::DoNotOptimize(palomir::lexicon::ThemePromptFor(conjugator, meaning.french.front(),
                                                              palomir::Tense::kPluperfect, palomir::Person::kNosotros));
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("LoadMeanings", Load<VerbMeanings>)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadConjugator", Load<FrenchConjugator>)->Unit(benchmark::kMillisecond);
  for (std::u16string_view verb : {u"tener", u"aguardar", u"lavarse", u"xyzzyar"})
    benchmark::RegisterBenchmark(("Meaning/" + palomir::EncodeUtf8(verb)).c_str(), Meaning, verb)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Conjugate/avoir/imparfait", Conjugate, u"avoir", FrenchTense::kImperfect)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Conjugate/aller/passé composé", Conjugate, u"aller", FrenchTense::kCompoundPast)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Conjugate/se laver/subjonctif passé", Conjugate, u"se laver",
                               FrenchTense::kPastSubjunctive)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ThemeQuestion", ThemeQuestion)->Unit(benchmark::kMicrosecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
