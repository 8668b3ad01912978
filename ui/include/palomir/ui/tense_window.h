// The tense window, the program's main window. The learner picks a
// tense (or several), named in French or in Spanish, chooses what else to
// practise, and starts a test. The choices are kept between runs.
#pragma once

#include <QWidget>
#include <array>

#include "palomir/drill/practice_choices.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QSettings;

namespace palomir::ui {

class TenseWindow : public QWidget {
  Q_OBJECT

 public:
  // Reads the choices from `settings`, and writes them back there at each change.
  explicit TenseWindow(QSettings& settings, QWidget* parent = nullptr);

  // What the controls say now.
  drill::PracticeChoices Choices() const;

  // Puts the text of the file at `path` into the learner's list, as one edit
  // (undone with Ctrl+Z), and picks that list; a file that cannot be used is
  // said so and leaves the list as it was. "Ouvrir un fichier…" asks for the path.
  void LoadOwnList(const QString& path);

  // Beside "Révision": how many items are due today.
  void ShowDueToday(int count);

  // "Temps en espagnol" is ticked.
  bool SpanishNames() const;

 signals:
  // "Commencer" was clicked with these choices.
  void TestRequested(const palomir::drill::PracticeChoices& choices);
  // "Révision" was clicked with these choices (their persons, count and accents apply).
  void ReviewRequested(const palomir::drill::PracticeChoices& choices);
  // "Mes progrès" was clicked.
  void ProgressRequested();
  // "Conjugaison": the conjugation window.
  void LookUpRequested();
  // "Ma classe".
  void ClassRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildDrillKindList();
  void BuildTenseList();
  // The arrow `key` pressed on the box of `tense`: the focus goes to its neighbour that way.
  void MoveAmongChecks(int place, int key, int perColumn, int count);
  void BuildOptions();
  QLayout* BuildBottomRow();
  void LayOut();
  void SetTabOrder();
  void OnSeveralTenses();
  void OnStart();
  void OnOpenList();
  void OnReview();
  void FillTenseList();
  void FocusChosenTense();
  void ApplyChoices(const drill::PracticeChoices& choices);
  void ShowTenseMode();
  void ShowOwnListState();
  void ShowVarietyState();
  void ShowDrillKindState();
  void SaveChoices();

  QSettings& settings_;
  bool warnedUnsaved_ = false;  // the learner was told the choices cannot be kept

  QLabel* Heading;
  QLabel* DrillKindCaption;
  QComboBox* DrillKindList;  // drill::OfferedDrillKinds(), in their order
  QCheckBox* SeveralTenses;
  QCheckBox* SpanishTenseNames;
  QGroupBox* TenseGroup;
  QButtonGroup* TenseRadios;  // the one tense: radio items
  QButtonGroup* TenseChecks;  // several tenses: check items in the same cells
  QPushButton* StartButton;

  QGroupBox* Options;
  QButtonGroup* VerbSetItems;
  QPlainTextEdit* OwnList;
  QPushButton* OpenList;
  QLabel* LeftOut;
  QLabel* QuestionCountCaption;
  QButtonGroup* QuestionCountItems;
  QLabel* TimedMinutesCaption;
  QButtonGroup* TimedMinutesItems;  // a timed round's length, in place of the number of questions
  QCheckBox* Vosotros;
  QComboBox* VarietyList;
  QCheckBox* ReadAnswer;  // "Lire la réponse"
  QCheckBox* SlowSpeech;  // "Lent"  // drill::AllVarieties(), in their order
  QButtonGroup* AccentCheckItems;

  QPushButton* ReviewButton;
  QLabel* DueToday;
  QPushButton* LookUpButton;
  QPushButton* ProgressButton;
  QPushButton* ClassButton;
};

}  // namespace palomir::ui
