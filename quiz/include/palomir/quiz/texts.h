// Every text the learner reads in the drill's windows, messages and start-up
// line, kept in one place so that a text is changed once. Tense names, person
// names and pronouns come from the engine's vocabulary.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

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

// Looking up a verb or a form.
// "1re personne du singulier" .. "3e personne du pluriel", for persons 0..5;
// empty for any other.
std::u16string PersonNameFr(int person);
// « xyzzy » n'est pas un verbe connu ; suggestions : pensar, penar
// « xyzzy » n'est pas un verbe connu ; aucune suggestion
std::u16string UnknownVerbText(std::u16string_view word, std::span<const std::u16string> suggestions);
// fui : ser et ir, passé simple, 1re personne du singulier
// vámonos (attention aux accents) : irse, impératif, 1re personne du pluriel
// riendo : reír, gérondif
// `person` is 0..5, or any other value for a form without person.
std::u16string AnalysisText(std::u16string_view form, bool accentsMatched, std::span<const std::u16string> verbs,
                            int tense, int person);
// « xyzzy » n'est la forme d'aucun verbe connu
std::u16string NoAnalysisText(std::u16string_view typed);
// dictionnaire espagnol introuvable (/usr/share/hunspell/es_ES.dic) : installe le paquet hunspell-es
// dictionnaire espagnol illisible (...) : ... ; `file` is UTF-8.
std::u16string DictionaryProblemText(bool missing, std::string_view file);
inline constexpr std::u16string_view kVerbsNotChecked = u"les verbes sont conjugués sans vérification";

// Start-up without a display: one line naming how to run `program` under a
// virtual display.
std::string NoDisplayText(std::string_view program);

}  // namespace palomir::quiz::text
