// What palomir answers on its command line before any window opens.
#pragma once

#include <iostream>
#include <optional>

namespace palomir::ui {

// --help (-h) and --version print to `out` and give the exit status 0; the
// first of them wins. Anything else is left to Qt (-platform, -style...) and
// gives nothing: the drill starts.
std::optional<int> HandleCommandLine(int argc, char** argv, std::ostream& out = std::cout);

}  // namespace palomir::ui
