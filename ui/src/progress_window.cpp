#include "palomir/ui/progress_window.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "palomir/drill/history_csv.h"
#include "palomir/drill/rule_table.h"
#include "palomir/drill/texts.h"
#include "palomir/ui/keyboard.h"
#include "palomir/ui/look.h"
#include "palomir/ui/message_box.h"
#include "palomir/ui/mnemonics.h"
#include "palomir/ui/object_names.h"
#include "palomir/ui/panel.h"
#include "palomir/ui/qt_text.h"
#include "palomir/vocabulary.h"

namespace palomir::ui {

using namespace palomir::drill;

namespace {

constexpr QSize kProgressSize(900, 600);
// The heading, the choice of a tense, the chart with a panel beside it, and
// a row of buttons.
constexpr QMargins kProgressMargins(24, 16, 24, 12);
constexpr int kProgressHeadingHeight = 26;  // as the review's
constexpr int kTenseRowGap = 3;
constexpr QSize kTenseCaptionSize(60, 22);
constexpr QSize kTenseChoiceSize(320, 24);
constexpr int kChartGap = 6;
constexpr int kProgressPanelSpacing = 20;
constexpr int kPanelWidth = 240;
constexpr QMargins kDueMargins(12, 12, 12, 12);
constexpr int kDueHeight = 70;
constexpr int kDueTodayHeight = 22;
constexpr int kDueLineGap = 6;
constexpr int kDueThisWeekHeight = 18;
constexpr int kMissedGap = 16;
constexpr int kMissedCaptionHeight = 18;
constexpr int kMissedListGap = 4;
constexpr int kNoAnswerWidth = 512;  // over the middle of the chart
constexpr int kProgressButtonsGap = 14;
// At least: a longer caption widens them.
constexpr QSize kExportSize(200, 30);
constexpr QSize kProgressCloseSize(120, 30);
// A point is a day for the first weeks of answers, then a week, when days
// would be too many to tell apart.
constexpr int kDaysShownDayByDay = 56;
// A point stands out even alone on its date.
constexpr qreal kPointSize = 5;
// Day by day, a point holds the answers of the days up to it: a day of two
// answers would otherwise jump from 0 to 100 %.
constexpr int kDaysPerDayPoint = 7;
constexpr int kLegendGap = 6;
// Each line of the chart knows its tense.
constexpr char kTenseProperty[] = "tense";
// The verbs most often missed, over the whole history.
constexpr std::size_t kMissedVerbsShown = 10;
// The page of rules: their list on the left, the chart of rules mastered on the right.
constexpr QMargins kPageMargins(0, 10, 0, 0);
constexpr int kRulesListWidth = 470;
constexpr int kRulesGap = 4;
constexpr QSize kPractiseRuleSize(200, 30);
// The count of rules mastered in whole rules, this many ticks' steps up to a round number above the most.
constexpr int kRuleCountSteps = 5;

// Local noon of `date`, where the chart puts the point of the day (or week)
// it begins: the axis reads dates in local time, and noon keeps a tick on its
// date across a change of summer time.
qint64 PointTime(std::chrono::sys_days date) {
  constexpr qint64 kJulianDayOf1970 = 2440588;
  const QDate day = QDate::fromJulianDay(date.time_since_epoch().count() + kJulianDayOf1970);
  return QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
}

// The time axis from one period before the first point to one after the
// last, a tick on a period's first day every few periods, 8 ticks at most.
void PlaceTicks(QDateTimeAxis& axis, qint64 first, qint64 last, Period period) {
  constexpr qint64 kDay = 24LL * 3600 * 1000;
  constexpr int kMostTicks = 8;
  const qint64 unit = period == Period::kDay ? kDay : 7 * kDay;
  qint64 periods = (last - first + unit / 2) / unit + 2;
  const qint64 step = (periods + kMostTicks - 2) / (kMostTicks - 1);
  periods = (periods + step - 1) / step * step;
  const QDateTime start = QDateTime::fromMSecsSinceEpoch(first - unit);
  axis.setRange(start, start.addDays(periods * unit / kDay));
  axis.setTickCount(static_cast<int>(periods / step) + 1);
}

std::vector<ProgressPoint> ProgressByPeriod(const HistoryReport& report, Period& period) {
  period = Period::kDay;
  std::vector<ProgressPoint> points = report.Progress(period);
  if (points.empty()) return points;
  const auto [first, last] = std::ranges::minmax_element(points, {}, &ProgressPoint::start);
  if ((last->start - first->start).count() > kDaysShownDayByDay) {
    period = Period::kWeek;
    points = report.Progress(period);
  }
  return points;
}

// Each day's point gathers the days of its tense up to it, a week at most.
std::vector<ProgressPoint> RunningShares(const std::vector<ProgressPoint>& days) {
  std::vector<ProgressPoint> running;
  for (const ProgressPoint& day : days) {
    ProgressPoint point{day.tense, day.start, 0, 0};
    for (const ProgressPoint& earlier : days) {
      const auto age = (day.start - earlier.start).count();
      if (earlier.tense != day.tense || age < 0 || age >= kDaysPerDayPoint) continue;
      point.answers += earlier.answers;
      point.right += earlier.right;
    }
    running.push_back(point);
  }
  return running;
}

// A name kept on one line: no break at its spaces or hyphens ("Plus-que-parfait").
QString Unbreakable(const QString& name) {
  return name.toHtmlEscaped()
      .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))
      .replace(QLatin1Char('-'), QStringLiteral("&#8209;"));
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QSize& least) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(MakeFont(FontRole::kButton));
  button->setMinimumSize(least);
  return button;
}

