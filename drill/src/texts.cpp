#include "palomir/drill/texts.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "palomir/form_string.h"
#include "palomir/spelling.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace palomir::drill::text {
namespace {

std::u16string Decimal(int number) {
  std::u16string digits;
  for (char c : std::to_string(number)) digits += static_cast<char16_t>(c);
  return digits;
}

constexpr PerPerson<std::u16string_view> kPersonNamesFr = {
    u"1re personne du singulier", u"2e personne du singulier", u"3e personne du singulier",
    u"1re personne du pluriel",   u"2e personne du pluriel",   u"3e personne du pluriel",
};

// "a", "a et b", "a, b et c".
std::u16string Enumeration(std::span<const std::u16string> items) {
  std::u16string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? u" et " : u", ";
    text += items[i];
  }
  return text;
}

// A tense whose form is the same in every person is asked by its Spanish
// name, in lower case: "gerundio", "infinitivo compuesto"; empty for a tense with persons.
std::u16string FormWithoutPerson(Tense tense) {
  if (HasPersons(tense)) return {};
  std::u16string name(TenseName(tense, Language::kSpanish));
  if (!name.empty()) name[0] = LowerCase(name[0]);
  return name;
}

std::u16string Pronoun(Person person, Tense tense) { return std::u16string(SubjectPronoun(person, tense)); }

// "yo", "usted", "gerundio": what the question asks, in a word.
std::u16string PersonOrForm(Person person, Tense tense) {
  const std::u16string form = FormWithoutPerson(tense);
  return form.empty() ? Pronoun(person, tense) : form;
}

std::u16string Quoted(std::u16string_view text) { return u"« " + std::u16string(text) + u" »"; }

// ", présent de l'indicatif, 1re personne du singulier" after the verbs of a
// cell; no person for a cell without one.
std::u16string TenseAndPerson(Cell cell) {
  std::u16string tenseName(TenseName(cell.tense, Language::kFrench));
  if (!tenseName.empty()) tenseName[0] = LowerCase(tenseName[0]);
  std::u16string text = u", " + tenseName;
  if (cell.person && IsPerson(*cell.person)) text += u", " + std::u16string(kPersonNamesFr[*cell.person]);
  return text;
}

}  // namespace

std::u16string AccentShortcutText(const AccentKey& key) {
  return u"Alt+" + std::u16string(1, key.key) + u" (Maj : " + std::u16string(key.capital) + u")";
}

std::u16string AccentTipText(const AccentKey& key) {
  const std::u16string letter(1, key.key);
  return std::u16string(key.letter) + u" : Alt+" + letter + u" ; " + std::u16string(key.capital) + u" : Alt+Maj+" +
         letter;
}

std::u16string AccentButtonName(const AccentKey& key) { return u"Écrire " + std::u16string(key.letter); }

std::u16string DueTodayText(int count) {
  if (count == 0) return u"Rien à revoir aujourd'hui";
  return Decimal(count) + (count == 1 ? u" forme à revoir aujourd'hui" : u" formes à revoir aujourd'hui");
}

namespace {

constexpr std::array<std::u16string_view, 12> kMonths = {u"janvier",   u"février", u"mars",     u"avril",
                                                         u"mai",       u"juin",    u"juillet",  u"août",
                                                         u"septembre", u"octobre", u"novembre", u"décembre"};

// "1er", "2"... "31": the first of the month is written as an ordinal.
std::u16string DayOfMonth(unsigned day) { return day == 1 ? std::u16string(u"1er") : Decimal(static_cast<int>(day)); }

// "14 h", "9 h 05".
std::u16string ClockText(int hour, int minute) {
  std::u16string clock = Decimal(hour) + u" h";
  if (minute != 0) clock += (minute < 10 ? u" 0" : u" ") + Decimal(minute);
  return clock;
}

}  // namespace

