// Every text the learner reads in the drill's windows, messages and start-up
// line, kept in one place so that a text is changed once. Tense names, person
// names and pronouns come from the engine's vocabulary. The texts are plain:
// a line breaks on a line feed, and the windows add what their toolkit needs
// (the letter a caption underlines, a file dialog's filter syntax).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "palomir/drill/calendar.h"
#include "palomir/drill/history.h"
#include "palomir/drill/variety.h"
#include "palomir/vocabulary.h"

namespace palomir::drill::text {

inline constexpr std::u16string_view kApplicationTitle = u"Palomir";

// What a file dialog offers to show: a name and the patterns of the files it lets through.
struct FileFilter {
  std::u16string_view name;
  std::u16string_view patterns;
};
inline constexpr FileFilter kAllFilesFilter = {u"Tous les fichiers", u"*"};

// Tense window.
inline constexpr std::u16string_view kTenseWindowHeading = u"Palomir";
inline constexpr std::u16string_view kSpanishNamesCheckBox = u"Temps en espagnol";
inline constexpr std::u16string_view kSeveralTensesCheckBox = u"Plusieurs temps";
inline constexpr std::u16string_view kSeveralTensesTip =
    u"Coche plusieurs temps : chaque question est posée dans l'un d'eux.";
inline constexpr std::u16string_view kTenseGroupTitle = u" Temps à réviser ";
inline constexpr std::u16string_view kStartButton = u"Commencer";
inline constexpr std::u16string_view kOptionsGroupTitle = u" Options ";
inline constexpr std::u16string_view kVerbsCaption = u"Verbes :";
// In the order of VerbSet.
inline constexpr std::array<std::u16string_view, 5> kVerbSetNames = {
    u"Tous les verbes", u"Verbes irréguliers seulement", u"Verbes réguliers seulement",
    u"Ma liste (un verbe par ligne) :", u"Mes erreurs (les verbes les plus ratés)"};
inline constexpr std::u16string_view kMistakesTip =
    u"Les verbes que tu as le plus souvent ratés dans les temps cochés, chacun dans le temps où tu l'as raté.";
inline constexpr std::u16string_view kOwnListName = u"Ma liste de verbes";
inline constexpr std::u16string_view kOpenListButton = u"Ouvrir un fichier…";
inline constexpr std::u16string_view kOpenListTitle = u"Ouvrir une liste de verbes";
inline constexpr std::array<FileFilter, 2> kOpenListFilters = {{{u"Textes", u"*.txt"}, kAllFilesFilter}};
inline constexpr std::u16string_view kQuestionCountCaption = u"Questions par test :";
// "10 questions par test", the accessible name of the choice "10".
std::u16string QuestionCountName(int count);
inline constexpr std::u16string_view kVosotrosCheckBox = u"Avec vosotros";
// The varieties, in the order of drill::AllVarieties().
inline constexpr std::array<std::u16string_view, 3> kVarietyNames = {u"Espagne", u"Amérique latine",
                                                                     u"Río de la Plata (vos)"};
inline constexpr std::u16string_view kVarietyName = u"Variété d'espagnol";
inline constexpr std::u16string_view kVarietyTip =
    u"Espagne : tú et vosotros. Amérique latine : ustedes pour plusieurs personnes, sans vosotros. "
    u"Río de la Plata : vos (vos tenés) et ustedes, comme en Argentine et en Uruguay.";
// The kinds of drill, in the order of DrillKind.
inline constexpr std::array<std::u16string_view, 8> kDrillKindNames = {
    u"Test",   u"Révision", u"Refaire mes erreurs", u"Mes points faibles",
    u"Dictée", u"Thème",    u"Reconnaissance",      u"Contre la montre"};
inline constexpr std::u16string_view kDrillKindCaption = u"Exercice :";
inline constexpr std::u16string_view kDrillKindTip = u"Ce que « Commencer » lance : le test, ou un autre exercice.";
inline constexpr std::u16string_view kVosotrosTip =
    u"Sans vosotros, comme en Amérique latine : la deuxième personne du pluriel n'est jamais demandée.";
inline constexpr std::u16string_view kAccentsCaption = u"Accents :";
// In the order of AccentCheck.
inline constexpr std::array<std::u16string_view, 2> kAccentCheckNames = {u"Exigés", u"Pardonnés"};
inline constexpr std::array<std::u16string_view, 2> kAccentCheckTips = {
    u"Une réponse sans ses accents est fausse.",
    u"Une réponse juste aux accents près compte, mais jamais une autre forme du verbe (hablo pour habló)."};
// The row under the two panels.
inline constexpr std::u16string_view kReviewButton = u"Révision";
inline constexpr std::u16string_view kReviewTip =
    u"Un test des formes à revoir aujourd'hui, les plus en retard d'abord, tous temps confondus.";
inline constexpr std::u16string_view kProgressButton = u"Mes progrès";
inline constexpr std::u16string_view kLookUpButton = u"Conjugaison";
inline constexpr std::u16string_view kLookUpTip =
    u"Tous les temps d'un verbe, ou les verbes d'une forme (fui, quepa, vámonos).";
// "12 formes à revoir aujourd'hui", beside "Révision".
std::u16string DueTodayText(int count);

// Quiz window.
inline constexpr std::u16string_view kOkButton = u"OK";
inline constexpr std::u16string_view kOkName = u"Valider la réponse";
inline constexpr std::u16string_view kAnswerCaption = u"Ta réponse";
inline constexpr std::u16string_view kQuestionName = u"Question";
// Shows the answer; the question counts as missed.
inline constexpr std::u16string_view kGiveUpButton = u"Je ne sais pas";
inline constexpr std::u16string_view kGiveUpTip = u"Montre la bonne réponse ; la question compte comme ratée.";
// Escape during a test.
inline constexpr std::u16string_view kLeaveTestQuestion =
    u"Quitter le test ? Les réponses déjà données restent dans ton historique.";
inline constexpr std::u16string_view kLeaveTestButton = u"Quitter le test";
inline constexpr std::u16string_view kGoOnButton = u"Continuer";

// The accent buttons, their capitals and the letter of their shortcut
// (Alt+letter, Alt+Shift+letter for the capital): no dead key needed.
struct AccentKey {
  std::u16string_view letter;
  std::u16string_view capital;
  char key;
};
inline constexpr std::array<AccentKey, 5> kAccentKeys = {{
    {u"á", u"Á", 'A'},
    {u"í", u"Í", 'I'},
    {u"ó", u"Ó", 'O'},
    {u"ú", u"Ú", 'U'},
    {u"ñ", u"Ñ", 'N'},
}};
// "Alt+A (Maj : Á)", beside the button.
std::u16string AccentShortcutText(const AccentKey& key);
// "á : Alt+A ; Á : Alt+Maj+A", the button's tooltip.
std::u16string AccentTipText(const AccentKey& key);
// "Écrire á", the button's accessible name.
std::u16string AccentButtonName(const AccentKey& key);

// Messages.
inline constexpr std::u16string_view kEmptyAnswer = u"Entre une réponse avant d'appuyer sur OK !";
inline constexpr std::u16string_view kRightAnswer = u"Juste !";
// "Juste ! On dit aussi : tuviese", after a right answer in a cell of several forms.
std::u16string RightAnswerAlsoText(std::u16string_view others);
inline constexpr std::u16string_view kNoTenseTicked = u"Coche au moins un temps avant de commencer !";
inline constexpr std::u16string_view kOwnListHasNoVerb =
    u"Ta liste n'a aucun verbe à conjuguer : écris un infinitif par ligne (hablar, comer, vivir...) !";
inline constexpr std::u16string_view kNoQuestionInChoices =
    u"Ces choix ne laissent aucune question à poser : choisis d'autres temps ou d'autres verbes !";
inline constexpr std::u16string_view kChoicesNotSaved =
    u"Tes choix n'ont pas pu être enregistrés (disque plein ou protégé ?) : ils valent pour cette fois.";

// "Mes erreurs" and "Révision" with nothing to ask.
inline constexpr std::u16string_view kNoMistakeYet =
    u"Aucune erreur enregistrée dans ces temps : choisis d'autres temps ou d'autres verbes !";
inline constexpr std::u16string_view kNoHistoryForMistakes =
    u"L'historique n'est pas disponible : « Mes erreurs » est vide. Choisis d'autres verbes !";
inline constexpr std::u16string_view kNothingAnsweredYet =
    u"Rien à réviser pour l'instant : les révisions commencent après ton premier test.";
inline constexpr std::u16string_view kNoHistoryToReview =
    u"L'historique n'est pas disponible : il n'y a rien à réviser.";
inline constexpr std::u16string_view kNothingToReviewNow = u"Rien à réviser pour l'instant.";
inline constexpr std::u16string_view kDueOnlyInSpain =
    u"Les formes à revoir aujourd'hui sont toutes avec vosotros, que seule la variété « Espagne » emploie.";
inline constexpr std::u16string_view kDueOnlyWithVosotros =
    u"Les formes à revoir aujourd'hui sont toutes avec vosotros : coche « Avec vosotros » pour les réviser.";
// "Rien à réviser pour l'instant : la prochaine révision est prévue le 17
// décembre à 14 h." The year is named when it is not `thisYear`.
std::u16string NextReviewText(const LocalMoment& next, int thisYear);

// The review after a test.
inline constexpr std::u16string_view kReviewWindowTitle = u"Mes réponses";
// "Fini ! Score : 13/20"
std::u16string ReviewHeadingText(int score, int questionCount);
// "7 erreurs : « Refaire mes erreurs » les repose.", or a cheer when none.
std::u16string MissedCountText(int missed);
inline constexpr std::u16string_view kReviewTableName = u"Mes réponses";
// The columns of the review, in order.
inline constexpr std::array<std::u16string_view, 6> kReviewColumns = {u"Verbe",      u"Personne", u"Temps",
                                                                      u"Ta réponse", u"Résultat", u"Bonne réponse"};
// In the order of VerdictKind.
inline constexpr std::array<std::u16string_view, 3> kVerdictWords = {u"Juste", u"Presque", u"Faux"};
inline constexpr std::u16string_view kRedoMistakesButton = u"Refaire mes erreurs";
inline constexpr std::u16string_view kConjugationButton = u"Voir la conjugaison";
inline constexpr std::u16string_view kCloseButton = u"Fermer";
// "yo", "usted" (imperative), or a dash for a form that has no person.
std::u16string PersonColumnText(Person person, Tense tense);
// The same as `variety` names the person: "vos", "ellos, ustedes".
std::u16string PersonColumnText(Variety variety, Person person, Tense tense);

// "Mes progrès".
inline constexpr std::u16string_view kProgressWindowTitle = u"Mes progrès";
inline constexpr std::u16string_view kProgressHeading = u"Mes progrès";
inline constexpr std::u16string_view kChartTitle = u"Réponses justes, par temps";
inline constexpr std::u16string_view kChartName = u"Graphique des réponses justes au fil du temps";
inline constexpr std::u16string_view kChartShareAxis = u"Réponses justes (%)";
inline constexpr std::u16string_view kChartDayAxis = u"Jour";
// Day by day, each point is the share over the seven days up to it.
inline constexpr std::u16string_view kChartSevenDayShareAxis = u"Justes sur 7 jours (%)";
inline constexpr std::u16string_view kChartWeekAxis = u"Semaine du";
inline constexpr std::u16string_view kChartTenseCaption = u"Temps :";
inline constexpr std::u16string_view kChartTenseName = u"Temps montré par le graphique";
inline constexpr std::u16string_view kAllTenses = u"Tous les temps";
inline constexpr std::u16string_view kNoAnswerYet =
    u"Pas encore de réponse enregistrée : fais un test, tes progrès s'afficheront ici.";
// "À revoir aujourd'hui : 12", "À revoir d'ici 7 jours : 40".
std::u16string DueTodayLine(int count);
std::u16string DueThisWeekLine(int count);
inline constexpr std::u16string_view kMostMissedCaption = u"Verbes les plus ratés :";
inline constexpr std::u16string_view kMostMissedName = u"Verbes les plus ratés";
// "tener : 7 erreurs"
std::u16string VerbMissesText(std::u16string_view verb, int misses);
inline constexpr std::u16string_view kNoMissYet = u"Aucune erreur pour l'instant.";
inline constexpr std::u16string_view kExportButton = u"Exporter l'historique…";
inline constexpr std::u16string_view kExportTitle = u"Exporter l'historique";
inline constexpr std::array<FileFilter, 2> kExportFilters = {{{u"Tableau CSV", u"*.csv"}, kAllFilesFilter}};
inline constexpr std::u16string_view kExportFileName = u"historique-palomir.csv";
std::u16string ExportDoneText(std::u16string_view path);
std::u16string ExportFailedText(std::u16string_view path);

// History: the columns of its export (CSV), in order.
inline constexpr std::array<std::u16string_view, 9> kHistoryCsvColumns = {
    u"date (UTC)", u"test", u"verbe", u"temps", u"personne", u"réponse", u"attendu", u"juste", u"erreur"};

// What the learner is told, once, about the history.
std::u16string HistoryNoticeText(const HistoryNotice& notice);
// Several notices in one message, a blank line between them.
std::u16string HistoryNoticesText(std::span<const HistoryNotice> notices);
// The same, told as the program starts, before any test: what the session will not keep.
std::u16string StartUpHistoryNoticesText(std::span<const HistoryNotice> notices);

// "Question 7/20"
std::u16string QuestionCounterText(int questionNumber, int questionCount);
// "Score : 7/20"
std::u16string ScoreText(int score, int questionCount);
// The question in Spanish, its lines parted by line feeds (shown as "|"):
//   Conjuga el verbo « tener »|en la primera persona del singular (yo).
//   Conjuga el verbo « hablar »|en gerundio.
//   Conjuga el verbo « tener »|en la tercera persona del singular (usted)|del imperativo afirmativo.
std::u16string PromptText(std::u16string_view verb, Person person, Tense tense);
// The same with the person named as `variety` names it: "(vos)", "(ellos, ustedes)".
std::u16string PromptText(std::u16string_view verb, Variety variety, Person person, Tense tense);
// For a pronominal verb, a line in French under the question saying where the
// pronoun goes ("Avec le pronom : te …"); in the negative imperative, that the
// answer starts with "no" ("Avec la négation : no …"); empty otherwise.
std::u16string PronounNoteText(std::u16string_view verb, Person person, Tense tense);
// The alternatives of a FormString as a learner reads them: "hubiera ou
// hubiese", "yazco, yazgo ou yago".
std::u16string AlternativesText(std::u16string_view forms);
// "Presque ! On écrit : habló"
std::u16string AlmostRightText(std::u16string_view form);
// "Faux ! La bonne réponse était : tengo (tener, yo)"
std::u16string WrongAnswerText(std::u16string_view expected, std::u16string_view verb, Person person, Tense tense);
// "Je ne sais pas": "La bonne réponse était : tienes (tener, tú)".
std::u16string GaveUpText(std::u16string_view expected, std::u16string_view verb, Person person, Tense tense);
// The same with the person named as `variety` names it: "(tener, vos)".
std::u16string WrongAnswerText(std::u16string_view expected, std::u16string_view verb, Variety variety, Person person,
                               Tense tense);
// A form right in another variety of Spanish (variety_diagnosis.h):
// "C'est la forme de vos, employée au Río de la Plata ; en Espagne : tienes."
std::u16string VosFormText(Variety variety, std::u16string_view expected);
// "C'est la forme de vosotros, employée en Espagne ; en Amérique latine, ustedes : tienen."
std::u16string VosotrosFormText(std::u16string_view expected);
// "C'est la forme de tú ; avec vos : tenés."
std::u16string TuFormForVosText(std::u16string_view expected);
// What went wrong with a wrong answer (diagnosis.h), one line each.
// A word of one syllable written with an accent ("són", "dió", "guió"): the
// rule, its few exceptions and, for dio or guio, when the accent went.
// Also the rule line of such a form.
std::u16string MonosyllableText(std::u16string_view form);
// Only the accents differ; for "dé" and "sé", what their accent tells apart.
std::u16string AccentSlipText(std::u16string_view form);
// The diaeresis of gü left out ("averigué", "arguimos"), whatever the accents.
std::u16string DiaeresisLeftOutText(std::u16string_view form);
// "C'est la forme de la 2e personne du singulier (tú), pas de la 1re personne du singulier (yo)."
std::u16string OtherPersonText(Person typedPerson, Person askedPerson, Tense tense);
// "C'est l'imparfait de l'indicatif, 1re personne du singulier." (no person for a form without one)
std::u16string OtherTenseText(Cell cell);
std::u16string RegularisedText(std::u16string_view verb);
// The stem changed as under the stress where it does not ("piensamos", "pidí");
// `changedOtherwise` where it changes here in another way ("duermamos" for durmamos).
std::u16string StemChangeText(std::u16string_view form, bool changedOtherwise);
// The changed stem of the present carried into a form that keeps the
// infinitive's: "piensaron" ("piens", "pensar", "pens", "pensaron").
std::u16string StemOutOfPlaceText(std::u16string_view changedStem, std::u16string_view verb, std::u16string_view stem,
                                  std::u16string_view form);
// A spelling rule not followed ("buscé", "dijieron"), vowels not joined ("leió").
std::u16string SpellingChangeText(std::u16string_view form);
std::u16string VowelJunctionText(std::u16string_view form);
// The present (él) given for an irregular tú imperative: "tiene" for ten.
std::u16string ImperativeNotPresentText(std::u16string_view verb, std::u16string_view present,
                                        std::u16string_view imperative);
// Several of the accepted forms copied together: "hablaras ou hablases".
std::u16string OneFormEnoughText(std::u16string_view forms);
std::u16string PronounMissingText(std::u16string_view form);
std::u16string WrongPronounText(std::u16string_view pronoun, std::u16string_view form);
std::u16string PronounAtTheEndText(std::u16string_view form);
std::u16string PronounBeforeText(std::u16string_view form);
std::u16string NotPronominalText(std::u16string_view verb, std::u16string_view form);
std::u16string SubjectPronounText(std::u16string_view form);
// The negative imperative's mistakes: the affirmative form after "no" ("no
// ten"; `pronounToo` where its pronoun was attached as well: "no lávate"),
// "no" left out, the pronoun out of its place ("no laves te", "te no laves").
std::u16string AffirmativeAfterNoText(std::u16string_view form, bool pronounToo);
std::u16string NegationMissingText(std::u16string_view form);
std::u16string PronounAfterNoText(std::u16string_view form);
// "l'imparfait de l'indicatif", "le passé simple": a tense's French name with its article.
std::u16string TenseWithArticle(Tense tense);

// "Fini !", a line feed, "Score : 7/20 !"
std::u16string EndOfTestText(int score, int questionCount);
// A timed round: "Durée :" over "2 min" and "5 min"; "Question 7", "Score : 6 (record : 9)",
// "Temps restant : 1:42", and its end, with the best score it beat or did not.
inline constexpr std::u16string_view kTimedMinutesCaption = u"Durée :";
std::u16string TimedMinutesLabel(int minutes);
std::u16string TimedMinutesName(int minutes);
std::u16string TimedCounterText(int questionNumber);
std::u16string TimedScoreText(int score, std::optional<int> best);
std::u16string TimeLeftText(int seconds);
std::u16string EndOfTimedRoundText(int score, std::optional<int> best);
// "Pas des infinitifs, écartés : hablarr, 12ar" under the learner's list; empty when nothing is left out.
std::u16string LeftOutText(std::span<const std::u16string> words);

// A verb list file that cannot be used; the list stays as it was.
std::u16string FileUnreadableText(std::u16string_view path);
std::u16string FileNotUtf8Text(std::u16string_view path);
std::u16string FileTooLargeText(std::u16string_view path);

// Looking up a verb or a form.
// "1re personne du singulier" .. "3e personne du pluriel"; empty for a value outside the persons.
std::u16string PersonNameFr(Person person);
// « xyzzy » n'est pas un verbe connu ; suggestions : pensar, penar
// « xyzzy » n'est pas un verbe connu ; aucune suggestion
std::u16string UnknownVerbText(std::u16string_view word, std::span<const std::u16string> suggestions);
// fui : ser et ir, passé simple, 1re personne du singulier
// vámonos (attention aux accents) : irse, impératif, 1re personne du pluriel
// riendo : reír, gérondif
// tenés : tener, présent de l'indicatif, vos (2e personne du singulier)
std::u16string AnalysisText(std::u16string_view form, bool accentsMatched, std::span<const std::u16string> verbs,
                            Cell cell, bool vos = false);
// « xyzzy » n'est la forme d'aucun verbe connu
std::u16string NoAnalysisText(std::u16string_view typed);
// dictionnaire espagnol introuvable (/usr/share/hunspell/es_ES.dic) : installe le paquet hunspell-es
// dictionnaire espagnol illisible (...) : ... ; `file` is UTF-8.
std::u16string DictionaryProblemText(bool missing, std::string_view file);
inline constexpr std::u16string_view kVerbsNotChecked = u"les verbes sont conjugués sans vérification";

// A verb's meaning and the French of a "Thème" question, from Apertium's French–Spanish pair.
// traductions françaises introuvables (/usr/share/apertium/apertium-fr-es/es-fr.autobil.bin) : installe le paquet
// apertium-fr-es; "illisibles" when the file cannot be read. `file` is UTF-8.
std::u16string FrenchPairProblemText(bool missing, std::string_view file);
// « xyzzy » : pas de traduction française connue
std::u16string NoMeaningText(std::u16string_view verb);
// "sens de lavar", after the French a pronominal verb takes from its plain verb
std::u16string PlainVerbMeaningText(std::u16string_view plainVerb);
// « lavarse » : pas de traduction propre au verbe pronominal (sens de lavar : laver)
std::u16string NoPronominalMeaningText(std::u16string_view verb, std::u16string_view plainVerb,
                                       std::u16string_view plainMeaning);
// The French a window shows for a verb: "avoir"; "attendre, espérer"; for a
// pronominal verb known only through its plain verb (`plainVerb` not empty),
// "laver (sens de lavar)".
std::u16string FrenchMeaningText(std::span<const std::u16string> french, std::u16string_view plainVerb);
// "tener — avoir", under a question and over a conjugation table.
inline constexpr std::u16string_view kMeaningDash = u" — ";
std::u16string VerbMeaningText(std::u16string_view verb, std::u16string_view frenchMeaning);
// pas d'équivalent courant en français : Pretérito imperfecto del Subjuntivo
std::u16string NoFrenchTenseText(Tense spanishTense);
// pas de forme française pour ce verbe : Imperativo
std::u16string NoFrenchFormText(Tense spanishTense);
// After a French imperative that answers usted or ustedes: "ayez (avoir, vouvoiement)".
inline constexpr std::u16string_view kPoliteYou = u"vouvoiement";
// The "Thème" drill: its heading, its question, the answer in a tense French says the same way.
inline constexpr std::u16string_view kThemeHeading = u"Thème : écris la forme espagnole";
// « nous avions (avoir) »|en espagnol, avec « tener »
std::u16string ThemePromptText(std::u16string_view frenchLine, std::u16string_view verb);
inline constexpr std::u16string_view kThemeLoading =
    u"Les formes françaises du thème se chargent : appuie de nouveau sur « Commencer » dans un instant.";
// Le thème ne peut pas commencer : <problem>
inline constexpr std::u16string_view kNoFrenchForms = u"aucune source de formes françaises";
std::u16string ThemeUnavailableText(std::u16string_view problem);
// « tuve » : Pretérito indefinido, que le français dit de même. <explanation>
std::u16string NeighbourTenseText(std::u16string_view typed, Tense answered, std::u16string_view explanation);

// Conjugation window.
// The system adds " — Palomir" after every window's title.
inline constexpr std::u16string_view kConjugationWindowTitle = u"Conjugaison";
inline constexpr std::u16string_view kSearchCaption = u"Verbe ou forme :";
inline constexpr std::u16string_view kSearchName = u"Verbe ou forme à chercher";
inline constexpr std::u16string_view kSearchPlaceholder = u"hablar, tuve, vámonos…";
inline constexpr std::u16string_view kSearchTip =
    u"Un infinitif montre sa conjugaison ; une forme conjuguée dit de quel verbe elle vient. Entrée pour chercher.";
inline constexpr std::u16string_view kShowButton = u"Afficher";
inline constexpr std::u16string_view kShowName = u"Afficher la conjugaison";
inline constexpr std::u16string_view kPrintButton = u"Imprimer…";
inline constexpr std::u16string_view kPrintName = u"Imprimer le tableau";
inline constexpr std::u16string_view kPdfButton = u"PDF…";
inline constexpr std::u16string_view kPdfName = u"Enregistrer le tableau en PDF";
inline constexpr std::u16string_view kPdfDialogTitle = u"Enregistrer la conjugaison en PDF";
inline constexpr std::array<FileFilter, 1> kPdfFilters = {{{u"PDF", u"*.pdf"}}};
inline constexpr std::u16string_view kChoicesCaption = u"Voir :";
inline constexpr std::u16string_view kTableName = u"Tableau de conjugaison";
inline constexpr std::u16string_view kExplanationName = u"Explication de la forme";
inline constexpr std::u16string_view kExplanationHint =
    u"Survole ou clique une forme du tableau (ou Tab pour aller de forme en forme) : son explication s'affiche ici.";
inline constexpr std::u16string_view kLoadingDictionary = u"Chargement du dictionnaire…";
inline constexpr std::u16string_view kPreparingIndex = u"Index des formes en préparation…";
inline constexpr std::u16string_view kMissingFormMark = u"—";
inline constexpr std::u16string_view kMissingFormTip = u"cette forme n'existe pas";
inline constexpr std::u16string_view kDepartsFromPattern =
    u"Cette forme s'écarte du modèle régulier de sa conjugaison.";
inline constexpr std::u16string_view kTableLegend =
    u"Sur fond jaune : les formes qui s'écartent du modèle régulier de leur conjugaison ; "
    u"en rouge, les lettres qui changent.";
inline constexpr std::u16string_view kPrintFailed =
    u"L'impression n'a pas pu se faire : vérifie l'imprimante (ou le fichier choisi) et réessaie.";
// The sections of the table, French then Spanish names, in the order of ConjugationTable's sections.
inline constexpr std::array<std::u16string_view, 4> kTableSectionsFr = {u"Indicatif", u"Subjonctif", u"Impératif",
                                                                        u"Formes non personnelles"};
inline constexpr std::array<std::u16string_view, 4> kTableSectionsEs = {u"Indicativo", u"Subjuntivo", u"Imperativo",
                                                                        u"Formas no personales"};
// The pronoun heading a column of persons in `tense`: "yo" .. "ellos"; in the
// imperative "tú", "usted" .. "ustedes".
std::u16string ColumnPronounText(Person person, Tense tense);
// The same as `variety` names the person: "vos", "ellos, ustedes".
std::u16string ColumnPronounText(Variety variety, Person person, Tense tense);
// The same for forms one by one.
std::u16string AlternativesText(std::span<const std::u16string> forms);
// "tener, impératif, 1re personne du singulier : cette forme n'existe pas".
std::u16string MissingFormText(std::u16string_view verb, Cell cell);
// "Voir la conjugaison de ser", the accessible name of a verb to choose.
std::u16string ShowVerbName(std::u16string_view verb);
// The PDF could not be written to `path` (a full or protected disk); nothing was replaced.
std::u16string PdfNotWrittenText(std::u16string_view path);

// Speech. A speaker button's tooltip while it cannot speak, in the order of
// palomir::speech::SpeechState; empty where the button keeps its own.
inline constexpr std::array<std::u16string_view, 6> kSpeechStateTips = {
    u"",
    u"Chargement de la voix…",
    u"",
    u"Pas de son : aucune sortie audio n'a été trouvée sur cet ordinateur.",
    u"Pas de voix : la voix espagnole choisie n'est pas installée (paquet espeak-ng-data).",
    u"Pas de voix : les données de la synthèse vocale sont introuvables (paquet espeak-ng-data)."};
// What the command line says when it cannot write what the drill would say.
// "voix espagnole « es-419 » introuvable : installe le paquet espeak-ng-data"
std::u16string NoSpeechVoiceText(std::u16string_view voice);
inline constexpr std::u16string_view kNoSpeechData =
    u"données de la synthèse vocale (espeak-ng) introuvables : installe le paquet espeak-ng-data";
inline constexpr std::u16string_view kNothingToSay = u"rien à dire : le texte est vide";
// "« x.wav » n'a pas pu être écrit (dossier absent ou protégé, disque plein ?)"
std::u16string WavNotWrittenText(std::u16string_view path);

// Hearing the forms in the windows.
inline constexpr std::u16string_view kHearAnswerButton = u"Écouter";
inline constexpr std::u16string_view kHearAnswerTip =
    u"Entendre la bonne réponse de la question qui vient d'être corrigée (Ctrl+L).";
inline constexpr std::u16string_view kHearAnswerName = u"Écouter la bonne réponse";
inline constexpr std::u16string_view kReadAnswerCheckBox = u"Lire la réponse";
inline constexpr std::u16string_view kReadAnswerTip =
    u"Après chaque correction, la bonne réponse est dite à voix haute.";
inline constexpr std::u16string_view kSlowSpeechCheckBox = u"Lent";
inline constexpr std::u16string_view kSlowSpeechTip = u"La voix parle plus lentement.";
inline constexpr std::u16string_view kSpeakFormTip = u"Entendre cette forme (ou la touche Espace sur une case).";
inline constexpr std::u16string_view kSpeakRowTip = u"Entendre la bonne réponse de cette question (Ctrl+L).";
inline constexpr std::u16string_view kSpeakerName = u"Écouter";
// Dictée: the question is heard, not read.
inline constexpr std::u16string_view kDictationPrompt = u"Écoute et écris";
inline constexpr std::u16string_view kDictationNote = u"Écris la forme entendue, avec ses accents.";
inline constexpr std::u16string_view kListenAgainButton = u"Réécouter";
inline constexpr std::u16string_view kListenAgainTip = u"Entendre encore la forme dictée (Ctrl+R).";
// "La dictée a besoin de la voix. Pas de son : ..." with the reason the voice gave.
std::u16string DictationCannotRunText(std::u16string_view reason);
// "Forme dictée : hubiéramos — haber, plus-que-parfait du subjonctif, 1re personne du pluriel"
std::u16string DictatedFormText(std::u16string_view form, std::u16string_view verb, Person person, Tense tense);
// The written accent of `form` that the answer left out, on the syllable heard the loudest.
std::u16string ForgottenAccentText(std::u16string_view form, char16_t accented);

// Start-up without a display: one line naming how to run `program` under a
// virtual display.
std::string NoDisplayText(std::string_view program);

// Why the practice by rules asks a question, before the rule's name
// ("Révision : le passé simple en -uv- (tuve, estuve)").
inline constexpr std::u16string_view kRuleReasonNew = u"Nouveau : ";
inline constexpr std::u16string_view kRuleReasonLearning = u"En cours : ";
inline constexpr std::u16string_view kRuleReasonReview = u"Révision : ";

// "Mes progrès" by rule. The two pages of the window.
inline constexpr std::u16string_view kProgressByTense = u"Par temps";
inline constexpr std::u16string_view kProgressByRule = u"Par règle";
inline constexpr std::u16string_view kRulesCaption = u"Règles (Entrée pour travailler la règle choisie) :";
inline constexpr std::u16string_view kRulesName = u"Règles et leur état";
// The columns of the list of rules.
inline constexpr std::array<std::u16string_view, 3> kRuleColumns = {u"Règle", u"État", u"Réponses"};
// A rule's state, in the order of drill::RuleState: never seen, mastered, learning, to review.
inline constexpr std::array<std::u16string_view, 4> kRuleStates = {u"jamais vue", u"maîtrisée", u"en cours",
                                                                   u"à revoir"};
inline constexpr std::u16string_view kPractiseRuleButton = u"Travailler cette règle";
inline constexpr std::u16string_view kRulesLoading = u"Lecture de tes réponses…";
inline constexpr std::u16string_view kRulesChartTitle = u"Règles maîtrisées";
inline constexpr std::u16string_view kRulesChartAxis = u"Règles";
inline constexpr std::u16string_view kRulesChartName = u"Nombre de règles maîtrisées au fil du temps";
// "12 règles maîtrisées sur 148, 30 en cours, 5 à revoir"
std::u16string RulesSummaryText(int mastered, int total, int learning, int toReview);
// The forms the learner chose exercise no form of the rule: nothing to ask.
inline constexpr std::u16string_view kRuleHasNoQuestion =
    u"Aucune forme des verbes proposés n'exerce cette règle : il n'y a rien à demander.";
// "Ma classe": the class on the school's server.
inline constexpr std::u16string_view kClassButton = u"Ma classe";
inline constexpr std::u16string_view kClassWindowTitle = u"Ma classe";
inline constexpr std::u16string_view kConnectButton = u"Connexion…";
inline constexpr std::u16string_view kStartAssignmentButton = u"Faire ce devoir";
inline constexpr std::u16string_view kTeacherResultsButton = u"Résultats de la classe";
inline constexpr std::u16string_view kNotConnected =
    u"Pas de classe pour l'instant : indique le serveur de ton école et ton identifiant (« Connexion… »). "
    u"Sans serveur, Palomir marche comme d'habitude.";
inline constexpr std::u16string_view kNoAssignment = u"Aucun devoir pour l'instant.";
inline constexpr std::u16string_view kPickAnAssignment = u"Choisis d'abord un devoir dans la liste.";
// The columns of the list of assignments.
inline constexpr std::array<std::u16string_view, 5> kAssignmentColumns = {u"Classe", u"Temps", u"Verbes", u"Longueur",
                                                                          u"À faire pour le"};
// In the order of classroom::VerbChoice.
inline constexpr std::array<std::u16string_view, 4> kAssignmentVerbs = {u"tous les verbes", u"verbes irréguliers",
                                                                        u"verbes réguliers", u"liste du professeur"};
// "20 questions", "15 minutes".
std::u16string AssignmentQuestionsText(int count);
std::u16string AssignmentMinutesText(int minutes);
// "24 décembre 2030"; a dash for a date that does not exist.
std::u16string DeadlineText(std::chrono::year_month_day date);
// "Connecté·e : ana. Toutes tes réponses sont envoyées." / "... 3 réponses attendent d'être envoyées."
std::u16string ClassStatusText(std::u16string_view login, int waiting);
// Why the server could not be used, in the order of classroom::ServerError.
inline constexpr std::array<std::u16string_view, 9> kClassServerErrors = {
    u"Le pilote PostgreSQL de Qt n'est pas installé (paquet libqt6sql6-psql) : pas de classe sur cet ordinateur.",
    u"Cette adresse de serveur n'est pas lisible : vérifie-la (par exemple postgresql://serveur/palomir).",
    u"Le serveur de la classe ne répond pas. Tes réponses sont gardées sur cet ordinateur et partiront "
    u"dès qu'il sera de retour.",
    u"Le serveur refuse cet identifiant ou ce mot de passe.",
    u"Ce serveur n'a pas (ou plus) de classe Palomir : demande à ton professeur.",
    u"Le serveur refuse cette demande à cet identifiant.",
    u"La connexion au serveur a été coupée. Tes réponses sont gardées sur cet ordinateur et partiront "
    u"dès qu'il sera de retour.",
    u"Une réponse n'a pas pu être envoyée telle quelle ; elle reste sur cet ordinateur.",
    u"Le serveur de la classe a signalé une erreur. Tes réponses sont gardées sur cet ordinateur.",
};
inline constexpr std::u16string_view kHistoryCannotSync =
    u"L'historique de cet ordinateur ne peut pas être écrit : les réponses venues du serveur attendront.";

// The connection to the class server.
inline constexpr std::u16string_view kConnectionTitle = u"Connexion au serveur de la classe";
inline constexpr std::u16string_view kServerAddressLabel = u"Adresse du serveur :";
inline constexpr std::u16string_view kServerAddressTip =
    u"Donnée par ton professeur, par exemple postgresql://serveur.ecole.fr/palomir?sslmode=verify-full";
inline constexpr std::u16string_view kLoginLabel = u"Identifiant :";
inline constexpr std::u16string_view kPasswordLabel = u"Mot de passe :";
inline constexpr std::u16string_view kRememberPassword = u"Retenir le mot de passe dans le trousseau du bureau";
// While the session's thread connects: the windows go on meanwhile.
inline constexpr std::u16string_view kConnecting = u"Connexion au serveur de la classe en cours…";
inline constexpr std::u16string_view kKeyringUnavailable =
    u"Le trousseau du bureau n'est pas disponible : le mot de passe n'est pas retenu et sera demandé "
    u"au prochain démarrage.";

// The teacher's window.
inline constexpr std::u16string_view kTeacherWindowTitle = u"Résultats de la classe";
inline constexpr std::u16string_view kTeacherAssignmentsLabel = u"Devoirs :";
// The columns of the list of assignments with their scores.
inline constexpr std::array<std::u16string_view, 6> kTeacherAssignmentColumns = {
    u"Classe", u"Temps", u"À faire pour le", u"Élèves qui l'ont fini", u"Réponses", u"Justes"};
// "12 sur 25".
std::u16string OutOfText(int part, int whole);
// The columns of the pupils of one assignment.
inline constexpr std::array<std::u16string_view, 4> kTeacherPupilColumns = {u"Élève", u"Réponses", u"Justes",
                                                                            u"Dernière réponse"};
inline constexpr std::u16string_view kTeacherPupilsLabel = u"Élèves qui l'ont commencé :";
inline constexpr std::u16string_view kMostMissedFormsLabel = u"Formes les plus ratées :";
inline constexpr std::array<std::u16string_view, 4> kMostMissedFormsColumns = {u"Forme", u"Règle", u"Ratées",
                                                                               u"Réponses"};
inline constexpr std::u16string_view kExportResultsButton = u"Exporter en CSV…";
inline constexpr std::u16string_view kExportResultsTitle = u"Exporter les résultats de la classe";
inline constexpr std::u16string_view kResultsFileName = u"resultats-classe.csv";
// The columns of the CSV: class, assignment number, deadline, pupil, answers, right, last answer (UTC).
inline constexpr std::array<std::u16string_view, 10> kResultsCsvColumns = {
    u"classe",      u"devoir", u"à faire pour le", u"élève", u"réponses", u"justes", u"dernière réponse (UTC)",
    u"forme ratée", u"règles", u"ratées"};
inline constexpr std::u16string_view kNoClassTaught = u"Cet identifiant n'enseigne à aucune classe.";
std::u16string ResultsWrittenText(std::u16string_view path);
std::u16string ResultsNotWrittenText(std::u16string_view path);
// "tener, Présent de l'indicatif, yo".
std::u16string MissedFormText(std::u16string_view verb, Cell cell);

// Recognition: a form shown, the learner says its verb, tense and person.
inline constexpr std::u16string_view kRecognitionHeading = u"Quel verbe, quel temps, quelle personne ?";
inline constexpr std::u16string_view kRecognitionNote =
    u"Écris l'infinitif, choisis le temps et la personne, puis OK. Si la forme se lit de plusieurs façons, "
    u"chacune compte.";
inline constexpr std::u16string_view kRecognitionVerbCaption = u"Verbe (infinitif) :";
inline constexpr std::u16string_view kRecognitionTenseCaption = u"Temps :";
inline constexpr std::u16string_view kRecognitionPersonCaption = u"Personne :";
// In the person list, for a gerund or a participle.
inline constexpr std::u16string_view kNoPersonChoice = u"— (sans personne)";
inline constexpr std::u16string_view kRecognitionIncomplete =
    u"Écris le verbe et choisis un temps et une personne avant d'appuyer sur OK !";
inline constexpr std::u16string_view kRecognitionLoading =
    u"Palomir prépare l'index des formes (quelques secondes) : appuie de nouveau sur « Commencer » dans un "
    u"instant.";
inline constexpr std::u16string_view kNoFormReadings = u"l'index des formes n'est pas disponible";
// "La reconnaissance n'est pas possible : …".
std::u16string RecognitionUnavailableText(std::u16string_view why);
inline constexpr std::u16string_view kRecognitionWrong = u"Faux.";
inline constexpr std::u16string_view kWrongVerbNote = u"Ce n'est pas une forme de ce verbe.";
inline constexpr std::u16string_view kWrongPersonNote = u"Le verbe et le temps sont justes, pas la personne.";
inline constexpr std::u16string_view kWrongTenseNote = u"Le verbe et la personne sont justes, pas le temps.";
inline constexpr std::u16string_view kOnlyVerbNote = u"Seul le verbe est juste.";
// "ser — Passé simple — yo": a reading, or what the learner said.
std::u16string ReadingText(std::u16string_view verb, std::u16string_view tenseName, std::u16string_view personName);
// "Tu as répondu : ser — Passé simple — yo".
std::u16string RecognitionAnsweredText(std::u16string_view said);
// "« fui » se lit :" then one line per reading, each after a bullet.
std::u16string ReadingsText(std::u16string_view shown, std::span<const std::u16string> readings);

}  // namespace palomir::drill::text
