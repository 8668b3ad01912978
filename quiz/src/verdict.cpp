#include "palomir/quiz/verdict.h"

#include "palomir/quiz/accent_match.h"
#include "palomir/quiz/answer_check.h"
#include "palomir/quiz/texts.h"

namespace palomir::quiz {

std::u16string VerdictText(const Verdict& verdict) {
  std::u16string text;
  for (const std::u16string& line : verdict.lines) {
    if (!text.empty()) text += u'\n';
    text += line;
  }
  return text;
}

Verdict JudgeAnswer(std::u16string_view answer, const Question& question, AccentCheck accents) {
  if (CheckAnswer(answer, question.expected)) return {VerdictKind::kRight, {std::u16string(text::kRightAnswer)}};
  // Every form of the verb is worked out only for an answer that could be a slip of the accent.
  if (accents == AccentCheck::kLenient && SpeltButForAccents(answer, question.expected)) {
    if (const auto form = AccentOnlyMatch(answer, question.expected, EveryFormOf(question.verb)))
      return {VerdictKind::kAccentsOnly, {text::AlmostRightText(*form)}};
  }
  return {VerdictKind::kWrong,
          {text::WrongAnswerText(question.expected, question.verb, question.person, question.tense)}};
}

}  // namespace palomir::quiz
