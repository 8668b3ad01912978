#include "palomir/ui/quiz_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

#include "palomir/drill/rule_progress.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/meaning_source.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/mnemonics.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/speaker_button.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

constexpr QSize kQuizSize(688, 446);
constexpr QMargins kQuizMargins(32, 16, 29, 20);
constexpr int kScoreLeft = 544;
constexpr int kTenseHeadingGap = 17;
constexpr int kTenseHeadingIndent = 80;
constexpr int kPromptGap = 49;
constexpr int kPromptIndent = 32;
constexpr int kNoteGap = 9;      // between the question and its note
constexpr int kMessageGap = 14;  // between the question (or note) and a message's box
constexpr int kButtonWidth = 75;
constexpr int kAccentButtonHeight = 25;
constexpr int kAccentButtonOverlap = 1;
constexpr int kAccentsRaise = 1;  // the last accent button ends a pixel above the answer box
constexpr int kShortcutGap = 5;   // between an accent button and its shortcut
constexpr QSize kAnswerSize(265, 38);
constexpr int kAnswerCaptionGap = 7;
constexpr int kOkGap = 15;
constexpr int kOkRightInset = 88;       // from OK's right edge
constexpr int kGiveUpGap = 7;           // between "Je ne sais pas" and "OK" under it
constexpr int kTickMilliseconds = 250;  // the time left is never more than this late

QLabel* MakeLabel(QWidget* parent, const char* name, FontRole font, const QColor* colour) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(MakeFont(font));
  if (colour) SetTextColour(*label, *colour);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, std::u16string_view caption, int height) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setObjectName(name);
  button->setFixedSize(kButtonWidth, height);
  return button;
}

Qt::Key LetterKey(char letter) { return static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')); }

}  // namespace

