#include "palomir/spelling.h"

#include <array>
#include <cstdint>

#include "palomir/vocabulary.h"

using namespace std::string_view_literals;

namespace palomir {
namespace {

constexpr char16_t kVowelTableFirst = 96;
constexpr char16_t kVowelTableLast = 255;

constexpr std::u16string_view kPlainVowels = u"aeiou"sv;
constexpr std::u16string_view kAccentedVowels = u"áéíóú"sv;

// One bit per character code from 96 to 255.
using VowelBits = std::array<std::uint64_t, 3>;

constexpr VowelBits MakeVowelTable() {
  VowelBits bits{};
  for (std::u16string_view vowels : {kPlainVowels, kAccentedVowels}) {
    for (char16_t v : vowels) {
      const unsigned bit = v - kVowelTableFirst;
      bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
  }
  return bits;
}

constexpr VowelBits kVowelTable = MakeVowelTable();

using PersonEndings = std::array<std::u16string_view, kPersonCount>;

constexpr PersonEndings kArPresentEndings = {u"o"sv, u"as"sv, u"a"sv, u"amos"sv, u"áis"sv, u"an"sv};
constexpr PersonEndings kErPresentEndings = {u"e"sv, u"es"sv, u"e"sv, u"emos"sv, u"éis"sv, u"en"sv};
constexpr PersonEndings kImperfectSubjunctiveRa = {u"ra"sv, u"ras"sv, u"ra"sv, u"ramos"sv, u"rais"sv, u"ran"sv};
constexpr PersonEndings kImperfectSubjunctiveSe = {u"se"sv, u"ses"sv, u"se"sv, u"semos"sv, u"seis"sv, u"sen"sv};

bool IsPerson(int person) { return person >= 0 && person < kPersonCount; }

std::u16string WithEnding(std::u16string_view stem, std::u16string_view ending) {
  std::u16string form;
  form.reserve(stem.size() + ending.size());
  form.append(stem).append(ending);
  return form;
}

}  // namespace

bool IsVowel(char16_t c) {
  if (c < kVowelTableFirst || c > kVowelTableLast) return false;
  const unsigned bit = c - kVowelTableFirst;
  return (kVowelTable[bit / 64] >> (bit % 64)) & 1;
}

char16_t StripAccent(char16_t c) {
  switch (c) {
    case u'á': return u'a';
    case u'é': return u'e';
    case u'í': return u'i';
    case u'ó': return u'o';
    case u'ú': return u'u';
    default: return c;
  }
}

std::u16string StripAccents(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) c = StripAccent(c);
  return result;
}

char16_t AccentVowel(char16_t c) {
  const auto at = kPlainVowels.find(c);
  return at == std::u16string_view::npos ? c : kAccentedVowels[at];
}

std::u16string AccentLastLetter(std::u16string_view text) {
  std::u16string result = StripAccents(text);
  if (!result.empty()) result.back() = AccentVowel(result.back());
  return result;
}

std::u16string AccentLastVowel(std::u16string_view text) {
  std::u16string result(text);
  for (auto i = result.size(); i-- > 0;) {
    if (IsVowel(result[i])) {
      result[i] = AccentVowel(result[i]);
      break;
    }
  }
  return result;
}

std::u16string DiphthongizeStem(std::u16string_view stem) {
  for (auto i = stem.size(); i-- > 0;) {
    if (!IsVowel(stem[i])) continue;
    const std::u16string_view diphthong = (stem[i] == u'e' || stem[i] == u'i') ? u"ie"sv : u"ue"sv;
    std::u16string result;
    result.reserve(stem.size() + 1);
    result.append(stem.substr(0, i)).append(diphthong).append(stem.substr(i + 1));
    return result;
  }
  return std::u16string(stem);
}

std::u16string RaiseStemVowel(std::u16string_view stem) {
  std::u16string result(stem);
  for (auto i = result.size(); i-- > 0;) {
    if (result[i] == u'e') {
      result[i] = u'i';
      break;
    }
    if (result[i] == u'o') {
      result[i] = u'u';
      break;
    }
  }
  return result;
}

bool IsUirVerb(std::u16string_view tail3, std::u16string_view tail4) {
  return (tail3 == u"uir"sv && tail4 != u"quir"sv && tail4 != u"guir"sv) || tail3 == u"üir"sv;
}

std::u16string AddY(std::u16string_view stem) {
  std::u16string result(stem);
  if (!result.empty() && result.back() == u'ü') result.back() = u'u';
  result += u'y';
  return result;
}

bool IsUarVerb(std::u16string_view tail3, std::u16string_view tail4) {
  return tail3 == u"uar"sv && tail4 != u"quar"sv && tail4 != u"guar"sv;
}

std::u16string AddArPresentEnding(std::u16string_view stem, int person) {
  return IsPerson(person) ? WithEnding(stem, kArPresentEndings[person]) : std::u16string();
}

std::u16string AddErPresentEnding(std::u16string_view stem, int person) {
  return IsPerson(person) ? WithEnding(stem, kErPresentEndings[person]) : std::u16string();
}

FormString ImperfectSubjunctiveForms(std::u16string_view stem, int person) {
  FormString forms(stem);
  MakeImperfectSubjunctiveForms(forms, person);
  return forms;
}

void MakeImperfectSubjunctiveForms(std::u16string& stem, int person) {
  if (!IsPerson(person)) {
    stem.clear();
    return;
  }
  // Nosotros is stressed on the vowel before "ramos"/"semos": write it.
  if (person == 3 && !stem.empty()) {
    for (char16_t& c : stem) c = StripAccent(c);
    stem.back() = AccentVowel(stem.back());
  }
  const std::size_t stemLength = stem.size();
  stem.reserve(2 * stemLength + 12);  // the stem is copied from itself below
  stem.append(kImperfectSubjunctiveRa[person]).append(1, kAlternativeSeparator);
  stem.append(stem, 0, stemLength).append(kImperfectSubjunctiveSe[person]);
}

}  // namespace palomir
