// Renders the conjugation window, as a learner sees it, into PNG files in the
// folder given as the only argument, then again at a scale factor of 2 into
// its subfolder scale-2:
//   conjugation-hablar.png   a regular verb
//   conjugation-tener.png    an irregular verb, its form "tengo" clicked and explained
//   conjugation-lavarse.png  a pronominal verb, tense names in Spanish first
//   conjugation-lavarse-end.png  the same at the table's end: the forms without person
//   conjugation-fui.png      the analyses of the form "fui" and the table of its first verb
//   conjugation-unknown.png  a word that is no verb, with suggestions
//   conjugation-tener-espagne.png, -amerique.png, -voseo.png  tener in each variety,
//     scrolled to its imperatives, the negative one and its vos form clicked
//   pdf-dialog.png, print-dialog.png  the save and print dialogs, in Qt's French
// each heading with the verb's French from apertium-fr-es, and the table of tener as printed: conjugation-tener.pdf.
// Prints the fonts the window got.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <iostream>
#include <memory>
#include <string>

#include "fake_form_speaker.h"
#include "loaded_meanings.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/variety.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"
#include "palomir/ui/conjugation_window.h"
#include "palomir/ui/look.h"
#include "palomir/ui/lookup_service.h"
#include "palomir/ui/meaning_source.h"
#include "palomir/ui/qt_french.h"
#include "palomir/ui/qt_text.h"
#include "palomir/vocabulary.h"
#include "picture_renderer.h"

namespace {

using namespace palomir::drill;
using namespace palomir::ui;
using namespace palomir::testing;
namespace lexicon = palomir::lexicon;

bool RenderAll(const QDir& folder) {
  auto dictionary = std::make_shared<const lexicon::VerbDictionary>(
      lexicon::VerbDictionary::Load(lexicon::SpanishDictionaryFiles(), VerbPool()));
  LookupService lookup(dictionary, lexicon::BuildFormIndex(dictionary->Verbs()));
  InstallQtFrench(*qApp);
  ApertiumMeanings meanings;
  LoadNow(meanings);
  ConjugationWindow window(lookup);
  window.SetMeanings(meanings);
  FakeFormSpeaker speaker;
  window.SetSpeaker(speaker, [] { return palomir::drill::Voicing{}; });
  window.Open();

  window.Search(QStringLiteral("hablar"));
  bool saved = Save(window, folder, "conjugation-hablar.png");

  window.Search(QStringLiteral("tener"));
  emit Child<QTextBrowser>(window, "Table")
      ->anchorClicked(CellLink({palomir::Tense::kPresentIndicative, palomir::Person::kYo}));
  saved = Save(window, folder, "conjugation-tener.png") && saved;
  saved = window.SaveAsPdf(folder.filePath(QStringLiteral("conjugation-tener.pdf"))) && saved;

  window.SetSpanishTenseNames(true);
  window.Search(QStringLiteral("lavarse"));
  saved = Save(window, folder, "conjugation-lavarse.png") && saved;
  auto* scroll = Child<QTextBrowser>(window, "Table")->verticalScrollBar();
  scroll->setValue(scroll->maximum());
  saved = Save(window, folder, "conjugation-lavarse-end.png") && saved;
  window.SetSpanishTenseNames(false);

  // tener in each variety, its imperatives in view.
  for (Variety variety : AllVarieties()) {
    window.SetVariety(variety);
    window.Search(QStringLiteral("tener"));
    auto* table = Child<QTextBrowser>(window, "Table");
    emit table->anchorClicked(CellLink({palomir::Tense::kNegativeImperative, palomir::Person::kTu}));
    // The imperatives' heading at the top of the view.
    QTextCursor imperatives = table->document()->find(QStringLiteral("Impératif"));
    imperatives.clearSelection();
    auto* scroll = table->verticalScrollBar();
    scroll->setValue(scroll->value() + table->cursorRect(imperatives).top() - 4);
    QApplication::processEvents();  // the explanation's lines laid out, as the window shows them
    const std::string name = "conjugation-tener-" + std::string(VarietyKey(variety)) + ".png";
    saved = Save(window, folder, name.c_str()) && saved;
  }
  window.SetVariety(Variety::kSpain);

  Child<QLineEdit>(window, "SearchBox")->setText(QStringLiteral("fui"));
  window.Search(QStringLiteral("fui"));
  saved = Save(window, folder, "conjugation-fui.png") && saved;

  Child<QLineEdit>(window, "SearchBox")->setText(QStringLiteral("pensr"));
  window.Search(QStringLiteral("pensr"));
  saved = Save(window, folder, "conjugation-unknown.png") && saved;

  // Qt's own dialogs, as "PDF…" and "Imprimer…" open them.
  QFileDialog pdfDialog(&window, ToQString(text::kPdfDialogTitle), QDir::tempPath(),
                        FileDialogFilter(text::kPdfFilters));
  pdfDialog.setOption(QFileDialog::DontUseNativeDialog);
  pdfDialog.setAcceptMode(QFileDialog::AcceptSave);
  saved = Save(pdfDialog, folder, "pdf-dialog.png") && saved;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog printDialog(&printer, &window);
  saved = Save(printDialog, folder, "print-dialog.png") && saved;

  std::cout << "fonts at scale " << qApp->devicePixelRatio() << ":\n";
  PrintFont("search box", Child<QWidget>(window, "SearchBox")->font());
  PrintFont("table", Child<QTextBrowser>(window, "Table")->document()->defaultFont());
  PrintFont("explanation", Child<QLabel>(window, "Explanation")->font());
  PrintFont("buttons", Child<QWidget>(window, "PdfButton")->font());
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  return palomir::testing::RenderPictures(argc, argv, "palomir-render-conjugation-window", RenderAll);
}