QuizWindow::QuizWindow(RandomSource& random, History& history, const HistoryReport& report, const Clock& clock,
                       QWidget* parent)
    : QWidget(parent),
      random_(random),
      report_(report),
      cycle_(*this, random, history, report, clock),
      recognition_(*this, random, history, report, clock) {
  setObjectName(object_name::kQuizWindow);
  setWindowTitle(ToQString(text::kApplicationTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  ShapeWindow(*this, kQuizSize.width(), kQuizSize.height(), kSkyBlue);
  // Only the tense window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  QuestionCounterLabel = MakeLabel(this, object_name::kQuestionCounterLabel, FontRole::kLarge, &kRed);
  ScoreLabel = MakeLabel(this, object_name::kScoreLabel, FontRole::kLarge, &kRed);
  TenseHeadingLabel = MakeLabel(this, object_name::kTenseHeadingLabel, FontRole::kLargeItalic, nullptr);
  // Two or three lines, parted where the text says; a long verb wraps rather than leave the window.
  PromptLabel = MakeLabel(this, object_name::kPromptLabel, FontRole::kPrompt, nullptr);
  PromptLabel->setWordWrap(true);
  PromptLabel->setAccessibleName(ToQString(text::kQuestionName));
  PronounNoteLabel = MakeLabel(this, object_name::kPronounNoteLabel, FontRole::kNote, nullptr);
  PronounNoteLabel->setWordWrap(true);
  MeaningLabel = MakeLabel(this, object_name::kMeaningLabel, FontRole::kNote, &kNavy);
  MeaningLabel->setWordWrap(true);
  MeaningLabel->hide();
  ReasonLabel = MakeLabel(this, object_name::kReasonLabel, FontRole::kWindowDefault, &kNavy);
  ReasonLabel->hide();
  TimeLeftLabel = MakeLabel(this, object_name::kTimeLeftLabel, FontRole::kLarge, &kNavy);
  TimeLeftLabel->hide();
  AnswerCaption = MakeLabel(this, object_name::kAnswerCaption, FontRole::kWindowDefault, nullptr);
  AnswerCaption->setText(ToQString(text::kAnswerCaption));

  // As large as the question's letters, so that accents and ü read well.
  AnswerEdit = new QLineEdit(this);
  AnswerEdit->setObjectName(object_name::kAnswerEdit);
  AnswerEdit->setFont(MakeFont(FontRole::kAnswer));
  AnswerEdit->setFixedSize(kAnswerSize);
  AnswerEdit->setAccessibleName(ToQString(text::kAnswerCaption));
  AnswerCaption->setBuddy(AnswerEdit);

  OkButton = MakeButton(this, object_name::kOkButton, text::kOkButton, kAnswerSize.height());
  OkButton->setFont(MakeFont(FontRole::kButton));
  OkButton->setDefault(true);
  OkButton->setAccessibleName(ToQString(text::kOkName));

  GiveUpButton = new QPushButton(WithMnemonic(text::kGiveUpButton, mnemonic::kGiveUp), this);
  GiveUpButton->setObjectName(object_name::kGiveUpButton);
  GiveUpButton->setFont(MakeFont(FontRole::kWindowDefault));
  GiveUpButton->setToolTip(ToQString(text::kGiveUpTip));
  GiveUpButton->setAccessibleDescription(ToQString(text::kGiveUpTip));

  HearAnswerButton =
      MakeSpeakerButton(this, object_name::kHearAnswerButton, text::kHearAnswerButton, text::kHearAnswerTip);
  HearAnswerButton->setFont(MakeFont(FontRole::kWindowDefault));
  HearAnswerButton->setAccessibleName(ToQString(text::kHearAnswerName));
  HearAnswerButton->hide();
  ListenAgainButton =
      MakeSpeakerButton(this, object_name::kListenAgainButton, text::kListenAgainButton, text::kListenAgainTip);
  ListenAgainButton->setFont(MakeFont(FontRole::kWindowDefault));
  ListenAgainButton->hide();
  // Heard without leaving the answer box.
  for (QPushButton* speaker : {HearAnswerButton, ListenAgainButton}) speaker->setFocusPolicy(Qt::TabFocus);

  for (std::size_t i = 0; i < AccentButtons.size(); ++i) {
    const text::AccentKey& key = text::kAccentKeys[i];
    AccentButtons[i] =
        MakeButton(this, object_name::AccentButton(static_cast<int>(i)), key.letter, kAccentButtonHeight);
    AccentButtons[i]->setToolTip(ToQString(text::AccentTipText(key)));
    AccentButtons[i]->setAccessibleName(ToQString(text::AccentButtonName(key)));
    AccentButtons[i]->setAccessibleDescription(ToQString(text::AccentTipText(key)));
    // Reachable with Tab, but a click leaves the caret and selection of the answer box alone.
    AccentButtons[i]->setFocusPolicy(Qt::TabFocus);
    connect(AccentButtons[i], &QPushButton::clicked, this, &QuizWindow::OnAccentButton);

    AccentShortcuts[i] = MakeLabel(this, "", FontRole::kWindowDefault, nullptr);
    AccentShortcuts[i]->setObjectName(object_name::AccentShortcut(static_cast<int>(i)));
    AccentShortcuts[i]->setText(ToQString(text::AccentShortcutText(key)));

    // Alt+letter inserts as the button does, Alt+Shift+letter the capital:
    // no dead key, and the same keys on AZERTY and QWERTY.
    const auto insert = [this](std::u16string_view letter) { return [this, letter] { cycle_.InsertLetter(letter); }; };
    connect(new QShortcut(QKeySequence(Qt::ALT | LetterKey(key.key)), this), &QShortcut::activated, this,
            insert(key.letter));
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | LetterKey(key.key)), this), &QShortcut::activated, this,
            insert(key.capital));
  }
  const auto makeList = [this](const char* captionName, std::u16string_view caption, char16_t letter,
                               const char* listName, QLabel*& captionLabel) {
    captionLabel = MakeLabel(this, captionName, FontRole::kWindowDefault, nullptr);
    captionLabel->setTextFormat(Qt::AutoText);
    captionLabel->setText(WithMnemonic(caption, letter));
    auto* list = new QComboBox(this);
    list->setObjectName(listName);
    list->setAccessibleName(ToQString(caption).remove(QLatin1Char(':')).trimmed());
    list->setPlaceholderText(QStringLiteral("—"));
    captionLabel->setBuddy(list);
    captionLabel->hide();
    list->hide();
    // Enter in a list answers, as in the answer box.
    connect(new QShortcut(QKeySequence(Qt::Key_Return), list, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &QuizWindow::OnAnswer);
    connect(new QShortcut(QKeySequence(Qt::Key_Enter), list, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &QuizWindow::OnAnswer);
    return list;
  };
  TenseList = makeList(object_name::kRecognitionTenseCaption, text::kRecognitionTenseCaption,
                       mnemonic::kRecognitionTense, object_name::kRecognitionTenseList, TenseListCaption);
  PersonList = makeList(object_name::kRecognitionPersonCaption, text::kRecognitionPersonCaption,
                        mnemonic::kRecognitionPerson, object_name::kRecognitionPersonList, PersonListCaption);

  LayOut();
  ReadyForKeyboard(*this);

  setTabOrder(AnswerEdit, TenseList);
  setTabOrder(TenseList, PersonList);
  setTabOrder(PersonList, OkButton);
  setTabOrder(OkButton, GiveUpButton);
  setTabOrder(GiveUpButton, AccentButtons[0]);
  for (std::size_t i = 1; i < AccentButtons.size(); ++i) setTabOrder(AccentButtons[i - 1], AccentButtons[i]);

  connect(OkButton, &QPushButton::clicked, this, &QuizWindow::OnAnswer);
  // Enter in the answer box does what "OK" does.
  connect(AnswerEdit, &QLineEdit::returnPressed, this, &QuizWindow::OnAnswer);
  connect(GiveUpButton, &QPushButton::clicked, this, [this] {
    if (recognising_) recognition_.GiveUp();
    else cycle_.GiveUp();
  });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QuizWindow::OnEscape);
  ticks_ = new QTimer(this);
  ticks_->setInterval(kTickMilliseconds);
  connect(ticks_, &QTimer::timeout, this, [this] { cycle_.Tick(); });
  connect(&rulesJob_, &QFutureWatcherBase::finished, this, &QuizWindow::RulePracticeMade);
}

