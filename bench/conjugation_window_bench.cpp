// The conjugation window's work for one verb: the table with its marks (the
// engine's forms and the regular ones), the page as rich text laid out at
// the window's width, and the whole of ShowVerb in a window on Qt's
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "palomir/drill/conjugation_table.h"
#include "palomir/ui/conjugation_page.h"
#include "palomir/ui/conjugation_window.h"
#include "palomir/ui/look.h"
#include "palomir/ui/lookup_service.h"

namespace {

using namespace palomir::drill;
using namespace palomir::ui;

constexpr std::u16string_view kVerbs[] = {u"hablar", u"tener", u"lavarse"};
constexpr int kPageWidth = 1080;

void Table(benchmark::State& state) {
  const auto verb = kVerbs[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(MakeConjugationTable(verb));
}

void Page(benchmark::State& state) {
  const ConjugationTable table = MakeConjugationTable(kVerbs[state.range(0)]);
  for (auto _ : state) {
    QTextDocument page;
    page.setDefaultFont(MakeFont(FontRole::kTable));
    page.setHtml(ConjugationPageHtml(table, {}));
    page.setTextWidth(kPageWidth);
    benchmark::DoNotOptimize(page.documentLayout()->documentSize());
  }
}

// The dictionary is not needed to show a verb: an empty one stands in.
void ShowVerb(benchmark::State& state) {
  LookupService lookup(std::make_shared<const palomir::lexicon::VerbDictionary>(), nullptr);
  ConjugationWindow window(lookup);
  window.show();
  auto* table = window.findChild<QTextBrowser*>(QStringLiteral("Table"));
  const auto verb = kVerbs[state.range(0)];
  for (auto _ : state) {
    window.ShowVerb(verb);
    benchmark::DoNotOptimize(table->document()->documentLayout()->documentSize());
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  for (auto* benchmark : {benchmark::RegisterBenchmark("Table", Table), benchmark::RegisterBenchmark("Page", Page),
                          benchmark::RegisterBenchmark("ShowVerb", ShowVerb)})
    benchmark->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