std::u16string NextReviewText(const LocalMoment& next, int thisYear) {
  const int year = static_cast<int>(next.date.year());
  std::u16string text = u"Rien à réviser pour l'instant : la prochaine révision est prévue le ";
  text += DayOfMonth(static_cast<unsigned>(next.date.day())) + u" " +
          std::u16string(kMonths[static_cast<unsigned>(next.date.month()) - 1]);
  if (year != thisYear) text += u" " + Decimal(year);
  return text + u" à " + ClockText(next.hour, next.minute) + u".";
}

std::u16string ReviewHeadingText(int score, int questionCount) {
  return u"Fini ! Score : " + Decimal(score) + u"/" + Decimal(questionCount);
}

std::u16string MissedCountText(int missed) {
  if (missed == 0) return u"Aucune erreur : bravo !";
  return (missed == 1 ? std::u16string(u"1 erreur") : Decimal(missed) + u" erreurs") +
         u" : « Refaire mes erreurs » te les repose.";
}

std::u16string DueTodayLine(int count) { return u"À revoir aujourd'hui : " + Decimal(count); }

std::u16string DueThisWeekLine(int count) { return u"À revoir d'ici 7 jours : " + Decimal(count); }

std::u16string VerbMissesText(std::u16string_view verb, int misses) {
  return std::u16string(verb) + u" : " + Decimal(misses) + (misses == 1 ? u" erreur" : u" erreurs");
}

std::u16string ExportDoneText(std::u16string_view path) {
  return u"Ton historique a été exporté dans " + Quoted(path) + u".";
}

std::u16string ExportFailedText(std::u16string_view path) {
  return u"L'historique n'a pas pu être exporté dans " + Quoted(path) +
         u" (dossier protégé ou disque plein ?) : rien n'a été perdu, ton historique reste intact.";
}

std::u16string QuestionCountName(int count) { return Decimal(count) + u" questions par test"; }

namespace {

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
constexpr std::u16string_view kNotKeptThisSession = u" Tes réponses ne seront pas gardées pendant cette séance.";

constexpr std::array<NoticeText, 6> kNoticeTexts = {{
    {HistoryProblem::kFolderUnusable, true, u"le dossier « ", u" » est inaccessible."},
    {HistoryProblem::kReadOnly, true, u"l'écriture est interdite dans le dossier « ", u" »."},
    {HistoryProblem::kDiskFull, true, u"le disque du dossier « ", u" » est plein."},
    {HistoryProblem::kNewerVersion, true, u"celui du dossier « ", u" » vient d'une version plus récente de Palomir."},
    {HistoryProblem::kWriteFailed, true, u"l'écriture dans le dossier « ", u" » a échoué."},
    {HistoryProblem::kMovedAside, false, u"L'historique était abîmé : il a été mis de côté sous le nom « ",
     u" » et un nouvel historique commence."},
}};

// A notice of answers not kept ends with `notKeptEnd`.
std::u16string NoticeWith(const HistoryNotice& notice, std::u16string_view notKeptEnd) {
  std::u16string message;
  for (const NoticeText& text : kNoticeTexts) {
    if (text.problem != notice.problem) continue;
    if (text.notKept) message += kNotKept;
    message += text.before;
    message += notice.where;
    message += text.after;
    if (text.notKept) message += notKeptEnd;
  }
  return message;
}

std::u16string NoticesText(std::span<const HistoryNotice> notices, std::u16string_view notKeptEnd) {
  std::u16string message;
  for (const HistoryNotice& notice : notices) {
    if (!message.empty()) message += u"\n\n";
    message += NoticeWith(notice, notKeptEnd);
  }
  return message;
}

}  // namespace

std::u16string HistoryNoticeText(const HistoryNotice& notice) { return NoticeWith(notice, kGoingOn); }

std::u16string HistoryNoticesText(std::span<const HistoryNotice> notices) { return NoticesText(notices, kGoingOn); }

std::u16string StartUpHistoryNoticesText(std::span<const HistoryNotice> notices) {
  return NoticesText(notices, kNotKeptThisSession);
}

