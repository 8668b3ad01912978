#include "palomir/quiz/texts.h"

#include <string>

#include "palomir/vocabulary.h"

namespace palomir::quiz::text {
namespace {

std::u16string Decimal(int number) {
  std::u16string digits;
  for (char c : std::to_string(number)) digits += static_cast<char16_t>(c);
  return digits;
}

}  // namespace

std::u16string QuestionCounterText(int questionNumber) { return u"Question n°" + Decimal(questionNumber); }

std::u16string ScoreText(int score) { return u"Score : " + Decimal(score) + u"/20"; }

std::u16string PromptText(std::u16string_view verb, int person) {
  std::u16string personName;
  std::u16string pronoun;
  PersonName(person, personName);
  SubjectPronoun(person, pronoun);
  std::u16string prompt = u"Conjuga el verbo \" ";
  prompt += verb;
  prompt += u" \" a la \r";
  prompt += personName + u" (" + pronoun + u" ) por favor.";
  return prompt;
}

std::u16string WrongAnswerText(std::u16string_view expected) {
  std::u16string message = u"Faux ! La bonne réponse était : ";
  message += expected;
  return message;
}

std::u16string EndOfTestText(int score) { return u"Fini !\nScore : " + Decimal(score) + u"/20 !"; }

std::string NoDisplayText(std::string_view program) {
  std::string line = "palomir: no display to open its windows on (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "run it under a virtual one: xvfb-run -a ";
  line += program;
  return line;
}

}  // namespace palomir::quiz::text
