#include "palomir/drill/accent_match.h"

#include <algorithm>

#include "palomir/conjugate.h"
#include "palomir/drill/answer_check.h"
#include "palomir/form_string.h"
#include "palomir/spelling.h"
#include "palomir/vocabulary.h"

namespace palomir::drill {
namespace {

// A French keyboard's marks, which a learner types for Spanish's acute accent ("tendrè").
constexpr std::u16string_view kFrenchMarked =
    u"àèìòù"
    u"âêîôû"
    u"ëïö";
constexpr std::u16string_view kFrenchPlain =
    u"aeiou"
    u"aeiou"
    u"eio";
static_assert(kFrenchMarked.size() == kFrenchPlain.size());

// The written accents a learner may slip on: á é í ó ú, the diaeresis of ü,
// and the French marks.
char16_t AccentFree(char16_t c) {
  if (const std::size_t at = kFrenchMarked.find(c); at != std::u16string_view::npos) return kFrenchPlain[at];
  const char16_t plain = StripAccent(c);
  return plain == u'ü' ? u'u' : plain;
}

}  // namespace

std::u16string WithoutAccents(std::u16string_view text) {
  std::u16string plain(text);
  std::ranges::transform(plain, plain.begin(), AccentFree);
  return plain;
}

std::vector<VerbForm> EveryFormOf(const VerbConjugator& conjugator) {
  std::vector<VerbForm> forms;
  FormString form;
  for (Tense tense : AllTenses()) {
    for (Person person : AllPersons()) {
      conjugator.Conjugate(person, tense, form);
      if (form.empty()) continue;
      ForEachAlternative(form, [&](std::u16string_view alternative) {
        forms.push_back({tense, person, std::u16string(alternative)});
      });
    }
  }
  return forms;
}

std::optional<std::u16string> SpeltButForAccents(std::u16string_view answer, std::u16string_view expected) {
  std::u16string typed;
  NormalizeAnswer(answer, typed);
  if (typed.empty()) return std::nullopt;
  const std::u16string plainTyped = WithoutAccents(typed);
  std::optional<std::u16string> match;
  ForEachAlternative(expected, [&](std::u16string_view alternative) {
    if (!match && !alternative.empty() && WithoutAccents(alternative) == plainTyped) match.emplace(alternative);
  });
  return match;
}

std::optional<std::u16string> AccentOnlyMatch(std::u16string_view answer, std::u16string_view expected,
                                              std::span<const VerbForm> verbForms) {
  std::u16string typed;
  NormalizeAnswer(answer, typed);
  const auto isTyped = [&typed](const VerbForm& form) { return form.text == typed; };
  if (std::ranges::any_of(verbForms, isTyped) || CheckAnswer(typed, expected)) return std::nullopt;
  return SpeltButForAccents(typed, expected);
}

}  // namespace palomir::drill
