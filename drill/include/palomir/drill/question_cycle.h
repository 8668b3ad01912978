// One test: the quiz state and the steps that move it on. Each answer is
// kept in the learner's history as its verdict is shown, and in the test's
// own list, which the review reads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/clock.h"
#include "palomir/drill/drill_mode.h"
#include "palomir/drill/form_speaker.h"
#include "palomir/drill/french_forms.h"
#include "palomir/drill/history.h"
#include "palomir/drill/practice_choices.h"
#include "palomir/drill/practice_set.h"
#include "palomir/drill/question_draw.h"
#include "palomir/drill/question_source.h"
#include "palomir/drill/quiz_state.h"
#include "palomir/drill/quiz_view.h"
#include "palomir/drill/random_source.h"
#include "palomir/drill/timed_round.h"
#include "palomir/drill/verdict.h"
#include "palomir/form_string.h"

namespace palomir::drill {

// One question of a test as it was answered.
struct AnsweredQuestion {
  Answer answer;  // as given to the history
  VerdictKind verdict = VerdictKind::kWrong;
  std::u16string note;                // what the verdict said went wrong (Verdict::note)
  Variety variety = Variety::kSpain;  // the question's: vos asked as tú's person
};

// "Mes erreurs" draws from this many (verb, tense) pairs, the most missed.
inline constexpr std::size_t kMistakePairs = 10;

// Completes `set`, made from `choices`, with the pairs of "Mes erreurs", and
// says why it leaves no question to ask (drawing there would never end);
// nothing when it leaves some.
std::optional<std::u16string> WhyNoQuestion(PracticeSet& set, const PracticeChoices& choices,
                                            const HistoryReport& report, const History& history);

class QuestionCycle {
 public:
  // `history` receives every answer; `report` gives "Mes erreurs".
  QuestionCycle(QuizView& view, RandomSource& random, History& history, const HistoryReport& report,
                const Clock& clock);
  // The kinds' way holds on to the cycle's context: the cycle stays where it is made.
  QuestionCycle(const QuestionCycle&) = delete;
  QuestionCycle& operator=(const QuestionCycle&) = delete;

  // "Commencer": seeds the random source and records what the learner chose.
  // False, after telling the learner why, when the choices leave no question
  // to ask: drawing there would never end.
  bool Choose(const PracticeChoices& choices);

  // "Révision": the next test asks the items due by the end of the local day
  // (DueQuestions). False, once the learner has been told when the next
  // review is, when none is due.
  bool ChooseDueItems(const PracticeChoices& choices);

  // What the choices last taken hold, for a QuestionSource made for the next
  // test (UseSource): the verbs of "Mes erreurs" among the verbs.
  PracticeSet SourceScope() const;

  // After Choose: the next test asks what `source` chooses, each question with
  // the source's reason under it, and tells it every answer. The source lasts
  // until the next Choose or ChooseDueItems.
  void UseSource(std::shared_ptr<QuestionSource> source);

  // "Refaire mes erreurs": the next test asks the questions the last one
  // missed, in the order they came, one question each. False when it missed none.
  bool ChooseMisses();

  // The quiz window has just been shown: a new test, at its first question.
  void StartTest();

  // Ends the test after its last question, else shows the next.
  void NextQuestion();

  void ShowScore();

  // "OK" or Enter: refuses a blank answer, else judges it, keeps it, shows
  // the verdict and, once it is dismissed, moves on.
  void SubmitAnswer();

  // "Je ne sais pas": shows the answer, keeps the question as missed with
  // nothing typed (MistakeKind::kOther), and moves on.
  void GiveUp();

  // An accent button or its shortcut: `letter` replaces the selection and
  // typing goes on right after it.
  void InsertLetter(std::u16string_view letter);

  // The learner closed the quiz window: back to the tense window with no
  // report; the state waits for the next StartTest.
  void Abandon();

  // The voice that dictates and reads answers; none leaves the drill silent
  // (and refuses a dictation). `speaker` outlives the cycle.
  void SetSpeaker(FormSpeaker* speaker) { context_.speaker = speaker; }
  // Says the right form of the question last answered; nothing before the first.
  void SayAnswer();
  // A dictation: says the question's form again.
  void SayQuestion();
  bool IsDictation() const { return drill_ == DrillKind::kDictation; }
  // A timed round's clock has moved on: the time left is shown, and the round
  // ends once it is out, unless a verdict is on screen (it ends after it).
  void Tick();

  // Where a timed round's best scores are kept; the cycle keeps its own until told.
  void SetBestScores(BestScores& scores) { context_.best = &scores; }

  // Where a "Thème" question takes its French from; without it, Thème cannot start.
  void SetFrenchForms(FrenchForms& forms) { context_.french = &forms; }

  // The class login each answer from now on is given under; empty: none.
  void SetClassLogin(std::string login) { classLogin_ = std::move(login); }

  const QuizState& State() const { return state_; }

  // The questions of the test under way, or of the last one, as answered so far.
  const std::vector<AnsweredQuestion>& Answers() const { return answers_; }

 private:
  // The next question: the next of a fixed list, else the source's, else a draw.
  Question Ask();
  void Keep(const Question& asked, std::u16string typed, const Verdict& verdict);
  // Keeps the answer, shows its verdict, then the next question.
  void Conclude(const Question& asked, std::u16string typed, const Verdict& verdict);
  Question Asked() const;
  void Finish();

  QuizView& view_;
  RandomSource& random_;
  History& history_;
  const HistoryReport& report_;
  const Clock& clock_;
  MemoryBestScores ownBest_;
  DrillModeContext context_{view_, clock_, nullptr, &ownBest_};
  PracticeSet set_;
  DrillKind drill_ = DrillKind::kTest;  // what the answers of the test under way are kept as
  // How the kind of the test under way asks, ends and scores it.
  std::unique_ptr<DrillMode> mode_ = std::make_unique<DrillMode>(context_);
  std::vector<Item> fixed_;                 // the questions in order, in place of draws; empty for a drawn test
  std::shared_ptr<QuestionSource> source_;  // in place of draws when set; after the fixed questions
  Item sourced_;                            // the source's last question, which a Question views
  std::u16string reason_;                   // why the question shown was asked; empty for a draw
  AccentCheck accents_ = AccentCheck::kStrict;
  Language tenseNames_ = Language::kSpanish;
  std::vector<QuestionKey> asked_;  // the questions of the test under way, in order
  QuizState state_;
  std::optional<AssignmentNumber> assignment_;  // what the answers are given for
  std::string classLogin_;
  TestId test_ = 0;
  std::vector<AnsweredQuestion> answers_;
  bool readAnswer_ = false;
  bool running_ = false;     // a question is on screen, or its verdict
  bool concluding_ = false;  // a verdict is on screen
};

}  // namespace palomir::drill
