#include "affix_file.h"

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "palomir/text.h"

namespace palomir::lexicon {
namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> fields;
  for (std::string field; stream >> field;) fields.push_back(field);
  return fields;
}

// An affix is written "0" when empty and may carry continuation flags after "/".
std::string_view AffixText(std::string_view field) {
  field = field.substr(0, field.find('/'));
  return field == "0" ? std::string_view() : field;
}

bool WritesGerundOnInfinitive(const std::vector<std::string>& rule) {
  return AffixText(rule[3]).ends_with("ndo") && rule[4].ends_with('r');
}

}  // namespace

std::optional<AffixFacts> ReadAffixFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  AffixFacts facts;
  bool utf8 = false;
  bool oneCharacterFlags = true;
  for (std::string line; std::getline(file, line);) {
    const auto fields = Fields(line);
    if (fields.size() < 2) continue;
    if (fields[0] == "SET") {
      utf8 = fields[1] == "UTF-8";
    } else if (fields[0] == "FLAG") {
      oneCharacterFlags = fields[1] == "UTF-8";
    } else if (fields[0] == "SFX" && fields.size() >= 5 && WritesGerundOnInfinitive(fields)) {
      const auto flag = DecodeUtf8(fields[1]);
      if (flag && flag->size() == 1 && facts.conjugationFlags.find(*flag) == std::u16string::npos)
        facts.conjugationFlags += *flag;
    }
  }
  if (file.bad()) return std::nullopt;
  facts.readable = utf8 && oneCharacterFlags && !facts.conjugationFlags.empty();
  return facts;
}

}  // namespace palomir::lexicon
