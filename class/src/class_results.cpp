#include "palomir/classroom/class_results.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <tuple>

#include "palomir/classroom/csv.h"
#include "palomir/conjugate.h"
#include "palomir/drill/rule_table.h"
#include "palomir/drill/texts.h"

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

std::u16string RulesOfForm(std::u16string_view verb, int tense, int person) {
  const auto cellTense = TenseNumbered(tense);
  const auto cellPerson = PersonNumbered(person);
  if (!cellTense || !cellPerson || verb.empty()) return {};
  const VerbConjugator conjugator{std::u16string(verb)};
  const std::vector<drill::RuleId> rules = drill::RulesOfCell(conjugator, *cellPerson, *cellTense);
  std::u16string names;
  const auto add = [&names](drill::RuleId id) {
    if (!names.empty()) names += u"; ";
    names += drill::RuleAt(id).name;
  };
  for (drill::RuleId id : rules)
    if (drill::RuleAt(id).kind != drill::RuleKind::kEndings) add(id);
  if (names.empty() && !rules.empty()) add(rules.front());
  return names;
}

std::vector<RuleMisses> MissesByRule(std::span<const AnswerRecord> answers) {
  std::map<std::u16string, VerbConjugator> verbs;  // each verb analysed once
  std::map<std::tuple<std::u16string, int, int>, std::vector<drill::RuleId>> cells;
  std::map<drill::RuleId, RuleMisses> byRule;
  for (const AnswerRecord& answer : answers) {
    const auto tense = TenseNumbered(answer.tense);
    const auto person = PersonNumbered(answer.person);
    if (!tense || !person || answer.verb.empty()) continue;
    auto cell = cells.find({answer.verb, answer.tense, answer.person});
    if (cell == cells.end()) {
      const VerbConjugator& verb = verbs.try_emplace(answer.verb, answer.verb).first->second;
      cell =
          cells.emplace(std::tuple{answer.verb, answer.tense, answer.person}, drill::RulesOfCell(verb, *person, *tense))
              .first;
    }
    for (drill::RuleId id : cell->second) {
      RuleMisses& counted = byRule[id];
      counted.rule = id;
      ++counted.answers;
      if (!answer.right) ++counted.misses;
    }
  }
  std::vector<RuleMisses> missed;
  for (const auto& [id, counted] : byRule)
    if (counted.misses > 0) missed.push_back(counted);
  std::ranges::sort(missed, [](const RuleMisses& a, const RuleMisses& b) {
    return std::tuple(-a.misses, drill::RuleAt(a.rule).order, a.rule) <
           std::tuple(-b.misses, drill::RuleAt(b.rule).order, b.rule);
  });
  return missed;
}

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
      csv.Text(std::string()).Text(std::string()).Text(std::string());
      csv.EndRow();
    }
    for (const FormMisses& form : result.missed) {
      csv.Text(assignment.className).Number(assignment.id).Text(DateText(assignment.settings.deadline));
      csv.Text(std::string()).Number(form.answers).Text(std::string()).Text(std::string());
      const auto tense = TenseNumbered(form.tense);
      const auto person = PersonNumbered(form.person);
      csv.Text(tense && person ? drill::text::MissedFormText(form.verb, {*tense, *person}) : form.verb);
      csv.Text(RulesOfForm(form.verb, form.tense, form.person)).Number(form.misses);
      csv.EndRow();
    }
  }
  return csv.Csv();
}

}  // namespace palomir::classroom
