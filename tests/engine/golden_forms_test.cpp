// Every form the engine gives for the verbs it names, against the table
// checked in beside this test: a change to any form shows here, and is taken
// only by regenerating the table on purpose (scripts/regenerate-golden-forms).
#include <gtest/gtest.h>

#include <map>

#include "golden_forms.h"
#include "palomir/text.h"

namespace palomir::testing {
namespace {

const std::string kFolder = PALOMIR_GOLDEN_FOLDER;

TEST(GoldenForms, EveryFormIsTheOneInTheTable) {
  const std::vector<std::string> table = ReadLines(kFolder + "/forms.tsv");
  ASSERT_FALSE(table.empty()) << "no table at " << kFolder;
  std::string verb;
  std::vector<std::string> lines;
  int differences = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string name = table[i].substr(0, table[i].find('\t'));
    if (name != verb) {
      verb = name;
      lines = GoldenLines(*DecodeUtf8(verb));
    }
    const std::size_t tense = i % lines.size();
    if (table[i] != lines[tense] && ++differences <= 40)
      ADD_FAILURE() << "table:  " << table[i] << "\nengine: " << lines[tense];
  }
  EXPECT_EQ(differences, 0) << "forms differ from the golden table; if the change is meant, run "
                               "scripts/regenerate-golden-forms and review the difference";
}

// A verb added to a list or to the irregular verbs must have its table.
TEST(GoldenForms, TheTableHoldsEveryVerbTheEngineNames) {
  std::vector<std::u16string> extra;
  for (const std::string& line : ReadLines(kFolder + "/extra-verbs.txt"))
    if (!line.empty() && line.front() != '#') extra.push_back(*DecodeUtf8(line));
  std::map<std::string, int> lines;
  for (const std::string& line : ReadLines(kFolder + "/forms.tsv")) ++lines[line.substr(0, line.find('\t'))];
  for (const std::u16string& verb : GoldenVerbs(extra))
    EXPECT_TRUE(lines.contains(EncodeUtf8(verb))) << EncodeUtf8(verb) << " is not in the golden table";
}

}  // namespace
}  // namespace palomir::testing
