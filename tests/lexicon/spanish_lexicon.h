// The lexicon as the program loads it, once for the whole test program:
// Debian's Spanish dictionary with the drill's pool, and the index of its forms.
#pragma once

#include "palomir/drill/verb_pool.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/verb_dictionary.h"

namespace palomir::lexicon::testing {

inline const VerbDictionary& Spanish() {
  static const VerbDictionary dictionary = VerbDictionary::Load(SpanishDictionaryFiles(), drill::VerbPool());
  return dictionary;
}

inline const FormIndex& SpanishIndex() {
  static const auto index = BuildFormIndex(Spanish().Verbs());
  return *index;
}

}  // namespace palomir::lexicon::testing
