// One answer as the class server keeps it: the drill's answer with what the
// server needs besides (its unique id, the pupil, the assignment, the kind of
// drill it was given in).
#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "palomir/drill/answer_id.h"

namespace palomir::classroom {

using Time = std::chrono::sys_seconds;
using ClassId = std::int64_t;
using AssignmentId = drill::AssignmentNumber;

using drill::AnswerId;

// How the drill numbers tenses and persons is the numbering of
// `palomir-conjugate --tsv`: tenses 0..22, persons 0..5.
struct AnswerRecord {
  AnswerId id;
  std::string pupil;  // the login it belongs to
  Time time{};        // when it was given
  std::u16string verb;
  int tense = 0;
  int person = 0;
  std::u16string typed;     // as typed
  std::u16string expected;  // the accepted forms, "/" between alternatives
  bool right = false;
  std::string mistake;    // the stored code of the kind of mistake ("accent", "person"...), or empty
  std::int64_t test = 0;  // the test's number on the computer it was given on: it means nothing on another
  std::optional<AssignmentId> assignment;  // the assignment it was given for; none for free practice
  std::string drillKind = "test";          // the stored code of the kind of drill ("test", "review"...)

  bool operator==(const AnswerRecord&) const = default;
};

// What the server stores at most, in characters.
inline constexpr std::size_t kMaxVerbLength = 64;
inline constexpr std::size_t kMaxTypedLength = 200;
inline constexpr std::size_t kMaxExpectedLength = 200;
inline constexpr std::size_t kMaxCodeLength = 32;

// The answer as the server can store it: what was typed cut to
// kMaxTypedLength characters, any NUL character (which the server cannot
// hold) replaced by U+FFFD. Nothing else changes.
AnswerRecord Storable(AnswerRecord answer);

// Why an answer cannot be stored even so: a fault of the program that made it.
enum class AnswerFault {
  kNilId,
  kBadLogin,     // not a login IsValidLogin accepts
  kBadVerb,      // empty, too long, or holding a NUL
  kBadCell,      // a tense or a person out of range
  kBadExpected,  // too long, or holding a NUL
  kBadCode,      // a mistake or drill kind code not of a-z, 0-9 and "-"
};

std::optional<AnswerFault> FaultOf(const AnswerRecord& answer);

}  // namespace palomir::classroom