std::u16string QuestionCounterText(int questionNumber, int questionCount) {
  return u"Question " + Decimal(questionNumber) + u"/" + Decimal(questionCount);
}

std::u16string ScoreText(int score, int questionCount) {
  return u"Score : " + Decimal(score) + u"/" + Decimal(questionCount);
}

std::u16string PromptText(std::u16string_view verb, Person person, Tense tense) {
  return PromptText(verb, Variety::kSpain, person, tense);
}

std::u16string PromptText(std::u16string_view verb, Variety variety, Person person, Tense tense) {
  std::u16string prompt = u"Conjuga el verbo " + Quoted(verb) + u"\nen ";
  const std::u16string form = FormWithoutPerson(tense);
  if (!form.empty()) return prompt + form + u".";
  prompt += u"la " + std::u16string(PersonName(person)) + u" (" +
            std::u16string(SubjectPronounIn(variety, person, tense)) + u")";
  if (tense == Tense::kImperative) prompt += u"\ndel imperativo afirmativo";
  if (tense == Tense::kNegativeImperative) prompt += u"\ndel imperativo negativo";
  return prompt + u".";
}

std::u16string PronounNoteText(std::u16string_view verb, Person person, Tense tense) {
  const bool pronominal = verb.ends_with(u"se");
  if (tense == Tense::kNegativeImperative)
    return pronominal ? u"Avec la négation et le pronom : no " + std::u16string(ReflexivePronoun(person)) + u" …"
                      : std::u16string(u"Avec la négation : no …");
  if (!pronominal) return {};
  std::u16string pronoun(ReflexivePronoun(person));
  switch (PronounPlaceIn(tense)) {
    case PronounPlace::kBefore: return u"Avec le pronom : " + pronoun + u" …";
    case PronounPlace::kAttached:
      if (tense != Tense::kImperative) pronoun = u"se";
      return u"Avec le pronom, soudé à la fin : …" + pronoun;
    case PronounPlace::kOnTheAuxiliary: return u"Avec le pronom, soudé à l'auxiliaire : …se …";
    case PronounPlace::kNone: break;
  }
  return {};
}

std::u16string AlternativesText(std::u16string_view forms) {
  std::vector<std::u16string_view> alternatives;
  ForEachAlternative(forms, [&](std::u16string_view alternative) { alternatives.push_back(alternative); });
  std::u16string text;
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    if (i > 0) text += i + 1 == alternatives.size() ? u" ou " : u", ";
    text += alternatives[i];
  }
  return text;
}

std::u16string PersonColumnText(Person person, Tense tense) { return PersonColumnText(Variety::kSpain, person, tense); }

std::u16string PersonColumnText(Variety variety, Person person, Tense tense) {
  return FormWithoutPerson(tense).empty() ? ColumnPronounText(variety, person, tense) : std::u16string(u"—");
}

std::u16string AlmostRightText(std::u16string_view form) { return u"Presque ! On écrit : " + std::u16string(form); }

std::u16string WrongAnswerText(std::u16string_view expected, std::u16string_view verb, Person person, Tense tense) {
  return WrongAnswerText(expected, verb, Variety::kSpain, person, tense);
}

std::u16string WrongAnswerText(std::u16string_view expected, std::u16string_view verb, Variety variety, Person person,
                               Tense tense) {
  std::u16string message = u"Faux ! La bonne réponse était : ";
  message += AlternativesText(expected);
  const std::u16string form = FormWithoutPerson(tense);
  message += u" (" + std::u16string(verb) + u", " +
             (form.empty() ? std::u16string(SubjectPronounIn(variety, person, tense)) : form) + u")";
  return message;
}

std::u16string GaveUpText(std::u16string_view expected, std::u16string_view verb, Person person, Tense tense) {
  return u"La bonne réponse était : " + AlternativesText(expected) + u" (" + std::u16string(verb) + u", " +
         PersonOrForm(person, tense) + u")";
}

