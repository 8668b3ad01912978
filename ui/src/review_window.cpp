#include "palomir/ui/review_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/meaning_source.h"
#include "palomir/ui/mnemonics.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/speaker_button.h"
#include "palomir/vocabulary.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

constexpr QSize kReviewSize(900, 560);
// The heading and a line under it, the list, and a row of buttons.
constexpr QMargins kReviewMargins(24, 16, 24, 19);
constexpr int kReviewHeadingHeight = 26;
constexpr int kSummaryGap = 4;
constexpr int kSummaryHeight = 18;
constexpr int kAnswersGap = 8;
constexpr int kReviewButtonsGap = 12;
constexpr int kReviewButtonSpacing = 16;
// At least: a longer caption widens them.
constexpr QSize kRedoMistakesSize(230, 33);
constexpr QSize kConjugationSize(160, 33);
constexpr QSize kReviewCloseSize(120, 33);
// The widths of the first five columns; the right forms take the rest. Long
// names and forms wrap onto a second line rather than widen the list.
constexpr std::array<int, 5> kColumnWidths = {100, 70, 220, 170, 64};

// Each cell of a question's rows knows the question's verb.
constexpr int kVerbRole = Qt::UserRole;
// The cell that names the verb, and its meaning once known.
constexpr int kNamesVerbRole = Qt::UserRole + 1;
// Every cell of a question's rows: its right form as shown, for the voice.
constexpr int kFormRole = Qt::UserRole + 2;

QTableWidgetItem* Cell(const QString& text, const QString& verb) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setData(kVerbRole, verb);
  return item;
}

// What was typed, on one line and cut short: a paste of a whole page stays
// in the history, not across the list.
QString TypedText(std::u16string_view typed) {
  constexpr qsizetype kLongest = 60;
  QString text = ToQString(typed).simplified();
  if (text.size() > kLongest) text = text.left(kLongest - 1) + QChar(u'…');
  return text;
}

QString Lines(const std::vector<std::u16string>& lines) {
  QStringList joined;
  for (const std::u16string& line : lines) joined << ToQString(line);
  return joined.join(QLatin1Char('\n'));
}

}  // namespace

