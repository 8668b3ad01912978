// The "no" of the negative imperative: written before the verb and before
// the pronouns that go with it ("no te laves"), as one word and a blank.
#pragma once

#include <optional>
#include <string_view>

#include "palomir/form_string.h"

namespace palomir {

inline constexpr std::u16string_view kNegation = u"no";

// "no " before each alternative of `form`; the empty form stays empty.
void Negate(FormString& form);

// What follows "no " at the start of `text` ("no ten": "ten"); nothing when
// `text` does not start with it.
std::optional<std::u16string_view> AfterNegation(std::u16string_view text);

}  // namespace palomir
