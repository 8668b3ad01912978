// The lexicon over Debian's Spanish dictionary: loading it, building the index
// of every form of its verbs (on one and on two threads), one look-up of a
// form, and suggestions for a word that is no verb.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/verb_pool.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"
#include "palomir/text.h"

namespace {

using palomir::lexicon::VerbDictionary;

const VerbDictionary& Spanish() {
  static const VerbDictionary dictionary =
      VerbDictionary::Load(palomir::lexicon::SpanishDictionaryFiles(), palomir::drill::VerbPool());
  return dictionary;
}

void LoadDictionary(benchmark::State& state) {
  for (auto _ : state) {
    auto dictionary = VerbDictionary::Load(palomir::lexicon::SpanishDictionaryFiles(), palomir::drill::VerbPool());
    benchmark::DoNotOptimize(dictionary.Verbs().data());
  }
}

// Arg: the number of threads building it.
void BuildIndex(benchmark::State& state) {
  const auto& verbs = Spanish().Verbs();
  std::size_t entries = 0;
  for (auto _ : state)
    entries = palomir::lexicon::BuildFormIndex(verbs, static_cast<int>(state.range(0)))->EntryCount();
  state.counters["verbs"] = static_cast<double>(verbs.size());
  state.counters["entries"] = static_cast<double>(entries);
}

const palomir::lexicon::FormIndex& SpanishIndex() {
  static const auto index = palomir::lexicon::BuildFormIndex(Spanish().Verbs());
  return *index;
}

void Analyse(benchmark::State& state, std::u16string_view form) {
  const auto& index = SpanishIndex();
  for (auto _ : state) benchmark::DoNotOptimize(index.Analyse(form));
}

void Suggest(benchmark::State& state, std::u16string_view word) {
  for (auto _ : state) benchmark::DoNotOptimize(Spanish().Suggestions(word));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("LoadDictionary", LoadDictionary)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BuildIndex", BuildIndex)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
  const std::u16string_view forms[] = {u"fui", u"vamonos", u"hubiéramos hablado", u"nos hubiéramos lavado", u"xyzzy"};
  for (std::u16string_view form : forms)
    benchmark::RegisterBenchmark(("Analyse/" + palomir::EncodeUtf8(form)).c_str(), Analyse, form)
        ->Unit(benchmark::kMicrosecond);
  for (std::u16string_view word : {u"pensr", u"xyzzy"})
    benchmark::RegisterBenchmark(("Suggest/" + palomir::EncodeUtf8(word)).c_str(), Suggest, word)
        ->Unit(benchmark::kMicrosecond);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("dictionary_verbs", std::to_string(Spanish().DictionaryVerbCount()));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
