// The byte layout of an answer-checking fuzz input, shared by the target and
// the seed writer: two bytes giving how many code units the typed text has
// (little-endian), then the typed text and the expected FormString as
// UTF-16LE code units (a trailing odd byte is ignored).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace palomir::fuzz {

struct AnswerInput {
  std::u16string typed;
  std::u16string expected;
};

inline AnswerInput DecodeAnswerInput(const std::uint8_t* data, std::size_t size) {
  AnswerInput input;
  if (size < 2) return input;
  const std::size_t typedUnits = data[0] | (data[1] << 8);
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    (input.typed.size() < typedUnits ? input.typed : input.expected) += unit;
  }
  return input;
}

inline std::string EncodeAnswerInput(std::u16string_view typed, std::u16string_view expected) {
  std::string bytes;
  bytes += static_cast<char>(typed.size() & 0xFF);
  bytes += static_cast<char>((typed.size() >> 8) & 0xFF);
  for (std::u16string_view text : {typed, expected}) {
    for (char16_t unit : text) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
  }
  return bytes;
}

}  // namespace palomir::fuzz
