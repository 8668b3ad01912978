#include "palomir/drill/answer_id.h"

#include <random>

namespace palomir::drill {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDashAt(std::size_t position) { return position == 8 || position == 13 || position == 18 || position == 23; }

}  // namespace

AnswerId AnswerId::Random() {
  // libstdc++'s random_device reads the system's source (getrandom).
  thread_local std::random_device source;
  AnswerId id;
  for (std::size_t i = 0; i < id.bytes_.size(); i += 4) {
    const std::uint32_t bits = source();
    for (std::size_t j = 0; j < 4; ++j) id.bytes_[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
  }
  id.bytes_[6] = static_cast<std::uint8_t>((id.bytes_[6] & 0x0F) | 0x40);  // version 4
  id.bytes_[8] = static_cast<std::uint8_t>((id.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return id;
}

std::optional<AnswerId> AnswerId::Parse(std::string_view text) {
  if (text.size() != 36) return std::nullopt;
  AnswerId id;
  std::size_t byte = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (IsDashAt(i)) {
      if (text[i] != '-') return std::nullopt;
      ++i;
      continue;
    }
    const int high = HexValue(text[i]);
    const int low = HexValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    id.bytes_[byte++] = static_cast<std::uint8_t>(high * 16 + low);
    i += 2;
  }
  return id;
}

std::string AnswerId::Text() const {
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHexDigits[bytes_[i] >> 4];
    text += kHexDigits[bytes_[i] & 0xF];
  }
  return text;
}

}  // namespace palomir::drill
