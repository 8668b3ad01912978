// The shape every FormString must have, whatever the engine was asked: the
// fuzz targets abort on a fault and the regression tests print it.
#pragma once

#include <string>
#include <string_view>

#include "palomir/form_string.h"
#include "palomir/text.h"

namespace palomir {

// What is wrong with `form`, or an empty string when nothing is: every code
// unit lower-case; no empty alternative unless the whole form is empty, so no
// "/" at either end and no "//"; no blank (code 32 or less, what answers are
// trimmed of) on either side of a "/".
inline std::string FormShapeFault(std::u16string_view form) {
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (LowerCase(form[i]) != form[i]) return "code unit " + std::to_string(i) + " is not lower-case";
  }
  if (form.empty()) return {};
  if (form.front() == kAlternativeSeparator) return "starts with a separator";
  if (form.back() == kAlternativeSeparator) return "ends with a separator";
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] != kAlternativeSeparator) continue;
    if (form[i + 1] == kAlternativeSeparator) return "empty alternative after code unit " + std::to_string(i);
    if (IsTrimmed(form[i - 1]) || IsTrimmed(form[i + 1]))
      return "blank beside the separator at code unit " + std::to_string(i);
  }
  return {};
}

}  // namespace palomir
