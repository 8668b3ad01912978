#include "palomir/quiz/texts.h"

#include <array>
#include <string>

#include "palomir/vocabulary.h"

namespace palomir::quiz::text {
namespace {

std::u16string Decimal(int number) {
  std::u16string digits;
  for (char c : std::to_string(number)) digits += static_cast<char16_t>(c);
  return digits;
}

// A notice: its text before `where`, then after it; a notice of answers not
// kept opens and closes with the same two sentences.
struct NoticeText {
  HistoryProblem problem;
  bool notKept;
  std::u16string_view before;
  std::u16string_view after;
};

constexpr std::u16string_view kNotKept = u"L'historique ne peut pas être enregistré : ";
constexpr std::u16string_view kGoingOn = u" Le test continue sans historique.";

constexpr std::array<NoticeText, 6> kNoticeTexts = {{
    {HistoryProblem::kFolderUnusable, true, u"le dossier « ", u" » est inaccessible."},
    {HistoryProblem::kReadOnly, true, u"l'écriture est interdite dans le dossier « ", u" »."},
    {HistoryProblem::kDiskFull, true, u"le disque du dossier « ", u" » est plein."},
    {HistoryProblem::kNewerVersion, true, u"celui du dossier « ", u" » vient d'une version plus récente de Palomir."},
    {HistoryProblem::kWriteFailed, true, u"l'écriture dans le dossier « ", u" » a échoué."},
    {HistoryProblem::kMovedAside, false, u"L'historique était abîmé : il a été mis de côté sous le nom « ",
     u" » et un nouvel historique commence."},
}};

}  // namespace

std::u16string HistoryNoticeText(HistoryProblem problem, std::u16string_view where) {
  std::u16string message;
  for (const NoticeText& text : kNoticeTexts) {
    if (text.problem != problem) continue;
    if (text.notKept) message += kNotKept;
    message += text.before;
    message += where;
    message += text.after;
    if (text.notKept) message += kGoingOn;
  }
  return message;
}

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
