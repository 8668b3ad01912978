#include "palomir/ui/conjugation_window.h"

#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "palomir/drill/texts.h"
#include "palomir/form_string.h"
#include "palomir/lexicon/analysis_groups.h"
#include "palomir/lexicon/verb_suggestions.h"
#include "palomir/text.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/lookup_service.h"
#include "palomir/ui/meaning_source.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/speaker_button.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

constexpr int kConjugationWidth = 1120;
constexpr int kConjugationHeight = 740;
constexpr int kSuggestionCount = 5;
constexpr int kCompletionRows = 12;
constexpr int kPrintPointSize = 8;
constexpr int kExplanationLines = 3;

template <typename Widget>
Widget* Named(Widget* widget, const char* objectName, std::u16string_view accessibleName) {
  widget->setObjectName(QLatin1String(objectName));
  if (!accessibleName.empty()) widget->setAccessibleName(ToQString(accessibleName));
  return widget;
}

// Enter presses a button that has the keyboard, as Space does.
QPushButton* MakeButton(QWidget* parent, std::u16string_view caption) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setAutoDefault(true);
  button->setFont(MakeFont(FontRole::kButton));
  return button;
}

QLabel* MakeTextLabel(QWidget* parent, const char* objectName) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(objectName));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFont(MakeFont(FontRole::kTable));
  return label;
}

// A text browser that tells which link Tab (or Shift+Tab) has just reached.
class FormTable final : public QTextBrowser {
 public:
  FormTable(QWidget* parent, std::function<void(const QUrl&)> reached)
      : QTextBrowser(parent), reached_(std::move(reached)) {}

 protected:
  bool focusNextPrevChild(bool next) override {
    if (!QTextBrowser::focusNextPrevChild(next)) return false;
    const QTextCursor selection = textCursor();
    if (selection.hasSelection()) {
      QTextCursor first(document());
      first.setPosition(selection.selectionStart() + 1);
      reached_(QUrl(first.charFormat().anchorHref()));
    }
    return true;
  }

 private:
  std::function<void(const QUrl&)> reached_;
};

QString Lines(const std::vector<std::u16string>& lines) {
  QStringList joined;
  for (const auto& line : lines) joined << ToQString(line);
  return joined.join(QLatin1Char('\n'));
}

}  // namespace

