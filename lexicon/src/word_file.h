// Reads the entries of a hunspell word file (.dic): "word/flags", one a line,
// after a first line holding their number.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace palomir::lexicon {

// Calls visit(word, flags) for each entry that is valid UTF-8, in file order
// (flags empty when the entry has none). False when the file cannot be read or
// holds no entry.
bool ReadWordFile(const std::string& path, const std::function<void(std::u16string_view, std::u16string_view)>& visit);

}  // namespace palomir::lexicon
