// palomir-class: a school's class server from the command line. An
// administrator makes the tables and the logins, gives classes their
// teachers, pupils and assignments; a teacher (or the administrator) reads
// the results, as a table or CSV.
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/classroom/administration.h"
#include "palomir/classroom/class_results.h"
#include "palomir/classroom/class_server.h"
#include "palomir/classroom/csv.h"
#include "palomir/classroom/login.h"
#include "palomir/classroom/printable.h"
#include "palomir/classroom/texts.h"
#include "palomir/drill/rule_table.h"
#include "palomir/drill/texts.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/drill/verb_sets.h"
#include "palomir/lexicon/verb_dictionary.h"
#include "palomir/text.h"
#include "palomir/version.h"
#include "palomir/vocabulary.h"

namespace {

namespace classroom = palomir::classroom;
namespace text = palomir::classroom::text;
using palomir::EncodeUtf8;

// Printed to stderr with exit status 2 whenever the command line can't be understood, and at the
// head of the --help text on stdout. A new command or option has to be written here as well as in
// the option sets and Command constants below, which are what the parser and the dispatcher
// consult.
constexpr std::string_view kUsage =
    "usage: palomir-class [--server URI] init\n"
    "       palomir-class [--server URI] teacher add LOGIN [--existing-role]\n"
    "       palomir-class [--server URI] class add NAME --teacher LOGIN\n"
    "       palomir-class [--server URI] student add CLASS LOGIN [--existing-role]\n"
    "       palomir-class [--server URI] assignment add CLASS --tenses LIST --verbs SET\n"
    "                     (--questions N | --minutes M) --accents strict|lenient\n"
    "                     --variety espagne|amerique|voseo --deadline YYYY-MM-DD\n"
    "       palomir-class [--server URI] results CLASS [--assignment ID]\n"
    "                     [--by pupil|assignment|mistake|form|answer|rule] [--csv]";
constexpr std::string_view kProgramPrefix = "palomir-class: ";

void PrintHelp() {
  std::cout
      << kUsage << "\n\n"
      << "Sets up and reads a school's Palomir classes on a PostgreSQL server.\n"
         "  --server URI     a libpq connection URI or string (postgresql://host/base?sslmode=verify-full);\n"
         "                   without it, libpq's PG* variables (PGHOST, PGDATABASE, PGUSER, PGPASSWORD...)\n"
         "  init             creates or migrates the tables, roles and policies (an administrator's connection)\n"
         "  teacher add      makes a teacher's login; its password is printed once, alone on the last line\n"
         "  class add        makes a class taught by a teacher\n"
         "  student add      makes a pupil's login in a class (password as above)\n"
         "  --existing-role  takes a role that exists on the server instead of making one\n"
         "  assignment add   gives the class an assignment:\n"
         "    --tenses LIST   tense numbers 0..20 and 22 separated by commas (palomir-conjugate --tsv's numbering)\n"
         "    --verbs SET     all, irregular, regular, or infinitives separated by commas\n"
         "    --questions N   the number of questions (1..500), or --minutes M, a time limit (1..240)\n"
         "    --accents       strict: accents count; lenient: an answer wrong only by its accents counts\n"
         "    --variety       espagne (vosotros), amerique (ustedes), voseo (vos)\n"
         "    --deadline      the last day, YYYY-MM-DD\n"
         "  results          the class's results, by pupil (the default), by assignment, by kind of\n"
         "                   mistake, by form most missed, or every answer; --assignment ID for one;\n"
         "                   --csv writes CSV (RFC 4180, UTF-8) instead of a table\n"
         "  --version        prints the version and exits\n"
         "\n"
         "A teacher may run results with their own login: the server shows them their classes only.\n"
         "sslmode=require or verify-full in the URI makes the connection insist on TLS.\n"
         "Exit status: 0 done, 1 refused or failed on the server, 2 bad usage.\n";
}

// Errors and warnings go to stderr, so that stdout holds only what a command produced and a table,
// CSV or password can be redirected without them.
void PrintError(std::string_view message) { std::cerr << kProgramPrefix << message << '\n'; }

// The words and options of the command line.
struct Invocation {
  std::vector<std::string> words;
  std::map<std::string, std::string, std::less<>> values;  // by option
  std::set<std::string, std::less<>> flags;

