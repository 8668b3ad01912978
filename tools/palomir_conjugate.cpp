// palomir-conjugate: the forms the engine teaches, as tables for a person to
// read or as tab-separated lines for other tools.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "palomir/conjugate.h"
#include "palomir/drill/explanation_texts.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/variety.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/drill/verdict.h"
#include "palomir/lexicon/analysis_groups.h"
#include "palomir/lexicon/form_index.h"
#include "palomir/lexicon/french_conjugator.h"
#include "palomir/lexicon/french_pair.h"
#include "palomir/lexicon/theme_prompt.h"
#include "palomir/lexicon/verb_dictionary.h"
#include "palomir/lexicon/verb_meanings.h"
#include "palomir/lexicon/verb_suggestions.h"
#include "palomir/speech/espeak_voice.h"
#include "palomir/speech/spoken_text.h"
#include "palomir/speech/wav_file.h"
#include "palomir/text.h"
#include "palomir/version.h"
#include "palomir/vocabulary.h"
#include "palomir/voseo.h"
#include "verdict_line.h"

namespace {

using palomir::EncodeUtf8;
using palomir::Language;
using palomir::Person;
using palomir::Tense;
using palomir::drill::Variety;
namespace lexicon = palomir::lexicon;
namespace speech = palomir::speech;
namespace text = palomir::drill::text;

// Adjacent literals join into one string, so each mode after the first starts with " | ". It goes
// to stderr when the arguments are refused and heads the text of --help; a new option has to be
// added here, in PrintHelp and in ParseArguments.
constexpr std::string_view kUsage =
    "usage: palomir-conjugate [--tsv] [--any] [--variety espagne|amerique|voseo] (--stdin | [--] VERB...)"
    " | palomir-conjugate --analyse FORM [--analyse FORM]..."
    " | palomir-conjugate --why VERB TENSE PERSON"
    " | palomir-conjugate --check VERB TENSE PERSON ANSWER"
    " | palomir-conjugate --meaning VERB [--meaning VERB]..."
    " | palomir-conjugate --theme VERB TENSE PERSON"
    " | palomir-conjugate --say TEXT --wav FILE [--voice es|es-419] [--slow]";
constexpr std::string_view kProgramPrefix = "palomir-conjugate: ";
// Unset and empty mean the same for both variables: the installed files are used.
constexpr const char* kDictionaryVariable = "PALOMIR_DICTIONARY";
constexpr const char* kFrenchPairVariable = "PALOMIR_APERTIUM_FR_ES";

void PrintHelp() {
  std::cout << kUsage << "\n\n"
            << "Prints every form the drill accepts for each verb.\n"
               "  --tsv          one line per tense (0..22) and person (0..5):\n"
               "                 verb<TAB>tense<TAB>person<TAB>forms, alternatives joined by \"/\"\n"
               "  --variety espagne|amerique|voseo\n"
               "                 the persons of a variety: espagne (the default) every one; amerique\n"
               "                 without vosotros (ustedes says it); voseo vos in place of tu, numbered 6\n"
               "                 in --tsv, and no vosotros. PERSON 6 asks vos with --why and --check\n"
               "  --stdin        read the verbs one per line from standard input\n"
               "  --any          conjugate every word, verb of the dictionary or not\n"
               "  --analyse FORM every verb, tense and person that gives FORM (\"fui\", \"hubiéramos hablado\"),\n"
               "                 accents and case forgiven; may be repeated\n"
               "  --why VERB TENSE PERSON\n"
               "                 the forms of one cell and, one per line, the rules that made them\n"
               "  --check VERB TENSE PERSON ANSWER\n"
               "                 one line: right|wrong<TAB>kind<TAB>message, the kind of mistake being one of\n"
               "                 exact, accent, spelling-2010, person, tense, regularised, stem-change,\n"
               "                 spelling-change, reflexive, subject-pronoun, other, several-forms\n"
               "  --meaning VERB the French of a Spanish verb, \"tener : avoir\", several joined by \", \";\n"
               "                 a pronominal verb the dictionary lacks takes its plain verb's\n"
               "                 (\"lavarse : laver (sens de lavar)\"); may be repeated\n"
               "  --theme VERB TENSE PERSON\n"
               "                 the French form a translation drill shows for the cell, \"nous avions (avoir)\",\n"
               "                 or why it names the Spanish tense instead\n"
               "  --say TEXT --wav FILE\n"
               "                 writes what the drill would say for TEXT as a WAV file (16-bit mono PCM):\n"
               "                 the form as written, each alternative of \"a/b\" in turn with a pause\n"
               "  --voice es|es-419\n"
               "                 the Spanish of Spain (es, the default) or of Latin America (es-419)\n"
               "  --slow         the slower pace the drill offers learners\n"
               "  --version      print the version and exit\n"
               "\n"
               "A word that is not a known verb is reported on stderr with suggestions and\n"
               "not conjugated (exit status 1). Verbs are checked against the Spanish\n"
               "dictionary /usr/share/hunspell/es_ES.aff and .dic (package hunspell-es);\n"
               "PALOMIR_DICTIONARY=/path/stem reads stem.aff and stem.dic instead.\n"
               "Meanings and French forms come from Apertium's French-Spanish pair\n"
               "(package apertium-fr-es): es-fr.autobil.bin and es-fr.autogen.bin in\n"
               "/usr/share/apertium/apertium-fr-es, or in the folder PALOMIR_APERTIUM_FR_ES names.\n"
               "The voice is espeak-ng's (package espeak-ng-data); ESPEAK_DATA_PATH=/path reads espeak-ng's data\n"
               "from /path/espeak-ng-data (or /path) instead.\n"
               "Exit status: 0 all done, 1 a word skipped, a form not found or no WAV written, 2 bad usage.\n";
}

// The engine's texts are UTF-16 and the terminal's UTF-8, so the conversion is made here, on the
// way to stderr. Results go to stdout, which keeps a piped table or TSV free of messages.
void PrintError(std::u16string_view message) { std::cerr << kProgramPrefix << EncodeUtf8(message) << '\n'; }

lexicon::DictionaryFiles DictionaryFiles() {
  // getenv gives null for an unset variable, so the null test has to come before the look at the
  // first character.
  const char* stem = std::getenv(kDictionaryVariable);
  return stem != nullptr && *stem != '\0' ? lexicon::DictionaryFilesAt(stem) : lexicon::SpanishDictionaryFiles();
}

lexicon::VerbDictionary LoadDictionary() {
  return lexicon::VerbDictionary::Load(DictionaryFiles(), palomir::drill::VerbPool());
}

// One line on stderr when the dictionary cannot be used; true when it can.
bool ReportDictionary(const lexicon::VerbDictionary& dictionary, std::u16string_view consequence) {
  // A loaded dictionary prints nothing. The other statuses share one message, whose wording
  // depends on whether the file is missing or was found faulty.
  if (dictionary.Status() == lexicon::DictionaryStatus::kLoaded) return true;
  std::u16string message =
      text::DictionaryProblemText(dictionary.Status() == lexicon::DictionaryStatus::kMissing, dictionary.FaultyFile());
  // The consequence is what the caller does without the dictionary; Analyse passes an empty one
  // and gets the bare problem, with no dangling separator.
  if (!consequence.empty()) message += u" ; " + std::u16string(consequence);
  PrintError(message);
  return false;
}

// The number --tsv gives a person of the variety: vos has its own, after the six.
int PersonNumberIn(Variety variety, Person person) {
  // vos has to be tested first: it travels as Person::kTu with a variety that says vos, so
  // Number(person) alone would give it the number of tu.
  return palomir::drill::AddressesVos(variety, person) ? palomir::kVosNumber : palomir::Number(person);
}

// The first column repeats the argument byte for byte, not the decoded verb, so a script can match
// the lines to its own list. With the 23 tenses and 6 persons the help gives, a verb of the
// default variety takes 138 lines. A cell without a form keeps its line, with an empty last column
// where the table shows a dash.
void PrintTsv(const std::string& verbAsGiven, std::u16string_view verb, Variety variety) {
  const palomir::VerbConjugator conjugator(verb);
  // One buffer serves all the cells; this relies on ConjugateIn replacing what the previous cell
  // left there.
  std::u16string form;
  for (Tense tense : palomir::AllTenses()) {
    for (Person person : palomir::drill::PersonsIn(variety)) {
      palomir::drill::ConjugateIn(conjugator, variety, person, tense, form);
      std::cout << verbAsGiven << '\t' << palomir::Number(tense) << '\t' << PersonNumberIn(variety, person) << '\t'
                << EncodeUtf8(form) << '\n';
    }
  }
}

// Spaces out alternatives for reading, "hablara/hablase" becoming "hablara / hablase". Going
// through the UTF-8 byte by byte is enough, since the byte of '/' never occurs inside a multi-byte
// character.
std::string Readable(std::u16string_view form) {
  if (form.empty()) return "—";
  std::string text;
  for (char c : EncodeUtf8(form)) {
    if (c == '/') text += " / ";
    else text += c;
  }
  return text;
}

// The row's pronoun: "Vos" where the variety says vos, "Ellos, ustedes" where ustedes stands for vosotros.
std::u16string RowPronoun(Variety variety, Person person) {
  // The vos test returns early because the person underneath is still tu, whose own pronoun would
  // otherwise be printed.
  if (palomir::drill::AddressesVos(variety, person)) return palomir::Capitalized(palomir::kVosPronoun);
  std::u16string pronoun = palomir::Capitalized(palomir::SubjectPronoun(person));
  if (person == Person::kEllos && !palomir::drill::HasVosotros(variety)) pronoun += u", ustedes";
  return pronoun;
}

// Prints a heading for each tense, French name first and Spanish in brackets, then its rows. The
// forms of a tense are gathered before a row is printed, because the layout depends on comparing
// two of them.
void PrintTable(const std::string& verbAsGiven, std::u16string_view verb, Variety variety) {
  std::cout << "== " << verbAsGiven << " ==\n";
  const palomir::VerbConjugator conjugator(verb);
  const auto persons = palomir::drill::PersonsIn(variety);
  palomir::PerPerson<std::u16string> forms;
  // The pronoun column is at least 10 wide, and at least 2 wider than the longest pronoun: "Ellos,
  // ustedes" has 14 characters, which makes 16. The margin also keeps the unsigned subtraction
  // width - pronoun.size() below from wrapping round.
  std::size_t width = 10;
  for (Person person : persons) width = std::max(width, RowPronoun(variety, person).size() + 2);
  for (Tense tense : palomir::AllTenses()) {
    std::cout << '\n' << EncodeUtf8(palomir::TenseName(tense, Language::kFrench));
    std::cout << " (" << EncodeUtf8(palomir::TenseName(tense, Language::kSpanish)) << ")\n";
    // Fills the persons of this variety and no others; the slots of the rest stay empty and are
    // not printed as rows.
    for (Person person : persons) palomir::drill::ConjugateIn(conjugator, variety, person, tense, forms[person]);
    // A tense without persons takes a single line with no pronoun, provided yo and ellos give the
    // same form. If the two differ, the rows below show each person's own form.
    if (!palomir::HasPersons(tense) && forms[Person::kYo] == forms[Person::kEllos]) {
      std::cout << "  " << Readable(forms[Person::kYo]) << '\n';
      continue;
    }
    for (Person person : persons) {
      const std::u16string pronoun = RowPronoun(variety, person);
      // The padding is counted in UTF-16 units, not in the UTF-8 bytes written, so an accented
      // letter takes one column and the forms stay aligned.
      std::cout << "  " << EncodeUtf8(pronoun) << std::string(width - pronoun.size(), ' ') << Readable(forms[person])
                << '\n';
    }
  }
  std::cout << '\n';
}

// What --say writes: the text, the file, the voice and its pace.
struct Saying {
  // Kept as the bytes of the command line; Say decodes it and reports invalid UTF-8 itself.
  std::string text;
  std::string wavFile;
  speech::Variety variety = speech::Variety::kSpain;
  speech::Pace pace = speech::Pace::kNormal;
};

// One cell asked with --why or --check: verb, tense, person and the answer.
struct AskedCell {
  // ReadCell fills the fields by position, so their order here must match its braces. The answer
  // stays empty for --why and --theme.
  std::u16string verb;
  Tense tense = Tense::kPresentIndicative;
  Person person = Person::kYo;
  std::u16string answer;
  Variety variety = Variety::kSpain;  // the Río de la Plata's for vos, asked as person 6
};

// What ParseArguments read. Verbs, forms and meanings stay undecoded, so that an argument of
// invalid UTF-8 is reported and skipped while the others are still handled; the three cells are
// decoded at once, and a bad one is a usage error.
struct Options {
  bool tsv = false;
  Variety variety = Variety::kSpain;
  bool fromStdin = false;
  bool any = false;
  bool version = false;
  std::vector<std::string> verbs;
  std::vector<std::string> forms;     // to analyse
  std::vector<std::string> meanings;  // verbs to translate
  std::optional<AskedCell> why;
  std::optional<AskedCell> check;
  std::optional<AskedCell> theme;