QuizWindow::~QuizWindow() { rulesJob_.waitForFinished(); }

bool QuizWindow::Choose(const PracticeChoices& choices) {
  recognising_ = choices.drill == DrillKind::kRecognition;
  return recognising_ ? recognition_.Choose(choices) : cycle_.Choose(choices);
}

bool QuizWindow::ChooseDueItems(const PracticeChoices& choices) {
  recognising_ = false;
  return cycle_.ChooseDueItems(choices);
}

// A recognition's misses are shown again to be recognised, not asked as forms to write.
bool QuizWindow::ChooseMisses() { return recognising_ ? recognition_.ChooseMisses() : cycle_.ChooseMisses(); }

const std::vector<AnsweredQuestion>& QuizWindow::Answers() const {
  return recognising_ ? recognition_.Answers() : cycle_.Answers();
}

void QuizWindow::PrepareRulePractice(std::optional<RuleId> only, std::function<void()> ready) {
  if (rulesJob_.isRunning()) return;
  rulesReady_ = std::move(ready);
  // Read here: the history's connection belongs to this thread. Building the
  // model from them is the long part, and goes to Qt's pool.
  std::vector<Answer> answers;
  report_.ForEachAnswer([&answers](const Answer& answer) { answers.push_back(answer); });
  PracticeSet scope = cycle_.SourceScope();
  if (only) scope = WithModelsOf(std::move(scope), *only);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  rulesJob_.setFuture(
      QtConcurrent::run([scope = std::move(scope), answers = std::move(answers), only, &random = random_] {
        RulePracticeTuning tuning;
        tuning.only = only;
        return std::make_shared<RulePractice>(scope, answers, random, tuning);
      }));
}

void QuizWindow::RulePracticeMade() {
  QApplication::restoreOverrideCursor();
  std::shared_ptr<RulePractice> practice = rulesJob_.result();
  if (practice->Empty()) {
    ShowMessage(text::kRuleHasNoQuestion);
    return;
  }
  cycle_.UseSource(std::move(practice));
  if (rulesReady_) std::exchange(rulesReady_, nullptr)();
}