std::u16string VosFormText(Variety variety, std::u16string_view expected) {
  return u"C'est la forme de vos, employée au Río de la Plata ; " +
         std::u16string(variety == Variety::kSpain ? u"en Espagne : " : u"avec tú : ") + AlternativesText(expected) +
         u".";
}

std::u16string VosotrosFormText(std::u16string_view expected) {
  return u"C'est la forme de vosotros, employée en Espagne ; en Amérique latine, ustedes : " +
         AlternativesText(expected) + u".";
}

std::u16string TuFormForVosText(std::u16string_view expected) {
  return u"C'est la forme de tú ; avec vos : " + AlternativesText(expected) + u".";
}

std::u16string EndOfTestText(int score, int questionCount) {
  return u"Fini !\nScore : " + Decimal(score) + u"/" + Decimal(questionCount) + u" !";
}

std::u16string ThemePromptText(std::u16string_view frenchLine, std::u16string_view verb) {
  return u"« " + std::u16string(frenchLine) + u" »\nen espagnol, avec « " + std::u16string(verb) + u" »";
}

std::u16string ThemeUnavailableText(std::u16string_view problem) {
  return u"Le thème ne peut pas commencer : " + std::u16string(problem);
}

std::u16string NeighbourTenseText(std::u16string_view typed, Tense answered, std::u16string_view explanation) {
  return u"« " + std::u16string(Trim(typed)) + u" » : " + std::u16string(TenseName(answered, Language::kSpanish)) +
         u", que le français dit de même. " + std::u16string(explanation);
}

std::u16string TimedMinutesLabel(int minutes) { return Decimal(minutes) + u" min"; }

std::u16string TimedMinutesName(int minutes) { return Decimal(minutes) + u" minutes contre la montre"; }

std::u16string TimedCounterText(int questionNumber) { return u"Question " + Decimal(questionNumber); }

std::u16string TimedScoreText(int score, std::optional<int> best) {
  std::u16string text = u"Score : " + Decimal(score);
  if (best) text += u" (record : " + Decimal(*best) + u")";
  return text;
}

std::u16string TimeLeftText(int seconds) {
  const int tens = seconds % 60 / 10;
  return u"Temps restant : " + Decimal(seconds / 60) + u":" + Decimal(tens) + Decimal(seconds % 10);
}

std::u16string EndOfTimedRoundText(int score, std::optional<int> best) {
  std::u16string text = u"Temps écoulé !\nScore : " + Decimal(score);
  if (!best) return text + u" : c'est votre premier record pour ces choix.";
  if (score > *best) return text + u" : nouveau record ! (l'ancien : " + Decimal(*best) + u")";
  return text + u"\nVotre record pour ces choix : " + Decimal(*best);
}

std::u16string LeftOutText(std::span<const std::u16string> words) {
  if (words.empty()) return {};
  // The one reason a word is left out: the drill asks infinitives (hablar, lavarse).
  std::u16string text = words.size() == 1 ? u"Pas un infinitif, écarté : " : u"Pas des infinitifs, écartés : ";
  for (std::size_t i = 0; i < words.size(); ++i) text += (i == 0 ? u"" : u", ") + words[i];
  return text;
}

std::u16string FileUnreadableText(std::u16string_view path) {
  return u"Le fichier " + Quoted(path) + u" ne peut pas être lu : ta liste n'a pas changé.";
}

std::u16string FileNotUtf8Text(std::u16string_view path) {
  return u"Le fichier " + Quoted(path) + u" n'est pas un texte en UTF-8 : ta liste n'a pas changé.";
}

std::u16string FileTooLargeText(std::u16string_view path) {
  return u"Le fichier " + Quoted(path) +
         u" est trop grand pour une liste de verbes (plus d'un Mo) : ta liste n'a pas "
         u"changé.";
}

