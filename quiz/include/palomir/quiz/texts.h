// Every text the learner reads in the drill's windows, messages and start-up
// line, kept in one place so that a text is changed once. Tense names, person
// names and pronouns come from the engine's vocabulary.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "palomir/quiz/history.h"

namespace palomir::quiz::text {

inline constexpr std::u16string_view kApplicationTitle = u"Palomir";

// Tense window.
inline constexpr std::u16string_view kTenseWindowHeading = u"Palomir";
inline constexpr std::u16string_view kSpanishNamesCheckBox = u"Temps en espagnol";
inline constexpr std::u16string_view kTenseGroupTitle = u" Temps à réviser ";
inline constexpr std::u16string_view kStartButton = u"Commencer";

// Quiz window.
inline constexpr std::u16string_view kOkButton = u"OK";
inline constexpr std::u16string_view kAnswerCaption = u"Ta réponse";
inline constexpr std::array<std::u16string_view, 5> kAccentLetters = {u"á", u"í", u"ó", u"ú", u"ñ"};

// Messages.
inline constexpr std::u16string_view kEmptyAnswer = u"Entre une réponse avant d'appuyer sur OK !";
inline constexpr std::u16string_view kRightAnswer = u"Juste !";
inline constexpr std::u16string_view kNoQuestionInTense =
    u"Ce temps n'a pas encore de questions : choisis-en un autre !";

// History: the columns of its export (CSV), in order.
inline constexpr std::array<std::u16string_view, 9> kHistoryCsvColumns = {
    u"date (UTC)", u"test", u"verbe", u"temps", u"personne", u"réponse", u"attendu", u"juste", u"erreur"};

// What the learner is told, once, about the history; `where` is the folder
// or, for a file put aside, its new name.
std::u16string HistoryNoticeText(HistoryProblem problem, std::u16string_view where);

// "Question n°7"
std::u16string QuestionCounterText(int questionNumber);
// "Score : 7/20"
std::u16string ScoreText(int score);
// Two lines, the break being a carriage return:
// Conjuga el verbo " hablar " a la \r primera persona del singular (Yo ) por favor.
std::u16string PromptText(std::u16string_view verb, int person);
// "Faux ! La bonne réponse était : hablara/hablase"
std::u16string WrongAnswerText(std::u16string_view expected);
// "Fini !", a line feed, "Score : 7/20 !"
std::u16string EndOfTestText(int score);

// Start-up without a display: one line naming how to run `program` under a
// virtual display.
std::string NoDisplayText(std::string_view program);

}  // namespace palomir::quiz::text
