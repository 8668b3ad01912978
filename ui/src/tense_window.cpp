#include "palomir/ui/tense_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShowEvent>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "palomir/drill/tense_list.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/timed_round.h"
#include "palomir/drill/verb_sets.h"
#include "palomir/ui/choices_store.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/mnemonics.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/panel.h"
#include "palomir/ui/qt_text.h"
#include "palomir/ui/verb_list_file.h"
#include "palomir/vocabulary.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

// One choice of a group. Tab leaves a group for the next and enters it on its
// choice made, not on its first item; the arrows move within it.
class ChoiceItem : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QRadioButton::focusInEvent(event);
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton* chosen = group() ? group()->checkedButton() : nullptr;
    if (tabbed && chosen && chosen != this) chosen->setFocus(event->reason());
  }
};

// An item of the tense list answers a click anywhere in its cell, not only on
// its circle (or box) and caption: the cells are wide and most names short.
template <typename Button>
class TenseItem : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

// A box of the tense list. Qt moves among the boxes of a group only when one
// choice excludes the others: here the arrows move from box to box, up and
// down a column and across to the other, and Space ticks.
class TenseCheckItem final : public TenseItem<QCheckBox> {
 public:
  TenseCheckItem(QWidget* parent, std::function<void(int key)> move)
      : TenseItem<QCheckBox>(parent), move_(std::move(move)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
          move_(event->key());
          return;
        }
        break;
      default: break;
    }
    TenseItem<QCheckBox>::keyPressEvent(event);
  }

 private:
  std::function<void(int key)> move_;
};

