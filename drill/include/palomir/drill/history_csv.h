// The whole history as a CSV file (RFC 4180): UTF-8, a header line, one line
// per answer, oldest first, lines ended by CR LF.
#pragma once

#include <string>

#include "palomir/drill/history.h"

namespace palomir::drill {

// Columns: the time in UTC (ISO 8601), the test, the verb, the tense's French
// name, the subject pronoun, what was typed, the expected forms, 1 or 0 for
// right or wrong, the kind of mistake.
std::string HistoryCsv(const HistoryReport& history);

}  // namespace palomir::drill
