// Conjugate on any verb text, person and tense: it must not crash, and every
// answer must have the FormString shape and not depend on what `out` held.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "conjugate_input.h"
#include "form_shape.h"
#include "palomir/conjugate.h"

namespace {

void Fail(const palomir::fuzz::ConjugateInput& input, const std::u16string& form, const std::string& fault) {
  std::fprintf(stderr, "\nConjugate(verb, person %d, tense %d): %s\n  verb code units:", input.person, input.tense,
               fault.c_str());
  for (char16_t unit : input.verb) std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
  std::fprintf(stderr, "\n  form code units:");
  for (char16_t unit : form) std::fprintf(stderr, " %04X", static_cast<unsigned>(unit));
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const palomir::fuzz::ConjugateInput input = palomir::fuzz::DecodeConjugateInput(data, size);
  std::u16string form = u"left/over";
  palomir::Conjugate(input.verb, input.person, input.tense, form);
  if (const std::string fault = palomir::FormShapeFault(form); !fault.empty()) Fail(input, form, fault);

  std::u16string fresh;
  palomir::Conjugate(input.verb, input.person, input.tense, fresh);
  if (fresh != form) Fail(input, form, "differs from the answer written into an empty string");
  return 0;
}
