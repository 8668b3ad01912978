// "Reconnaissance": a form is shown ("quepa", "fuimos", "hubiéramos dicho")
// and the learner says its verb, tense and person. Every reading of the form
// counts, and the verdict lists them all. Drawn from the choices as a test
// is; each answer is kept in the history as the verdict shows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/clock.h"
#include "palomir/drill/form_readings.h"
#include "palomir/drill/history.h"
#include "palomir/drill/practice_choices.h"
#include "palomir/drill/practice_set.h"
#include "palomir/drill/question_cycle.h"
#include "palomir/drill/quiz_view.h"
#include "palomir/drill/random_source.h"

namespace palomir::drill {

// What the learner said; an index is -1 while nothing is chosen in its list.
struct RecognitionInput {
  std::u16string verb;  // as typed
  int tense = -1;       // in the tense list given to the view
  int person = -1;      // in the person list given to the view
};

// What the round needs from its window: the quiz window's labels and
// messages, and the three answer controls.
class RecognitionView {
 public:
  virtual ~RecognitionView() = default;
  virtual void SetLabelText(QuizLabel label, std::u16string_view text) = 0;
  virtual void ShowMessage(std::u16string_view text) = 0;
  virtual void EndTest(TestEnd end) = 0;
  // The lists a test's answers are chosen from, in their order.
  virtual void SetRecognitionLists(std::span<const std::u16string> tenses, std::span<const std::u16string> persons) = 0;
  virtual RecognitionInput RecognitionAnswer() const = 0;
  // Empties the verb, chooses nothing in either list and puts the focus on the verb.
  virtual void ClearRecognitionAnswer() = 0;
};

class RecognitionRound {
 public:
  RecognitionRound(RecognitionView& view, RandomSource& random, History& history, const HistoryReport& report,
                   const Clock& clock);

  // Where the readings come from; without them the round cannot start.
  void SetFormReadings(FormReadings& readings) { readings_ = &readings; }
  // The class login the answers are given under (none: empty).
  void SetClassLogin(std::string login) { classLogin_ = std::move(login); }

  // Seeds the random source and takes the choices; false, once the learner
  // has been told why, when they leave nothing to ask or the readings are
  // not there.
  bool Choose(const PracticeChoices& choices);
  // "Refaire mes erreurs": the next test shows again the forms the last one
  // missed, in the order they came. False when it missed none.
  bool ChooseMisses();
  void StartTest();
  // "OK": refuses an incomplete answer, else judges it, keeps it, shows the
  // verdict and moves on.
  void Submit();
  // "Je ne sais pas": the readings shown, the question kept as missed.
  void GiveUp();
  void Abandon();

  // The form on screen.
  const std::u16string& Shown() const { return shown_; }
  const std::vector<Reading>& Readings() const { return readingsShown_; }
  // The questions of the test under way, or of the last one: the answer
  // holds what was said as its typed text, the form shown as its expected
  // one, and the note every reading.
  const std::vector<AnsweredQuestion>& Answers() const { return answers_; }
  // The lists the view shows.
  std::span<const Tense> TenseList() const;
  std::span<const std::optional<Person>> PersonList() const { return persons_; }

 private:
  void NextQuestion();
  void ShowScore();
  std::u16string ReadingLine(const Reading& reading) const;
  void Conclude(std::u16string said, bool right, MistakeKind kind, std::u16string_view note);

  RecognitionView& view_;
  RandomSource& random_;
  History& history_;
  const HistoryReport& report_;
  const Clock& clock_;
  FormReadings* readings_ = nullptr;
  PracticeSet set_;
  Variety variety_ = Variety::kSpain;
  AccentCheck accents_ = AccentCheck::kStrict;
  Language tenseNames_ = Language::kFrench;
  std::optional<AssignmentNumber> assignment_;
  std::string classLogin_;
  std::vector<std::optional<Person>> persons_;  // none: "—", a form without person
  int questionCount_ = 20;
  int questionNumber_ = 0;
  int score_ = 0;
  TestId test_ = 0;
  std::vector<QuestionKey> asked_;
  std::vector<Item> fixed_;  // the cells to show in order, in place of draws; empty for a drawn test
  Item drawn_;               // the cell the form shown was drawn from
  std::u16string shown_;
  std::vector<Reading> readingsShown_;
  std::vector<AnsweredQuestion> answers_;
};

}  // namespace palomir::drill