  // Tells an option that was not given (nothing) from one given with an empty value, and hands
  // back a copy, so the result does not depend on the map.
  std::optional<std::string> Value(std::string_view option) const {
    const auto found = values.find(option);
    return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  bool Has(std::string_view flag) const { return flags.contains(flag); }
};

// These two sets tell Parse whether an option consumes the next argument. They know nothing of
// commands: an option added here must also be listed in the options of each Command that takes it,
// or Matches turns the invocation down. The transparent less<> allows lookups by string_view
// without building a string.
const std::set<std::string, std::less<>> kValueOptions = {"--server",    "--teacher",    "--tenses",  "--verbs",
                                                          "--questions", "--minutes",    "--accents", "--variety",
                                                          "--deadline",  "--assignment", "--by"};
const std::set<std::string, std::less<>> kFlagOptions = {"--existing-role", "--csv", "--help", "-h", "--version"};

// Sorts the arguments in one pass without knowing the commands, so options may stand before,
// between or after the words. "results 4B --csv --by form" gives the words results and 4B, the
// flag --csv and the value form for --by. Nothing is returned for an unknown option, a value
// option given twice or one left without its value; a repeated flag is harmless.
std::optional<Invocation> Parse(int argc, char** argv) {
  Invocation invocation;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Only the first "--" is swallowed; whatever follows it is a word, even another "--". This is
    // how a name that begins with a dash can be given.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && kValueOptions.contains(argument)) {
      // The argument after a value option is taken as its value whatever it looks like, so
      // "--teacher --csv" names a teacher "--csv" and sets no flag. The check for a last position
      // comes first because the next line advances past it.
      if (i + 1 == argc || invocation.values.contains(argument)) return std::nullopt;
      invocation.values[argument] = argv[++i];
    } else if (!optionsEnded && kFlagOptions.contains(argument)) {
      invocation.flags.insert(argument);
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      return std::nullopt;
    } else {
      invocation.words.push_back(argument);
    }
  }
  return invocation;
}

// The command's words ("student add" and its two arguments) and the options it takes.
struct Command {
  // The views point to string literals in the constants below, so they stay valid for the whole
  // run.
  std::vector<std::string_view> words;
  std::size_t arguments;
  std::set<std::string_view> options;  // besides --server
};

// The commands differ in their leading words, so an invocation matches one of them at most and
// their order in main's list is free.
const Command kInit = {{"init"}, 0, {}};
const Command kTeacherAdd = {{"teacher", "add"}, 1, {"--existing-role"}};
const Command kClassAdd = {{"class", "add"}, 1, {"--teacher"}};
const Command kStudentAdd = {{"student", "add"}, 2, {"--existing-role"}};
// Matches only limits which options may appear; that all of these are needed, and just one of
// --questions and --minutes, is enforced by ReadSettings.
const Command kAssignmentAdd = {
    {"assignment", "add"},
    1,
    {"--tenses", "--verbs", "--questions", "--minutes", "--accents", "--variety", "--deadline"}};
const Command kResults = {{"results"}, 1, {"--assignment", "--by", "--csv"}};

// Exact match: the number of words must be the command's own words plus its arguments, the leading
// words must agree, and each option must be one the command takes. "student add 4B" fails because
// 3 words are not 2 + 2, and "init --csv" fails on its flag. Missing options are not noticed here;
// the command's function checks for those.
bool Matches(const Invocation& invocation, const Command& command) {
  if (invocation.words.size() != command.words.size() + command.arguments) return false;
  for (std::size_t i = 0; i < command.words.size(); ++i)
    if (invocation.words[i] != command.words[i]) return false;
  // --server is accepted with every command, so the Command constants need not repeat it.
  for (const auto& [option, value] : invocation.values)
    if (option != "--server" && !command.options.contains(option)) return false;
  for (const std::string& flag : invocation.flags)
    if (!command.options.contains(flag)) return false;
  return true;
}

// Counts arguments from after the command's own words: for "student add 4B ana", argument 1 is
// words[2 + 1], ana. The index is not checked, so call it only after Matches has accepted the same
// command. The reference lives as long as the invocation.
const std::string& Argument(const Invocation& invocation, const Command& command, std::size_t i) {
  return invocation.words[command.words.size() + i];
}

