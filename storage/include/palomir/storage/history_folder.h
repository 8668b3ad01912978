// Where the learner's history is kept.
#pragma once

#include <QString>

namespace palomir::storage {

inline constexpr char kHistoryFileName[] = "historique.sqlite";

// $PALOMIR_DATA_DIR when set and not empty, else the program's data folder
// (QStandardPaths::AppDataLocation, which follows $XDG_DATA_HOME).
QString HistoryFolder();

}  // namespace palomir::storage