std::u16string TenseWithArticle(Tense tense) {
  std::u16string name(TenseName(tense, Language::kFrench));
  if (name.empty()) return name;
  name[0] = LowerCase(name[0]);
  const bool vowel = std::u16string_view(u"aeiouéè").find(name[0]) != std::u16string_view::npos;
  return (vowel ? u"l'" : u"le ") + name;
}

namespace {

// "la 1re personne du singulier (yo)"
std::u16string PersonWithPronoun(Person person, Tense tense) {
  return u"la " + PersonNameFr(person) + u" (" + PersonOrForm(person, tense) + u")";
}

std::u16string InQuotes(std::u16string_view forms) { return u"« " + AlternativesText(forms) + u" »"; }

}  // namespace

namespace {

// The words of one syllable that keep an accent to tell them from another word.
constexpr std::u16string_view kDiacriticPairs = u"él/el, tú/tu, sé/se, dé/de, mí/mi, sí/si, té/te, más/mas";

// The verb forms of one syllable with an accent given up in 1959.
constexpr std::array<std::u16string_view, 4> kAccentsGoneIn1959 = {u"dio", u"fue", u"fui", u"vio"};

bool HasTwoVowelsInARow(std::u16string_view word) {
  const std::u16string plain = StripAccents(word);
  constexpr std::u16string_view kVowels = u"aeiou";
  for (std::size_t i = 1; i < plain.size(); ++i)
    if (kVowels.find(plain[i - 1]) != kVowels.npos && kVowels.find(plain[i]) != kVowels.npos) return true;
  return false;
}

// What an accent on a word of one syllable tells apart: dé from de, sé from se.
struct DiacriticWord {
  std::u16string_view accented;
  std::u16string_view plain;
  std::u16string_view plainIs;
};
constexpr std::array<DiacriticWord, 2> kDiacriticVerbForms = {{
    {u"dé", u"de", u"la préposition"},
    {u"sé", u"se", u"le pronom"},
}};

}  // namespace

std::u16string MonosyllableText(std::u16string_view form) {
  std::u16string text =
      u"Un mot d'une syllabe ne prend pas d'accent écrit, sauf les quelques mots que l'accent distingue d'un autre (" +
      std::u16string(kDiacriticPairs) + u") : on écrit " + InQuotes(form) + u".";
  const std::u16string_view first = FirstAlternative(form);
  if (std::ranges::find(kAccentsGoneIn1959, first) != kAccentsGoneIn1959.end())
    return text + u" Dio, fue, fui et vio s'écrivent sans accent depuis 1959.";
  if (HasTwoVowelsInARow(first))
    text += u" Depuis 2010, des formes comme guio, rio, fie ou hui comptent comme des mots d'une syllabe.";
  return text;
}

std::u16string AccentSlipText(std::u16string_view form) {
  std::u16string text = u"Seuls les accents écrits diffèrent : on écrit " + InQuotes(form) + u".";
  for (const DiacriticWord& word : kDiacriticVerbForms) {
    if (FirstAlternative(form) == word.accented)
      text += u" L'accent distingue " + Quoted(word.accented) + u" de " + Quoted(word.plain) + u", " +
              std::u16string(word.plainIs) + u".";
  }
  return text;
}

std::u16string DiaeresisLeftOutText(std::u16string_view form) {
  return u"Il manque le tréma : on écrit " + InQuotes(form) +
         u". Entre g et e ou i, le tréma (gü) fait entendre le u, muet sans lui.";
}

std::u16string RightAnswerAlsoText(std::u16string_view others) {
  return std::u16string(kRightAnswer) + u" On dit aussi : " + AlternativesText(others);
}

std::u16string StemOutOfPlaceText(std::u16string_view changedStem, std::u16string_view verb, std::u16string_view stem,
                                  std::u16string_view form) {
  return u"Le radical " + Quoted(std::u16string(changedStem) + u"-") + u" ne sert pas ici : " + std::u16string(verb) +
         u" garde " + Quoted(std::u16string(stem) + u"-") + u" et on écrit " + InQuotes(form) + u".";
}

