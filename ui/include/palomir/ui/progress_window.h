// "Mes progrès": for each tense, the share of right answers over time; what
// is due today and this week; the verbs most often missed; each rule with the
// learner's command of it, and the rules mastered over time; the whole
// history exported as CSV.
#pragma once

#include <QFutureWatcher>
#include <QWidget>

#include "palomir/drill/clock.h"
#include "palomir/drill/history.h"
#include "palomir/drill/rule_progress.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace palomir::ui {

class ProgressWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, over `parent`. Reads the history once, as it opens;
  // the tenses named in Spanish when `spanishNames`.
  ProgressWindow(const drill::History& history, const drill::HistoryReport& report, const drill::Clock& clock,
                 bool spanishNames, QWidget* parent = nullptr);
  ~ProgressWindow() override;

  // Writes the whole history as CSV to `path`, replacing the file only once
  // it is whole, and tells the learner how it went; false when it failed.
  bool ExportTo(const QString& path);

 signals:
  // "Travailler cette règle", or Enter on a rule: a practice of its forms.
  void RulePracticeRequested(int rule);
  // The rules' page is filled: read when first shown, away from the window's thread.
  void RulesShown();

 private:
  QLayout* BuildTenseChoice();
  QLayout* BuildChart(bool spanishNames);
  QLayout* BuildSidePanel(const drill::History& history, const drill::Clock& clock);
  QWidget* BuildRulesPage();
  void ReadRules();
  void ShowRules();
  void PractiseChosenRule();
  void ShowTense(int index);
  void OnExport();

  const drill::HistoryReport& report_;
  drill::Time now_;

  QLabel* Heading;
  QLabel* TenseCaption;
  QComboBox* TenseChoice;  // every tense, or one
  QChart* Chart;
  QChartView* ChartView;
  QLabel* NoAnswer;
  QLabel* Legend;  // under the chart: each tense's name whole, in its line's colour
  QLabel* DueToday;
  QLabel* DueThisWeek;
  QLabel* MissedCaption;
  QListWidget* MissedVerbs;
  QPushButton* Export;
  QPushButton* CloseButton;
  QTabWidget* Tabs;  // by tense, by rule
  QLabel* RulesCaption;
  QTreeWidget* Rules;  // each rule, its state, its answers
  QLabel* RulesSummary;
  QPushButton* PractiseRule;
  QChart* RulesChart;
  QChartView* RulesChartView;

  QFutureWatcher<drill::RuleProgress> rulesJob_;
  bool rulesRead_ = false;
};

}  // namespace palomir::ui
