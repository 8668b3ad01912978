#include "palomir/classroom/class_results.h"

#include <chrono>
#include <cstdio>

#include "palomir/classroom/csv.h"

namespace palomir::classroom {
namespace {

// "2030-12-24 09:05:00", in UTC.
std::string TimeText(Time time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::hh_mm_ss clock(time - day);
  char text[16];
  std::snprintf(text, sizeof text, " %02d:%02d:%02d", static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  return DateText(std::chrono::year_month_day(day)) + text;
}

}  // namespace

ServerResult<std::vector<AssignmentResults>> ReadClassResults(ClassServer& server) {
  auto classes = server.Classes();
  if (!classes) return classes.error();
  const std::string login = server.Login();
  std::vector<AssignmentResults> results;
  for (const ClassInfo& taught : *classes) {
    if (taught.teacher != login) continue;
    auto scores = server.AssignmentScores(taught.id);
    if (!scores) return scores.error();
    for (const AssignmentScore& score : *scores) {
      auto pupils = server.PupilScores(taught.id, score.assignment.id);
      if (!pupils) return pupils.error();
      auto missed = server.MostMissedForms(taught.id, score.assignment.id, kMissedFormsShown);
      if (!missed) return missed.error();
      results.push_back({score, std::move(*pupils), std::move(*missed)});
    }
  }
  return results;
}

std::string ResultsCsv(const std::vector<AssignmentResults>& results, const std::vector<std::u16string>& header) {
  CsvWriter csv;
  for (const std::u16string& column : header) csv.Text(column);
  csv.EndRow();
  for (const AssignmentResults& result : results) {
    const Assignment& assignment = result.score.assignment;
    for (const PupilScore& pupil : result.pupils) {
      csv.Text(assignment.className).Number(assignment.id).Text(DateText(assignment.settings.deadline));
      csv.Text(pupil.pupil).Number(pupil.answers).Number(pupil.right);
      csv.Text(pupil.last ? TimeText(*pupil.last) : std::string());
      csv.EndRow();
    }
  }
  return csv.Csv();
}

}  // namespace palomir::classroom
