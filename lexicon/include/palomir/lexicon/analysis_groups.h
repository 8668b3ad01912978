// Analyses grouped as a learner reads them: one line per form, tense and
// person (vos apart from tú), naming every verb that gives it ("fui : ser et ir, ...").
#pragma once

#include <string>
#include <vector>

#include "palomir/lexicon/form_index.h"

namespace palomir::lexicon {

struct AnalysisGroup {
  std::u16string form;
  bool accentsMatched = true;
  Cell cell;
  std::vector<std::u16string> verbs;  // in the order of the analyses: alphabetical
  bool vos = false;                   // the vos form of tú's cell
};

// Groups analyses in the order FormIndex::Analyse gives them.
std::vector<AnalysisGroup> GroupAnalyses(const std::vector<Analysis>& analyses);

}  // namespace palomir::lexicon