// The question counter and the score on top, the tense under them, then the
// question, its verb's meaning and its note; at the bottom, the accent buttons on the left and
// the answer box with "OK" on the right.
void QuizWindow::LayOut() {
  auto* header = new QHBoxLayout;
  header->setSpacing(0);
  QuestionCounterLabel->setMinimumWidth(kScoreLeft - kQuizMargins.left());
  header->addWidget(QuestionCounterLabel, 0, Qt::AlignTop);
  header->addWidget(ScoreLabel, 0, Qt::AlignTop);
  header->addStretch(1);

  auto* accents = new QVBoxLayout;
  accents->setSpacing(0);
  accents->setContentsMargins(0, 0, 0, kAccentsRaise);
  for (std::size_t i = 0; i < AccentButtons.size(); ++i) {
    // The buttons share their edges: each one's top covers the bottom of the one above.
    if (i > 0) accents->addSpacing(-kAccentButtonOverlap);
    auto* row = new QHBoxLayout;
    row->setSpacing(kShortcutGap);
    row->addWidget(AccentButtons[i]);
    row->addWidget(AccentShortcuts[i]);
    accents->addLayout(row);
  }
  auto* answer = new QVBoxLayout;
  answer->setSpacing(kAnswerCaptionGap);
  answer->addStretch(1);
  answer->addWidget(AnswerCaption);
  answer->addWidget(AnswerEdit);
  // Under the verb, in the order they are answered; hidden but in "Reconnaissance", they take no room.
  auto* lists = new QGridLayout;
  lists->setContentsMargins(0, 0, 0, 0);
  lists->setHorizontalSpacing(kShortcutGap);
  lists->addWidget(TenseListCaption, 0, 0);
  lists->addWidget(TenseList, 0, 1);
  lists->addWidget(PersonListCaption, 1, 0);
  lists->addWidget(PersonList, 1, 1);
  lists->setColumnStretch(1, 1);
  answer->addLayout(lists);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(0);
  bottom->addLayout(accents);
  bottom->addStretch(1);
  bottom->addLayout(answer);
  // "Je ne sais pas" reaches right from OK's left edge, into the room right of OK.
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(kGiveUpGap);
  buttons->addStretch(1);
  buttons->addWidget(ListenAgainButton, 0, Qt::AlignLeft);
  buttons->addWidget(HearAnswerButton, 0, Qt::AlignLeft);
  buttons->addWidget(GiveUpButton, 0, Qt::AlignLeft);
  buttons->addWidget(OkButton, 0, Qt::AlignLeft);
  const int giveUpWidth = std::max(kButtonWidth, GiveUpButton->sizeHint().width());
  bottom->addSpacing(kOkGap);
  bottom->addLayout(buttons);
  bottom->addSpacing(std::max(0, kOkRightInset - (giveUpWidth - kButtonWidth)));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kQuizMargins);
  column->setSpacing(0);
  column->addLayout(header);
  column->addSpacing(kTenseHeadingGap);
  auto* headingRow = IndentedRow(TenseHeadingLabel, kTenseHeadingIndent);
  headingRow->addStretch(1);
  headingRow->addWidget(TimeLeftLabel, 0, Qt::AlignTop);
  column->addLayout(headingRow);
  column->addSpacing(kPromptGap);
  column->addLayout(IndentedRow(PromptLabel, kPromptIndent));
  // Its own gap above: hidden, the meaning takes no room at all.
  MeaningLabel->setContentsMargins(0, kNoteGap, 0, 0);
  column->addLayout(IndentedRow(MeaningLabel, kPromptIndent));
  column->addSpacing(kNoteGap);
  column->addLayout(IndentedRow(PronounNoteLabel, kPromptIndent));
  // Hidden, as for a test's draws, the reason takes no room.
  ReasonLabel->setContentsMargins(0, kNoteGap, 0, 0);
  column->addLayout(IndentedRow(ReasonLabel, kPromptIndent));
  column->addStretch(1);
  column->addLayout(bottom);
}

void QuizWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window brought back from the task bar does not start a new test.
  if (!event->spontaneous()) {
    ListenAgainButton->setVisible(speaker_ && cycle_.IsDictation() && !recognising_);
    HearAnswerButton->setVisible(speaker_ && !recognising_);
    ShowRecognitionPanel(recognising_);
    if (recognising_) {
      recognition_.StartTest();
      return;
    }
    ticks_->start();
    cycle_.StartTest();
  }
}

