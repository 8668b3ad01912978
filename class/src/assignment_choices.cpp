#include "palomir/classroom/assignment_choices.h"

#include <algorithm>

namespace palomir::classroom {
namespace {

drill::VerbSet VerbSetOf(VerbChoice verbs) {
  switch (verbs) {
    case VerbChoice::kIrregular: return drill::VerbSet::kIrregular;
    case VerbChoice::kRegular: return drill::VerbSet::kRegular;
    case VerbChoice::kList: return drill::VerbSet::kOwnList;
    case VerbChoice::kAll: break;
  }
  return drill::VerbSet::kPool;
}

drill::Variety VarietyOf(Variety variety) {
  switch (variety) {
    case Variety::kLatinAmerica: return drill::Variety::kLatinAmerica;
    case Variety::kVoseo: return drill::Variety::kRiverPlate;
    case Variety::kSpain: break;
  }
  return drill::Variety::kSpain;
}

// A question count is a test of that many questions; a time limit, a timed
// round of that many minutes.
struct LengthInto {
  drill::PracticeChoices& choices;
  void operator()(QuestionCount count) const { choices.questionCount = count.count; }
  void operator()(TimeLimit limit) const {
    choices.drill = drill::DrillKind::kTimed;
    choices.minutes = limit.minutes;
  }
};

}  // namespace

drill::PracticeChoices ChoicesFor(const Assignment& assignment) {
  const AssignmentSettings& settings = assignment.settings;
  drill::PracticeChoices choices;
  for (int number : settings.tenses)
    if (const auto tense = TenseNumbered(number)) choices.tenseSet.push_back(*tense);
  std::ranges::sort(choices.tenseSet);
  choices.tenseSet.erase(std::unique(choices.tenseSet.begin(), choices.tenseSet.end()), choices.tenseSet.end());
  choices.severalTenses = choices.tenseSet.size() > 1;
  if (choices.tenseSet.size() == 1) choices.tense = choices.tenseSet.front();
  if (!choices.severalTenses) choices.tenseSet.clear();
  choices.verbs = VerbSetOf(settings.verbs);
  for (const std::u16string& verb : settings.verbList) {
    if (!choices.ownList.empty()) choices.ownList += u'\n';
    choices.ownList += verb;
  }
  std::visit(LengthInto{choices}, settings.length);
  choices.accents =
      settings.accents == AccentPolicy::kLenient ? drill::AccentCheck::kLenient : drill::AccentCheck::kStrict;
  choices.variety = VarietyOf(settings.variety);
  choices.vosotros = settings.variety == Variety::kSpain;
  choices.assignment = assignment.id;
  return choices;
}

}  // namespace palomir::classroom