QLabel* Label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

ProgressWindow::ProgressWindow(const History& history, const HistoryReport& report, const Clock& clock,
                               bool spanishNames, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(report), now_(clock.Now()) {
  setObjectName(object_name::kProgressWindow);
  setWindowTitle(ToQString(text::kProgressWindowTitle));
  setFont(MakeFont(FontRole::kWindowDefault));
  ShapeWindow(*this, kProgressSize.width(), kProgressSize.height(), kSkyBlue);

  Heading = Label(this, object_name::kProgressHeading);
  Heading->setFont(MakeFont(FontRole::kLarge));
  SetTextColour(*Heading, kRed);
  Heading->setText(ToQString(text::kProgressHeading));
  Heading->setMinimumHeight(kProgressHeadingHeight);

  QLayout* tenseRow = BuildTenseChoice();
  QLayout* chart = BuildChart(spanishNames);
  QLayout* panel = BuildSidePanel(history, clock);

  Export = Button(this, object_name::kExportButton, WithMnemonic(text::kExportButton, mnemonic::kExport), kExportSize);
  CloseButton = Button(this, object_name::kProgressCloseButton, WithMnemonic(text::kCloseButton, mnemonic::kClose),
                       kProgressCloseSize);
  connect(Export, &QPushButton::clicked, this, &ProgressWindow::OnExport);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  middle->addLayout(chart, 1);
  middle->addSpacing(kProgressPanelSpacing);
  middle->addLayout(panel);
  auto* byTense = new QWidget(this);
  auto* tensePage = new QVBoxLayout(byTense);
  tensePage->setContentsMargins(kPageMargins);
  tensePage->setSpacing(0);
  tensePage->addLayout(tenseRow);
  tensePage->addSpacing(kChartGap);
  tensePage->addLayout(middle, 1);
  Tabs = new QTabWidget(this);
  Tabs->setObjectName(object_name::kProgressTabs);
  Tabs->setDocumentMode(true);
  Tabs->addTab(byTense, ToQString(text::kProgressByTense));
  QWidget* rulesPage = BuildRulesPage();
  Tabs->addTab(rulesPage, ToQString(text::kProgressByRule));
  connect(Tabs, &QTabWidget::currentChanged, this, [this, rulesPage] {
    if (Tabs->currentWidget() == rulesPage) ReadRules();
  });
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(0);
  buttons->addWidget(Export);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kProgressMargins);
  column->setSpacing(0);
  column->addWidget(Heading);
  column->addSpacing(kTenseRowGap);
  column->addWidget(Tabs, 1);
  column->addSpacing(kProgressButtonsGap);
  column->addLayout(buttons);

  ReadyForKeyboard(*this);
  setTabOrder(TenseChoice, MissedVerbs);
  setTabOrder(MissedVerbs, Rules);
  setTabOrder(Rules, PractiseRule);
  setTabOrder(PractiseRule, Export);
  setTabOrder(Export, CloseButton);
  TenseChoice->setFocus(Qt::OtherFocusReason);
}

