#include "palomir/negation.h"

namespace palomir {

void Negate(FormString& form) {
  if (form.empty()) return;
  FormString negated;
  negated.reserve(form.size() + 4);
  ForEachAlternative(form, [&](std::u16string_view alternative) {
    if (!negated.empty()) negated += kAlternativeSeparator;
    negated.append(kNegation).append(1, u' ').append(alternative);
  });
  form = std::move(negated);
}

std::optional<std::u16string_view> AfterNegation(std::u16string_view text) {
  if (text.size() <= kNegation.size() + 1 || !text.starts_with(kNegation) || text[kNegation.size()] != u' ')
    return std::nullopt;
  return text.substr(kNegation.size() + 1);
}

}  // namespace palomir
