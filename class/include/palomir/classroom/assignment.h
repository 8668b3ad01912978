// An assignment a teacher gives a class: what to practise, how long, by when.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "palomir/classroom/answer_record.h"

namespace palomir::classroom {

enum class VerbChoice {
  kAll,        // every verb of the drill's pool
  kIrregular,  // the pool's irregular verbs
  kRegular,    // the pool's regular verbs
  kList,       // the verbs the teacher listed
};

enum class AccentPolicy {
  kStrict,   // accents count like any letter
  kLenient,  // an answer wrong only by its accents counts
};

enum class Variety {
  kSpain,         // every person, vosotros included
  kLatinAmerica,  // ustedes for vosotros
  kVoseo,         // vos for tú
};

struct QuestionCount {
  int count = 20;
  bool operator==(const QuestionCount&) const = default;
};
struct TimeLimit {
  int minutes = 10;
  bool operator==(const TimeLimit&) const = default;
};
using AssignmentLength = std::variant<QuestionCount, TimeLimit>;

// What an assignment asks, as a teacher gives it.
struct AssignmentSettings {
  std::vector<int> tenses;  // 0..20 and 22, the numbering of palomir-conjugate --tsv
  VerbChoice verbs = VerbChoice::kAll;
  std::vector<std::u16string> verbList;  // with kList only
  AssignmentLength length = QuestionCount{};
  AccentPolicy accents = AccentPolicy::kStrict;
  Variety variety = Variety::kSpain;
  std::chrono::year_month_day deadline{};  // the last day it may be done

  bool operator==(const AssignmentSettings&) const = default;
};

// The bounds the server holds an assignment to.
inline constexpr int kMaxQuestions = 500;
inline constexpr int kMaxMinutes = 240;
inline constexpr std::size_t kMaxListedVerbs = 500;

enum class SettingsFault { kNoTense, kBadTense, kEmptyList, kUnusedList, kBadLength, kBadVerb, kBadDeadline };

std::optional<SettingsFault> FaultOf(const AssignmentSettings& settings);

struct Assignment {
  AssignmentId id = 0;
  ClassId classId = 0;
  std::string className;
  AssignmentSettings settings;

  bool operator==(const Assignment&) const = default;
};

// The codes the server stores and palomir-class reads ("all", "strict",
// "espagne"...), each value's one place.
std::string_view CodeOf(VerbChoice value);
std::string_view CodeOf(AccentPolicy value);
std::string_view CodeOf(Variety value);
std::optional<VerbChoice> VerbChoiceFromCode(std::string_view code);
std::optional<AccentPolicy> AccentPolicyFromCode(std::string_view code);
std::optional<Variety> VarietyFromCode(std::string_view code);

// "YYYY-MM-DD", a date that exists; nothing otherwise.
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
std::string DateText(std::chrono::year_month_day date);

}  // namespace palomir::classroom