ProgressWindow::~ProgressWindow() { rulesJob_.waitForFinished(); }

// Each rule with its state and answers, filled once the model is made; the
// rules mastered over time beside them.
QWidget* ProgressWindow::BuildRulesPage() {
  auto* page = new QWidget(this);
  RulesCaption = Label(page, object_name::kRulesCaption);
  RulesCaption->setTextFormat(Qt::AutoText);
  RulesCaption->setText(WithMnemonic(text::kRulesCaption, mnemonic::kRules));
  Rules = new QTreeWidget(page);
  Rules->setObjectName(object_name::kRulesList);
  Rules->setAccessibleName(ToQString(text::kRulesName));
  Rules->setRootIsDecorated(false);
  Rules->setUniformRowHeights(true);
  Rules->setAllColumnsShowFocus(true);
  QStringList columns;
  for (std::u16string_view column : text::kRuleColumns) columns << ToQString(column);
  Rules->setHeaderLabels(columns);
  // The name takes what the state and the count leave.
  Rules->header()->setStretchLastSection(false);
  Rules->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  Rules->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  Rules->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  Rules->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  RulesCaption->setBuddy(Rules);
  RulesSummary = Label(page, object_name::kRulesSummary);
  RulesSummary->setWordWrap(true);
  RulesSummary->setText(ToQString(text::kRulesLoading));
  PractiseRule = Button(page, object_name::kPractiseRuleButton,
                        WithMnemonic(text::kPractiseRuleButton, mnemonic::kPractiseRule), kPractiseRuleSize);
  PractiseRule->setEnabled(false);
  connect(PractiseRule, &QPushButton::clicked, this, &ProgressWindow::PractiseChosenRule);
  connect(Rules, &QTreeWidget::itemActivated, this, &ProgressWindow::PractiseChosenRule);

  RulesChart = new QChart();
  RulesChart->setTitle(ToQString(text::kRulesChartTitle));
  RulesChart->setTitleFont(MakeFont(FontRole::kLarge));
  RulesChart->legend()->hide();
  RulesChart->setBackgroundRoundness(0);
  RulesChartView = new QChartView(RulesChart, page);
  RulesChartView->setObjectName(object_name::kRulesChart);
  RulesChartView->setAccessibleName(ToQString(text::kRulesChartName));
  RulesChartView->setRenderHint(QPainter::Antialiasing);
  // Made empty now, filled once the rules are read: a chart whose axes come
  // after it is shown does not make room for them.
  auto* mastered = new QLineSeries(RulesChart);
  mastered->setPointsVisible(true);
  mastered->setMarkerSize(kPointSize);
  auto* days = new QDateTimeAxis(RulesChart);
  days->setFormat(QStringLiteral("dd/MM"));
  days->setTitleText(ToQString(text::kChartDayAxis));
  auto* count = new QValueAxis(RulesChart);
  count->setRange(0, kRuleCountSteps);
  count->setTickCount(kRuleCountSteps + 1);
  count->setLabelFormat(QStringLiteral("%d"));
  count->setTitleText(ToQString(text::kRulesChartAxis));
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(days), static_cast<QAbstractAxis*>(count)}) {
    axis->setLabelsFont(MakeFont(FontRole::kChart));
    axis->setTitleFont(MakeFont(FontRole::kChart));
  }
  RulesChart->addAxis(days, Qt::AlignBottom);
  RulesChart->addAxis(count, Qt::AlignLeft);
  RulesChart->addSeries(mastered);
  mastered->attachAxis(days);
  mastered->attachAxis(count);

  auto* list = new QVBoxLayout;
  list->setSpacing(kRulesGap);
  list->addWidget(RulesCaption);
  list->addWidget(Rules, 1);
  list->addWidget(RulesSummary);
  list->addWidget(PractiseRule, 0, Qt::AlignLeft);
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(kPageMargins);
  row->setSpacing(kProgressPanelSpacing);
  auto* listBox = new QWidget(page);
  listBox->setLayout(list);
  list->setContentsMargins(0, 0, 0, 0);
  listBox->setFixedWidth(kRulesListWidth);
  row->addWidget(listBox);
  row->addWidget(RulesChartView, 1);

  connect(&rulesJob_, &QFutureWatcherBase::finished, this, &ProgressWindow::ShowRules);
  return page;
}