  // Adds up three booleans. ParseArguments refuses a second cell, so after a successful parse the
  // count is 0 or 1.
  int CellCount() const { return why.has_value() + check.has_value() + theme.has_value(); }
  // Optional rather than plain strings, so that an option given with an empty value still counts
  // as given and cannot be repeated.
  std::optional<std::string> say;
  std::optional<std::string> wavFile;
  std::optional<std::string> voice;
  bool slow = false;
};

// A number of one or two digits; -1 for any other text, which numbers no tense or person.
int SmallNumber(std::string_view text) {
  // Two digits at most, so the value cannot pass 99 nor overflow. "22" is read as 2, then 2 * 10 +
  // 2; "07" gives 7; "", "-1" and "100" give -1.
  if (text.empty() || text.size() > 2) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// VERB TENSE PERSON [ANSWER] from argv[i + 1..], PERSON 6 for vos where `vosAllowed`;
// nothing when they are not so.
std::optional<AskedCell> ReadCell(int argc, char** argv, int& i, bool withAnswer, bool vosAllowed) {
  const int needed = withAnswer ? 4 : 3;
  // The last value needed must be a real index: for "--why tener 0 3", i is 1 and argc 5, and 1 +
  // 3 = 4 just fits.
  if (i + needed >= argc) return std::nullopt;
  AskedCell cell;
  const auto verb = palomir::DecodeUtf8(argv[i + 1]);
  // The -1 of an unreadable number needs no test of its own: it numbers no tense, so the check on
  // all four values below refuses it.
  const auto tense = palomir::TenseNumbered(SmallNumber(argv[i + 2]));
  const int personNumber = SmallNumber(argv[i + 3]);
  const bool vos = vosAllowed && personNumber == palomir::kVosNumber;
  // vos has no Person of its own: 6 becomes tu together with the Río de la Plata variety set
  // below, and it is the pair that makes ConjugateIn give the vos form. Where vos is not allowed,
  // 6 goes to PersonNumbered like any other number.
  const auto person = vos ? std::optional<Person>(Person::kTu) : palomir::PersonNumbered(personNumber);
  const auto answer = withAnswer ? palomir::DecodeUtf8(argv[i + 4]) : std::optional<std::u16string>(u"");
  if (!verb || !tense || !person || !answer) return std::nullopt;
  cell = {*verb, *tense, *person, *answer, vos ? Variety::kRiverPlate : Variety::kSpain};
  // i moves on to the last value used, and the caller's loop then steps past it. On failure it is
  // left alone.
  i += needed;
  return cell;
}

// Returns false when the arguments are not understood.
bool ParseArguments(int argc, char** argv, Options& options, bool& help) {
  // Set by "--", after which each argument is a verb, even one that starts with a dash or a second
  // "--".
  bool optionsEnded = false;
  // Remembered apart from the value, because "--variety espagne" sets what is already the default
  // and must still clash with the other modes and with a second --variety.
  bool varietyGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument == "--tsv") {
      options.tsv = true;
    } else if (!optionsEnded && argument == "--variety") {
      // The index is advanced and checked before argv is read. A missing name, an unknown one and
      // a second --variety all end as usage errors.
      const auto variety = ++i < argc ? palomir::drill::VarietyKeyed(argv[i]) : std::nullopt;
      if (!variety || varietyGiven) return false;
      options.variety = *variety;
      varietyGiven = true;
    } else if (!optionsEnded && argument == "--stdin") {
      options.fromStdin = true;
    } else if (!optionsEnded && argument == "--any") {
      options.any = true;
    } else if (!optionsEnded && argument == "--analyse") {
      // Whatever follows is taken as the form, even if it looks like an option; a missing value is
      // a usage error. --meaning below works the same way.
      if (++i == argc) return false;
      options.forms.emplace_back(argv[i]);
    } else if (!optionsEnded && argument == "--meaning") {
      if (++i == argc) return false;
      options.meanings.emplace_back(argv[i]);
    } else if (!optionsEnded && (argument == "--why" || argument == "--check" || argument == "--theme")) {
      const bool check = argument == "--check";
      // --check alone reads a fourth value, the answer, and --theme alone does not take person 6.
      auto cell = ReadCell(argc, argv, i, check, argument != "--theme");
      // The new cell is not stored yet, so CellCount counts earlier ones: a second --why, --check
      // or --theme is refused, of the same kind or another.
      if (!cell || options.CellCount() > 0) return false;
      (check ? options.check : argument == "--theme" ? options.theme : options.why) = std::move(cell);
    } else if (!optionsEnded && (argument == "--say" || argument == "--wav" || argument == "--voice")) {
      // A reference to the optional that the option fills, so the three share the checks for a
      // missing value and for a repeat.
      auto& value = argument == "--say" ? options.say : argument == "--wav" ? options.wavFile : options.voice;
      if (++i == argc || value) return false;
      value = argv[i];
    } else if (!optionsEnded && argument == "--slow") {
      options.slow = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      help = true;
    } else if (!optionsEnded && argument == "--version") {
      // Only noted here: the remaining arguments are still read, and an unknown option among them
      // still gives a usage error.
      options.version = true;
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      // An unknown option is refused rather than conjugated. A lone "-" is too short for this test
      // and goes to the verbs.
      return false;
    } else {
      options.verbs.emplace_back(argument);
    }
  }
  // Leaves before the checks on combinations, so --help and --version may stand beside options
  // that would otherwise clash.
  if (help || options.version) return true;
  // True when nothing belonging to the conjugation of verbs was given; the other modes all require
  // it.
  const bool onlyOneMode = options.verbs.empty() && !options.fromStdin && !options.tsv && !options.any && !varietyGiven;
  // One of the four is enough to choose speech, so --slow or --voice without --say and --wav is
  // refused below instead of being ignored.
  const bool saying = options.say || options.wavFile || options.voice || options.slow;
  if (saying) {
    // main dereferences the file name and the voice's variety without testing them; these
    // conditions are what allows it.
    return options.say && options.wavFile && (!options.voice || speech::VarietyFromCode(*options.voice)) &&
           options.CellCount() == 0 && options.forms.empty() && options.meanings.empty() && onlyOneMode;
  }
  // From here on each test can assume that the modes tested above it were not asked for, so it
  // rules out just the ones that remain.
  if (options.CellCount() > 0) return onlyOneMode && options.forms.empty() && options.meanings.empty();
  if (!options.meanings.empty()) return onlyOneMode && options.forms.empty();
  if (!options.forms.empty()) return onlyOneMode;
  // Exactly one source of verbs: standard input alone or arguments alone gives true, both or
  // neither gives false.
  return options.fromStdin != !options.verbs.empty();
}

