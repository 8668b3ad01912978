// What a teacher reads of their classes: each assignment's scores, who did
// it, and the forms most missed; and the same as CSV.
#pragma once

#include <string>
#include <vector>

#include "palomir/classroom/class_server.h"

namespace palomir::classroom {

struct AssignmentResults {
  AssignmentScore score;
  std::vector<PupilScore> pupils;  // who answered it
  std::vector<FormMisses> missed;  // most missed first
};

inline constexpr std::size_t kMissedFormsShown = 10;

// The assignments of every class the login teaches, by class then deadline.
ServerResult<std::vector<AssignmentResults>> ReadClassResults(ClassServer& server);

// One row per pupil and assignment, under the header given (its columns:
// class, assignment number, deadline, pupil, answers, right, last answer).
// What a pupil or a teacher typed is data: never a formula (csv.h).
std::string ResultsCsv(const std::vector<AssignmentResults>& results, const std::vector<std::u16string>& header);

}  // namespace palomir::classroom