// Once, when the page is first shown: the window opens as fast as before.
// The answers are read here, where the history's connection lives; the
// model is made from them on Qt's pool.
void ProgressWindow::ReadRules() {
  if (rulesRead_) return;
  rulesRead_ = true;
  std::vector<Answer> answers;
  report_.ForEachAnswer([&answers](const Answer& answer) { answers.push_back(answer); });
  rulesJob_.setFuture(
      QtConcurrent::run([answers = std::move(answers), now = now_] { return MakeRuleProgress(answers, now); }));
}

void ProgressWindow::ShowRules() {
  const RuleProgress progress = rulesJob_.result();
  std::array<int, text::kRuleStates.size()> byState{};
  for (const RuleStanding& standing : progress.rules) {
    ++byState[static_cast<std::size_t>(standing.state)];
    const Rule& rule = RuleAt(standing.rule);
    auto* item = new QTreeWidgetItem(Rules);
    item->setText(0, ToQString(rule.name));
    item->setText(1, ToQString(text::kRuleStates[static_cast<std::size_t>(standing.state)]));
    item->setText(2, QString::number(standing.answers));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(0, ToQString(RuleText(rule)));
    item->setData(0, Qt::UserRole, standing.rule);
  }
  RulesSummary->setText(ToQString(text::RulesSummaryText(byState[static_cast<std::size_t>(RuleState::kMastered)],
                                                         static_cast<int>(progress.rules.size()),
                                                         byState[static_cast<std::size_t>(RuleState::kLearning)],
                                                         byState[static_cast<std::size_t>(RuleState::kToReview)])));
  if (Rules->topLevelItemCount() > 0) Rules->setCurrentItem(Rules->topLevelItem(0));
  PractiseRule->setEnabled(Rules->topLevelItemCount() > 0);

  auto* line = static_cast<QLineSeries*>(RulesChart->series().front());
  int most = 0;
  for (const MasteredPoint& point : progress.mastered) {
    line->append(static_cast<qreal>(PointTime(point.start)), point.mastered);
    most = std::max(most, point.mastered);
  }
  auto* time = static_cast<QDateTimeAxis*>(RulesChart->axes(Qt::Horizontal).front());
  time->setTitleText(ToQString(progress.period == Period::kDay ? text::kChartDayAxis : text::kChartWeekAxis));
  if (!progress.mastered.empty())
    PlaceTicks(*time, PointTime(progress.mastered.front().start), PointTime(progress.mastered.back().start),
               progress.period);
  time->setVisible(!progress.mastered.empty());
  const int step = std::max(1, (most + kRuleCountSteps - 1) / kRuleCountSteps);
  RulesChart->axes(Qt::Vertical).front()->setRange(0, step * kRuleCountSteps);
  emit RulesShown();
}

void ProgressWindow::PractiseChosenRule() {
  const QTreeWidgetItem* item = Rules->currentItem();
  if (item == nullptr) return;
  emit RulePracticeRequested(item->data(0, Qt::UserRole).toInt());
}

// "Temps :" and the tense the chart shows; the tenses come with the chart's lines.
QLayout* ProgressWindow::BuildTenseChoice() {
  TenseCaption = Label(this, object_name::kChartTenseCaption);
  TenseCaption->setTextFormat(Qt::AutoText);  // its "&" marks the shortcut
  TenseCaption->setText(WithMnemonic(text::kChartTenseCaption, mnemonic::kChartTense));
  TenseCaption->setMinimumSize(kTenseCaptionSize);
  TenseChoice = new QComboBox(this);
  TenseChoice->setObjectName(object_name::kChartTenseChoice);
  TenseChoice->setFixedSize(kTenseChoiceSize);
  TenseCaption->setBuddy(TenseChoice);
  TenseChoice->setAccessibleName(ToQString(text::kChartTenseName));
  TenseChoice->addItem(ToQString(text::kAllTenses), -1);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addWidget(TenseCaption, 0, Qt::AlignBottom);
  row->addWidget(TenseChoice);
  row->addStretch(1);
  return row;
}