// Prints every analysis of each form; false when one is not valid UTF-8 or no form of a known verb.
bool Analyse(const std::vector<std::string>& forms) {
  const auto dictionary = LoadDictionary();
  // The result is ignored on purpose: a dictionary problem is reported, and the analysis goes on
  // with whatever verbs the object holds.
  ReportDictionary(dictionary, {});
  // Built once, before the loop, and shared by all the forms.
  const auto index = lexicon::BuildFormIndex(dictionary.Verbs());
  bool allFound = true;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const auto form = palomir::DecodeUtf8(forms[i]);
    if (!form) {
      // The number counts the forms given with --analyse, from 1, not the positions on the command
      // line.
      std::cerr << kProgramPrefix << "argument " << i + 1 << ": not valid UTF-8, skipped\n";
      allFound = false;
      continue;
    }
    const auto groups = lexicon::GroupAnalyses(index->Analyse(*form));
    // The message is the whole output for such a form, as the loop over the groups then has
    // nothing to print. The remaining forms are still analysed.
    if (groups.empty()) {
      PrintError(text::NoAnalysisText(palomir::Trim(*form)));
      allFound = false;
    }
    for (const auto& group : groups)
      std::cout << EncodeUtf8(text::AnalysisText(group.form, group.accentsMatched, group.verbs, group.cell, group.vos))
                << '\n';
  }
  return allFound;
}

