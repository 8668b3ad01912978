// Tense and person indexes and every label that belongs to them.
#pragma once

#include <string>

namespace palomir {

// Tense indexes: 0..20 are offered to the learner, 21 is the infinitive,
// 22 and 23 are the pronominal auxiliary forms used inside the engine only.
enum Tense : int {
  kPresentIndicative = 0,
  kImperfectIndicative = 1,
  kPreterite = 2,
  kFuture = 3,
  kConditional = 4,
  kPresentSubjunctive = 5,
  kImperfectSubjunctive = 6,
  kFutureSubjunctive = 7,
  kImperative = 8,
  kGerund = 9,
  kParticiple = 10,
  kPresentPerfect = 11,
  kPluperfect = 12,
  kPastAnterior = 13,
  kFuturePerfect = 14,
  kConditionalPerfect = 15,
  kPresentPerfectSubjunctive = 16,
  kPluperfectSubjunctive = 17,
  kFuturePerfectSubjunctive = 18,
  kCompoundInfinitive = 19,
  kCompoundGerund = 20,
  kInfinitive = 21,
  kHaberseInfinitive = 22,
  kHabiendoseGerund = 23,
};

inline constexpr int kLearnerTenseCount = 21;  // tenses 0..20
inline constexpr int kTenseCount = 22;         // tenses 0..21
inline constexpr int kPersonCount = 6;         // yo, tú, él, nosotros, vosotros, ellos

// Each writes the label into `out`; for an index outside its table it writes
// nothing, so `out` keeps what it held.
void TenseNameFr(int tense, std::u16string& out);
void TenseNameEs(int tense, std::u16string& out);
void SubjectPronoun(int person, std::u16string& out);
void PersonName(int person, std::u16string& out);
void ReflexivePronoun(int person, std::u16string& out);

// Imperative, gerund, participle, compound infinitive and gerund, infinitive.
bool IsNonPersonalTense(int tense);

}  // namespace palomir
