#include "word_file.h"

#include <fstream>

#include "palomir/text.h"

namespace palomir::lexicon {
namespace {

// Morphological fields, when a dictionary has them, follow a tab or a blank.
std::string_view WithoutMorphology(std::string_view line) { return line.substr(0, line.find_first_of("\t ")); }

// The slash that ends the word: "\/" is a slash inside it.
std::size_t FlagSlash(std::u16string_view entry) {
  for (std::size_t i = 0; i < entry.size(); ++i)
    if (entry[i] == u'/' && (i == 0 || entry[i - 1] != u'\\')) return i;
  return std::u16string_view::npos;
}

}  // namespace

bool ReadWordFile(const std::string& path, const std::function<void(std::u16string_view, std::u16string_view)>& visit) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::string line;
  if (!std::getline(file, line)) return false;  // the number of entries
  bool any = false;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto entry = DecodeUtf8(WithoutMorphology(line));
    if (!entry || entry->empty()) continue;
    const std::u16string_view text = *entry;
    const std::size_t slash = FlagSlash(text);
    if (slash == std::u16string_view::npos) visit(text, {});
    else visit(text.substr(0, slash), text.substr(slash + 1));
    any = true;
  }
  return any && !file.bad();
}

}  // namespace palomir::lexicon