lexicon::FrenchPairFiles FrenchPairFiles() {
  const char* folder = std::getenv(kFrenchPairVariable);
  return folder != nullptr && *folder != '\0' ? lexicon::FrenchPairFilesIn(folder)
                                              : lexicon::InstalledFrenchPairFiles();
}

// The loaded value, or nothing after one line on stderr saying which file is missing or unreadable.
template <typename T>
std::optional<T> LoadFromFrenchPair() {
  // T needs a static Load that takes the pair's files and returns a variant of T and
  // PairFileError; VerbMeanings and FrenchConjugator are both read this way.
  auto loaded = T::Load(FrenchPairFiles());
  if (const auto* error = std::get_if<lexicon::PairFileError>(&loaded)) {
    PrintError(text::FrenchPairProblemText(error->problem == lexicon::PairFileProblem::kMissing, error->file));
    return std::nullopt;
  }
  // std::get gives a reference into the local variant, so without the move the loaded data would
  // be copied into the optional.
  return std::move(std::get<T>(loaded));
}

std::u16string JoinedMeanings(const lexicon::VerbMeaning& meaning) {
  std::u16string joined;
  // The separator goes in front of each verb but the first: "a", "b" become "a, b". An empty list
  // gives an empty text, so the callers test Known() first.
  for (const std::u16string& french : meaning.french) joined += (joined.empty() ? u"" : u", ") + french;
  return joined;
}