ReviewWindow::ReviewWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(object_name::kReviewWindow);
  setWindowTitle(ToQString(text::kReviewWindowTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  ShapeWindow(*this, kReviewSize.width(), kReviewSize.height(), kSkyBlue);
  // Only the tense window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  Heading = new QLabel(this);
  Heading->setObjectName(object_name::kReviewHeading);
  Heading->setFont(MakeFont(FontRole::kLarge));
  SetTextColour(*Heading, kRed);
  Heading->setMinimumHeight(kReviewHeadingHeight);
  Summary = new QLabel(this);
  Summary->setObjectName(object_name::kReviewSummary);
  Summary->setTextFormat(Qt::PlainText);
  Summary->setMinimumHeight(kSummaryHeight);

  Answers = new QTableWidget(0, static_cast<int>(text::kReviewColumns.size()), this);
  Answers->setObjectName(object_name::kReviewAnswers);
  Answers->setAccessibleName(ToQString(text::kReviewTableName));
  QStringList columns;
  for (std::u16string_view column : text::kReviewColumns) columns << ToQString(column);
  Answers->setHorizontalHeaderLabels(columns);
  for (std::size_t i = 0; i < kColumnWidths.size(); ++i) Answers->setColumnWidth(static_cast<int>(i), kColumnWidths[i]);
  Answers->horizontalHeader()->setStretchLastSection(true);
  Answers->horizontalHeader()->setHighlightSections(false);
  Answers->setSelectionBehavior(QAbstractItemView::SelectRows);
  Answers->setSelectionMode(QAbstractItemView::SingleSelection);
  Answers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Answers->setWordWrap(true);
  Answers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Answers->setTabKeyNavigation(false);  // Tab leaves the list for the buttons

  RedoMistakes = new QPushButton(WithMnemonic(text::kRedoMistakesButton, mnemonic::kRedoMistakes), this);
  RedoMistakes->setObjectName(object_name::kRedoMistakesButton);
  RedoMistakes->setFont(MakeFont(FontRole::kButton));
  RedoMistakes->setMinimumSize(kRedoMistakesSize);
  Conjugation = new QPushButton(WithMnemonic(text::kConjugationButton, mnemonic::kConjugation), this);
  Conjugation->setObjectName(object_name::kConjugationButton);
  Conjugation->setFont(MakeFont(FontRole::kButton));
  Conjugation->setMinimumSize(kConjugationSize);
  Conjugation->hide();
  CloseButton = new QPushButton(WithMnemonic(text::kCloseButton, mnemonic::kClose), this);
  CloseButton->setObjectName(object_name::kReviewCloseButton);
  CloseButton->setFont(MakeFont(FontRole::kButton));
  CloseButton->setMinimumSize(kReviewCloseSize);

  SpeakButton = MakeSpeakerButton(this, object_name::kSpeakRowButton, text::kSpeakerName, text::kSpeakRowTip);
  SpeakButton->setFont(MakeFont(FontRole::kButton));
  SpeakButton->setMinimumHeight(kReviewCloseSize.height());
  SpeakButton->hide();

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(0);
  buttons->addWidget(RedoMistakes);
  buttons->addSpacing(kReviewButtonSpacing);
  buttons->addWidget(Conjugation);
  buttons->addSpacing(kReviewButtonSpacing);
  buttons->addWidget(SpeakButton);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kReviewMargins);
  column->setSpacing(0);
  column->addWidget(Heading);
  column->addSpacing(kSummaryGap);
  column->addWidget(Summary);
  column->addSpacing(kAnswersGap);
  column->addWidget(Answers, 1);
  column->addSpacing(kReviewButtonsGap);
  column->addLayout(buttons);

  ReadyForKeyboard(*this);
  setTabOrder(Answers, RedoMistakes);
  setTabOrder(RedoMistakes, Conjugation);
  setTabOrder(Conjugation, SpeakButton);
  setTabOrder(SpeakButton, CloseButton);

  connect(RedoMistakes, &QPushButton::clicked, this, &ReviewWindow::OnRedoMistakes);
  connect(Conjugation, &QPushButton::clicked, this, &ReviewWindow::RequestConjugation);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  // Enter or a double click on a row asks for its verb's conjugation, once something listens.
  connect(Answers, &QTableWidget::itemActivated, this, [this] {
    if (Conjugation->isVisible()) RequestConjugation();
  });
}

void ReviewWindow::ShowTest(std::span<const AnsweredQuestion> answers, bool spanishNames) {
  const auto score = static_cast<int>(std::ranges::count_if(answers, [](const auto& q) { return q.answer.right; }));
  const auto count = static_cast<int>(answers.size());
  Heading->setText(ToQString(text::ReviewHeadingText(score, count)));
  Summary->setText(ToQString(text::MissedCountText(count - score)));
  RedoMistakes->setEnabled(score < count);

  Answers->clearContents();
  Answers->setRowCount(0);
  for (int i = 0; i < count; ++i) AddRow(i + 1, answers[static_cast<std::size_t>(i)], spanishNames);
  if (Answers->rowCount() > 0) Answers->setCurrentCell(0, 0);
  show();
  // Only the list shown has its last column's width, which the rows' heights follow.
  Answers->resizeRowsToContents();
  raise();
  activateWindow();
}

