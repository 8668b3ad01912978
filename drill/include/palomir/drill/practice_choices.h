// What the learner chose to practise on the tense window. Plain data: the
// windows keep it between runs, the question cycle draws from it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "palomir/drill/answer_id.h"
#include "palomir/drill/drill_kind.h"
#include "palomir/drill/variety.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {

// Which verbs a test asks.
enum class VerbSet {
  kPool,       // every verb of the pool
  kIrregular,  // the pool's verbs that stray from their regular pattern
  kRegular,    // the pool's verbs that follow it
  kOwnList,    // the learner's own list
  kMistakes,   // "Mes erreurs": the verbs the history says were most missed, each in the tense it was missed in
};

enum class AccentCheck {
  kStrict,   // accents count like any letter
  kLenient,  // an answer wrong only by its accents counts, unless it is another form of the verb
};

inline constexpr std::array<int, 3> kQuestionCounts = {10, 20, 50};

struct PracticeChoices {
  Tense tense = Tense::kPresentIndicative;  // the one tense of the list
  bool severalTenses = false;               // the list ticks several tenses: `tenseSet` in place of `tense`
  std::vector<Tense> tenseSet;              // the ticked tenses, ascending
  VerbSet verbs = VerbSet::kPool;
  std::u16string ownList;  // as typed or loaded: one verb a line
  int questionCount = 20;  // one of kQuestionCounts
  bool vosotros = true;
  AccentCheck accents = AccentCheck::kStrict;
  bool spanishNames = false;                   // tenses named in Spanish ("Temps en espagnol"), else in French
  Variety variety = Variety::kSpain;           // outside Spain, no vosotros whatever `vosotros` says
  DrillKind drill = DrillKind::kTest;          // one of OfferedDrillKinds()
  bool readAnswer = false;                     // "Lire la réponse": the right form is said after each verdict
  bool slowSpeech = false;                     // "Lent": the voice speaks slowly
  int minutes = 2;                             // a timed round's length, one of kTimedMinutes
  std::optional<AssignmentNumber> assignment;  // a class assignment's test: its choices are the teacher's

  bool operator==(const PracticeChoices&) const = default;
};

// The tenses a test draws from: `tenseSet` with several tenses, else `tense` alone.
std::vector<Tense> ChosenTenses(const PracticeChoices& choices);

// The persons a test asks: the variety's, without vosotros when it is left out.
std::vector<Person> ChosenPersons(const PracticeChoices& choices);

}  // namespace palomir::drill
