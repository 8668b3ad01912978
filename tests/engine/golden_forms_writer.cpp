// Writes the golden table of forms: palomir-golden-forms EXTRA_VERBS OUTPUT.
// Run through scripts/regenerate-golden-forms, then review the difference.
#include <fstream>
#include <iostream>

#include "golden_forms.h"
#include "palomir/text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: palomir-golden-forms EXTRA_VERBS OUTPUT\n";
    return 2;
  }
  std::vector<std::u16string> extra;
  for (const std::string& line : palomir::testing::ReadLines(argv[1])) {
    if (line.empty() || line.front() == '#') continue;
    if (auto verb = palomir::DecodeUtf8(line)) extra.push_back(*verb);
  }
  std::ofstream out(argv[2]);
  for (const std::u16string& verb : palomir::testing::GoldenVerbs(extra))
    for (const std::string& line : palomir::testing::GoldenLines(verb)) out << line << '\n';
  return out ? 0 : 1;
}
