#include "palomir/classroom/answer_record.h"

#include "palomir/classroom/login.h"
#include "palomir/vocabulary.h"

namespace palomir::classroom {
namespace {

bool IsCode(std::string_view code, std::size_t minimum) {
  if (code.size() < minimum || code.size() > kMaxCodeLength) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

// Characters, as the server counts them: a surrogate pair is one.
std::size_t CharacterCount(std::u16string_view text) {
  std::size_t count = 0;
  for (char16_t c : text)
    if (c < 0xDC00 || c > 0xDFFF) ++count;
  return count;
}

bool HoldsNul(std::u16string_view text) { return text.find(u'\0') != std::u16string_view::npos; }

}  // namespace

AnswerRecord Storable(AnswerRecord answer) {
  for (char16_t& c : answer.typed)
    if (c == u'\0') c = u'\uFFFD';
  std::size_t characters = 0;
  for (std::size_t i = 0; i < answer.typed.size(); ++i) {
    const char16_t c = answer.typed[i];
    if (c >= 0xDC00 && c <= 0xDFFF) continue;  // the second half of a pair already counted
    if (++characters > kMaxTypedLength) {
      answer.typed.resize(i);
      break;
    }
  }
  return answer;
}

std::optional<AnswerFault> FaultOf(const AnswerRecord& answer) {
  if (answer.id.IsNil()) return AnswerFault::kNilId;
  if (!IsValidLogin(answer.pupil)) return AnswerFault::kBadLogin;
  if (answer.verb.empty() || CharacterCount(answer.verb) > kMaxVerbLength || HoldsNul(answer.verb))
    return AnswerFault::kBadVerb;
  if (answer.tense < 0 || answer.tense >= kTenseCount || answer.person < 0 || answer.person >= kPersonCount)
    return AnswerFault::kBadCell;
  if (CharacterCount(answer.expected) > kMaxExpectedLength || HoldsNul(answer.expected))
    return AnswerFault::kBadExpected;
  if (!IsCode(answer.mistake, 0) || !IsCode(answer.drillKind, 1)) return AnswerFault::kBadCode;
  return std::nullopt;
}

}  // namespace palomir::classroom