// "tener : avoir" for each verb; false when one has no meaning or the dictionary cannot be read.
bool PrintMeanings(const std::vector<std::string>& verbs) {
  // Loaded once for the whole list; without it no verb can be answered, and the mode stops at the
  // single message already printed.
  const auto meanings = LoadFromFrenchPair<lexicon::VerbMeanings>();
  if (!meanings) return false;
  bool allFound = true;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    const auto verb = palomir::DecodeUtf8(verbs[i]);
    if (!verb) {
      std::cerr << kProgramPrefix << "argument " << i + 1 << ": not valid UTF-8, skipped\n";
      allFound = false;
      continue;
    }
    const lexicon::VerbMeaning meaning = meanings->Meaning(*verb);
    if (!meaning.Known()) {
      PrintError(text::NoMeaningText(palomir::Trim(*verb)));
      allFound = false;
      continue;
    }
    // The verb shown is the one the lookup returned, not the argument as typed.
    std::u16string line = meaning.verb + u" : " + JoinedMeanings(meaning);
    // Tells the reader that the French belongs to the plain verb: "lavarse : laver (sens de
    // lavar)".
    if (meaning.ThroughPlainVerb()) line += u" (" + text::PlainVerbMeaningText(meaning.translatedVerb) + u")";
    std::cout << EncodeUtf8(line) << '\n';
  }
  return allFound;
}