// A question on one row; under a question missed, what went wrong and the
// rules behind its form, across the row.
void ReviewWindow::AddRow(int number, const AnsweredQuestion& question, bool spanishNames) {
  const Answer& answer = question.answer;
  const QString verb = ToQString(answer.item.verb);
  const bool wrong = question.verdict == VerdictKind::kWrong;
  const int row = Answers->rowCount();
  Answers->insertRow(row);
  Answers->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(number)));
  const QString cells[] = {
      verb,
      ToQString(text::PersonColumnText(question.variety, answer.item.person, answer.item.tense)),
      TenseName(answer.item.tense, spanishNames),
      TypedText(answer.typed),
      ToQString(text::kVerdictWords[static_cast<std::size_t>(question.verdict)]),
      ToQString(text::AlternativesText(answer.expected)),
  };
  for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
    QTableWidgetItem* item = Cell(column == 0 ? VerbCellText(verb) : cells[column], verb);
    if (column == 0) item->setData(kNamesVerbRole, true);
    if (wrong && (column == 3 || column == 4)) item->setForeground(kRed);
    item->setData(kFormRole, ToQString(answer.expected));
    Answers->setItem(row, column, item);
  }
  // A recognition's note is every reading of the form shown, right or wrong.
  const bool recognition = answer.drill == DrillKind::kRecognition;
  if (!wrong && !recognition) return;
  // What the verdict said went wrong, then the rules.
  std::vector<std::u16string> rules = recognition ? std::vector<std::u16string>()
                                                  : text::RuleLines(VerbConjugator(answer.item.verb), question.variety,
                                                                    answer.item.person, answer.item.tense);
  if (!question.note.empty()) rules.insert(rules.begin(), question.note);
  if (rules.empty()) return;
  Answers->insertRow(row + 1);
  Answers->setVerticalHeaderItem(row + 1, new QTableWidgetItem(QString()));
  QTableWidgetItem* why = Cell(Lines(rules), verb);
  QFont italic = Answers->font();
  italic.setItalic(true);  // the bitmap face has no italic: the colour tells the rules apart too
  why->setFont(italic);
  why->setForeground(kNavy);
  why->setData(kFormRole, ToQString(answer.expected));
  Answers->setItem(row + 1, 0, why);
  Answers->setSpan(row + 1, 0, 1, Answers->columnCount());
}

void ReviewWindow::SetSpeaker(drill::FormSpeaker& speaker, VoicingSource voicing) {
  speaker_ = &speaker;
  voicing_ = std::move(voicing);
  FollowSpeaker(*SpeakButton, speaker, text::kSpeakRowTip);
  SpeakButton->show();
  connect(SpeakButton, &QPushButton::clicked, this, &ReviewWindow::SpeakRow);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this, [this] {
    if (SpeakButton->isEnabled()) SpeakRow();
  });
}

void ReviewWindow::SpeakRow() {
  const QTableWidgetItem* item = Answers->currentItem();
  if (speaker_ && item) speaker_->Say(FromQString(item->data(kFormRole).toString()), voicing_());
}

void ReviewWindow::SetMeanings(MeaningSource& meanings) {
  meanings_ = &meanings;
  connect(meanings_, &MeaningSource::MeaningsReady, this, &ReviewWindow::ShowMeanings);
}

// "tener", and under it "avoir" when the verb has a meaning.
QString ReviewWindow::VerbCellText(const QString& verb) const {
  const std::u16string french = meanings_ ? meanings_->FrenchOf(FromQString(verb)) : std::u16string();
  return french.empty() ? verb : verb + QLatin1Char('\n') + ToQString(french);
}

// Meanings that arrived after the rows were listed.
void ReviewWindow::ShowMeanings() {
  for (int row = 0; row < Answers->rowCount(); ++row) {
    QTableWidgetItem* item = Answers->item(row, 0);
    if (item && item->data(kNamesVerbRole).toBool()) item->setText(VerbCellText(item->data(kVerbRole).toString()));
  }
  Answers->resizeRowsToContents();
}

void ReviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) Answers->setFocus(Qt::OtherFocusReason);
}

void ReviewWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit Closed();
}

void ReviewWindow::OnRedoMistakes() {
  hide();
  emit MistakesRequested();
}

void ReviewWindow::RequestConjugation() {
  const QTableWidgetItem* item = Answers->currentItem();
  if (item) emit ConjugationRequested(item->data(kVerbRole).toString());
}

// Both are called with a lock of Qt's held: the listeners are counted here
// rather than asked of Qt.
void ReviewWindow::connectNotify(const QMetaMethod& signal) {
  if (signal != QMetaMethod::fromSignal(&ReviewWindow::ConjugationRequested)) return;
  ++conjugationListeners_;
  Conjugation->setVisible(true);
}

void ReviewWindow::disconnectNotify(const QMetaMethod& signal) {
  if (!signal.isValid()) conjugationListeners_ = 0;  // every connection removed at once
  else if (signal == QMetaMethod::fromSignal(&ReviewWindow::ConjugationRequested)) --conjugationListeners_;
  Conjugation->setVisible(conjugationListeners_ > 0);
}

}  // namespace palomir::ui
