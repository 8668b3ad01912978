// Renders the conjugation window, as a learner sees it, into PNG files in the
// folder given as the only argument, then again at a scale factor of 2 into
// its subfolder scale-2:
//   conjugation-hablar.png   a regular verb
//   conjugation-tener.png    an irregular verb, its form "tengo" clicked and explained
//   conjugation-lavarse.png  a pronominal verb, tense names in Spanish first
//   conjugation-fui.png      the analyses of the form "fui" and the table of its first verb
//   conjugation-unknown.png  a word that is no verb, with suggestions
// and the table of tener as printed: conjugation-tener.pdf. Prints the fonts the window got.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <iostream>
#include <memory>

#include "conjugation_window.h"
#include "look.h"
#include "lookup_service.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"
#include "palomir/quiz/texts.h"
#include "palomir/quiz/verb_pool.h"
#include "palomir/vocabulary.h"
#include "qt_text.h"

namespace {

using namespace palomir::quiz;
namespace lexicon = palomir::lexicon;

bool Save(QWidget& widget, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (!widget.grab().save(path)) {
    std::cerr << "cannot write " << path.toStdString() << '\n';
    return false;
  }
  std::cout << path.toStdString() << '\n';
  return true;
}

void PrintFont(const char* what, const QFont& font) {
  const QFontInfo info(font);
  std::cout << "  " << what << ": " << info.family().toStdString() << ", " << info.pixelSize() << " px\n";
}

template <typename Widget>
Widget* Child(QWidget& window, const char* name) {
  auto* child = window.findChild<Widget*>(QLatin1String(name));
  if (child == nullptr) qFatal("no %s", name);
  return child;
}

bool RenderAll(const QDir& folder) {
  auto dictionary = std::make_shared<const lexicon::VerbDictionary>(
      lexicon::VerbDictionary::Load(lexicon::SpanishDictionaryFiles(), VerbPool()));
  LookupService lookup(dictionary, lexicon::BuildFormIndex(dictionary->Verbs()));
  ConjugationWindow window(lookup);
  window.Open();

  window.Search(QStringLiteral("hablar"));
  bool saved = Save(window, folder, "conjugation-hablar.png");

  window.Search(QStringLiteral("tener"));
  emit Child<QTextBrowser>(window, "Table")->anchorClicked(CellLink(palomir::kPresentIndicative, 0));
  saved = Save(window, folder, "conjugation-tener.png") && saved;
  saved = window.SaveAsPdf(folder.filePath(QStringLiteral("conjugation-tener.pdf"))) && saved;

  window.SetSpanishTenseNames(true);
  window.Search(QStringLiteral("lavarse"));
  saved = Save(window, folder, "conjugation-lavarse.png") && saved;
  window.SetSpanishTenseNames(false);

  Child<QLineEdit>(window, "SearchBox")->setText(QStringLiteral("fui"));
  window.Search(QStringLiteral("fui"));
  saved = Save(window, folder, "conjugation-fui.png") && saved;

  Child<QLineEdit>(window, "SearchBox")->setText(QStringLiteral("pensr"));
  window.Search(QStringLiteral("pensr"));
  saved = Save(window, folder, "conjugation-unknown.png") && saved;

  std::cout << "fonts at scale " << qApp->devicePixelRatio() << ":\n";
  PrintFont("search box", Child<QWidget>(window, "SearchBox")->font());
  PrintFont("table", Child<QTextBrowser>(window, "Table")->document()->defaultFont());
  PrintFont("explanation", Child<QLabel>(window, "Explanation")->font());
  PrintFont("buttons", Child<QWidget>(window, "PdfButton")->font());
  return saved;
}

// The screen the pictures are taken on: a high-DPI laptop's, 2560 x 1600
// pixels (1280 x 800 at a scale factor of 2). Offscreen, Qt reads it from a file.
constexpr const char* kScreen =
    R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96}]})";

// Renders in a process of its own: the screen and the scale factor are read
// once, as Qt starts.
bool RenderInProcess(const QString& folder, const QString& screenFile, const char* scale) {
  QProcess render;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screenFile);
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
  render.setProcessEnvironment(environment);
  render.setProcessChannelMode(QProcess::ForwardedChannels);
  render.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--render"), folder});
  return render.waitForFinished(-1) && render.exitStatus() == QProcess::NormalExit && render.exitCode() == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 3 && qstrcmp(argv[1], "--render") == 0) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(ToQString(text::kApplicationTitle));
    LoadLookAlikeFonts();
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    return folder.mkpath(QStringLiteral(".")) && RenderAll(folder) ? 0 : 1;
  }
  if (argc != 2) {
    std::cerr << "usage: palomir-render-conjugation-window FOLDER\n";
    return 2;
  }
  QCoreApplication application(argc, argv);
  QTemporaryDir work;
  QFile screen(work.filePath(QStringLiteral("screen.json")));
  if (!work.isValid() || !screen.open(QIODevice::WriteOnly) || screen.write(kScreen) < 0) return 1;
  screen.close();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool once = RenderInProcess(folder.path(), screen.fileName(), "1");
  const bool twice = RenderInProcess(folder.filePath(QStringLiteral("scale-2")), screen.fileName(), "2");
  return once && twice ? 0 : 1;
}