// "nous avions (avoir)", or why the drill names the Spanish tense; false when the verb has no French of its own.
bool PrintTheme(const AskedCell& cell) {
  const auto meanings = LoadFromFrenchPair<lexicon::VerbMeanings>();
  if (!meanings) return false;
  const lexicon::VerbMeaning meaning = meanings->Meaning(cell.verb);
  if (!meaning.Known()) {
    PrintError(text::NoMeaningText(palomir::Trim(cell.verb)));
    return false;
  }
  // --meaning shows a plain verb's French with a note, but here it is refused: a prompt built on
  // "laver" would ask for lavar, not lavarse.
  if (meaning.ThroughPlainVerb()) {
    PrintError(text::NoPronominalMeaningText(meaning.verb, meaning.translatedVerb, JoinedMeanings(meaning)));
    return false;
  }
  // Loaded after the checks on the meaning, so a verb that cannot be prompted does not cost a
  // second load.
  const auto conjugator = LoadFromFrenchPair<lexicon::FrenchConjugator>();
  if (!conjugator) return false;
  // The prompt uses the first meaning alone. front() needs a non-empty list, which the Known()
  // test above stands for.
  const std::u16string& infinitive = meaning.french.front();
  const lexicon::ThemePrompt prompt = lexicon::ThemePromptFor(*conjugator, infinitive, cell.tense, cell.person);
  std::u16string line;
  // A gap in the French is an answer, not a failure: its reason goes to stdout in brackets, and
  // the exit status is 0 as for a real prompt such as "nous avions (avoir)".
  switch (prompt.gap) {
    case lexicon::ThemePrompt::Gap::kNone:
      line = prompt.french + u" (" + infinitive;
      if (prompt.politeYou) line += u", " + std::u16string(text::kPoliteYou);
      line += u")";
      break;
    case lexicon::ThemePrompt::Gap::kNoFrenchTense: line = u"(" + text::NoFrenchTenseText(cell.tense) + u")"; break;
    case lexicon::ThemePrompt::Gap::kNoFrenchForm: line = u"(" + text::NoFrenchFormText(cell.tense) + u")"; break;
  }
  std::cout << EncodeUtf8(line) << '\n';
  return true;
}

}  // namespace

