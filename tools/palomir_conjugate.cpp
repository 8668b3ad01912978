// palomir-conjugate: the forms the engine teaches, as tables for a person to
// read or as tab-separated lines for other tools.
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/conjugate.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"

namespace {

using palomir::EncodeUtf8;

constexpr std::string_view kUsage = "usage: palomir-conjugate [--tsv] (--stdin | [--] VERB...)";

void PrintHelp() {
  std::cout << kUsage << "\n\n"
            << "Prints every form the drill accepts for each verb.\n"
               "  --tsv    one line per tense (0..21) and person (0..5):\n"
               "           verb<TAB>tense<TAB>person<TAB>forms, alternatives joined by \"/\"\n"
               "  --stdin  read the verbs one per line from standard input\n";
}

void PrintTsv(const std::string& verbAsGiven, std::u16string_view verb) {
  std::u16string form;
  for (int tense = 0; tense < palomir::kTenseCount; ++tense) {
    for (int person = 0; person < palomir::kPersonCount; ++person) {
      palomir::Conjugate(verb, person, tense, form);
      std::cout << verbAsGiven << '\t' << tense << '\t' << person << '\t' << EncodeUtf8(form) << '\n';
    }
  }
}

std::string Readable(std::u16string_view form) {
  if (form.empty()) return "—";
  std::string text;
  for (char c : EncodeUtf8(form)) {
    if (c == '/') text += " / ";
    else text += c;
  }
  return text;
}

void PrintTable(const std::string& verbAsGiven, std::u16string_view verb) {
  std::cout << "== " << verbAsGiven << " ==\n";
  std::u16string label;
  std::u16string form;
  for (int tense = 0; tense < palomir::kTenseCount; ++tense) {
    palomir::TenseNameFr(tense, label);
    std::cout << '\n' << EncodeUtf8(label);
    palomir::TenseNameEs(tense, label);
    std::cout << " (" << EncodeUtf8(label) << ")\n";
    std::vector<std::u16string> forms(palomir::kPersonCount);
    for (int person = 0; person < palomir::kPersonCount; ++person) palomir::Conjugate(verb, person, tense, forms[person]);
    const bool samePerPerson = palomir::IsNonPersonalTense(tense) && tense != palomir::kImperative;
    if (samePerPerson && forms[0] == forms[5]) {
      std::cout << "  " << Readable(forms[0]) << '\n';
      continue;
    }
    for (int person = 0; person < palomir::kPersonCount; ++person) {
      palomir::SubjectPronoun(person, label);
      std::cout << "  " << EncodeUtf8(label) << std::string(10 - label.size(), ' ') << Readable(forms[person]) << '\n';
    }
  }
  std::cout << '\n';
}

struct Options {
  bool tsv = false;
  bool fromStdin = false;
  std::vector<std::string> verbs;
};

// Returns false when the arguments are not understood.
bool ParseArguments(int argc, char** argv, Options& options, bool& help) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument == "--tsv") {
      options.tsv = true;
    } else if (!optionsEnded && argument == "--stdin") {
      options.fromStdin = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      help = true;
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      return false;
    } else {
      options.verbs.emplace_back(argument);
    }
  }
  if (help) return true;
  return options.fromStdin != !options.verbs.empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  Options options;
  bool help = false;
  if (!ParseArguments(argc, argv, options, help)) {
    std::cerr << kUsage << '\n';
    return 2;
  }
  if (help) {
    PrintHelp();
    return 0;
  }

  bool allDecoded = true;
  auto conjugate = [&](const std::string& verbAsGiven, std::string_view where) {
    const auto verb = palomir::DecodeUtf8(verbAsGiven);
    if (!verb) {
      std::cerr << "palomir-conjugate: " << where << ": not valid UTF-8, skipped\n";
      allDecoded = false;
      return;
    }
    if (options.tsv) PrintTsv(verbAsGiven, *verb);
    else PrintTable(verbAsGiven, *verb);
  };

  if (options.fromStdin) {
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      conjugate(line, "line " + std::to_string(number));
    }
  } else {
    for (std::size_t i = 0; i < options.verbs.size(); ++i)
      conjugate(options.verbs[i], "argument " + std::to_string(i + 1));
  }
  std::cout.flush();
  return allDecoded ? 0 : 1;
}
