// palomir-lexicon-probe: what the lexicon costs a process the first time it is
// used, as the program meets it: the time and the peak resident memory added by
// loading the dictionary, then by building the index of forms on two threads.
// Linux only: reads /proc/self/status and resets the peak through clear_refs.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "palomir/drill/verb_pool.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"

namespace {

using Clock = std::chrono::steady_clock;

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return -1;
}

// Memory freed so far goes back to the system, and the peak starts again from
// the current resident size, so that the next step's growth is its own.
long StartMeasuring() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusKb("VmRSS");
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
  long base = StartMeasuring();
  auto start = Clock::now();
  const auto dictionary =
      palomir::lexicon::VerbDictionary::Load(palomir::lexicon::SpanishDictionaryFiles(), palomir::drill::VerbPool());
  const double loadMs = MillisecondsSince(start);
  const long loadPeak = StatusKb("VmHWM") - base;
  std::printf("dictionary: %zu verbs (%zu from the dictionary), loaded in %.1f ms, peak +%ld kB\n",
              dictionary.Verbs().size(), dictionary.DictionaryVerbCount(), loadMs, loadPeak);

  base = StartMeasuring();
  start = Clock::now();
  const auto index = palomir::lexicon::BuildFormIndex(dictionary.Verbs(), 2);
  const double buildMs = MillisecondsSince(start);
  const long buildPeak = StatusKb("VmHWM") - base;
  const long kept = StatusKb("VmRSS") - base;
  std::printf("index: %zu entries, %zu kB held, built in %.1f ms on 2 threads, peak +%ld kB, kept +%ld kB\n",
              index->EntryCount(), index->ByteSize() / 1024, buildMs, buildPeak, kept);

  start = Clock::now();
  const auto analyses = index->Analyse(u"hubiéramos hablado");
  std::printf("first look-up: %zu analysis in %.3f ms\n", analyses.size(), MillisecondsSince(start));
  return 0;
}
