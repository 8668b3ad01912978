// Every verb of the pool in every tense and person: what the drill can ask.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "form_shape.h"
#include "palomir/conjugate.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/form_string.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

using enum Person;
using enum Tense;

// What keeps a learner from typing one of the forms, or nothing: typed
// answers lose their blanks at either end and runs of blanks become one.
std::string UntypeableFault(const FormString& form) {
  WorkList alternatives;
  SplitAlternatives(form, alternatives);
  for (const std::u16string& alternative : alternatives) {
    if (!alternative.empty() && (IsTrimmed(alternative.front()) || IsTrimmed(alternative.back())))
      return "a blank at an end of " + EncodeUtf8(alternative);
    if (alternative.find(u"  ") != std::u16string::npos) return "two blanks in a row in " + EncodeUtf8(alternative);
  }
  return {};
}

// Where the reflexive pronoun of `person` must stand in each alternative.
std::string PronounFault(const FormString& form, Person person, Tense tense) {
  if (tense == kParticiple) return form.empty() ? "" : "a participle";
  if (form.empty()) return {};
  const std::u16string pronoun(ReflexivePronoun(person));
  WorkList alternatives;
  SplitAlternatives(form, alternatives);
  for (const std::u16string& alternative : alternatives) {
    bool placed = false;
    if (tense == kCompoundInfinitive) {
      placed = alternative.starts_with(u"haberse ");
    } else if (tense == kCompoundGerund) {
      placed = alternative.starts_with(u"habiéndose ");
    } else if (tense == kGerund) {
      placed = alternative.ends_with(u"se");
    } else if (tense == kNegativeImperative) {
      placed = alternative.starts_with(u"no " + pronoun + u' ');
    } else if (tense == kImperative) {
      placed = alternative.ends_with(person == kNosotros ? u"nos" : person == kVosotros ? u"os" : pronoun);
    } else {
      placed = alternative.starts_with(pronoun + u' ');
    }
    if (!placed) return "the pronoun out of place in " + EncodeUtf8(alternative);
  }
  return {};
}

TEST(PoolConjugation, EveryFormIsAWellFormedFormString) {
  FormString form;
  for (std::u16string_view verb : VerbPool()) {
    const bool pronominal = verb.ends_with(u"se");
    for (Tense tense : AllTenses()) {
      for (Person person : AllPersons()) {
        Conjugate(verb, person, tense, form);
        const std::string where = EncodeUtf8(verb) + " tense " + std::to_string(Number(tense)) + " person " +
                                  std::to_string(Number(person)) + ": " + EncodeUtf8(form);
        EXPECT_EQ(FormShapeFault(form), "") << where;
        EXPECT_EQ(UntypeableFault(form), "") << where;
        if (tense == kInfinitive) {
          EXPECT_EQ(form, verb) << where;
        } else if (pronominal) {
          EXPECT_EQ(PronounFault(form, person, tense), "") << where;
        }
      }
    }
  }
}

// The draw repeats until a form exists: every tense offered must have some.
TEST(PoolConjugation, EveryTenseOfferedHasQuestions) {
  FormString form;
  for (Tense tense : LearnerTenses()) {
    int questions = 0;
    for (std::u16string_view verb : VerbPool()) {
      for (Person person : AllPersons()) {
        Conjugate(verb, person, tense, form);
        questions += !form.empty();
      }
    }
    EXPECT_GT(questions, 0) << "tense " << Number(tense);
  }
}

// The engine keeps no state between calls: threads conjugating at once get
// what one thread alone gets.
TEST(PoolConjugation, ThreadsConjugatingAtOnceAgreeWithOneThread) {
  const auto table = [] {
    std::vector<FormString> forms;
    FormString form;
    for (std::u16string_view verb : VerbPool()) {
      for (Tense tense : AllTenses()) {
        for (Person person : AllPersons()) {
          Conjugate(verb, person, tense, form);
          forms.push_back(form);
        }
      }
    }
    return forms;
  };
  const std::vector<FormString> alone = table();
  std::vector<std::vector<FormString>> together(4);
  {
    std::vector<std::jthread> threads;
    for (auto& forms : together) threads.emplace_back([&forms, &table] { forms = table(); });
  }
  for (const auto& forms : together) EXPECT_TRUE(forms == alone);
}

}  // namespace
}  // namespace palomir::drill
