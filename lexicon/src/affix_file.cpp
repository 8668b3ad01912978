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

std::optional<PrefixRule> PrefixRuleOf(const std::vector<std::string>& rule) {
  const auto flag = DecodeUtf8(rule[1]);
  const auto strip = DecodeUtf8(rule[2] == "0" ? std::string_view() : std::string_view(rule[2]));
  const auto affix = DecodeUtf8(AffixText(rule[3]));
  const auto condition = DecodeUtf8(rule[4]);
  if (!flag || flag->size() != 1 || !strip || !affix || !condition) return std::nullopt;
  return PrefixRule{flag->front(), *strip, *affix, *condition};
}

// Whether `word` starts with what `condition` describes.
bool StartsAsTold(std::u16string_view word, std::u16string_view condition) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < condition.size(); ++i, ++at) {
    if (at >= word.size()) return false;
    if (condition[i] == u'.') continue;
    if (condition[i] != u'[') {
      if (word[at] != condition[i]) return false;
      continue;
    }
    const std::size_t close = condition.find(u']', i);
    if (close == std::u16string_view::npos) return false;
    const bool negated = i + 1 < close && condition[i + 1] == u'^';
    const std::u16string_view set = condition.substr(i + 1 + negated, close - i - 1 - negated);
    if ((set.find(word[at]) != std::u16string_view::npos) == negated) return false;
    i = close;
  }
  return true;
}

}  // namespace

std::optional<std::u16string> ApplyPrefix(const PrefixRule& rule, std::u16string_view word) {
  if (!word.starts_with(rule.strip) || !StartsAsTold(word, rule.condition)) return std::nullopt;
  return rule.affix + std::u16string(word.substr(rule.strip.size()));
}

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
    } else if (fields[0] == "PFX" && fields.size() >= 5) {
      if (auto rule = PrefixRuleOf(fields)) facts.prefixes.push_back(std::move(*rule));
    }
  }
  if (file.bad()) return std::nullopt;
  facts.readable = utf8 && oneCharacterFlags && !facts.conjugationFlags.empty();
  return facts;
}

}  // namespace palomir::lexicon