// One line a tense, the share of its answers that counted, a point a day
// (or a week, ProgressByPeriod).
QLayout* ProgressWindow::BuildChart(bool spanishNames) {
  Chart = new QChart();
  Chart->setTitle(ToQString(text::kChartTitle));
  Chart->setTitleFont(MakeFont(FontRole::kLarge));
  // The chart's own legend cuts long names short: the legend is a label under it.
  Chart->legend()->hide();
  Chart->setBackgroundRoundness(0);
  ChartView = new QChartView(Chart, this);
  ChartView->setObjectName(object_name::kChart);
  ChartView->setAccessibleName(ToQString(text::kChartName));
  ChartView->setRenderHint(QPainter::Antialiasing);

  Period period = Period::kDay;
  std::vector<ProgressPoint> points = ProgressByPeriod(report_, period);
  if (period == Period::kDay) points = RunningShares(points);
  std::map<Tense, QLineSeries*> series;
  for (const ProgressPoint& point : points) {
    QLineSeries*& line = series[point.tense];
    if (!line) {
      line = new QLineSeries(Chart);
      line->setName(TenseName(point.tense, spanishNames));
      line->setProperty(kTenseProperty, Number(point.tense));
      line->setPointsVisible(true);
      line->setMarkerSize(kPointSize);
    }
    const double rightShare = point.answers > 0 ? 100.0 * point.right / point.answers : 0.0;
    line->append(static_cast<qreal>(PointTime(point.start)), rightShare);
  }

  auto* time = new QDateTimeAxis(Chart);
  time->setFormat(QStringLiteral("dd/MM"));
  time->setTitleText(ToQString(period == Period::kDay ? text::kChartDayAxis : text::kChartWeekAxis));
  if (!points.empty()) {
    const auto [first, last] = std::ranges::minmax_element(points, {}, &ProgressPoint::start);
    PlaceTicks(*time, PointTime(first->start), PointTime(last->start), period);
  }
  auto* share = new QValueAxis(Chart);
  share->setRange(0, 100);
  share->setTickCount(6);
  share->setLabelFormat(QStringLiteral("%d"));
  share->setTitleText(ToQString(period == Period::kDay ? text::kChartSevenDayShareAxis : text::kChartShareAxis));
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(time), static_cast<QAbstractAxis*>(share)}) {
    axis->setLabelsFont(MakeFont(FontRole::kChart));
    axis->setTitleFont(MakeFont(FontRole::kChart));
  }
  Chart->addAxis(time, Qt::AlignBottom);
  Chart->addAxis(share, Qt::AlignLeft);
  for (const auto& [tense, line] : series) {
    Chart->addSeries(line);
    line->attachAxis(time);
    line->attachAxis(share);
    TenseChoice->addItem(line->name(), Number(tense));
  }
  // A name breaks only between tenses, never inside one.
  QStringList entries;
  for (const auto& [tense, line] : series)
    entries << QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                   .arg(line->color().name(), Unbreakable(line->name()));
  Legend = Label(this, object_name::kChartLegend);
  Legend->setTextFormat(Qt::RichText);
  Legend->setFont(MakeFont(FontRole::kChart));
  Legend->setWordWrap(true);
  Legend->setText(entries.join(QStringLiteral(" &nbsp; ")));
  Legend->setVisible(!series.empty());

  NoAnswer = Label(this, object_name::kNoAnswer);
  NoAnswer->setWordWrap(true);
  NoAnswer->setFixedWidth(kNoAnswerWidth);
  NoAnswer->setAlignment(Qt::AlignCenter);
  NoAnswer->setText(ToQString(text::kNoAnswerYet));
  NoAnswer->setVisible(series.empty());
  time->setVisible(!series.empty());
  TenseChoice->setEnabled(!series.empty());

  connect(TenseChoice, &QComboBox::currentIndexChanged, this, &ProgressWindow::ShowTense);

  // The note of an empty history over the chart's middle.
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  grid->addWidget(ChartView, 0, 0);
  grid->addWidget(NoAnswer, 0, 0, Qt::AlignCenter);
  grid->setRowMinimumHeight(1, kLegendGap);
  grid->addWidget(Legend, 2, 0);
  return grid;
}

