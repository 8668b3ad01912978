#include "palomir/quiz/texts.h"

#include <array>
#include <string>

#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::quiz::text {
namespace {

std::u16string Decimal(int number) {
  std::u16string digits;
  for (char c : std::to_string(number)) digits += static_cast<char16_t>(c);
  return digits;
}

constexpr std::array<std::u16string_view, kPersonCount> kPersonNamesFr = {
    u"1re personne du singulier", u"2e personne du singulier", u"3e personne du singulier",
    u"1re personne du pluriel",   u"2e personne du pluriel",   u"3e personne du pluriel",
};

std::u16string Quoted(std::u16string_view text) { return u"« " + std::u16string(text) + u" »"; }

// "a", "a et b", "a, b et c".
std::u16string Enumeration(std::span<const std::u16string> items) {
  std::u16string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? u" et " : u", ";
    text += items[i];
  }
  return text;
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

std::u16string PersonNameFr(int person) {
  if (person < 0 || person >= kPersonCount) return {};
  return std::u16string(kPersonNamesFr[person]);
}

std::u16string UnknownVerbText(std::u16string_view word, std::span<const std::u16string> suggestions) {
  std::u16string text = Quoted(word) + u" n'est pas un verbe connu ; ";
  if (suggestions.empty()) return text + u"aucune suggestion";
  text += u"suggestions : ";
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    if (i > 0) text += u", ";
    text += suggestions[i];
  }
  return text;
}

std::u16string AnalysisText(std::u16string_view form, bool accentsMatched, std::span<const std::u16string> verbs,
                            int tense, int person) {
  std::u16string text(form);
  if (!accentsMatched) text += u" (attention aux accents)";
  text += u" : " + Enumeration(verbs);
  std::u16string tenseName;
  TenseNameFr(tense, tenseName);
  if (!tenseName.empty()) tenseName[0] = LowerCase(tenseName[0]);
  text += u", " + tenseName;
  const std::u16string personName = PersonNameFr(person);
  if (!personName.empty()) text += u", " + personName;
  return text;
}

std::u16string NoAnalysisText(std::u16string_view typed) {
  return Quoted(typed) + u" n'est la forme d'aucun verbe connu";
}

std::u16string DictionaryProblemText(bool missing, std::string_view file) {
  std::u16string text = missing ? u"dictionnaire espagnol introuvable (" : u"dictionnaire espagnol illisible (";
  text += DecodeUtf8(file).value_or(u"?");
  text += u") : installe le paquet hunspell-es";
  return text;
}

std::string NoDisplayText(std::string_view program) {
  std::string line = "palomir: no display to open its windows on (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "run it under a virtual one: xvfb-run -a ";
  line += program;
  return line;
}

}  // namespace palomir::quiz::text