// Writes what the drill would say; false, with a line on stderr, when nothing was written.
bool Say(const Saying& saying) {
  const auto text = palomir::DecodeUtf8(saying.text);
  if (!text) {
    std::cerr << kProgramPrefix << "--say: not valid UTF-8\n";
    return false;
  }
  const std::u16string spoken = speech::SpokenText(*text);
  // Checked before the voice is loaded, so a text with nothing to pronounce leaves no file behind.
  if (spoken.empty()) {
    PrintError(text::kNothingToSay);
    return false;
  }
  const speech::EspeakVoiceLoad load = speech::LoadEspeakVoice(saying.variety);
  if (load.status != speech::VoiceStatus::kReady) {
    // A missing voice is named by its variety's code; any other status that is not ready is
    // reported as missing speech data.
    PrintError(load.status == speech::VoiceStatus::kNoVoice
                   ? text::NoSpeechVoiceText(palomir::DecodeUtf8(speech::VarietyCode(saying.variety)).value_or(u""))
                   : std::u16string(text::kNoSpeechData));
    return false;
  }
  // load.voice may be used here because every status but kReady has returned above. The file name
  // is passed on as given, undecoded.
  if (!speech::WriteWavFile(saying.wavFile, load.voice->Say(spoken, saying.pace))) {
    // A file name need not be valid UTF-8; one that is not appears as "?" in the message.
    PrintError(text::WavNotWrittenText(palomir::DecodeUtf8(saying.wavFile).value_or(u"?")));
    return false;
  }
  return true;
}

// The forms of the cell, then the rules that made them, one a line.
void PrintWhy(const AskedCell& cell) {
  const palomir::VerbConjugator verb(cell.verb);
  palomir::FormString forms;
  palomir::drill::ConjugateIn(verb, cell.variety, cell.person, cell.tense, forms);
  // A cell without a form shows a dash, and the lines of explanation below are still asked for.
  std::cout << EncodeUtf8(forms.empty() ? std::u16string(u"—") : text::AlternativesText(forms)) << '\n';
  // Printed only if the verb has a model to name.
  if (const std::u16string like = text::ConjugatesLikeText(verb); !like.empty())
    std::cout << EncodeUtf8(verb.Verb()) << " : " << EncodeUtf8(like) << '\n';
  for (const std::u16string& line : text::RuleLines(verb, cell.variety, cell.person, cell.tense))
    std::cout << EncodeUtf8(line) << '\n';
}

// right|wrong, the kind of mistake and the verdict a learner would read, on one line.
void PrintCheck(const AskedCell& cell) {
  // The expected form starts empty, and the next call writes it into the question. The same
  // variety serves the conjugation and the question, so an answer for vos is judged against the
  // vos form.
  palomir::drill::Question question{cell.verb, cell.tense, cell.person, {}, cell.variety};
  palomir::drill::ConjugateIn(cell.verb, cell.variety, cell.person, cell.tense, question.expected);
  const palomir::drill::Verdict verdict =
      palomir::drill::JudgeAnswer(cell.answer, question, palomir::drill::AccentCheck::kStrict);
  // The line itself carries the result: main exits with 0 after --check whether the answer was
  // right or wrong, so a script must read the first field.
  std::cout << palomir::tools::VerdictLine(verdict) << '\n';
}