QLayout* ProgressWindow::BuildSidePanel(const History& history, const Clock& clock) {
  auto* due = new Panel(QString(), this);
  due->setObjectName(object_name::kDuePanel);
  due->setFixedHeight(kDueHeight);
  SetTextColour(*due, kBlack);
  const DueCounts counts = CountDue(history, clock.Now());
  DueToday = Label(due, object_name::kProgressDueToday);
  DueToday->setFont(MakeFont(FontRole::kLarge));
  DueToday->setText(ToQString(text::DueTodayLine(counts.today)));
  DueToday->setFixedHeight(kDueTodayHeight);
  DueThisWeek = Label(due, object_name::kDueThisWeek);
  DueThisWeek->setText(ToQString(text::DueThisWeekLine(counts.week)));
  DueThisWeek->setMinimumHeight(kDueThisWeekHeight);
  auto* dueLines = new QVBoxLayout(due);
  dueLines->setContentsMargins(kDueMargins);
  dueLines->setSpacing(0);
  dueLines->addWidget(DueToday);
  dueLines->addSpacing(kDueLineGap);
  dueLines->addWidget(DueThisWeek);
  dueLines->addStretch(1);

  MissedCaption = Label(this, object_name::kMostMissedCaption);
  MissedCaption->setTextFormat(Qt::AutoText);
  MissedCaption->setText(WithMnemonic(text::kMostMissedCaption, mnemonic::kMostMissed));
  MissedCaption->setMinimumHeight(kMissedCaptionHeight);
  MissedVerbs = new QListWidget(this);
  MissedVerbs->setObjectName(object_name::kMostMissedVerbs);
  MissedCaption->setBuddy(MissedVerbs);
  MissedVerbs->setAccessibleName(ToQString(text::kMostMissedName));
  const auto missed = report_.MostMissedVerbs(Time{}, kMissedVerbsShown);
  for (const VerbMisses& verb : missed) MissedVerbs->addItem(ToQString(text::VerbMissesText(verb.verb, verb.misses)));
  if (missed.empty()) MissedVerbs->addItem(ToQString(text::kNoMissYet));

  auto* panel = new QVBoxLayout;
  panel->setSpacing(0);
  panel->addWidget(due);
  panel->addSpacing(kMissedGap);
  panel->addWidget(MissedCaption);
  panel->addSpacing(kMissedListGap);
  panel->addWidget(MissedVerbs, 1);
  for (QWidget* widget :
       {static_cast<QWidget*>(due), static_cast<QWidget*>(MissedCaption), static_cast<QWidget*>(MissedVerbs)})
    widget->setFixedWidth(kPanelWidth);
  return panel;
}

// "Tous les temps" shows every line; a tense, its line alone.
void ProgressWindow::ShowTense(int index) {
  const int tense = TenseChoice->itemData(index).toInt();
  for (QAbstractSeries* line : Chart->series()) line->setVisible(tense < 0 || line->property(kTenseProperty) == tense);
}

void ProgressWindow::OnExport() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = QFileDialog::getSaveFileName(this, ToQString(text::kExportTitle),
                                                    QDir(folder).filePath(ToQString(text::kExportFileName)),
                                                    FileDialogFilter(text::kExportFilters));
  if (!path.isEmpty()) ExportTo(path);
}

bool ProgressWindow::ExportTo(const QString& path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string csv = HistoryCsv(report_);
  // Written beside the file and put in its place once whole: a full disk
  // or a refusal leaves whatever was there untouched.
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
                       file.commit();
  QApplication::restoreOverrideCursor();
  const std::u16string where = FromQString(QDir::toNativeSeparators(path));
  ShowModalMessage(this, written ? text::ExportDoneText(where) : text::ExportFailedText(where));
  return written;
}

}  // namespace palomir::ui
