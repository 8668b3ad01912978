// What a teacher reads of their classes: each assignment's scores, who did
// it, and the forms most missed; and the same as CSV.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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

// The names of the rules a form exercises beyond the regular endings (those
// when it has no other), "; " between them; empty for a form that is not one.
std::u16string RulesOfForm(std::u16string_view verb, int tense, int person);

struct RuleMisses {
  std::uint16_t rule = 0;  // a drill::RuleId
  int misses = 0;          // wrong answers whose form exercises it
  int answers = 0;

  bool operator==(const RuleMisses&) const = default;
};

// Every answer counted for each rule its form exercises (the regular endings
// included); the rules with a miss, most missed first, then in teaching order.
std::vector<RuleMisses> MissesByRule(std::span<const AnswerRecord> answers);

// Under the header given, for each assignment: a row per pupil (columns:
// class, assignment number, deadline, pupil, answers, right, last answer),
// then a row per form most missed, as the teacher's window shows them
// (class, assignment number, deadline, no pupil, the answers to the form,
// nothing, nothing, the form, its rules, how many missed it). What a pupil or
// a teacher typed is data: never a formula (csv.h).
std::string ResultsCsv(const std::vector<AssignmentResults>& results, const std::vector<std::u16string>& header);

}  // namespace palomir::classroom