ConjugationWindow::ConjugationWindow(LookupService& lookup, QWidget* parent)
    : QWidget(parent, Qt::Window), lookup_(lookup) {
  setObjectName(object_name::kConjugationWindow);
  setWindowTitle(ToQString(text::kConjugationWindowTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  // Only the tense window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette background = palette();
  background.setColor(QPalette::Window, kSkyBlue);
  setPalette(background);
  setAutoFillBackground(true);

  BuildControls();
  SetTabOrder();
  ReadyForKeyboard(*this);

  const QRect screen = this->screen()->availableGeometry();
  resize(std::min(kConjugationWidth, screen.width()), std::min(kConjugationHeight, screen.height()));
  QRect frame(QPoint(0, 0), size());
  frame.moveCenter(screen.center());
  move(frame.topLeft());

  connect(&lookup_, &LookupService::DictionaryReady, this, &ConjugationWindow::DictionaryArrived);
  connect(&lookup_, &LookupService::IndexReady, this, [this] {
    if (!pending_.isEmpty()) Resolve();
  });
  if (lookup_.Dictionary()) DictionaryArrived();
}

void ConjugationWindow::BuildControls() {
  SearchCaption = Named(new QLabel(ToQString(text::kSearchCaption), this), object_name::kSearchCaption, {});
  SearchCaption->setFont(MakeFont(FontRole::kNote));
  SearchBox = Named(new QLineEdit(this), object_name::kSearchBox, text::kSearchName);
  SearchBox->setFont(MakeFont(FontRole::kNote));
  SearchBox->setPlaceholderText(ToQString(text::kSearchPlaceholder));
  SearchBox->setToolTip(ToQString(text::kSearchTip));
  SearchCaption->setBuddy(SearchBox);
  ShowButton = Named(MakeButton(this, text::kShowButton), object_name::kShowButton, text::kShowName);

  CompletionVerbs = new QStringListModel(this);
  Completer = new QCompleter(CompletionVerbs, this);
  Completer->setCaseSensitivity(Qt::CaseInsensitive);
  // The dictionary's verbs come sorted by code unit: lower-case words sort the same either way.
  Completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
  Completer->setMaxVisibleItems(kCompletionRows);
  SearchBox->setCompleter(Completer);

  DictionaryProblem = MakeTextLabel(this, object_name::kDictionaryProblem);
  SetTextColour(*DictionaryProblem, kRed);
  DictionaryProblem->hide();
  Message = MakeTextLabel(this, object_name::kMessage);
  Message->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ChoicesCaption = Named(new QLabel(ToQString(text::kChoicesCaption), this), object_name::kChoicesCaption, {});
  ChoicesCaption->setFont(MakeFont(FontRole::kTable));

  // Tab in the table selects the next form: it is explained as if clicked.
  Table = Named(new FormTable(this,
                              [this](const QUrl& link) {
                                pinned_ = LinkedCell(link);
                                ShowExplanation(pinned_);
                              }),
                object_name::kTable, text::kTableName);
  Table->setOpenLinks(false);
  // A table is always longer than the window: a scroll bar that came with it
  // would have the page laid out twice.
  Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Table->document()->setDefaultFont(MakeFont(FontRole::kTable));
  Table->setWordWrapMode(QTextOption::WordWrap);  // never inside a word: a cut form reads as two
  QPalette links = Table->palette();
  links.setColor(QPalette::Link, kBlack);
  Table->setPalette(links);
  Table->viewport()->installEventFilter(this);
  Table->installEventFilter(this);

  ExplanationLabel = MakeTextLabel(this, object_name::kExplanation);
  ExplanationLabel->setAccessibleName(ToQString(text::kExplanationName));
  ExplanationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ExplanationLabel->setMinimumHeight(QFontMetrics(ExplanationLabel->font()).lineSpacing() * kExplanationLines);
  ExplanationLabel->setText(ToQString(text::kExplanationHint));
  PrintButton = Named(MakeButton(this, text::kPrintButton), object_name::kPrintButton, text::kPrintName);
  PdfButton = Named(MakeButton(this, text::kPdfButton), object_name::kPdfButton, text::kPdfName);
  PdfButton->setToolTip(ToQString(text::kPdfName));
  PrintButton->setEnabled(false);
  PdfButton->setEnabled(false);
  SpeakButton = MakeSpeakerButton(this, object_name::kSpeakFormButton, {}, text::kSpeakFormTip);
  SpeakButton->hide();

  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(SearchCaption);
  searchRow->addWidget(SearchBox, 1);
  searchRow->addWidget(ShowButton);
  ChoiceRow = new QHBoxLayout;
  ChoiceRow->addWidget(ChoicesCaption);
  ChoiceRow->addStretch(1);
  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(ExplanationLabel, 1);
  bottomRow->addWidget(SpeakButton, 0, Qt::AlignTop);
  bottomRow->addWidget(PrintButton, 0, Qt::AlignTop);
  bottomRow->addWidget(PdfButton, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout(this);
  column->addLayout(searchRow);
  column->addWidget(DictionaryProblem);
  column->addWidget(Message);
  column->addLayout(ChoiceRow);
  column->addWidget(Table, 1);
  column->addLayout(bottomRow);
  SetChoices({});

  connect(SearchBox, &QLineEdit::returnPressed, this, [this] { Search(SearchBox->text()); });
  connect(ShowButton, &QPushButton::clicked, this, [this] { Search(SearchBox->text()); });
  connect(Completer, qOverload<const QString&>(&QCompleter::activated), this,
          [this](const QString& verb) { Search(verb); });
  connect(Table, &QTextBrowser::highlighted, this, [this](const QUrl& link) {
    const auto cell = LinkedCell(link);
    ShowExplanation(cell ? cell : pinned_);
  });
  connect(Table, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    pinned_ = LinkedCell(link);
    ShowExplanation(pinned_);
  });

  connect(PrintButton, &QPushButton::clicked, this, &ConjugationWindow::OnPrint);
  connect(PdfButton, &QPushButton::clicked, this, &ConjugationWindow::OnPdf);
}

// Reading order, but the table last: Tab walks its forms one by one, and the
// controls come first.
void ConjugationWindow::SetTabOrder() {
  QList<QWidget*> chain = {SearchBox, ShowButton};
  for (QPushButton* choice : Choices) chain << choice;
  chain << PrintButton << PdfButton << Table;
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void ConjugationWindow::Open() {
  show();
  raise();
  activateWindow();
  SearchBox->setFocus(Qt::OtherFocusReason);
  SearchBox->selectAll();
}

void ConjugationWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  lookup_.RequestDictionary();
  SearchBox->setFocus(Qt::OtherFocusReason);
}

void ConjugationWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The explanation of the form under the mouse, as a tooltip.
bool ConjugationWindow::eventFilter(QObject* watched, QEvent* event) {
  // The space bar in the table says the form chosen, rather than scroll a page.
  if (watched == Table && event->type() == QEvent::KeyPress && speaker_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      SpeakChosenForm();
      return true;
    }
  }
  if (watched == Table->viewport() && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto cell = LinkedCell(QUrl(Table->anchorAt(help->pos())));
    if (cell) QToolTip::showText(help->globalPos(), Explanation(cell), Table->viewport());
    else QToolTip::hideText();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ConjugationWindow::SetSpeaker(drill::FormSpeaker& speaker, VoicingSource voicing) {
  speaker_ = &speaker;
  voicing_ = std::move(voicing);
  FollowSpeaker(*SpeakButton, speaker, text::kSpeakFormTip);
  SpeakButton->show();
  connect(SpeakButton, &QPushButton::clicked, this, &ConjugationWindow::SpeakChosenForm);
}

void ConjugationWindow::SpeakChosenForm() {
  if (!speaker_ || !table_ || !pinned_) return;
  const drill::TableCell* cell = table_->CellAt(*pinned_);
  if (!cell) return;
  FormString shown;
  for (const std::u16string& form : cell->Texts()) AppendAlternative(shown, form);
  speaker_->Say(shown, voicing_());
}

void ConjugationWindow::SetMeanings(MeaningSource& meanings) {
  meanings_ = &meanings;
  connect(meanings_, &MeaningSource::MeaningsReady, this, [this] {
    if (table_) ShowMeaning();
  });
}

// Nothing for a verb the dictionary does not know, nor until the meanings are loaded.
void ConjugationWindow::ShowMeaning() {
  const QString meaning = meanings_ ? ToQString(meanings_->FrenchOf(table_->verb)) : QString();
  if (meaning == options_.meaning) return;
  options_.meaning = meaning;
  Render();
}

void ConjugationWindow::SetSpanishTenseNames(bool spanish) {
  if (options_.spanishNamesFirst == spanish) return;
  options_.spanishNamesFirst = spanish;
  if (table_) Render();
}

// The verb shown is shown again in the variety's persons, the cells picked out kept.
void ConjugationWindow::SetVariety(drill::Variety variety) {
  if (variety_ == variety) return;
  variety_ = variety;
  if (!table_) return;
  table_ = MakeConjugationTable(table_->verb, variety_);
  pinned_.reset();
  Render();
  ShowExplanation(std::nullopt);
}

void ConjugationWindow::DictionaryArrived() {
  const lexicon::VerbDictionary& dictionary = *lookup_.Dictionary();
  QStringList verbs;
  verbs.reserve(static_cast<qsizetype>(dictionary.Verbs().size()));
  for (const std::u16string& verb : dictionary.Verbs()) verbs << ToQString(verb);
  CompletionVerbs->setStringList(verbs);
  const bool loaded = dictionary.Status() == lexicon::DictionaryStatus::kLoaded;
  if (!loaded)
    DictionaryProblem->setText(ToQString(text::DictionaryProblemText(
        dictionary.Status() == lexicon::DictionaryStatus::kMissing, dictionary.FaultyFile())));
  DictionaryProblem->setVisible(!loaded);
  if (!pending_.isEmpty()) Resolve();
}

void ConjugationWindow::Search(const QString& typed) {
  if (SearchBox->text() != typed) SearchBox->setText(typed);
  pending_ = typed.trimmed();
  if (!pending_.isEmpty()) Resolve();
}

void ConjugationWindow::Resolve() {
  const lexicon::VerbDictionary* dictionary = lookup_.Dictionary();
  if (dictionary == nullptr) {
    SetMessage(ToQString(text::kLoadingDictionary));
    lookup_.RequestDictionary();
    return;
  }
  const std::u16string typed = FromQString(pending_);
  if (dictionary->IsKnownVerb(typed)) {
    pending_.clear();
    SetMessage({});
    SetChoices({});
    analyses_.clear();
    ShowTable(typed, {});
    return;
  }
  const lexicon::FormIndex* index = lookup_.Index();
  if (index == nullptr) {
    SetMessage(ToQString(text::kPreparingIndex));
    lookup_.RequestIndex();
    return;
  }
  pending_.clear();
  auto analyses = index->Analyse(typed);
  if (!analyses.empty()) {
    ShowAnalyses(analyses);
    return;
  }
  analyses_.clear();
  const auto suggestions = lexicon::SuggestVerbs(*dictionary, *index, typed, kSuggestionCount);
  SetMessage(ToQString(text::UnknownVerbText(Trim(typed), suggestions)));
  SetChoices(suggestions);
  ClearTable();
}

void ConjugationWindow::ShowAnalyses(const std::vector<lexicon::Analysis>& analyses) {
  analyses_ = analyses;
  std::vector<std::u16string> lines;
  std::vector<std::u16string> verbs;
  for (const lexicon::AnalysisGroup& group : lexicon::GroupAnalyses(analyses_)) {
    lines.push_back(text::AnalysisText(group.form, group.accentsMatched, group.verbs, group.cell, group.vos));
    for (const std::u16string& verb : group.verbs)
      if (std::ranges::find(verbs, verb) == verbs.end()) verbs.push_back(verb);
  }
  SetMessage(Lines(lines));
  SetChoices(verbs);
  ChooseVerb(verbs.front());
}

// The table of a verb the learner picked among those offered; the cells of
// the form looked up stand out.
void ConjugationWindow::ChooseVerb(const std::u16string& verb) {
  std::vector<Cell> pickedOut;
  for (const lexicon::Analysis& analysis : analyses_)
    if (analysis.verb == verb) pickedOut.push_back(analysis.cell);
  ShowTable(verb, std::move(pickedOut));
}

void ConjugationWindow::ShowVerb(std::u16string_view verb) {
  pending_.clear();
  analyses_.clear();
  SetMessage({});
  SetChoices({});
  SearchBox->setText(ToQString(Trim(verb)));
  ShowTable(verb, {});
}

void ConjugationWindow::ShowTable(std::u16string_view verb, std::vector<Cell> pickedOut) {
  table_ = MakeConjugationTable(verb, variety_);
  options_.pickedOut = std::move(pickedOut);
  options_.meaning = meanings_ ? ToQString(meanings_->FrenchOf(table_->verb)) : QString();
  pinned_.reset();
  Render();
  ShowExplanation(std::nullopt);
  PrintButton->setEnabled(true);
  PdfButton->setEnabled(true);
}

void ConjugationWindow::ClearTable() {
  table_.reset();
  pinned_.reset();
  Table->clear();
  ShowExplanation(std::nullopt);
  PrintButton->setEnabled(false);
  PdfButton->setEnabled(false);
}

void ConjugationWindow::Render() { Table->setHtml(ConjugationPageHtml(*table_, options_)); }

void ConjugationWindow::SetMessage(const QString& text) {
  Message->setText(text);
  Message->setVisible(!text.isEmpty());
}

void ConjugationWindow::SetChoices(const std::vector<std::u16string>& verbs) {
  for (QPushButton* choice : Choices) {
    choice->hide();  // gone at once; deleted once its signals are delivered
    choice->deleteLater();
  }
  Choices.clear();
  for (const std::u16string& verb : verbs) {
    QPushButton* choice = MakeButton(this, verb);
    choice->setObjectName(object_name::VerbChoice(static_cast<int>(Choices.size())));
    choice->setAccessibleName(ToQString(text::ShowVerbName(verb)));
    connect(choice, &QPushButton::clicked, this, [this, verb] { ChooseVerb(verb); });
    choice->setFont(MakeFont(FontRole::kTable));
    ChoiceRow->insertWidget(static_cast<int>(Choices.size()) + 1, choice);
    choice->show();  // at once, not on the next turn of the event loop
    Choices.push_back(choice);
  }
  ChoicesCaption->setVisible(!Choices.empty());
  SetTabOrder();
}

QString ConjugationWindow::Explanation(const std::optional<Cell>& cell) const {
  if (!table_ || !cell) return {};
  return Lines(CellExplanation(*table_, *cell));
}

void ConjugationWindow::ShowExplanation(const std::optional<Cell>& cell) {
  const QString explanation = Explanation(cell);
  ExplanationLabel->setText(explanation.isEmpty() ? ToQString(text::kExplanationHint) : explanation);
}

void ConjugationWindow::PrintOn(QPagedPaintDevice& device) const {
  if (!table_) return;
  PageOptions paper = options_;
  paper.links = false;
  paper.forPaper = true;
  QFont font = MakeFont(FontRole::kTable);
  font.setPointSize(kPrintPointSize);  // paper counts in points, not in the screen's pixels
  QTextDocument page;
  page.setDefaultFont(font);
  QTextOption wrapping = page.defaultTextOption();
  wrapping.setWrapMode(QTextOption::WordWrap);
  page.setDefaultTextOption(wrapping);
  page.setHtml(ConjugationPageHtml(*table_, paper));
  page.print(&device);
}

bool ConjugationWindow::SaveAsPdf(const QString& path) {
  QSaveFile file(path);
  bool written = table_ && file.open(QIODevice::WriteOnly);
  if (written) {
    {
      QPdfWriter pdf(&file);
      pdf.setTitle(ToQString(table_->verb));
      pdf.setCreator(ToQString(text::kApplicationTitle));
      pdf.setPageSize(QPageSize(QPageSize::A4));
      pdf.setPageOrientation(QPageLayout::Landscape);
      PrintOn(pdf);
    }  // the writer ends the file as it goes
    written = file.commit();
  }
  if (!written) ShowModalMessage(this, text::PdfNotWrittenText(FromQString(QDir::toNativeSeparators(path))));
  return written;
}

void ConjugationWindow::OnPrint() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(ToQString(table_->verb));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintOn(printer);
  if (printer.printerState() == QPrinter::Error) ShowModalMessage(this, text::kPrintFailed);
}

void ConjugationWindow::OnPdf() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString suggested = QDir(folder).filePath(ToQString(table_->verb) + QStringLiteral(".pdf"));
  QString path = QFileDialog::getSaveFileName(this, ToQString(text::kPdfDialogTitle), suggested,
                                              FileDialogFilter(text::kPdfFilters));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  SaveAsPdf(path);
}

}  // namespace palomir::ui