template <typename Widget>
Widget* WithName(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

QLabel* Caption(QWidget* parent, const char* name, std::u16string_view text) {
  auto* label = WithName(new QLabel(ToQString(text), parent), name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The heading, then a row of the two boxes that change the tense list, the
// two panels side by side, and the row of buttons under them.
constexpr QSize kTenseWindowSize(1050, 650);
constexpr QMargins kTenseWindowMargins(24, 24, 40, 26);
constexpr int kTenseHeadingHeight = 55;
constexpr int kHeadingGap = 1;
constexpr int kSeveralTensesIndent = 176;  // from the heading's left
constexpr int kTickBoxWidth = 150;         // at least, as the next: the second box keeps its place
constexpr int kTickBoxGap = 18;
constexpr int kSpanishNamesWidth = 161;
constexpr int kDrillKindWidth = 200;
constexpr int kTickRowHeight = 17;
constexpr int kPanelsGap = 7;
constexpr int kPanelIndent = 16;  // the panels and the buttons, from the heading's left
constexpr int kTensePanelSpacing = 20;
constexpr int kBottomRowGap = 12;
constexpr int kBottomButtonSpacing = 12;
constexpr QSize kBottomButtonSize(137, 33);  // at least: a longer caption widens it

// The tense list: equal cells in two columns, below the frame's caption.
constexpr int kListColumns = 2;
constexpr QMargins kTenseListMargins(8, 2, 3, 5);  // the top one counted from the caption's foot
// "Commencer", from the frame's bottom-right corner.
constexpr QMargins kStartButtonInsets(0, 0, 40, 8);

// The options panel, right of the tense list: rows of the 13 px text.
constexpr int kOptionsWidth = 315;
constexpr QMargins kOptionsMargins(10, 22, 16, 0);
constexpr int kIndent = 6;       // a choice, from its caption
constexpr int kListIndent = 22;  // the learner's list and what goes with it
constexpr int kRowHeight = 19;
constexpr int kCaptionHeight = 16;
constexpr int kCaptionGap = 2;   // between a caption and its first choice
constexpr int kSectionGap = 13;  // between two sections
constexpr int kOwnListHeight = 77;
constexpr int kOpenListGap = 6;
constexpr QSize kOpenListSize(130, 23);
constexpr int kLeftOutGap = 4;
constexpr int kLeftOutHeight = 32;  // two lines
constexpr int kQuestionCountWidth = 56;
constexpr int kQuestionCountSpacing = 4;

// The verb sets top to bottom: the learner's own list last, above its box.
constexpr std::array<VerbSet, 5> kVerbSetRows = {VerbSet::kPool, VerbSet::kIrregular, VerbSet::kRegular,
                                                 VerbSet::kMistakes, VerbSet::kOwnList};
static_assert(kVerbSetRows.size() == text::kVerbSetNames.size());

QPushButton* BottomButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = WithName(new QPushButton(caption, parent), name);
  button->setFont(MakeFont(FontRole::kButton));
  button->setMinimumSize(kBottomButtonSize);
  return button;
}

}  // namespace

TenseWindow::TenseWindow(QSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(object_name::kTenseWindow);
  setWindowTitle(ToQString(text::kApplicationTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  ShapeWindow(*this, kTenseWindowSize.width(), kTenseWindowSize.height(), kSkyBlue);

  Heading = WithName(new QLabel(ToQString(text::kTenseWindowHeading), this), object_name::kTenseHeading);
  Heading->setFont(MakeFont(FontRole::kHeading));
  Heading->setMinimumHeight(kTenseHeadingHeight);
  SeveralTenses = WithName(new QCheckBox(ToQString(text::kSeveralTensesCheckBox), this), object_name::kSeveralTenses);
  SeveralTenses->setToolTip(ToQString(text::kSeveralTensesTip));
  SpanishTenseNames =
      WithName(new QCheckBox(ToQString(text::kSpanishNamesCheckBox), this), object_name::kSpanishTenseNames);
  BuildDrillKindList();

  BuildTenseList();
  BuildOptions();
  LayOut();
  ApplyChoices(ReadChoices(settings_));
  SetTabOrder();
  ReadyForKeyboard(*this);

  connect(SpanishTenseNames, &QCheckBox::clicked, this, &TenseWindow::FillTenseList);
  connect(SeveralTenses, &QCheckBox::clicked, this, &TenseWindow::OnSeveralTenses);
  connect(StartButton, &QPushButton::clicked, this, &TenseWindow::OnStart);
  connect(OpenList, &QPushButton::clicked, this, &TenseWindow::OnOpenList);
  connect(ReviewButton, &QPushButton::clicked, this, &TenseWindow::OnReview);
  connect(ProgressButton, &QPushButton::clicked, this, &TenseWindow::ProgressRequested);
  connect(ClassButton, &QPushButton::clicked, this, &TenseWindow::ClassRequested);
  connect(LookUpButton, &QPushButton::clicked, this, &TenseWindow::LookUpRequested);
  for (QButtonGroup* group :
       {TenseRadios, TenseChecks, VerbSetItems, QuestionCountItems, TimedMinutesItems, AccentCheckItems})
    connect(group, &QButtonGroup::idToggled, this, [this] { SaveChoices(); });
  connect(VerbSetItems, &QButtonGroup::idToggled, this, [this] { ShowOwnListState(); });
  connect(Vosotros, &QCheckBox::toggled, this, [this] { SaveChoices(); });
  connect(ReadAnswer, &QCheckBox::toggled, this, [this] { SaveChoices(); });
  connect(SlowSpeech, &QCheckBox::toggled, this, [this] { SaveChoices(); });
  connect(SpanishTenseNames, &QCheckBox::toggled, this, [this] { SaveChoices(); });
  connect(DrillKindList, &QComboBox::currentIndexChanged, this, [this] {
    ShowDrillKindState();
    SaveChoices();
  });
  connect(VarietyList, &QComboBox::currentIndexChanged, this, [this] {
    ShowVarietyState();
    SaveChoices();
  });
  connect(OwnList, &QPlainTextEdit::textChanged, this, [this] {
    ShowOwnListState();
    SaveChoices();
  });
}

// "Exercice" beside the heading, over the options: shown once there is more
// than the test to choose.
void TenseWindow::BuildDrillKindList() {
  DrillKindCaption = Caption(this, object_name::kDrillKindCaption, text::kDrillKindCaption);
  DrillKindList = WithName(new QComboBox(this), object_name::kDrillKind);
  for (DrillKind kind : OfferedDrillKinds())
    DrillKindList->addItem(ToQString(text::kDrillKindNames[static_cast<std::size_t>(kind)]));
  DrillKindList->setToolTip(ToQString(text::kDrillKindTip));
  DrillKindList->setAccessibleName(ToQString(text::kDrillKindCaption).chopped(2));
  DrillKindList->setFixedWidth(kDrillKindWidth);
  DrillKindCaption->setBuddy(DrillKindList);
  const bool choice = OfferedDrillKinds().size() > 1;
  DrillKindCaption->setVisible(choice);
  DrillKindList->setVisible(choice);
}

void TenseWindow::LayOut() {
  auto* tickRow = new QHBoxLayout;
  tickRow->setSpacing(0);
  tickRow->addSpacing(kSeveralTensesIndent);
  SeveralTenses->setMinimumWidth(kTickBoxWidth);
  tickRow->addWidget(SeveralTenses);
  tickRow->addSpacing(kTickBoxGap);
  SpanishTenseNames->setMinimumWidth(kSpanishNamesWidth);
  tickRow->addWidget(SpanishTenseNames);
  tickRow->addStretch(1);
  SeveralTenses->setFixedHeight(kTickRowHeight);
  SpanishTenseNames->setFixedHeight(kTickRowHeight);

  // "Commencer" over the list's frame, in the right column's empty last cell.
  auto* tenseCorner = new QVBoxLayout;
  tenseCorner->setContentsMargins(kStartButtonInsets);
  tenseCorner->addWidget(StartButton, 0, Qt::AlignRight | Qt::AlignBottom);
  auto* tenseCell = new QGridLayout;
  tenseCell->addWidget(TenseGroup, 0, 0);
  tenseCell->addLayout(tenseCorner, 0, 0);

  auto* panels = new QHBoxLayout;
  panels->setSpacing(0);
  panels->addSpacing(kPanelIndent);
  panels->addLayout(tenseCell, 1);
  panels->addSpacing(kTensePanelSpacing);
  Options->setFixedWidth(kOptionsWidth);
  panels->addWidget(Options);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kTenseWindowMargins);
  column->setSpacing(0);
  auto* headingRow = new QHBoxLayout;
  headingRow->setSpacing(0);
  headingRow->addWidget(Heading);
  headingRow->addStretch(1);
  headingRow->addWidget(DrillKindCaption, 0, Qt::AlignVCenter);
  headingRow->addSpacing(kIndent);
  headingRow->addWidget(DrillKindList, 0, Qt::AlignVCenter);
  column->addLayout(headingRow);
  column->addSpacing(kHeadingGap);
  column->addLayout(tickRow);
  column->addSpacing(kPanelsGap);
  column->addLayout(panels, 1);
  column->addSpacing(kBottomRowGap);
  column->addLayout(BuildBottomRow());
}

// Items fill the columns top to bottom in equal cells: tenses 0..10 on the
// left, 11..20 on the right. The radio and the check items of a tense share
// its cell; one kind shows at a time.
void TenseWindow::BuildTenseList() {
  TenseGroup = WithName(new Panel(ToQString(text::kTenseGroupTitle), this), object_name::kTenseGroup);
  TenseGroup->setFont(MakeFont(FontRole::kWindowDefault));
  TenseGroup->setAccessibleName(ToQString(text::kTenseGroupTitle).trimmed());
  SetTextColour(*TenseGroup, kBlack);
  TenseRadios = new QButtonGroup(this);
  TenseRadios->setExclusive(true);
  TenseChecks = new QButtonGroup(this);
  TenseChecks->setExclusive(false);

  auto* grid = new QGridLayout(TenseGroup);
  QMargins margins = kTenseListMargins;
  margins.setTop(margins.top() + QFontMetrics(TenseGroup->font()).height());
  grid->setContentsMargins(margins);
  grid->setSpacing(0);
  const auto listed = TenseListOrder();
  const int count = static_cast<int>(listed.size());
  // The simple forms down the first column, the compound ones down the second.
  const int perColumn = static_cast<int>(std::ranges::count_if(listed, [](Tense t) { return !AuxiliaryTense(t); }));
  for (int place = 0; place < count; ++place) {
    const int tense = Number(listed[static_cast<std::size_t>(place)]);  // the items' ids and names
    auto* radio = WithName(new TenseItem<ChoiceItem>(TenseGroup), object_name::TenseRadio(tense));
    auto* check = WithName(
        new TenseCheckItem(TenseGroup,
                           [this, place, perColumn, count](int key) { MoveAmongChecks(place, key, perColumn, count); }),
        object_name::TenseCheck(tense));
    // Equal cells, whatever the names: the item fills its cell.
    for (QAbstractButton* item : {static_cast<QAbstractButton*>(radio), static_cast<QAbstractButton*>(check)})
      item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    TenseRadios->addButton(radio, tense);
    TenseChecks->addButton(check, tense);
    grid->addWidget(radio, place % perColumn, place / perColumn);
    grid->addWidget(check, place % perColumn, place / perColumn);
  }
  for (int row = 0; row < perColumn; ++row) grid->setRowStretch(row, 1);
  for (int column = 0; column < kListColumns; ++column) grid->setColumnStretch(column, 1);

  StartButton = WithName(new QPushButton(ToQString(text::kStartButton), this), object_name::kStartButton);
  StartButton->setFont(MakeFont(FontRole::kButton));
  StartButton->setMinimumSize(kBottomButtonSize);
}

// Tenses are placed down the first column, then down the second, in the
// order of TenseListOrder().
void TenseWindow::MoveAmongChecks(int place, int key, int perColumn, int count) {
  int row = place % perColumn;
  int column = place / perColumn;
  switch (key) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    default: return;
  }
  const int next = column * perColumn + row;
  if (row < 0 || row >= perColumn || column < 0 || next >= count) return;
  TenseChecks->button(Number(TenseListOrder()[static_cast<std::size_t>(next)]))->setFocus(Qt::OtherFocusReason);
}

void TenseWindow::BuildOptions() {
  Options = WithName(new Panel(ToQString(text::kOptionsGroupTitle), this), object_name::kOptions);
  Options->setAccessibleName(ToQString(text::kOptionsGroupTitle).trimmed());
  SetTextColour(*Options, kBlack);
  auto* column = new QVBoxLayout(Options);
  column->setContentsMargins(kOptionsMargins);
  column->setSpacing(0);
  const auto addCaption = [column](QLabel* caption) {
    caption->setFixedHeight(kCaptionHeight);
    column->addWidget(caption);
    column->addSpacing(kCaptionGap);
  };
  const auto addChoice = [column](QAbstractButton* choice) {
    choice->setFixedHeight(kRowHeight);
    column->addLayout(IndentedRow(choice, kIndent));
  };

  addCaption(Caption(Options, object_name::kVerbsCaption, text::kVerbsCaption));
  VerbSetItems = new QButtonGroup(this);
  for (const VerbSet set : kVerbSetRows) {
    const auto id = static_cast<int>(set);
    auto* item = WithName(new ChoiceItem(ToQString(text::kVerbSetNames[static_cast<std::size_t>(id)]), Options),
                          object_name::VerbSetChoice(id));
    VerbSetItems->addButton(item, id);
    addChoice(item);
  }
  VerbSetItems->button(static_cast<int>(VerbSet::kMistakes))->setToolTip(ToQString(text::kMistakesTip));

  // The list under its choice, the last row; what it leaves out under it.
  OwnList = WithName(new QPlainTextEdit(Options), object_name::kOwnList);
  OwnList->setAccessibleName(ToQString(text::kOwnListName));
  OwnList->setTabChangesFocus(true);  // Tab leaves the list: the window is usable with the keyboard alone
  OwnList->setLineWrapMode(QPlainTextEdit::NoWrap);
  OwnList->setFixedHeight(kOwnListHeight);
  column->addSpacing(kCaptionGap);
  column->addLayout(IndentedRow(OwnList, kListIndent));
  OpenList = WithName(new QPushButton(ToQString(text::kOpenListButton), Options), object_name::kOpenList);
  OpenList->setMinimumSize(kOpenListSize);
  column->addSpacing(kOpenListGap);
  column->addLayout(IndentedRow(OpenList, kListIndent, Qt::AlignLeft));
  LeftOut = WithName(new QLabel(Options), object_name::kLeftOut);
  LeftOut->setTextFormat(Qt::PlainText);
  LeftOut->setWordWrap(true);
  LeftOut->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LeftOut->setFixedHeight(kLeftOutHeight);  // room for two lines: nothing below moves when it fills
  SetTextColour(*LeftOut, kRed);
  column->addSpacing(kLeftOutGap);
  column->addLayout(IndentedRow(LeftOut, kListIndent));

  column->addSpacing(kSectionGap);
  QuestionCountCaption = Caption(Options, object_name::kQuestionCountCaption, text::kQuestionCountCaption);
  addCaption(QuestionCountCaption);
  // A timed round asks for its length in the same place: one row or the other shows.
  TimedMinutesCaption = Caption(Options, object_name::kTimedMinutesCaption, text::kTimedMinutesCaption);
  addCaption(TimedMinutesCaption);
  QuestionCountItems = new QButtonGroup(this);
  auto* counts = new QHBoxLayout;
  counts->setSpacing(kQuestionCountSpacing);
  counts->addSpacing(kIndent);
  for (const int count : kQuestionCounts) {
    auto* item = WithName(new ChoiceItem(QString::number(count), Options), object_name::QuestionCountChoice(count));
    item->setAccessibleName(ToQString(text::QuestionCountName(count)));
    item->setFixedSize(kQuestionCountWidth, kRowHeight);
    QuestionCountItems->addButton(item, count);
    counts->addWidget(item);
  }
  TimedMinutesItems = new QButtonGroup(this);
  for (const int minutes : kTimedMinutes) {
    auto* item = WithName(new ChoiceItem(ToQString(text::TimedMinutesLabel(minutes)), Options),
                          object_name::TimedMinutesChoice(minutes));
    item->setAccessibleName(ToQString(text::TimedMinutesName(minutes)));
    item->setFixedHeight(kRowHeight);
    TimedMinutesItems->addButton(item, minutes);
    counts->addWidget(item);
  }
  counts->addStretch(1);
  column->addLayout(counts);

  column->addSpacing(kSectionGap);
  Vosotros = WithName(new QCheckBox(ToQString(text::kVosotrosCheckBox), Options), object_name::kVosotros);
  Vosotros->setToolTip(ToQString(text::kVosotrosTip));
  Vosotros->setFixedHeight(kRowHeight);
  VarietyList = WithName(new QComboBox(Options), object_name::kVariety);
  for (std::u16string_view name : text::kVarietyNames) VarietyList->addItem(ToQString(name));
  VarietyList->setToolTip(ToQString(text::kVarietyTip));
  VarietyList->setAccessibleName(ToQString(text::kVarietyName));
  VarietyList->setFixedHeight(kRowHeight);
  auto* personsRow = new QHBoxLayout;
  personsRow->addWidget(Vosotros);
  personsRow->addStretch(1);
  personsRow->addWidget(VarietyList);
  column->addLayout(personsRow);

  column->addSpacing(kSectionGap);
  addCaption(Caption(Options, object_name::kAccentsCaption, text::kAccentsCaption));
  AccentCheckItems = new QButtonGroup(this);
  for (std::size_t i = 0; i < text::kAccentCheckNames.size(); ++i) {
    auto* item = WithName(new ChoiceItem(ToQString(text::kAccentCheckNames[i]), Options),
                          object_name::AccentCheckChoice(static_cast<int>(i)));
    item->setToolTip(ToQString(text::kAccentCheckTips[i]));
    item->setAccessibleName(ToQString(text::kAccentsCaption) + QLatin1Char(' ') + item->text());
    AccentCheckItems->addButton(item, static_cast<int>(i));
    addChoice(item);
  }

  // The voice: the answer read after each verdict, slowly if wished.
  column->addSpacing(kSectionGap);
  ReadAnswer = WithName(new QCheckBox(ToQString(text::kReadAnswerCheckBox), Options), object_name::kReadAnswer);
  ReadAnswer->setToolTip(ToQString(text::kReadAnswerTip));
  ReadAnswer->setFixedHeight(kRowHeight);
  SlowSpeech = WithName(new QCheckBox(ToQString(text::kSlowSpeechCheckBox), Options), object_name::kSlowSpeech);
  SlowSpeech->setToolTip(ToQString(text::kSlowSpeechTip));
  SlowSpeech->setFixedHeight(kRowHeight);
  auto* speechRow = new QHBoxLayout;
  speechRow->addWidget(ReadAnswer);
  speechRow->addStretch(1);
  speechRow->addWidget(SlowSpeech);
  column->addLayout(speechRow);
  column->addStretch(1);
}

// "Révision" under the tense list with what is due beside it; "Conjugaison"
// and "Mes progrès" under the options, in the Commencer button's size.
QLayout* TenseWindow::BuildBottomRow() {
  ReviewButton = BottomButton(this, object_name::kReviewButton, WithMnemonic(text::kReviewButton, mnemonic::kReview));
  ReviewButton->setToolTip(ToQString(text::kReviewTip));
  DueToday = WithName(new QLabel(this), object_name::kDueToday);
  DueToday->setTextFormat(Qt::PlainText);
  DueToday->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // empty until the history is read
  ProgressButton =
      BottomButton(this, object_name::kProgressButton, WithMnemonic(text::kProgressButton, mnemonic::kProgress));
  LookUpButton = BottomButton(this, object_name::kLookUpButton, WithMnemonic(text::kLookUpButton, mnemonic::kLookUp));
  LookUpButton->setToolTip(ToQString(text::kLookUpTip));
  ClassButton = BottomButton(this, object_name::kClassButton, WithMnemonic(text::kClassButton, mnemonic::kClass));

  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addSpacing(kPanelIndent);
  row->addWidget(ReviewButton);
  row->addSpacing(kBottomButtonSpacing);
  row->addWidget(DueToday, 1);
  row->addWidget(LookUpButton);
  row->addSpacing(kBottomButtonSpacing);
  row->addWidget(ProgressButton);
  row->addSpacing(kBottomButtonSpacing);
  row->addWidget(ClassButton);
  return row;
}

void TenseWindow::ShowDueToday(int count) {
  const QString due = ToQString(text::DueTodayText(count));
  DueToday->setText(due);
  ReviewButton->setAccessibleDescription(due);
}

bool TenseWindow::SpanishNames() const { return SpanishTenseNames->isChecked(); }

// What the eye reads, left to right and top to bottom, ending on "Commencer"
// then the row below.
void TenseWindow::SetTabOrder() {
  QList<QWidget*> chain = {DrillKindList, SeveralTenses, SpanishTenseNames};
  for (Tense tense : TenseListOrder())
    chain << TenseRadios->button(Number(tense)) << TenseChecks->button(Number(tense));
  for (QAbstractButton* item : VerbSetItems->buttons()) chain << item;
  chain << OwnList << OpenList;
  for (QAbstractButton* item : QuestionCountItems->buttons()) chain << item;
  for (QAbstractButton* item : TimedMinutesItems->buttons()) chain << item;
  chain << Vosotros << VarietyList;
  for (QAbstractButton* item : AccentCheckItems->buttons()) chain << item;
  chain << ReadAnswer << SlowSpeech;
  chain << StartButton << ReviewButton << LookUpButton << ProgressButton << ClassButton;
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TenseWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window brought back from the task bar is not shown anew.
  if (event->spontaneous()) return;
  FillTenseList();
  FocusChosenTense();
}

// The keyboard starts on the list, at the tense chosen (the first ticked).
void TenseWindow::FocusChosenTense() {
  const PracticeChoices choices = Choices();
  if (!choices.severalTenses) TenseRadios->button(Number(choices.tense))->setFocus(Qt::OtherFocusReason);
  else
    TenseChecks->button(Number(choices.tenseSet.empty() ? LearnerTenses().front() : choices.tenseSet.front()))
        ->setFocus(Qt::OtherFocusReason);
}

// Ticking "Plusieurs temps" keeps the one tense chosen ticked, with those
// ticked the last time; unticking it goes back to that one tense.
void TenseWindow::OnSeveralTenses() {
  if (SeveralTenses->isChecked()) TenseChecks->button(TenseRadios->checkedId())->setChecked(true);
  ShowTenseMode();
  SaveChoices();
}

void TenseWindow::OnStart() {
  SaveChoices();
  settings_.sync();
  if (settings_.status() != QSettings::NoError && !warnedUnsaved_) {
    warnedUnsaved_ = true;
    ShowModalMessage(this, text::kChoicesNotSaved);
  }
  emit TestRequested(Choices());
}

void TenseWindow::OnReview() {
  SaveChoices();
  emit ReviewRequested(Choices());
}

void TenseWindow::OnOpenList() {
  const QString path = QFileDialog::getOpenFileName(this, ToQString(text::kOpenListTitle), QString(),
                                                    FileDialogFilter(text::kOpenListFilters));
  if (!path.isEmpty()) LoadOwnList(path);
}

void TenseWindow::LoadOwnList(const QString& path) {
  const VerbListFile file = ReadVerbListFile(path);
  if (!file.read) {
    ShowModalMessage(this, file.error);
    return;
  }
  QTextCursor cursor(OwnList->document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(ToQString(file.text));
  VerbSetItems->button(static_cast<int>(VerbSet::kOwnList))->setChecked(true);
}

// Only the names change: the tenses chosen stay chosen.
void TenseWindow::FillTenseList() {
  const auto items = TenseListItems(NamesLanguage(SpanishTenseNames->isChecked()));
  const auto tenses = TenseListOrder();
  for (std::size_t item = 0; item < tenses.size(); ++item) {
    TenseRadios->button(Number(tenses[item]))->setText(ToQString(items[item]));
    TenseChecks->button(Number(tenses[item]))->setText(ToQString(items[item]));
  }
}

PracticeChoices TenseWindow::Choices() const {
  PracticeChoices choices;
  choices.tense = TenseNumbered(TenseRadios->checkedId()).value_or(choices.tense);
  choices.severalTenses = SeveralTenses->isChecked();
  for (Tense tense : LearnerTenses())
    if (TenseChecks->button(Number(tense))->isChecked()) choices.tenseSet.push_back(tense);
  choices.verbs = static_cast<VerbSet>(VerbSetItems->checkedId());
  choices.ownList = FromQString(OwnList->toPlainText());
  choices.questionCount = QuestionCountItems->checkedId();
  choices.vosotros = Vosotros->isChecked();
  choices.variety = AllVarieties()[static_cast<std::size_t>(std::max(VarietyList->currentIndex(), 0))];
  choices.accents = static_cast<AccentCheck>(AccentCheckItems->checkedId());
  choices.spanishNames = SpanishTenseNames->isChecked();
  choices.drill = OfferedDrillKinds()[static_cast<std::size_t>(std::max(DrillKindList->currentIndex(), 0))];
  choices.readAnswer = ReadAnswer->isChecked();
  choices.slowSpeech = SlowSpeech->isChecked();
  choices.minutes = TimedMinutesItems->checkedId();
  return choices;
}

// Before the controls are connected: setting them writes nothing back.
void TenseWindow::ApplyChoices(const PracticeChoices& choices) {
  TenseRadios->button(Number(choices.tense))->setChecked(true);
  SeveralTenses->setChecked(choices.severalTenses);
  for (Tense tense : choices.tenseSet) TenseChecks->button(Number(tense))->setChecked(true);
  VerbSetItems->button(static_cast<int>(choices.verbs))->setChecked(true);
  OwnList->setPlainText(ToQString(choices.ownList));
  QuestionCountItems->button(choices.questionCount)->setChecked(true);
  Vosotros->setChecked(choices.vosotros);
  VarietyList->setCurrentIndex(
      static_cast<int>(std::ranges::find(AllVarieties(), choices.variety) - AllVarieties().begin()));
  AccentCheckItems->button(static_cast<int>(choices.accents))->setChecked(true);
  SpanishTenseNames->setChecked(choices.spanishNames);
  const auto offered = OfferedDrillKinds();
  DrillKindList->setCurrentIndex(static_cast<int>(std::ranges::find(offered, choices.drill) - offered.begin()));
  ReadAnswer->setChecked(choices.readAnswer);
  SlowSpeech->setChecked(choices.slowSpeech);
  TimedMinutesItems->button(choices.minutes)->setChecked(true);
  FillTenseList();
  ShowDrillKindState();
  ShowTenseMode();
  ShowOwnListState();
  ShowVarietyState();
}

// A timed round has a length in place of a number of questions.
void TenseWindow::ShowDrillKindState() {
  const bool timed = Choices().drill == DrillKind::kTimed;
  QuestionCountCaption->setVisible(!timed);
  TimedMinutesCaption->setVisible(timed);
  for (QAbstractButton* item : QuestionCountItems->buttons()) item->setVisible(!timed);
  for (QAbstractButton* item : TimedMinutesItems->buttons()) item->setVisible(timed);
}

// Vosotros is a choice of Spain's alone.
void TenseWindow::ShowVarietyState() { Vosotros->setEnabled(HasVosotros(Choices().variety)); }

void TenseWindow::ShowTenseMode() {
  const bool several = SeveralTenses->isChecked();
  for (Tense tense : LearnerTenses()) {
    TenseRadios->button(Number(tense))->setVisible(!several);
    TenseChecks->button(Number(tense))->setVisible(several);
  }
}

// The list's words that cannot be asked are shown under it; the list and its
// button wait until the learner picks his own list.
void TenseWindow::ShowOwnListState() {
  const bool own = VerbSetItems->checkedId() == static_cast<int>(VerbSet::kOwnList);
  OwnList->setEnabled(own);
  OpenList->setEnabled(own);
  const OwnVerbList list = ReadOwnVerbList(FromQString(OwnList->toPlainText()));
  LeftOut->setText(ToQString(text::LeftOutText(list.leftOut)));
}

void TenseWindow::SaveChoices() { WriteChoices(settings_, Choices()); }

}  // namespace palomir::ui
