#include "palomir/quiz/explanation_texts.h"

namespace palomir::quiz::text {

std::vector<std::u16string> RuleLines(std::u16string_view, int, int) { return {}; }

std::u16string ConjugatesLikeText(std::u16string_view) { return {}; }

}  // namespace palomir::quiz::text
