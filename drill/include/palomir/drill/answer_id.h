// An answer's unique id, given once on the computer where it was answered: a
// random UUID (version 4), so that two computers never give the same one and
// an answer sent twice, or read back from the class server, is known for what
// it is.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace palomir::drill {

class AnswerId {
 public:
  AnswerId() = default;  // the nil UUID: no answer has it

  // From the system's random source.
  static AnswerId Random();
  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in hexadecimal (either case); nothing otherwise.
  static std::optional<AnswerId> Parse(std::string_view text);
  // Lower-case hexadecimal with its dashes, as Parse reads it.
  std::string Text() const;
  bool IsNil() const { return *this == AnswerId(); }

  auto operator<=>(const AnswerId&) const = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

// An assignment of the class server, by the number the server gave it.
using AssignmentNumber = std::int64_t;

}  // namespace palomir::drill
