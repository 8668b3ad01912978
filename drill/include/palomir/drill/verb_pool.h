// The infinitives a test draws its questions from.
#pragma once

#include <span>
#include <string_view>

namespace palomir::drill {

// Fixed and ordered: 275 infinitives, 25 of them pronominal (ending in "se").
std::span<const std::u16string_view> VerbPool();

}  // namespace palomir::drill