std::u16string VowelJunctionText(std::u16string_view form) {
  return u"Là où deux voyelles se rencontrent, l'orthographe change : on écrit " + InQuotes(form) + u".";
}

std::u16string ImperativeNotPresentText(std::u16string_view verb, std::u16string_view present,
                                        std::u16string_view imperative) {
  return Quoted(present) + u" est le présent de l'indicatif (él). D'ordinaire, l'impératif (tú) a cette forme " +
         u"(habla, come), mais celui de " + std::u16string(verb) + u" est irrégulier : " + InQuotes(imperative) + u".";
}

std::u16string OneFormEnoughText(std::u16string_view forms) {
  std::vector<std::u16string> quoted;
  ForEachAlternative(forms, [&](std::u16string_view form) { quoted.push_back(Quoted(form)); });
  std::u16string text = u"Une seule forme suffit : écris ";
  for (std::size_t i = 0; i < quoted.size(); ++i)
    text += (i == 0 ? u"" : i + 1 == quoted.size() ? u" ou " : u", ") + quoted[i];
  return text + u", une seule à la fois.";
}

std::u16string OtherPersonText(Person typedPerson, Person askedPerson, Tense tense) {
  return u"C'est la forme de " + PersonWithPronoun(typedPerson, tense) + u", pas de " +
         PersonWithPronoun(askedPerson, tense) + u".";
}

std::u16string OtherTenseText(Cell cell) {
  std::u16string text = u"C'est " + TenseWithArticle(cell.tense);
  if (cell.person) text += u", " + PersonNameFr(*cell.person);
  return text + u".";
}

std::u16string RegularisedText(std::u16string_view verb) {
  return u"Tu as conjugué « " + std::u16string(verb) + u" » comme un verbe régulier : il ne l'est pas ici.";
}

std::u16string StemChangeText(std::u16string_view form, bool changedOtherwise) {
  if (changedOtherwise)
    return u"À cette personne, l'accent ne tombe pas sur le radical : pas de diphtongue, on écrit " + InQuotes(form) +
           u".";
  return u"Le radical ne change pas à cette personne : on écrit " + InQuotes(form) + u".";
}

std::u16string SpellingChangeText(std::u16string_view form) {
  return u"L'orthographe change ici : on écrit " + InQuotes(form) + u".";
}

std::u16string PronounMissingText(std::u16string_view form) {
  return u"Il manque le pronom réfléchi : on écrit " + InQuotes(form) + u".";
}

std::u16string WrongPronounText(std::u16string_view pronoun, std::u16string_view form) {
  return u"Le pronom réfléchi de cette personne est « " + std::u16string(pronoun) + u" » : " + InQuotes(form) + u".";
}

std::u16string PronounAtTheEndText(std::u16string_view form) {
  return u"Ici le pronom se soude à la fin du verbe : " + InQuotes(form) + u".";
}

std::u16string PronounBeforeText(std::u16string_view form) {
  return u"Ici le pronom se place devant le verbe : " + InQuotes(form) + u".";
}

std::u16string NotPronominalText(std::u16string_view verb, std::u16string_view form) {
  return u"« " + std::u16string(verb) + u" » n'est pas pronominal : on écrit " + InQuotes(form) + u".";
}

std::u16string SubjectPronounText(std::u16string_view form) {
  return u"Écris la forme seule, sans pronom sujet : " + InQuotes(form) + u".";
}

std::u16string AffirmativeAfterNoText(std::u16string_view form, bool pronounToo) {
  if (pronounToo)
    return u"À l'impératif négatif, on emploie le subjonctif, et le pronom se place entre no et le verbe : " +
           InQuotes(form) + u".";
  return u"À l'impératif négatif, on emploie le subjonctif : " + InQuotes(form) + u".";
}

std::u16string NegationMissingText(std::u16string_view form) {
  return u"À l'impératif négatif, no se place devant le verbe : " + InQuotes(form) + u".";
}