classroom::ServerAddress Address(const Invocation& invocation) { return {invocation.Value("--server").value_or("")}; }

// The connection's failure said, the exit status returned.
int Report(const classroom::Failure& failure) {
  PrintError(text::ServerErrorText(failure.error) + " (" + failure.detail + ")");
  return 1;
}

// The subject is the name the message is about: a login, a class or a teacher, as the caller
// chooses. The connection's own detail is added only for a server error, since the other errors
// are described by the text alone.
int Report(const classroom::AdminFailure& failure, std::string_view subject, std::string_view className = {}) {
  std::string message = text::AdminErrorText(failure, subject, className);
  if (failure.error == classroom::AdminError::kServer) message += " (" + failure.server.detail + ")";
  PrintError(message);
  return 1;
}

// A warning, not a refusal: the command goes on over the unencrypted connection and its exit
// status is unaffected.
void WarnIfPlain(classroom::Transport transport) {
  if (transport == classroom::Transport::kPlain) PrintError(text::kPlainConnection);
}

// The shared opening of the administrator's commands. On failure the error has already been
// printed and status holds the exit code, so the caller only returns it; on success status is left
// untouched, which is why callers start it at 0.
std::optional<std::unique_ptr<classroom::Administration>> Administer(const Invocation& invocation, int& status) {
  auto admin = classroom::Administration::Connect(Address(invocation), {});
  if (!admin) {
    status = Report(admin.error());
    return std::nullopt;
  }
  WarnIfPlain(admin.value()->Connection());
  return std::move(admin.value());
}

// Prints nothing when no login was made. Callers must make this their last output, because the
// help promises the password alone on the last line, where a script can pick it up.
void PrintPassword(std::string_view login, const std::optional<classroom::NewLogin>& made) {
  if (!made) return;
  std::cout << text::PasswordFollowsText(login) << '\n' << made->password << '\n';
}

int Init(const Invocation& invocation) {
  int status = 0;
  auto admin = Administer(invocation, status);
  if (!admin) return status;
  auto change = (*admin)->Init();
  if (!change) return Report(change.error(), {});
  std::cout << text::SchemaChangeText(change.value()) << '\n';
  return 0;
}

classroom::RoleOrigin Origin(const Invocation& invocation) {
  return invocation.Has("--existing-role") ? classroom::RoleOrigin::kExisting : classroom::RoleOrigin::kCreate;
}

int AddTeacher(const Invocation& invocation) {
  // The login is checked before connecting, so a malformed one is refused without reaching the
  // server. It still exits with 1, as a refusal, and not with 2.
  const std::string& login = Argument(invocation, kTeacherAdd, 0);
  if (!classroom::IsValidLogin(login)) return Report({classroom::AdminError::kInvalidLogin, {}, {}}, login);
  int status = 0;
  auto admin = Administer(invocation, status);
  if (!admin) return status;
  auto made = (*admin)->AddTeacher(login, Origin(invocation));
  if (!made) return Report(made.error(), login);
  std::cout << text::TeacherAddedText(login) << '\n';
  PrintPassword(login, made.value());
  return 0;
}

int AddClass(const Invocation& invocation) {
  const std::string& name = Argument(invocation, kClassAdd, 0);
  const std::optional<std::string> teacher = invocation.Value("--teacher");
  // Matches lets "class add" through without --teacher, so its absence is caught here, before any
  // connection is opened.
  if (!teacher) {
    std::cerr << kUsage << '\n';
    return 2;
  }
  int status = 0;
  auto admin = Administer(invocation, status);
  if (!admin) return status;
  auto added = (*admin)->AddClass(name, *teacher);
  // The message must name the thing that was wrong: the teacher's login when that is unknown, the
  // class name for other failures.
  if (!added)
    return Report(added.error(), added.error().error == classroom::AdminError::kUnknownTeacher ? *teacher : name);
  std::cout << text::ClassAddedText(name, *teacher) << '\n';
  return 0;
}

