// The conjugation window: the learner types a verb and sees every tense of
// it, or types a form and learns which verbs, tenses and persons give it.
// Forms that depart from the regular pattern of their conjugation stand out,
// each explained on hover or click; the table prints or goes to a PDF file.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "palomir/drill/conjugation_table.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/ui/conjugation_page.h"
#include "palomir/ui/speaker_button.h"

class QCompleter;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QStringListModel;
class QTextBrowser;

namespace palomir::ui {

class LookupService;
class MeaningSource;

class ConjugationWindow final : public QWidget {
  Q_OBJECT

 public:
  // `lookup` outlives the window; its dictionary is asked for as the window
  // is first shown, its index when a word is no known verb.
  explicit ConjugationWindow(LookupService& lookup, QWidget* parent = nullptr);

  // Shows the window in front, the keyboard in its search box.
  void Open();
  // The verb's French shows in the table's heading; `meanings` outlives the window.
  void SetMeanings(MeaningSource& meanings);
  // Names the tenses in Spanish first, French below, or the other way round.
  void SetSpanishTenseNames(bool spanish);
  // Shows the persons of `variety`: ustedes in place of vosotros, vos in tú's place.
  void SetVariety(drill::Variety variety);
  // The form chosen in the table (clicked, or reached with Tab) is said with
  // the space bar or the speaker button; `speaker` outlives the window.
  void SetSpeaker(drill::FormSpeaker& speaker, VoicingSource voicing);
  // Says the form chosen in the table, if any.
  void SpeakChosenForm();

  // What Enter in the search box does: a known verb (with "se" or not) shows
  // its table; a form shows its analyses and the table of its first verb;
  // anything else, the verbs the learner may have meant. Waits, saying so,
  // for the dictionary or the index when they are not there yet.
  void Search(const QString& typed);
  // Shows the table of `verb` (an infinitive, with "se" or not), the search box holding it.
  void ShowVerb(std::u16string_view verb);

  // The table shown, if any.
  const drill::ConjugationTable* TableShown() const { return table_ ? &*table_ : nullptr; }

  // Writes the table shown to `path` as PDF, replacing the file only once it
  // is whole; false, once the learner has been told, when it cannot.
  bool SaveAsPdf(const QString& path);
  // Prints the table shown on `device`, laid out for paper.
  void PrintOn(QPagedPaintDevice& device) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void SetTabOrder();
  void Resolve();
  void DictionaryArrived();
  void ShowTable(std::u16string_view verb, std::vector<Cell> pickedOut);
  void ShowAnalyses(const std::vector<lexicon::Analysis>& analyses);
  void ClearTable();
  void SetMessage(const QString& text);
  void SetChoices(const std::vector<std::u16string>& verbs);
  void ChooseVerb(const std::u16string& verb);
  void Render();
  void ShowMeaning();
  QString Explanation(const std::optional<Cell>& cell) const;
  void ShowExplanation(const std::optional<Cell>& cell);
  void OnPrint();
  void OnPdf();

  LookupService& lookup_;
  MeaningSource* meanings_ = nullptr;
  QString pending_;  // the search waiting for the dictionary or the index
  std::optional<drill::ConjugationTable> table_;
  std::vector<lexicon::Analysis> analyses_;  // of the last form looked up
  PageOptions options_;
  drill::Variety variety_ = drill::Variety::kSpain;
  std::optional<Cell> pinned_;  // the cell clicked last

  QLabel* SearchCaption;
  QLineEdit* SearchBox;
  QPushButton* ShowButton;
  QLabel* DictionaryProblem;
  QLabel* Message;
  QLabel* ChoicesCaption;
  QHBoxLayout* ChoiceRow;
  std::vector<QPushButton*> Choices;
  QTextBrowser* Table;
  QLabel* ExplanationLabel;
  QPushButton* PrintButton;
  QPushButton* PdfButton;
  QPushButton* SpeakButton;  // shown once there is a voice
  drill::FormSpeaker* speaker_ = nullptr;
  VoicingSource voicing_;
  QCompleter* Completer;
  QStringListModel* CompletionVerbs;
};

}  // namespace palomir::ui
