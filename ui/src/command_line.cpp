#include "palomir/ui/command_line.h"

#include <string_view>

#include "palomir/version.h"

namespace palomir::ui {

namespace {

constexpr std::string_view kHelp =
    "usage: palomir [--help | --version] [Qt options]\n"
    "\n"
    "Opens the Spanish conjugation drill: choose the tenses on the first window,\n"
    "then answer the forms it asks.\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "Qt's own options are understood too, e.g. -platform offscreen or -style fusion.\n"
    "\n"
    "Environment:\n"
    "  PALOMIR_DATA_DIR  folder of the history database (default: $XDG_DATA_HOME/palomir,\n"
    "                    that is ~/.local/share/palomir)\n"
    "  QT_QPA_PLATFORM   Qt's display platform, e.g. offscreen\n"
    "Settings are kept in ~/.config/Palomir/palomir.conf.\n"
    "Exit status: 0 once the windows are closed or after --help/--version, 1 without a display.\n";

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      out << kHelp;
      return 0;
    }
    if (argument == "--version") {
      out << "palomir " << kVersion << '\n';
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace palomir::ui
