#include "palomir/lexicon/analysis_groups.h"

#include <algorithm>

namespace palomir::lexicon {

std::vector<AnalysisGroup> GroupAnalyses(const std::vector<Analysis>& analyses) {
  std::vector<AnalysisGroup> groups;
  for (const Analysis& analysis : analyses) {
    const auto same = [&analysis](const AnalysisGroup& group) {
      return group.form == analysis.form && group.cell == analysis.cell && group.vos == analysis.vos;
    };
    auto group = std::ranges::find_if(groups, same);
    if (group == groups.end()) {
      groups.push_back({analysis.form, analysis.accentsMatched, analysis.cell, {}, analysis.vos});
      group = std::prev(groups.end());
    }
    if (std::ranges::find(group->verbs, analysis.verb) == group->verbs.end()) group->verbs.push_back(analysis.verb);
  }
  return groups;
}

}  // namespace palomir::lexicon