std::u16string PronounAfterNoText(std::u16string_view form) {
  return u"À l'impératif négatif, le pronom se place entre no et le verbe : " + InQuotes(form) + u".";
}

std::u16string PersonNameFr(Person person) {
  if (!IsPerson(person)) return {};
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
                            Cell cell, bool vos) {
  std::u16string text(form);
  if (!accentsMatched) text += u" (attention aux accents)";
  text += u" : " + Enumeration(verbs);
  if (!vos) return text + TenseAndPerson(cell);
  return text + TenseAndPerson({cell.tense, std::nullopt}) + u", vos (" + PersonNameFr(Person::kTu) + u")";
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

std::u16string FrenchPairProblemText(bool missing, std::string_view file) {
  std::u16string text = missing ? u"traductions françaises introuvables (" : u"traductions françaises illisibles (";
  text += DecodeUtf8(file).value_or(u"?");
  text += u") : installe le paquet apertium-fr-es";
  return text;
}

std::u16string NoMeaningText(std::u16string_view verb) {
  return Quoted(verb) + u" : pas de traduction française connue";
}

std::u16string PlainVerbMeaningText(std::u16string_view plainVerb) { return u"sens de " + std::u16string(plainVerb); }

std::u16string NoPronominalMeaningText(std::u16string_view verb, std::u16string_view plainVerb,
                                       std::u16string_view plainMeaning) {
  return Quoted(verb) + u" : pas de traduction propre au verbe pronominal (" + PlainVerbMeaningText(plainVerb) +
         u" : " + std::u16string(plainMeaning) + u")";
}

std::u16string FrenchMeaningText(std::span<const std::u16string> french, std::u16string_view plainVerb) {
  std::u16string joined;
  for (const std::u16string& word : french) joined += (joined.empty() ? u"" : u", ") + word;
  if (!joined.empty() && !plainVerb.empty()) joined += u" (" + PlainVerbMeaningText(plainVerb) + u")";
  return joined;
}

std::u16string VerbMeaningText(std::u16string_view verb, std::u16string_view frenchMeaning) {
  return std::u16string(verb) + std::u16string(kMeaningDash) + std::u16string(frenchMeaning);
}

std::u16string NoFrenchTenseText(Tense spanishTense) {
  return u"pas d'équivalent courant en français : " + std::u16string(TenseName(spanishTense, Language::kSpanish));
}

std::u16string NoFrenchFormText(Tense spanishTense) {
  return u"pas de forme française pour ce verbe : " + std::u16string(TenseName(spanishTense, Language::kSpanish));
}

std::u16string ColumnPronounText(Person person, Tense tense) { return Pronoun(person, tense); }

std::u16string ColumnPronounText(Variety variety, Person person, Tense tense) {
  return std::u16string(SubjectPronounIn(variety, person, tense));
}

std::u16string AlternativesText(std::span<const std::u16string> forms) {
  std::u16string joined;
  for (const std::u16string& form : forms) AppendAlternative(joined, form);
  return AlternativesText(joined);
}

std::u16string MissingFormText(std::u16string_view verb, Cell cell) {
  return std::u16string(verb) + TenseAndPerson(cell) + u" : " + std::u16string(kMissingFormTip);
}

std::u16string ShowVerbName(std::u16string_view verb) { return u"Voir la conjugaison de " + std::u16string(verb); }

std::u16string PdfNotWrittenText(std::u16string_view path) {
  return u"Le fichier " + Quoted(path) +
         u" n'a pas pu être écrit (disque plein ou protégé ?) : le tableau n'y a pas été enregistré.";
}

std::u16string NoSpeechVoiceText(std::u16string_view voice) {
  return u"voix espagnole " + Quoted(voice) + u" introuvable : installe le paquet espeak-ng-data";
}

std::u16string WavNotWrittenText(std::u16string_view path) {
  return Quoted(path) + u" n'a pas pu être écrit (dossier absent ou protégé, disque plein ?)";
}

std::u16string DictationCannotRunText(std::u16string_view reason) {
  return u"La dictée a besoin de la voix. " + std::u16string(reason);
}

std::u16string DictatedFormText(std::u16string_view form, std::u16string_view verb, Person person, Tense tense) {
  const Cell cell{tense, HasPersons(tense) ? std::optional<Person>(person) : std::nullopt};
  return u"Forme dictée : " + std::u16string(form) + u" — " + std::u16string(verb) + TenseAndPerson(cell);
}

std::u16string ForgottenAccentText(std::u16string_view form, char16_t accented) {
  return u"Accent oublié : dans " + Quoted(form) + u", la syllabe qu'on entend le plus fort porte un accent écrit (" +
         std::u16string(1, accented) + u").";
}

std::string NoDisplayText(std::string_view program) {
  std::string line =
      "palomir: no display to open its windows on (DISPLAY and WAYLAND_DISPLAY are unset); "
      "run it under a virtual one: xvfb-run -a ";
  line += program;
  return line;
}

std::u16string RulesSummaryText(int mastered, int total, int learning, int toReview) {
  return Decimal(mastered) + (mastered > 1 ? u" règles maîtrisées" : u" règle maîtrisée") + u" sur " + Decimal(total) +
         u", " + Decimal(learning) + u" en cours, " + Decimal(toReview) + u" à revoir";
}

std::u16string AssignmentQuestionsText(int count) {
  return Decimal(count) + (count == 1 ? u" question" : u" questions");
}

std::u16string AssignmentMinutesText(int minutes) {
  return Decimal(minutes) + (minutes == 1 ? u" minute" : u" minutes");
}

std::u16string DeadlineText(std::chrono::year_month_day date) {
  if (!date.ok()) return std::u16string(kMissingFormMark);
  return DayOfMonth(static_cast<unsigned>(date.day())) + u" " +
         std::u16string(kMonths[static_cast<unsigned>(date.month()) - 1]) + u" " +
         Decimal(static_cast<int>(date.year()));
}

std::u16string ClassStatusText(std::u16string_view login, int waiting) {
  std::u16string line = u"Connecté·e : ";
  line += login;
  if (waiting == 0) return line + u". Toutes tes réponses sont envoyées.";
  return line + u". " + Decimal(waiting) +
         (waiting == 1 ? u" réponse attend d'être envoyée." : u" réponses attendent d'être envoyées.");
}

std::u16string ResultsWrittenText(std::u16string_view path) {
  return u"Les résultats de la classe ont été exportés dans " + Quoted(path) + u".";
}

std::u16string ResultsNotWrittenText(std::u16string_view path) {
  return u"Les résultats n'ont pas pu être exportés dans " + Quoted(path) +
         u" (dossier protégé ou disque plein ?) : rien n'a été remplacé.";
}

std::u16string OutOfText(int part, int whole) { return Decimal(part) + u" sur " + Decimal(whole); }

std::u16string MissedFormText(std::u16string_view verb, Cell cell) {
  std::u16string line(verb);
  line += u", ";
  line += TenseName(cell.tense, Language::kFrench);
  if (cell.person) {
    line += u", ";
    line += SubjectPronoun(*cell.person, cell.tense);
  }
  return line;
}

std::u16string RecognitionUnavailableText(std::u16string_view why) {
  return u"La reconnaissance n'est pas possible : " + std::u16string(why) + u".";
}

std::u16string ReadingText(std::u16string_view verb, std::u16string_view tenseName, std::u16string_view personName) {
  return std::u16string(verb) + u" — " + std::u16string(tenseName) + u" — " + std::u16string(personName);
}

std::u16string RecognitionAnsweredText(std::u16string_view said) { return u"Tu as répondu : " + std::u16string(said); }

std::u16string ReadingsText(std::u16string_view shown, std::span<const std::u16string> readings) {
  std::u16string text = Quoted(shown) + u" se lit :";
  for (const std::u16string& reading : readings) text += u"\n• " + reading;
  return text;
}

}  // namespace palomir::drill::text