// Follows the same order as AddTeacher: login check, connection, change, confirmation, password.
// The class name is passed to Report too, since a failure may concern the class as well as the
// login.
int AddStudent(const Invocation& invocation) {
  const std::string& className = Argument(invocation, kStudentAdd, 0);
  const std::string& login = Argument(invocation, kStudentAdd, 1);
  if (!classroom::IsValidLogin(login)) return Report({classroom::AdminError::kInvalidLogin, {}, {}}, login);
  int status = 0;
  auto admin = Administer(invocation, status);
  if (!admin) return status;
  auto made = (*admin)->AddStudent(className, login, Origin(invocation));
  if (!made) return Report(made.error(), login, className);
  std::cout << text::StudentAddedText(login, className) << '\n';
  PrintPassword(login, made.value());
  return 0;
}

// Reads plain decimal digits only: a sign, a space or an empty string gives nothing. "240" builds
// up as 2, 24, 240. The nine-digit limit caps the value at 999999999, which fits a 32-bit int, so
// the multiplication can't overflow. Leading zeros are accepted but count toward the nine.
std::optional<int> Number(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Keeps empty parts: "0,,3" gives "0", "" and "3", and an empty list gives one empty part. Callers
// decide what those mean: ReadSettings refuses an empty tense, while ListedVerbs skips an empty
// verb.
std::vector<std::string> SplitCommas(std::string_view list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    // After the last comma find returns npos, and the oversized length is cut by substr to the
    // rest of the list.
    parts.emplace_back(list.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// The verbs of a list, lower-cased, each once: every one a verb of the
// Spanish dictionary (or, when it cannot be read, a word the drill can
// conjugate); what is not is said, with suggestions.
std::optional<std::vector<std::u16string>> ListedVerbs(std::string_view list) {
  const auto dictionary =
      palomir::lexicon::VerbDictionary::Load(palomir::lexicon::SpanishDictionaryFiles(), palomir::drill::VerbPool());
  const bool loaded = dictionary.Status() == palomir::lexicon::DictionaryStatus::kLoaded;
  // An unreadable dictionary is reported but does not stop the command; the check further down
  // falls back on CanConjugate.
  if (!loaded)
    PrintError(EncodeUtf8(palomir::drill::text::DictionaryProblemText(
        dictionary.Status() == palomir::lexicon::DictionaryStatus::kMissing, dictionary.FaultyFile())));
  std::vector<std::u16string> verbs;
  bool allKnown = true;
  // Goes on after a bad word instead of returning, so one run reports all the unknown verbs of the
  // list. The allKnown flag then discards the result, and no shortened list is ever returned.
  for (const std::string& word : SplitCommas(list)) {
    std::optional<std::u16string> decoded = palomir::DecodeUtf8(word);
    if (!decoded) {
      PrintError(text::UnknownVerbsText(word));
      allKnown = false;
      continue;
    }
    // Accents are composed before the verb is normalized and looked up, so that a letter typed as
    // a base plus a combining accent is compared in the same form as a single accented character.
    palomir::ComposeAccents(*decoded);
    std::u16string verb;
    palomir::NormalizeVerb(*decoded, verb);
    // Skips an empty part, such as the one a trailing comma leaves. A list made of nothing else
    // ends at the empty-list error below.
    if (verb.empty()) continue;
    if (loaded ? !dictionary.IsKnownVerb(verb) : !palomir::drill::CanConjugate(verb)) {
      PrintError(EncodeUtf8(palomir::drill::text::UnknownVerbText(verb, dictionary.Suggestions(verb))));
      // A verb already kept is dropped silently, so the list holds each verb once, in the order
      // first given. The comparison comes after normalizing, so two spellings that normalize alike
      // count as one.
      allKnown = false;
    } else if (std::find(verbs.begin(), verbs.end(), verb) == verbs.end()) {
      verbs.push_back(std::move(verb));
    }
  }
  if (!allKnown) return std::nullopt;
  if (verbs.empty()) {
    PrintError(text::SettingsFaultText(classroom::SettingsFault::kEmptyList));
    return std::nullopt;
  }
  return verbs;
}

// The assignment the options describe; nothing (and what is wrong said) otherwise.
std::optional<classroom::AssignmentSettings> ReadSettings(const Invocation& invocation) {
  const auto tenses = invocation.Value("--tenses");
  const auto verbs = invocation.Value("--verbs");
  const auto questions = invocation.Value("--questions");
  const auto minutes = invocation.Value("--minutes");
  const auto accents = invocation.Value("--accents");
  const auto variety = invocation.Value("--variety");
  const auto deadline = invocation.Value("--deadline");
  // Comparing the two has_value() results refuses both cases at once: neither --questions nor
  // --minutes, and both together.
  if (!tenses || !verbs || questions.has_value() == minutes.has_value() || !accents || !variety || !deadline) {
    std::cerr << kUsage << '\n';
    return std::nullopt;
  }
  classroom::AssignmentSettings settings;
  for (const std::string& tense : SplitCommas(*tenses)) {
    const std::optional<int> number = Number(tense);
    // Two filters: the number must stand for a tense, and that tense must be one learners are
    // drilled on. A part that is not a number takes the same path to the same message.
    const std::optional<palomir::Tense> learnerTense = number ? palomir::TenseNumbered(*number) : std::nullopt;
    if (!learnerTense || !palomir::IsLearnerTense(*learnerTense)) {
      PrintError(text::SettingsFaultText(classroom::SettingsFault::kBadTense));
      return std::nullopt;
    }
    // The number itself is stored, not the Tense it stands for; TensesText later prints these
    // numbers back.
    settings.tenses.push_back(*number);
  }
  // Only a code for a ready-made set is taken as such. Anything else, including a code that would
  // mean kList, is read as infinitives, so kList is never set without the verbs that go with it.
  if (const auto choice = classroom::VerbChoiceFromCode(*verbs); choice && *choice != classroom::VerbChoice::kList) {
    settings.verbs = *choice;
  } else {
    auto listed = ListedVerbs(*verbs);
    if (!listed) return std::nullopt;
    settings.verbs = classroom::VerbChoice::kList;
    settings.verbList = std::move(*listed);
  }
  // The presence check above guarantees that exactly one of the two options is set, so minutes can
  // be dereferenced when questions is empty. Number only proves that this is a small whole number;
  // no range is tested at this point.
  const std::optional<int> length = Number(questions ? *questions : *minutes);
  if (!length) {
    PrintError(text::SettingsFaultText(classroom::SettingsFault::kBadLength));
    return std::nullopt;
  }
  if (questions) settings.length = classroom::QuestionCount{*length};
  else settings.length = classroom::TimeLimit{*length};
  const auto accentPolicy = classroom::AccentPolicyFromCode(*accents);
  const auto chosenVariety = classroom::VarietyFromCode(*variety);
  const auto date = classroom::ParseDate(*deadline);
  // An unknown code for accents or variety gets the usage, which lists the accepted words, while a
  // bad date has its own message. When both are wrong, only the usage appears.
  if (!accentPolicy || !chosenVariety) {
    std::cerr << kUsage << '\n';
    return std::nullopt;
  }
  if (!date) {
    PrintError(text::SettingsFaultText(classroom::SettingsFault::kBadDeadline));
    return std::nullopt;
  }
  settings.accents = *accentPolicy;
  settings.variety = *chosenVariety;
  settings.deadline = *date;
  // The last check sees the assembled settings, once every field is filled; it must stay after the
  // assignments above.
  if (const auto fault = classroom::FaultOf(settings)) {
    PrintError(text::SettingsFaultText(*fault));
    return std::nullopt;
  }
  return settings;
}

// The settings are read in full before connecting, so a mistake in the options costs no connection
// and exits with 2, while a failure on the server exits with 1.
int AddAssignment(const Invocation& invocation) {
  const std::string& className = Argument(invocation, kAssignmentAdd, 0);
  const std::optional<classroom::AssignmentSettings> settings = ReadSettings(invocation);
  if (!settings) return 2;
  int status = 0;
  auto admin = Administer(invocation, status);
  if (!admin) return status;
  auto added = (*admin)->AddAssignment(className, *settings);
  if (!added) return Report(added.error(), className, className);
  std::cout << text::AssignmentAddedText(added.value(), className, classroom::DateText(settings->deadline)) << '\n';
  return 0;
}

// A table of results: a header and rows of text, shown aligned on a
// terminal or written as CSV.
class Table {
 public:
  template <std::size_t N>
  explicit Table(const std::array<std::string_view, N>& header) {
    // The header becomes row 0, which lets Print measure, align and write it like the others. The
    // column names must be valid UTF-8, since the decoded value is used unchecked.
    rows_.emplace_back();
    for (std::string_view column : header) rows_.back().push_back({*palomir::DecodeUtf8(column), std::nullopt});
  }

  // Starts a row; Text and Number then append to the newest one. Without a call to Row first,
  // cells would be added to the header. Each method returns the table so that a row can be written
  // as one chain, in the order of the columns.
  Table& Row() {
    rows_.emplace_back();
    return *this;
  }
  // What a pupil or a teacher wrote: shown as text, never obeyed.
  Table& Text(std::u16string_view cell) {
    rows_.back().push_back({std::u16string(cell), std::nullopt});
    return *this;
  }
  // Text that is not valid UTF-8 is replaced as a whole by a single U+FFFD, not byte by byte, so
  // the row keeps its number of cells.
  Table& Text(std::string_view cell) { return Text(palomir::DecodeUtf8(cell).value_or(u"\uFFFD")); }
  // Keeps the value beside its text: its presence makes Print align the cell to the right and
  // write it to CSV as a number.
  Table& Number(long long value) {
    rows_.back().push_back({*palomir::DecodeUtf8(std::to_string(value)), value});
    return *this;
  }

  // CSV hands the stored text to the writer as it is; only the terminal table passes it through
  // Printable. The table needs two passes over the rows, because no line can be padded until the
  // widest cell of each column is known.
  void Print(bool csv) const {
    if (csv) {
      classroom::CsvWriter writer;
      for (const auto& row : rows_) {
        for (const Cell& cell : row) {
          if (cell.number) writer.Number(*cell.number);
          else writer.Text(cell.text);
        }
        writer.EndRow();
      }
      std::cout << writer.Csv();
      return;
    }
    std::vector<std::size_t> widths;
    std::vector<std::vector<std::u16string>> shown;
    for (const auto& row : rows_) {
      shown.emplace_back();
      for (std::size_t i = 0; i < row.size(); ++i) {
        // Widths are measured on the printable form, since that is what will be on the screen and
        // it may differ in length from the stored text.
        shown.back().push_back(classroom::Printable(row[i].text));
        if (widths.size() <= i) widths.push_back(0);
        widths[i] = std::max(widths[i], Width(shown.back().back()));
      }
    }
    for (std::size_t r = 0; r < shown.size(); ++r) {
      std::string line;
      for (std::size_t i = 0; i < shown[r].size(); ++i) {
        // Never negative, as widths[i] is the maximum over this same column. In a column 6 wide,
        // the number 42 gets 4 spaces before it and a two-letter word 4 spaces after.
        const std::size_t padding = widths[i] - Width(shown[r][i]);
        const bool last = i + 1 == shown[r].size();
        const bool number = rows_[r][i].number.has_value();
        if (number) line += std::string(padding, ' ');
        line += EncodeUtf8(shown[r][i]);
        // The last column's text is not padded, so lines carry no trailing spaces on its account.
        if (!number && !last) line += std::string(padding, ' ');
        if (!last) line += "  ";
      }
      std::cout << line << '\n';
    }
  }

 private:
  struct Cell {
    std::u16string text;
    std::optional<long long> number;  // a number the program counted, right-aligned
  };

  // Characters, a surrogate pair counting once.
  static std::size_t Width(std::u16string_view text) {
    std::size_t width = 0;
    for (char16_t c : text)
      if (c < 0xDC00 || c > 0xDFFF) ++width;
    return width;
  }

  std::vector<std::vector<Cell>> rows_;
};

// Splits the time into its day and the remainder since midnight, and prints hours and minutes;
// seconds are dropped, so 13:05:59 shows as 13:05. No time zone is applied. Floor keeps the
// remainder from being negative even for a time before the epoch.
std::string TimeText(classroom::Time time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%s %02d:%02d", classroom::DateText(std::chrono::year_month_day{day}).c_str(),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
  return text;
}

// The numbers the server keeps; "?" for one outside the tables.
std::u16string TenseName(int number) {
  const auto tense = palomir::TenseNumbered(number);
  return tense ? std::u16string(palomir::TenseName(*tense, palomir::Language::kFrench)) : u"?";
}

std::u16string Pronoun(int number) {
  const auto person = palomir::PersonNumbered(number);
  return person ? std::u16string(palomir::SubjectPronoun(*person)) : u"?";
}

// Joins the numbers the way --tenses takes them, as in "0,3,22", so the column can be copied into
// a new assignment.
std::string TensesText(const std::vector<int>& tenses) {
  std::string list;
  for (int tense : tenses) list += (list.empty() ? "" : ",") + std::to_string(tense);
  return list;
}

// Reports a failed query and sets the exit status, so each query in Results needs a single line
// after it. Status is untouched on success.
template <typename T>
bool Fetched(const classroom::ServerResult<T>& result, int& status) {
  if (!result) status = Report(result.error());
  return result.ok();
}

// Checks the options first, then connects, finds the class by name, checks the assignment, and
// only then runs the query for the chosen grouping. Bad options exit with 2 before any connection;
// an unknown class or assignment exits with 1. It uses ConnectClassServer rather than Administer,
// because a teacher may run it too.
int Results(const Invocation& invocation) {
  const std::string& className = Argument(invocation, kResults, 0);
  const std::string by = invocation.Value("--by").value_or("pupil");
  // The final else of the chain below stands for "answer" and relies on this check. A new grouping
  // needs its name here, its own branch there and a mention in the usage.
  const std::set<std::string, std::less<>> groupings = {"pupil", "assignment", "mistake", "form", "answer", "rule"};
  if (!groupings.contains(by)) {
    std::cerr << kUsage << '\n';
    return 2;
  }
  std::optional<classroom::AssignmentId> assignment;
  if (const auto id = invocation.Value("--assignment")) {
    const std::optional<int> number = Number(*id);
    if (!number) {
      std::cerr << kUsage << '\n';
      return 2;
    }
    assignment = *number;
  }

  auto connected = classroom::ConnectClassServer(Address(invocation), {});
  if (!connected) return Report(connected.error());
  classroom::ClassServer& server = *connected.value();
  WarnIfPlain(server.Connection());
  int status = 0;
  // The name is looked up among the classes the server lists for this login, so a class that is
  // not shown to it is reported as unknown.
  auto classes = server.Classes();
  if (!Fetched(classes, status)) return status;
  std::optional<classroom::ClassId> classId;
  for (const classroom::ClassInfo& info : *classes)
    if (info.name == className) classId = info.id;
  if (!classId) {
    PrintError(text::UnknownClassText(className));
    return 1;
  }
  // Fetched for every grouping, not just "assignment": it is also what shows that the requested id
  // belongs to this class. Otherwise a mistyped id could pass for an assignment without results.
  auto assignments = server.AssignmentScores(*classId);
  if (!Fetched(assignments, status)) return status;
  if (assignment && std::none_of(assignments->begin(), assignments->end(),
                                 [&](const auto& score) { return score.assignment.id == *assignment; })) {
    PrintError(text::UnknownAssignmentText(*assignment, className));
    return 1;
  }
  const bool csv = invocation.Has("--csv");

  if (by == "assignment") {
    Table table(text::kAssignmentColumns);
    for (const classroom::AssignmentScore& score : *assignments) {
      // This grouping filters the scores already fetched; the others pass the optional assignment
      // on to the server.
      if (assignment && score.assignment.id != *assignment) continue;
      const classroom::AssignmentSettings& settings = score.assignment.settings;
      table.Row()
          .Number(score.assignment.id)
          .Text(TensesText(settings.tenses))
          .Text(text::VerbsText(settings))
          .Text(text::LengthText(settings.length))
          .Text(text::AccentPolicyText(settings.accents))
          .Text(text::VarietyText(settings.variety))
          .Text(classroom::DateText(settings.deadline))
          .Number(score.pupils)
          .Number(score.answered)
          .Number(score.finished)
          .Number(score.answers)
          .Number(score.right);
    }
    table.Print(csv);
  } else if (by == "pupil") {
    auto scores = server.PupilScores(*classId, assignment);
    if (!Fetched(scores, status)) return status;
    Table table(text::kPupilColumns);
    for (const classroom::PupilScore& score : *scores) {
      table.Row().Text(score.pupil).Number(score.answers).Number(score.right);
      // Whole-number percentage, rounded down: 2 right out of 3 gives 200 / 3 = 66. A pupil with
      // no answers gets a dash instead, which avoids dividing by zero and doesn't pass for a score
      // of 0.
      if (score.answers > 0) table.Number(score.right * 100 / score.answers);
      else table.Text(std::string_view("—"));
      table.Text(score.last ? TimeText(*score.last) : "—");
    }
    table.Print(csv);
  } else if (by == "mistake") {
    auto counts = server.MistakeCounts(*classId, assignment);
    if (!Fetched(counts, status)) return status;
    Table table(text::kMistakeColumns);
    // An answer whose kind of mistake is empty is counted under a label of its own, so the row
    // doesn't appear without a name.
    for (const classroom::MistakeCount& count : *counts)
      table.Row().Text(count.mistake.empty() ? std::string(text::kUnsortedMistake) : count.mistake).Number(count.count);
    table.Print(csv);
  } else if (by == "form") {
    // Asks for 50 forms at most, which keeps the table readable; the limit is fixed and has no
    // option.
    auto forms = server.MostMissedForms(*classId, assignment, 50);
    if (!Fetched(forms, status)) return status;
    Table table(text::kFormColumns);
    // The server supplies verb, tense and person as kept; the names, pronoun and rules are worked
    // out here from those values.
    for (const classroom::FormMisses& form : *forms)
      table.Row()
          .Text(form.verb)
          .Text(TenseName(form.tense))
          .Text(Pronoun(form.person))
          .Text(classroom::RulesOfForm(form.verb, form.tense, form.person))
          .Number(form.misses)
          .Number(form.answers);
    table.Print(csv);
  } else if (by == "rule") {
    // Rule counts are not queried from the server: all the class's answers are fetched and
    // MissesByRule tallies them here.
    auto answers = server.ClassAnswers(*classId, assignment);
    if (!Fetched(answers, status)) return status;
    Table table(text::kRuleColumns);
    for (const classroom::RuleMisses& rule : classroom::MissesByRule(*answers))
      table.Row().Text(palomir::drill::RuleAt(rule.rule).name).Number(rule.misses).Number(rule.answers);
    table.Print(csv);
  } else {
    auto answers = server.ClassAnswers(*classId, assignment);
    if (!Fetched(answers, status)) return status;
    Table table(text::kAnswerColumns);
    // One row for each answer. Right or wrong is written as 1 or 0, so a spreadsheet can sum the
    // column, and an answer tied to no assignment shows 0 as its id.
    for (const classroom::AnswerRecord& answer : *answers)
      table.Row()
          .Text(answer.pupil)
          .Text(TimeText(answer.time))
          .Text(answer.verb)
          .Text(TenseName(answer.tense))
          .Text(Pronoun(answer.person))
          .Text(answer.typed)
          .Text(answer.expected)
          .Number(answer.right ? 1 : 0)
          .Text(answer.mistake)
          .Number(answer.assignment.value_or(0));
    table.Print(csv);
  }
  return 0;
}

}  // namespace

// Parses, deals with help and version, then runs the one command that matches. The exit status is
// whatever that command returns; a command line that fits none of them gets the usage and 2.
int main(int argc, char** argv) {
  // Qt SQL finds its drivers through the application object.
  QCoreApplication application(argc, argv);
  // Must come before any output. Nothing here writes through C stdio (snprintf only fills a
  // buffer), so the streams need not stay in step with it.
  std::ios::sync_with_stdio(false);
  const std::optional<Invocation> invocation = Parse(argc, argv);
  if (!invocation) {
    std::cerr << kUsage << '\n';
    return 2;
  }
  // Help and version are answered before matching, since no Command lists them and Matches would
  // refuse them. They therefore work alone or beside any words, as long as Parse accepted the
  // whole line.
  if (invocation->Has("--help") || invocation->Has("-h")) {
    PrintHelp();
    return 0;
  }
  if (invocation->Has("--version")) {
    std::cout << "palomir-class " << palomir::kVersion << '\n';
    return 0;
  }
  const std::pair<const Command*, int (*)(const Invocation&)> commands[] = {
      {&kInit, Init},
      {&kTeacherAdd, AddTeacher},
      {&kClassAdd, AddClass},
      {&kStudentAdd, AddStudent},
      {&kAssignmentAdd, AddAssignment},
      {&kResults, Results},
  };
  for (const auto& [command, run] : commands) {
    // A wrong number of arguments or an option the command doesn't take also counts as no match,
    // and ends at the usage below.
    if (!Matches(*invocation, *command)) continue;
    const int status = run(*invocation);
    std::cout.flush();
    return status;
  }
  std::cerr << kUsage << '\n';
  return 2;
}
