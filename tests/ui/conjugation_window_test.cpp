// Drives the conjugation window headless, over Debian's Spanish dictionary.
#include "palomir/ui/conjugation_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolTip>
#include <memory>

#include "modal_closer.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"
#include "palomir/ui/conjugation_page.h"
#include "palomir/ui/look.h"
#include "palomir/ui/lookup_service.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"
#include "palomir/vocabulary.h"
#include "program_windows.h"

// Cells are test data of the window's tests.
Q_DECLARE_METATYPE(palomir::Cell)

namespace palomir::ui {

using namespace palomir::drill;
namespace {

using enum Person;
using enum Tense;

using testing::ModalCloser;

// Loaded once for the whole program, as the lexicon's own tests do.
std::shared_ptr<const lexicon::VerbDictionary> Spanish() {
  static const auto dictionary = std::make_shared<const lexicon::VerbDictionary>(
      lexicon::VerbDictionary::Load(lexicon::SpanishDictionaryFiles(), VerbPool()));
  return dictionary;
}

std::shared_ptr<const lexicon::FormIndex> SpanishIndex() {
  static const auto index = lexicon::BuildFormIndex(Spanish()->Verbs());
  return index;
}

template <typename Widget>
Widget* Child(QWidget& window, const QString& name) {
  auto* child = window.findChild<Widget*>(name);
  if (child == nullptr) qFatal("no %s in %s", qPrintable(name), qPrintable(window.objectName()));
  return child;
}

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// What a cell of the table shows: its text, the letters drawn in the mark's
// colour, its background, and where to click it.
struct CellLook {
  QString text;
  QString marked;
  QColor background;  // invalid when not shaded
  QPoint inside;
};

CellLook LookAt(QTextBrowser* table, Cell cell) {
  const QString link = CellLink(cell).toString();
  QTextDocument* page = table->document();
  CellLook look;
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextFragment fragment = part.fragment();
      if (fragment.charFormat().anchorHref() != link) continue;
      if (look.text.isEmpty()) {
        // Halfway across the first letter.
        QTextCursor cursor(page);
        cursor.setPosition(fragment.position());
        const QPoint left = table->cursorRect(cursor).center();
        if (QTextTable* grid = cursor.currentTable()) {
          const QBrush background = grid->cellAt(cursor).format().background();
          if (background.style() != Qt::NoBrush) look.background = background.color();
        }
        cursor.setPosition(fragment.position() + 1);
        look.inside = (left + table->cursorRect(cursor).center()) / 2;
      }
      look.text += fragment.text();
      if (fragment.charFormat().foreground().color() == kRed) look.marked += fragment.text();
    }
  }
  return look;
}

// The window over the dictionary and index loaded once, opened.
struct Window {
  LookupService lookup{Spanish(), SpanishIndex()};
  ConjugationWindow window{lookup};

  Window() { window.Open(); }

  QLineEdit* Search() { return Child<QLineEdit>(window, object_name::kSearchBox); }
  QTextBrowser* Table() { return Child<QTextBrowser>(window, object_name::kTable); }
  QString Message() { return Child<QLabel>(window, object_name::kMessage)->text(); }
  QString Explanation() { return Child<QLabel>(window, object_name::kExplanation)->text(); }
  QStringList Choices() {
    QStringList verbs;
    for (int i = 0;; ++i) {
      auto* choice = window.findChild<QPushButton*>(object_name::VerbChoice(i));
      if (choice == nullptr || !choice->isVisible()) return verbs;
      verbs << choice->text();
    }
  }
  QPushButton* Choice(int i) { return Child<QPushButton>(window, object_name::VerbChoice(i)); }
  QString VerbShown() { return window.TableShown() ? ToQString(window.TableShown()->verb) : QString(); }

  // Keys for plain letters; QTest types no others, so those are pasted.
  void Type(const QString& typed) {
    Search()->clear();
    const bool ascii = std::ranges::all_of(typed, [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) QTest::keyClicks(Search(), typed);
    else Search()->insert(typed);
    QTest::keyClick(Search(), Qt::Key_Return);
  }
};

}  // namespace

class ConjugationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The system adds " — Palomir" after a title that does not end with it: the name shows once.
  void titleNamesPalomirOnce() {
    LookupService lookup;
    ConjugationWindow window(lookup);
    QString shown = window.windowTitle();
    if (!shown.endsWith(QStringLiteral("Palomir"))) shown += QStringLiteral(" — Palomir");
    QCOMPARE(shown.count(QStringLiteral("Palomir")), qsizetype{1});
  }

  void opensWithTheKeyboardInTheSearchBox() {
    Window w;
    QApplication::setActiveWindow(&w.window);
    QCOMPARE(QApplication::focusWidget(), w.Search());
    QVERIFY(!Child<QPushButton>(w.window, object_name::kPdfButton)->isEnabled());
  }

  void enterShowsTheTableOfAKnownVerb_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("form");  // present, nosotros
    QTest::newRow("hablar") << "hablar"
                            << "hablar"
                            << "hablamos";
    QTest::newRow("case and blanks") << "  Tener "
                                     << "tener"
                                     << "tenemos";
    QTest::newRow("pronominal") << "lavarse"
                                << "lavarse" << QStringLiteral("nos\u00a0lavamos");
  }
  void enterShowsTheTableOfAKnownVerb() {
    QFETCH(QString, typed);
    QFETCH(QString, verb);
    QFETCH(QString, form);
    Window w;
    w.Type(typed);
    QCOMPARE(w.VerbShown(), verb);
    QCOMPARE(LookAt(w.Table(), {kPresentIndicative, kNosotros}).text, form);
    QVERIFY(w.Table()->toPlainText().startsWith(verb));
    QVERIFY(!Child<QLabel>(w.window, object_name::kMessage)->isVisible());
    QVERIFY(w.Choices().isEmpty());
    QVERIFY(Child<QPushButton>(w.window, object_name::kPdfButton)->isEnabled());
  }

  void completionOffersTheDictionarysVerbs() {
    Window w;
    QTest::keyClicks(w.Search(), QStringLiteral("habl"));
    QCompleter* completer = w.Search()->completer();
    QVERIFY(completer->popup()->isVisible());
    QStringList offered;
    for (int row = 0; completer->setCurrentRow(row); ++row) offered << completer->currentCompletion();
    QVERIFY2(offered.contains(QStringLiteral("hablar")), qPrintable(offered.join(' ')));
    QVERIFY(std::ranges::all_of(offered, [](const QString& verb) { return verb.startsWith("habl"); }));

    // Down picks the first verb offered, Enter shows it.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(w.VerbShown(), offered.front());
  }

  void anUnknownWordGetsSuggestions() {
    Window w;
    w.Type(QStringLiteral("pensr"));
    QCOMPARE(w.window.TableShown(), nullptr);
    QVERIFY2(w.Message().startsWith(QStringLiteral("« pensr » n'est pas un verbe connu ; suggestions : pensar")),
             qPrintable(w.Message()));
    const QStringList choices = w.Choices();
    QVERIFY(!choices.isEmpty() && choices.size() <= 5);
    QCOMPARE(choices.front(), QStringLiteral("pensar"));
    QCOMPARE(AccessibleName(w.Choice(0)), QStringLiteral("Voir la conjugaison de pensar"));

    // Reached with Tab after the search box and "Afficher", shown with Enter.
    QApplication::setActiveWindow(&w.window);
    w.Search()->setFocus();
    QTest::keyClick(w.Search(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Choice(0));
    QTest::keyClick(w.Choice(0), Qt::Key_Return);
    QCOMPARE(w.VerbShown(), QStringLiteral("pensar"));
    QCOMPARE(QFontInfo(w.Table()->document()->defaultFont()).family(), QStringLiteral("DejaVu Sans"));

    w.Type(QStringLiteral("xqzwv"));
    QCOMPARE(w.Message(), QStringLiteral("« xqzwv » n'est pas un verbe connu ; aucune suggestion"));
    QVERIFY(w.Choices().isEmpty());
    QCOMPARE(w.window.TableShown(), nullptr);
  }

  void aFormShowsItsAnalysesAndTheirVerbs_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("analyses");
    QTest::addColumn<QStringList>("verbs");
    QTest::addColumn<Cell>("cell");
    QTest::newRow("fui") << "fui"
                         << "fui : ir et ser, passé simple, 1re personne du singulier" << QStringList{"ir", "ser"}
                         << Cell{kPreterite, kYo};
    QTest::newRow("vamonos") << "vamonos"
                             << "vámonos (attention aux accents) : irse, impératif, 1re personne du pluriel"
                             << QStringList{"irse"} << Cell{kImperative, kNosotros};
    QTest::newRow("compound") << "hubiéramos hablado"
                              << "hubiéramos hablado : hablar, plus-que-parfait du subjonctif, 1re personne du pluriel"
                              << QStringList{"hablar"} << Cell{kPluperfectSubjunctive, kNosotros};
    QTest::newRow("quepa") << "quepa"
                           << "quepa : caber, présent du subjonctif, 1re personne du singulier\n"
                              "quepa : caber, présent du subjonctif, 3e personne du singulier\n"
                              "quepa : caber, impératif, 3e personne du singulier"
                           << QStringList{"caber"} << Cell{kPresentSubjunctive, kEl};
    // A vos form, in tú's cell.
    QTest::newRow("tenés") << "tenés"
                           << "tenés : tener, présent de l'indicatif, vos (2e personne du singulier)"
                           << QStringList{"tener"} << Cell{kPresentIndicative, kTu};
    QTest::newRow("andá") << "andá"
                          << "andá : andar et ir, impératif, vos (2e personne du singulier)\n"
                             "anda (attention aux accents) : andar, présent de l'indicatif, 3e personne du singulier\n"
                             "anda (attention aux accents) : andar, impératif, 2e personne du singulier"
                          << QStringList{"andar", "ir"} << Cell{kImperative, kTu};
  }
  void aFormShowsItsAnalysesAndTheirVerbs() {
    QFETCH(QString, typed);
    QFETCH(QString, analyses);
    QFETCH(QStringList, verbs);
    QFETCH(Cell, cell);
    Window w;
    w.Type(typed);
    QCOMPARE(w.Message(), analyses);
    QCOMPARE(w.Choices(), verbs);
    // The first verb's table, the cell of the form picked out.
    QCOMPARE(w.VerbShown(), verbs.front());
    QCOMPARE(LookAt(w.Table(), cell).background, kPickedOutBackground);
    QVERIFY(LookAt(w.Table(), {kPresentPerfect, cell.person}).background != kPickedOutBackground);
    // Each verb leads to its table; the analyses stay.
    QTest::mouseClick(w.Choice(static_cast<int>(verbs.size()) - 1), Qt::LeftButton);
    QCOMPARE(w.VerbShown(), verbs.back());
    QCOMPARE(w.Message(), analyses);
  }

  void formsThatDepartFromTheRegularPatternAreMarked_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("marked");
    QTest::newRow("tengo") << "tener" << Cell{kPresentIndicative, kYo} << "tengo"
                           << "g";
    QTest::newRow("tuvieran") << "tener" << Cell{kImperfectSubjunctive, kEllos}
                              << QStringLiteral("tuvieran\u2028tuviesen") << "uvuv";
    QTest::newRow("hecho") << "hacer" << Cell{kParticiple, std::nullopt} << "hecho"
                           << "ech";
    QTest::newRow("hablo") << "hablar" << Cell{kPresentIndicative, kYo} << "hablo"
                           << "";
    QTest::newRow("busqué") << "buscar" << Cell{kPreterite, kYo} << "busqué"
                            << "";
  }
  void formsThatDepartFromTheRegularPatternAreMarked() {
    QFETCH(QString, verb);
    QFETCH(Cell, cell);
    QFETCH(QString, form);
    QFETCH(QString, marked);
    Window w;
    w.Type(verb);
    const CellLook look = LookAt(w.Table(), cell);
    QCOMPARE(look.text, form);
    QCOMPARE(look.marked, marked);
    QCOMPARE(look.background, marked.isEmpty() ? QColor() : kDepartingBackground);
  }

  void aMissingFormIsMarkedAndSaidSo() {
    Window w;
    w.Type(QStringLiteral("hablar"));
    const CellLook yo = LookAt(w.Table(), {kImperative, kYo});
    QCOMPARE(yo.text, ToQString(text::kMissingFormMark));
    QTest::mouseClick(w.Table()->viewport(), Qt::LeftButton, {}, yo.inside);
    QCOMPARE(w.Explanation(),
             QStringLiteral("hablar, impératif, 1re personne du singulier : cette forme n'existe pas"));
  }

  void aFormIsExplainedOnHoverAndClick() {
    Window w;
    w.Type(QStringLiteral("tener"));
    QCOMPARE(w.Explanation(), ToQString(text::kExplanationHint));
    const QPoint tengo = LookAt(w.Table(), {kPresentIndicative, kYo}).inside;
    const QString explained = QStringLiteral("tengo : tener, présent de l'indicatif, 1re personne du singulier");

    QHelpEvent hover(QEvent::ToolTip, tengo, w.Table()->viewport()->mapToGlobal(tengo));
    QApplication::sendEvent(w.Table()->viewport(), &hover);
    QCOMPARE(QToolTip::text().split('\n').front(), explained);
    QVERIFY(QToolTip::text().count('\n') >= 1);  // why it departs

    QTest::mouseClick(w.Table()->viewport(), Qt::LeftButton, {}, tengo);
    QCOMPARE(w.Explanation(), QToolTip::text());
  }

  void tenseNamesFollowTheLearnersChoice() {
    Window w;
    w.Type(QStringLiteral("hablar"));
    QTextBrowser* table = w.Table();
    const auto frenchFirst = [table] {
      const QString page = table->toPlainText();
      return page.indexOf("Présent de l'indicatif") < page.indexOf("Presente del Indicativo");
    };
    QVERIFY(frenchFirst());
    w.window.SetSpanishTenseNames(true);
    QVERIFY(!frenchFirst());
    QCOMPARE(w.VerbShown(), QStringLiteral("hablar"));
  }

  // The persons of the learner's variety: ustedes for vosotros, vos for tú.
  void theTableShowsTheLearnersVariety_data() {
    QTest::addColumn<int>("variety");
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<QString>("form");
    QTest::newRow("tú in Spain") << int(Variety::kSpain) << Cell{kPresentIndicative, kTu} << "tienes";
    QTest::newRow("vosotros in Spain") << int(Variety::kSpain) << Cell{kNegativeImperative, kVosotros}
                                       << QStringLiteral("no\u00A0tengáis");
    QTest::newRow("no vosotros in America") << int(Variety::kLatinAmerica) << Cell{kPresentIndicative, kVosotros} << "";
    QTest::newRow("tú in America") << int(Variety::kLatinAmerica) << Cell{kPresentIndicative, kTu} << "tienes";
    QTest::newRow("vos, present") << int(Variety::kRiverPlate) << Cell{kPresentIndicative, kTu} << "tenés";
    QTest::newRow("vos, imperative") << int(Variety::kRiverPlate) << Cell{kImperative, kTu} << QStringLiteral("tené");
    QTest::newRow("vos, negative imperative") << int(Variety::kRiverPlate) << Cell{kNegativeImperative, kTu}
                                              << QStringLiteral("no\u00A0tengas\u2028no\u00A0tengás");
    QTest::newRow("no vosotros with vos") << int(Variety::kRiverPlate) << Cell{kImperative, kVosotros} << "";
  }
  void theTableShowsTheLearnersVariety() {
    QFETCH(int, variety);
    QFETCH(Cell, cell);
    QFETCH(QString, form);
    Window w;
    w.Type(QStringLiteral("tener"));
    w.window.SetVariety(static_cast<Variety>(variety));
    QCOMPARE(w.VerbShown(), QStringLiteral("tener"));
    QCOMPARE(LookAt(w.Table(), cell).text, form);
    const QString page = w.Table()->toPlainText();
    const bool spain = static_cast<Variety>(variety) == Variety::kSpain;
    QCOMPARE(page.contains(QStringLiteral("vosotros")), spain);
    QCOMPARE(page.contains(QStringLiteral("ellos, ustedes")), !spain);
  }

  // A vos form is explained by the rule that makes it.
  void aVosFormIsExplainedAsSuch() {
    Window w;
    w.window.SetVariety(Variety::kRiverPlate);
    w.Type(QStringLiteral("tener"));
    QTest::mouseClick(w.Table()->viewport(), Qt::LeftButton, {}, LookAt(w.Table(), {kPresentIndicative, kTu}).inside);
    QVERIFY2(w.Explanation().startsWith(QStringLiteral("tenés : tener, présent de l'indicatif")),
             qPrintable(w.Explanation()));
    QVERIFY2(w.Explanation().contains(QStringLiteral("Avec vos, l'accent tombe sur la terminaison")),
             qPrintable(w.Explanation()));
  }

  // The tense window's variety reaches the table it opens.
  void theTenseWindowsVarietyReachesTheTable() {
    testing::Windows windows;
    LookupService lookup{Spanish(), SpanishIndex()};
    ConjugationWindow window{lookup};
    LinkConjugationWindow(windows.tenseWindow, windows.review, window);
    auto* varieties = Child<QComboBox>(windows.tenseWindow, QLatin1String(object_name::kVariety));
    varieties->setCurrentIndex(
        static_cast<int>(std::ranges::find(AllVarieties(), Variety::kRiverPlate) - AllVarieties().begin()));
    emit windows.review.ConjugationRequested(QStringLiteral("tener"));
    QCOMPARE(window.TableShown()->variety, Variety::kRiverPlate);
    QCOMPARE(LookAt(window.findChild<QTextBrowser*>(object_name::kTable), {kPresentIndicative, kTu}).text,
             QStringLiteral("tenés"));
  }

  void theTableIsWrittenAsPdf() {
    Window w;
    w.Type(QStringLiteral("tener"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tener.pdf"));
    QVERIFY(w.window.SaveAsPdf(path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QVERIFY(pdf.size() > 1000);
  }

  void aPdfThatCannotBeWrittenIsSaidSo() {
    Window w;
    w.Type(QStringLiteral("tener"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no-such-folder/tener.pdf"));
    ModalCloser closer;
    QVERIFY(!w.window.SaveAsPdf(path));
    QCOMPARE(closer.Texts(), QStringList{ToQString(text::PdfNotWrittenText(FromQString(path)))});
    QVERIFY(!QFile::exists(path));
  }

  void escapeCloses() {
    Window w;
    QApplication::setActiveWindow(&w.window);
    QTest::keyClicks(w.Search(), QStringLiteral("habl"));
    QAbstractItemView* popup = w.Search()->completer()->popup();
    QVERIFY(popup->isVisible());
    // The first Escape closes the list of verbs offered, the second the window.
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QVERIFY(w.window.isVisible());
    QTest::keyClick(w.Search(), Qt::Key_Escape);
    QVERIFY(!w.window.isVisible());

    // From the table as well.
    w.window.Open();
    w.Type(QStringLiteral("hablar"));
    w.Table()->setFocus();
    QTest::keyClick(w.Table(), Qt::Key_Escape);
    QVERIFY(!w.window.isVisible());
  }

  // "Conjugaison" on the tense window opens the window; a verb of the review
  // shows its table there, tense names as the tense window shows them.
  void theTenseWindowAndTheReviewOpenIt() {
    testing::Windows windows;
    LookupService lookup{Spanish(), SpanishIndex()};
    ConjugationWindow window{lookup};
    LinkConjugationWindow(windows.tenseWindow, windows.review, window);
    QTest::mouseClick(Child<QPushButton>(windows.tenseWindow, object_name::kLookUpButton), Qt::LeftButton);
    QVERIFY(window.isVisible());
    window.close();

    windows.SpanishNames()->setChecked(true);
    emit windows.review.ConjugationRequested(QStringLiteral("tener"));
    QVERIFY(window.isVisible());
    QCOMPARE(ToQString(window.TableShown()->verb), QStringLiteral("tener"));
    // Both names show; the Spanish one first.
    const QString table = window.findChild<QTextBrowser*>(object_name::kTable)->toPlainText();
    QVERIFY(table.indexOf(QStringLiteral("Presente del Indicativo")) >= 0);
    QVERIFY(table.indexOf(QStringLiteral("Presente del Indicativo")) <
            table.indexOf(QStringLiteral("Présent de l'indicatif")));
  }

  // Loading the dictionary and building the index take the window's thread
  // none of its time: a search says it waits, and ends once they are there.
  void theWindowWaitsForTheDictionaryAndTheIndexWithoutBlocking() {
    LookupService lookup;
    ConjugationWindow window(lookup);
    window.Open();
    window.Search(QStringLiteral("fui"));
    auto* message = Child<QLabel>(window, object_name::kMessage);
    const QStringList waiting = {ToQString(text::kLoadingDictionary), ToQString(text::kPreparingIndex)};
    QVERIFY2(waiting.contains(message->text()), qPrintable(message->text()));
    QTRY_COMPARE_WITH_TIMEOUT(message->text(),
                              QStringLiteral("fui : ir et ser, passé simple, 1re personne du singulier"), 60000);
    window.Search(QStringLiteral("hablar"));
    QCOMPARE(ToQString(window.TableShown()->verb), QStringLiteral("hablar"));
  }

  void aMissingDictionaryIsSaidAndThePoolStillKnown() {
    QTemporaryDir folder;
    LookupService lookup(lexicon::DictionaryFilesAt(folder.filePath(QStringLiteral("none")).toStdString()));
    ConjugationWindow window(lookup);
    window.Open();
    window.Search(QStringLiteral("tener"));
    auto* problem = Child<QLabel>(window, object_name::kDictionaryProblem);
    QTRY_VERIFY_WITH_TIMEOUT(problem->isVisible(), 30000);
    QVERIFY(problem->text().startsWith(QStringLiteral("dictionnaire espagnol introuvable")));
    QCOMPARE(ToQString(window.TableShown()->verb), QStringLiteral("tener"));
  }

  // Every control has a name for a screen reader; Tab walks the controls,
  // then the table's forms; no text is drawn with the bitmap face on a scaled screen.
  void everyControlIsNamedReachedWithTabAndReadable() {
    Window w;
    w.Type(QStringLiteral("fui"));
    for (QWidget* control : w.window.findChildren<QWidget*>()) {
      if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() || !control->isVisible()) continue;
      QVERIFY2(!AccessibleName(control).isEmpty(), qPrintable(control->objectName()));
    }
    QApplication::setActiveWindow(&w.window);
    w.Search()->setFocus(Qt::TabFocusReason);
    QStringList walk = {QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walk << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walk, (QStringList{object_name::kSearchBox, object_name::kShowButton, object_name::VerbChoice(0),
                                object_name::VerbChoice(1), object_name::kPrintButton, object_name::kPdfButton,
                                object_name::kTable}));
    // In the table, Tab goes from form to form, each explained as it is reached.
    QTest::keyClick(w.Table(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Table());
    QCOMPARE(w.Explanation().split('\n').front(),
             QStringLiteral("voy : ir, présent de l'indicatif, 1re personne du singulier"));
    QTest::keyClick(w.Table(), Qt::Key_Tab);
    QCOMPARE(w.Explanation().split('\n').front(),
             QStringLiteral("vas : ir, présent de l'indicatif, 2e personne du singulier"));

    if (!qFuzzyCompare(qApp->devicePixelRatio(), 1.0)) {
      for (QWidget* widget : w.window.findChildren<QWidget*>())
        QVERIFY2(QFontInfo(widget->font()).family() != "MS Sans Serif", qPrintable(widget->objectName()));
    }
    QVERIFY(QFontInfo(w.Table()->document()->defaultFont()).pixelSize() >= 13);
  }
};

}  // namespace palomir::ui

QTEST_MAIN(palomir::ui::ConjugationWindowTest)
#include "conjugation_window_test.moc"