void QuizWindow::closeEvent(QCloseEvent* event) {
  ticks_->stop();
  if (recognising_) recognition_.Abandon();
  else cycle_.Abandon();
  event->accept();
}

void QuizWindow::OnAnswer() {
  if (recognising_) recognition_.Submit();
  else cycle_.SubmitAnswer();
}

void QuizWindow::ShowRecognitionPanel(bool shown) {
  for (QWidget* widget : std::initializer_list<QWidget*>{TenseListCaption, TenseList, PersonListCaption, PersonList})
    widget->setVisible(shown);
  AnswerCaption->setTextFormat(shown ? Qt::AutoText : Qt::PlainText);
  AnswerCaption->setText(shown ? WithMnemonic(text::kRecognitionVerbCaption, mnemonic::kRecognitionVerb)
                               : ToQString(text::kAnswerCaption));
  AnswerEdit->setAccessibleName(shown ? ToQString(text::kRecognitionVerbCaption).remove(QLatin1Char(':')).trimmed()
                                      : ToQString(text::kAnswerCaption));
  // A test's answer is a form: only a verb is completed.
  AnswerEdit->setCompleter(shown ? verbCompleter_ : nullptr);
  layout()->activate();
}

void QuizWindow::SetVerbCompletions(std::span<const std::u16string> verbs) {
  QStringList words;
  words.reserve(static_cast<qsizetype>(verbs.size()));
  for (const std::u16string& verb : verbs) words << ToQString(verb);
  delete verbCompleter_;
  verbCompleter_ = new QCompleter(words, this);
  verbCompleter_->setCaseSensitivity(Qt::CaseInsensitive);
  if (recognising_ && TenseList->isVisible()) AnswerEdit->setCompleter(verbCompleter_);
}

void QuizWindow::SetRecognitionLists(std::span<const std::u16string> tenses, std::span<const std::u16string> persons) {
  for (auto [list, items] : {std::pair{TenseList, tenses}, std::pair{PersonList, persons}}) {
    list->clear();
    for (const std::u16string& item : items) list->addItem(ToQString(item));
    // The box is as wide as the answer box; its list opens as wide as its longest name.
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 2 * list->view()->frameWidth() +
                                  list->view()->verticalScrollBar()->sizeHint().width());
  }
}

RecognitionInput QuizWindow::RecognitionAnswer() const {
  return {FromQString(AnswerEdit->text()), TenseList->currentIndex(), PersonList->currentIndex()};
}

void QuizWindow::ClearRecognitionAnswer() {
  AnswerEdit->clear();
  TenseList->setCurrentIndex(-1);
  PersonList->setCurrentIndex(-1);
  AnswerEdit->setFocus(Qt::OtherFocusReason);
}

// The answers given so far are in the history already: leaving loses none.
void QuizWindow::OnEscape() {
  // A timed round may run out while the question is up: it has ended by itself then.
  if (AskModalQuestion(this, text::kLeaveTestQuestion, text::kLeaveTestButton, text::kGoOnButton) && isVisible())
    close();
}

void QuizWindow::OnAccentButton() {
  const auto* button = qobject_cast<QPushButton*>(sender());
  if (button) cycle_.InsertLetter(FromQString(button->text()));
}

void QuizWindow::SetMeanings(MeaningSource& meanings) {
  meanings_ = &meanings;
  connect(meanings_, &MeaningSource::MeaningsReady, this, &QuizWindow::ShowMeaning);
}

// Nothing for a verb the dictionary does not know, nor until the meanings are loaded.
void QuizWindow::ShowMeaning() {
  // A dictation's verb is what the learner must find by ear.
  // Nor a recognition's: the verb is the answer.
  const std::u16string& verb = cycle_.IsDictation() || recognising_ ? std::u16string() : cycle_.State().currentVerb;
  const std::u16string french = meanings_ && !verb.empty() ? meanings_->FrenchOf(verb) : std::u16string();
  MeaningLabel->setText(french.empty() ? QString() : ToQString(text::VerbMeaningText(verb, french)));
  // Without a meaning, the note stands where it always did, under the question.
  MeaningLabel->setVisible(!french.empty());
}

