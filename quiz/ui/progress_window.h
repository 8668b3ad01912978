// "Mes progrès": for each tense, the share of right answers over time; what
// is due today and this week; the verbs most often missed; the whole
// history exported as CSV.
#pragma once

#include <QWidget>

#include "palomir/quiz/clock.h"
#include "palomir/quiz/history.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace palomir::quiz {

class ProgressWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, over `parent`. Reads the history once, as it opens;
  // the tenses named in Spanish when `spanishNames`.
  ProgressWindow(const History& history, const HistoryReport& report, const Clock& clock, bool spanishNames,
                 QWidget* parent = nullptr);

  // Writes the whole history as CSV to `path`, replacing the file only once
  // it is whole, and tells the learner how it went; false when it failed.
  bool ExportTo(const QString& path);

 private:
  void BuildChart(bool spanishNames);
  void BuildSidePanel(const History& history, const Clock& clock);
  void ShowTense(int index);
  void ExportClick();

  const HistoryReport& report_;

  QLabel* Heading;
  QLabel* TenseCaption;
  QComboBox* TenseChoice;  // every tense, or one
  QChart* Chart;
  QChartView* ChartView;
  QLabel* NoAnswer;
  QLabel* DueToday;
  QLabel* DueThisWeek;
  QLabel* MissedCaption;
  QListWidget* MissedVerbs;
  QPushButton* Export;
  QPushButton* CloseButton;
};

}  // namespace palomir::quiz
