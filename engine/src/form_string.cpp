#include "palomir/form_string.h"

namespace palomir {

void SplitAlternatives(std::u16string_view form, WorkList& list) {
  list.clear();
  for (;;) {
    const auto slash = form.find(kAlternativeSeparator);
    list.emplace_back(form.substr(0, slash));
    if (slash == std::u16string_view::npos) return;
    form.remove_prefix(slash + 1);
  }
}

void AppendAlternative(FormString& form, std::u16string_view alternative) {
  if (!form.empty()) form += kAlternativeSeparator;
  form += alternative;
}

std::u16string_view FirstAlternative(std::u16string_view form) {
  return form.substr(0, form.find(kAlternativeSeparator));
}

}  // namespace palomir
