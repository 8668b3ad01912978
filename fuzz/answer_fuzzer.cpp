// NormalizeAnswer and CheckAnswer on any typed text against any FormString:
// no crash, a tidied answer is tidy, and the verdict is the one the tidied
// text and the alternatives give.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "answer_input.h"
#include "palomir/drill/answer_check.h"
#include "palomir/form_string.h"
#include "palomir/text.h"

namespace {

using palomir::drill::CheckAnswer;
using palomir::drill::NormalizeAnswer;

void Fail(const palomir::fuzz::AnswerInput& input, const char* fault) {
  std::fprintf(stderr, "\nanswer checking: %s\n  typed code units:", fault);
  for (char16_t unit : input.typed) std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
  std::fprintf(stderr, "\n  expected code units:");
  for (char16_t unit : input.expected) std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
  std::fprintf(stderr, "\n");
  std::abort();
}

bool IsTidy(std::u16string_view text) {
  if (!text.empty() && (palomir::IsTrimmed(text.front()) || palomir::IsTrimmed(text.back()))) return false;
  if (text.find(u"  ") != std::u16string_view::npos) return false;
  for (char16_t unit : text)
    if (palomir::LowerCase(unit) != unit) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const palomir::fuzz::AnswerInput input = palomir::fuzz::DecodeAnswerInput(data, size);

  std::u16string tidied = u"left over";
  NormalizeAnswer(input.typed, tidied);
  if (!IsTidy(tidied)) Fail(input, "the tidied answer is not tidy");
  std::u16string again;
  NormalizeAnswer(tidied, again);
  if (again != tidied) Fail(input, "tidying a tidied answer changes it");

  // Each check of an alternative walks the whole FormString again: a few
  // suffice, and the fuzzer keeps its pace on long inputs.
  constexpr int kAlternativesChecked = 8;
  int checked = 0;
  bool listed = false;
  bool everyTidyAlternativeIsRight = true;
  // An alternative in the form tidying gives (composed accents, single
  // blanks, lower case), as every form the engine writes is, is right as shown.
  std::u16string normal;
  palomir::ForEachAlternative(input.expected, [&](std::u16string_view alternative) {
    listed = listed || alternative == tidied;
    if (checked >= kAlternativesChecked) return;
    NormalizeAnswer(alternative, normal);
    if (normal == alternative) {
      ++checked;
      if (!CheckAnswer(alternative, input.expected)) everyTidyAlternativeIsRight = false;
    }
  });
  if (CheckAnswer(input.typed, input.expected) != listed)
    Fail(input, "the verdict is not the one the alternatives give");
  if (!everyTidyAlternativeIsRight) Fail(input, "an alternative typed as it stands is refused");
  return 0;
}
