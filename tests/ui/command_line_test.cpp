// palomir's own options, answered before any window opens; the rest is Qt's.
#include "palomir/ui/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "palomir/version.h"

namespace palomir::ui {

namespace {

enum class Answer { kNone, kHelp, kVersion };

struct CommandLineCase {
  std::vector<std::string> arguments;  // after the program's name
  Answer answer;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
  *os << "palomir";
  for (const std::string& argument : c.arguments) *os << ' ' << argument;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersHelpAndVersionAndLeavesTheRestToQt) {
  const CommandLineCase& c = GetParam();
  std::vector<std::string> arguments = c.arguments;
  arguments.insert(arguments.begin(), "palomir");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::ostringstream out;
  const std::optional<int> status = HandleCommandLine(static_cast<int>(arguments.size()), argv.data(), out);

  switch (c.answer) {
    case Answer::kNone:
      EXPECT_EQ(status, std::nullopt);
      EXPECT_EQ(out.str(), "");
      break;
    case Answer::kHelp:
      EXPECT_EQ(status, 0);
      EXPECT_EQ(out.str().rfind("usage: palomir ", 0), 0u) << out.str();
      EXPECT_NE(out.str().find("--version"), std::string::npos);
      EXPECT_NE(out.str().find("PALOMIR_DATA_DIR"), std::string::npos);
      break;
    case Answer::kVersion:
      EXPECT_EQ(status, 0);
      EXPECT_EQ(out.str(), "palomir " + std::string(kVersion) + "\n");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(CommandLineCase{{}, Answer::kNone}, CommandLineCase{{"--help"}, Answer::kHelp},
                      CommandLineCase{{"-h"}, Answer::kHelp}, CommandLineCase{{"--version"}, Answer::kVersion},
                      // Qt's options, and their values, start the drill.
                      CommandLineCase{{"-platform", "offscreen", "-style", "fusion"}, Answer::kNone},
                      CommandLineCase{{"-platform", "offscreen", "--version"}, Answer::kVersion},
                      // The first of the two wins.
                      CommandLineCase{{"--version", "--help"}, Answer::kVersion},
                      CommandLineCase{{"-h", "--version"}, Answer::kHelp},
                      // Near misses are not ours.
                      CommandLineCase{{"--versions", "-help", "help"}, Answer::kNone}));

}  // namespace
}  // namespace palomir::ui