int main(int argc, char** argv) {
  // Frees the streams from C's stdio, which speeds up long listings; nothing may then mix printf
  // with std::cout here. std::cerr stays tied to std::cout, so a message still comes after the
  // lines printed before it.
  std::ios::sync_with_stdio(false);
  Options options;
  bool help = false;
  if (!ParseArguments(argc, argv, options, help)) {
    std::cerr << kUsage << '\n';
    return 2;
  }
  // Help comes before the version, so it wins when both are asked for.
  if (help) {
    PrintHelp();
    return 0;
  }
  if (options.version) {
    std::cout << "palomir-conjugate " << palomir::kVersion << '\n';
    return 0;
  }

  // ParseArguments lets a single mode through, so the order of the tests from here on does not
  // decide between modes.
  if (options.say) {
    Saying saying{*options.say, *options.wavFile, speech::Variety::kSpain,
                  options.slow ? speech::Pace::kSlow : speech::Pace::kNormal};
    if (options.voice) saying.variety = *speech::VarietyFromCode(*options.voice);
    return Say(saying) ? 0 : 1;
  }
  if (options.why) {
    PrintWhy(*options.why);
    return 0;
  }
  if (options.check) {
    PrintCheck(*options.check);
    return 0;
  }
  if (options.theme) {
    const bool shown = PrintTheme(*options.theme);
    std::cout.flush();
    return shown ? 0 : 1;
  }
  if (!options.meanings.empty()) {
    const bool found = PrintMeanings(options.meanings);
    std::cout.flush();
    return found ? 0 : 1;
  }
  if (!options.forms.empty()) {
    const bool found = Analyse(options.forms);
    std::cout.flush();
    return found ? 0 : 1;
  }

  // --any needs no dictionary: scripts that conjugate long lists skip loading it.
  std::optional<lexicon::VerbDictionary> dictionary;
  if (!options.any) {
    dictionary = LoadDictionary();
    // Without a usable dictionary the optional is emptied, and the words are then conjugated
    // unchecked, as with --any; the exit status is not affected.
    if (!ReportDictionary(*dictionary, text::kVerbsNotChecked)) dictionary.reset();
  }

  // Built at the first unknown word, to suggest the verb of a form ("tuve": tener).
  std::shared_ptr<const lexicon::FormIndex> index;
  bool allDone = true;
  // Handles one word from either source. It captures by reference, so a skipped word marks the
  // whole run through allDone, and the index built for one unknown word serves the next.
  auto conjugate = [&](const std::string& verbAsGiven, std::string_view where) {
    const auto verb = palomir::DecodeUtf8(verbAsGiven);
    if (!verb) {
      std::cerr << kProgramPrefix << where << ": not valid UTF-8, skipped\n";
      allDone = false;
      return;
    }
    // An empty dictionary, from --any or a failed load, lets every word through. The index is
    // therefore only built with a dictionary at hand.
    if (dictionary && !dictionary->IsKnownVerb(*verb)) {
      if (!index) index = lexicon::BuildFormIndex(dictionary->Verbs());
      PrintError(text::UnknownVerbText(palomir::Trim(*verb), lexicon::SuggestVerbs(*dictionary, *index, *verb)));
      allDone = false;
      return;
    }
    if (options.tsv) PrintTsv(verbAsGiven, *verb, options.variety);
    else PrintTable(verbAsGiven, *verb, options.variety);
  };

  if (options.fromStdin) {
    std::string line;
    // Each line counts, blank ones too, so the number in a message is the line's place in the
    // input.
    for (long number = 1; std::getline(std::cin, line); ++number) {
      // A file with Windows line ends leaves a carriage return that getline keeps; it would become
      // part of the verb and of the first TSV column.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      conjugate(line, "line " + std::to_string(number));
    }
  } else {
    for (std::size_t i = 0; i < options.verbs.size(); ++i)
      conjugate(options.verbs[i], "argument " + std::to_string(i + 1));
  }
  std::cout.flush();
  // A skipped word does not stop the run: the others have been printed, and the status 1 is the
  // sign that the output is not complete.
  return allDone ? 0 : 1;
}