void QuizWindow::SetSpeaker(drill::FormSpeaker& speaker) {
  speaker_ = &speaker;
  cycle_.SetSpeaker(&speaker);
  FollowSpeaker(*HearAnswerButton, speaker, text::kHearAnswerTip);
  FollowSpeaker(*ListenAgainButton, speaker, text::kListenAgainTip);
  HearAnswerButton->show();
  connect(HearAnswerButton, &QPushButton::clicked, this, [this] { cycle_.SayAnswer(); });
  connect(ListenAgainButton, &QPushButton::clicked, this, [this] { cycle_.SayQuestion(); });
  const auto pressing = [](QPushButton* button) {
    return [button] {
      if (button->isVisible() && button->isEnabled()) button->click();
    };
  };
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this,
          pressing(HearAnswerButton));
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this,
          pressing(ListenAgainButton));
}

void QuizWindow::SetLabelText(QuizLabel label, std::u16string_view text) {
  QLabel* target = nullptr;
  switch (label) {
    case QuizLabel::kPrompt: target = PromptLabel; break;
    case QuizLabel::kQuestionCounter: target = QuestionCounterLabel; break;
    case QuizLabel::kScore: target = ScoreLabel; break;
    case QuizLabel::kTenseName: target = TenseHeadingLabel; break;
    case QuizLabel::kPronounNote: target = PronounNoteLabel; break;
    case QuizLabel::kReason: target = ReasonLabel; break;
    case QuizLabel::kTimeLeft: target = TimeLeftLabel; break;
  }
  target->setText(ToQString(text));
  if (label == QuizLabel::kTimeLeft) TimeLeftLabel->setVisible(!text.empty());
  if (label == QuizLabel::kReason) {
    ReasonLabel->setVisible(!text.empty());
    layout()->activate();
  }
  if (label == QuizLabel::kPrompt) ShowMeaning();
  if (label == QuizLabel::kPrompt || label == QuizLabel::kPronounNote) {
    // Placed at once: a message may hang under them before the window is next laid out.
    layout()->activate();
    // A screen reader in the answer box reads the question it answers.
    QString question = PromptLabel->text();
    question.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!PronounNoteLabel->text().isEmpty()) question += QLatin1Char(' ') + PronounNoteLabel->text();
    AnswerEdit->setAccessibleDescription(question);
  }
}

QRect QuizWindow::MessageRoom() const {
  const QLabel* lowest = !ReasonLabel->text().isEmpty()        ? ReasonLabel
                         : !PronounNoteLabel->text().isEmpty() ? PronounNoteLabel
                         : !MeaningLabel->text().isEmpty()     ? MeaningLabel
                                                               : PromptLabel;
  int left = 0;
  for (const QLabel* shortcut : AccentShortcuts) left = std::max(left, shortcut->geometry().right());
  const QPoint topLeft(left + kMessageGap, lowest->geometry().bottom() + kMessageGap);
  const QPoint bottomRight(width() - kQuizMargins.right(), height());
  return QRect(mapToGlobal(topLeft), mapToGlobal(bottomRight));
}

std::u16string QuizWindow::AnswerText() const { return FromQString(AnswerEdit->text()); }

void QuizWindow::ClearAnswer() { AnswerEdit->clear(); }

void QuizWindow::FocusAnswer() { AnswerEdit->setFocus(Qt::OtherFocusReason); }

void QuizWindow::ReplaceAnswerSelection(std::u16string_view text) { AnswerEdit->insert(ToQString(text)); }

int QuizWindow::AnswerCaret() const { return AnswerEdit->cursorPosition(); }

void QuizWindow::PlaceAnswerCaret(int position) {
  AnswerEdit->deselect();
  AnswerEdit->setCursorPosition(position);
}

void QuizWindow::ShowMessage(std::u16string_view text) {
  // Before a test starts the quiz window is hidden: the message goes over
  // the window the learner is looking at. During a test it hangs below the
  // question, which stays in sight.
  if (isVisible()) ShowModalMessage(this, text, MessageRoom());
  else ShowModalMessage(QApplication::activeWindow(), text);
}

void QuizWindow::EndTest(TestEnd end) {
  ticks_->stop();
  hide();
  emit TestOver(end == TestEnd::kFinished);
}

}  // namespace palomir::ui
