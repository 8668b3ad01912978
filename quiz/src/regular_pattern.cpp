#include "palomir/quiz/regular_pattern.h"

#include <algorithm>
#include <array>
#include <string>

#include "palomir/conjugate.h"
#include "palomir/vocabulary.h"

using namespace std::string_view_literals;

namespace palomir::quiz {
namespace {

enum Conjugation { kAr, kEr, kIr, kConjugationCount };

using Endings = std::array<std::u16string_view, kPersonCount>;

// The endings of the simple tenses 0..10, by conjugation then person;
// alternatives are parted by "/". The future and conditional end the
// whole infinitive, every other tense the stem.
struct SimpleTense {
  std::array<Endings, kConjugationCount> endings;
  bool onInfinitive = false;
};

constexpr Endings Same(std::u16string_view ending) { return {ending, ending, ending, ending, ending, ending}; }

constexpr std::array<SimpleTense, kParticiple + 1> kSimpleTenses = {{
    {{{{u"o", u"as", u"a", u"amos", u"áis", u"an"},
       {u"o", u"es", u"e", u"emos", u"éis", u"en"},
       {u"o", u"es", u"e", u"imos", u"ís", u"en"}}}},
    {{{{u"aba", u"abas", u"aba", u"ábamos", u"abais", u"aban"},
       {u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"},
       {u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"}}}},
    {{{{u"é", u"aste", u"ó", u"amos", u"asteis", u"aron"},
       {u"í", u"iste", u"ió", u"imos", u"isteis", u"ieron"},
       {u"í", u"iste", u"ió", u"imos", u"isteis", u"ieron"}}}},
    {{{Endings{u"é", u"ás", u"á", u"emos", u"éis", u"án"},
       Endings{u"é", u"ás", u"á", u"emos", u"éis", u"án"},
       Endings{u"é", u"ás", u"á", u"emos", u"éis", u"án"}}},
     true},
    {{{Endings{u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"},
       Endings{u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"},
       Endings{u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"}}},
     true},
    {{{{u"e", u"es", u"e", u"emos", u"éis", u"en"},
       {u"a", u"as", u"a", u"amos", u"áis", u"an"},
       {u"a", u"as", u"a", u"amos", u"áis", u"an"}}}},
    {{{{u"ara/ase", u"aras/ases", u"ara/ase", u"áramos/ásemos", u"arais/aseis", u"aran/asen"},
       {u"iera/iese", u"ieras/ieses", u"iera/iese", u"iéramos/iésemos", u"ierais/ieseis", u"ieran/iesen"},
       {u"iera/iese", u"ieras/ieses", u"iera/iese", u"iéramos/iésemos", u"ierais/ieseis", u"ieran/iesen"}}}},
    {{{{u"are", u"ares", u"are", u"áremos", u"areis", u"aren"},
       {u"iere", u"ieres", u"iere", u"iéremos", u"iereis", u"ieren"},
       {u"iere", u"ieres", u"iere", u"iéremos", u"iereis", u"ieren"}}}},
    {{{{u"", u"a", u"e", u"emos", u"ad", u"en"},
       {u"", u"e", u"a", u"amos", u"ed", u"an"},
       {u"", u"e", u"a", u"amos", u"id", u"an"}}}},
    {{{Same(u"ando"), Same(u"iendo"), Same(u"iendo")}}},
    {{{Same(u"ado"), Same(u"ido"), Same(u"ido")}}},
}};

// The tense of haber in each compound tense 11..20.
constexpr std::array<int, kCompoundGerund - kPresentPerfect + 1> kAuxiliaryTenses = {
    kPresentIndicative, kImperfectIndicative, kPreterite,   kFuture,     kConditional,
    kPresentSubjunctive, kImperfectSubjunctive, kFutureSubjunctive, kInfinitive, kGerund,
};

// A stem consonant respelt to keep the sound it has in the infinitive: the
// -ar stems before e, the -er and -ir stems before a or o.
struct Respelling {
  std::u16string_view stemEnd;
  std::u16string_view respelt;
};

constexpr std::array<Respelling, 4> kBeforeFrontVowel = {{{u"gu", u"gü"}, {u"c", u"qu"}, {u"g", u"gu"}, {u"z", u"c"}}};
constexpr std::array<Respelling, 4> kBeforeBackVowel = {{{u"gu", u"g"}, {u"qu", u"c"}, {u"c", u"z"}, {u"g", u"j"}}};

bool StartsWithAnyOf(std::u16string_view text, std::u16string_view letters) {
  return !text.empty() && letters.find(text.front()) != std::u16string_view::npos;
}

std::u16string StemBefore(std::u16string_view stem, std::u16string_view ending, Conjugation conjugation) {
  const bool respell = conjugation == kAr ? StartsWithAnyOf(ending, u"eé") : StartsWithAnyOf(ending, u"aáoó");
  std::u16string result(stem);
  if (!respell) return result;
  const auto& rules = conjugation == kAr ? kBeforeFrontVowel : kBeforeBackVowel;
  for (const Respelling& rule : rules) {
    if (stem.ends_with(rule.stemEnd)) {
      result.replace(result.size() - rule.stemEnd.size(), rule.stemEnd.size(), rule.respelt);
      break;
    }
  }
  return result;
}

bool ConjugationOf(std::u16string_view verb, Conjugation& conjugation) {
  if (verb.ends_with(u"ar")) conjugation = kAr;
  else if (verb.ends_with(u"er")) conjugation = kEr;
  else if (verb.ends_with(u"ir")) conjugation = kIr;
  else return false;
  return true;
}

FormString SimpleForm(std::u16string_view verb, Conjugation conjugation, int person, int tense) {
  const SimpleTense& simple = kSimpleTenses[tense];
  const std::u16string_view base = simple.onInfinitive ? verb : verb.substr(0, verb.size() - 2);
  FormString form;
  ForEachAlternative(simple.endings[conjugation][person], [&](std::u16string_view ending) {
    if (ending.empty()) return;
    const std::u16string stem = simple.onInfinitive ? std::u16string(base) : StemBefore(base, ending, conjugation);
    AppendAlternative(form, stem + std::u16string(ending));
  });
  return form;
}

FormString CompoundForm(std::u16string_view verb, Conjugation conjugation, int person, int tense) {
  const FormString participle = SimpleForm(verb, conjugation, person, kParticiple);
  FormString haber;
  Conjugate(u"haber", person, kAuxiliaryTenses[tense - kPresentPerfect], haber);
  FormString form;
  if (haber.empty()) return form;
  ForEachAlternative(haber, [&](std::u16string_view auxiliary) {
    AppendAlternative(form, std::u16string(auxiliary) + u' ' + participle);
  });
  return form;
}

std::vector<std::u16string_view> SortedAlternatives(std::u16string_view form) {
  std::vector<std::u16string_view> alternatives;
  ForEachAlternative(form, [&](std::u16string_view alternative) { alternatives.push_back(alternative); });
  std::ranges::sort(alternatives);
  return alternatives;
}

}  // namespace

FormString RegularForm(std::u16string_view verb, int person, int tense) {
  Conjugation conjugation;
  if (person < 0 || person >= kPersonCount || !ConjugationOf(verb, conjugation)) return {};
  if (tense >= 0 && tense <= kParticiple) return SimpleForm(verb, conjugation, person, tense);
  if (tense >= kPresentPerfect && tense <= kCompoundGerund) return CompoundForm(verb, conjugation, person, tense);
  if (tense == kInfinitive) return FormString(verb);
  return {};
}

bool FollowsRegularPattern(std::u16string_view verb) {
  if (verb.ends_with(u"se")) verb.remove_suffix(2);
  FormString form;
  for (int tense = 0; tense < kTenseCount; ++tense) {
    for (int person = 0; person < kPersonCount; ++person) {
      Conjugate(verb, person, tense, form);
      if (form.empty()) continue;
      if (SortedAlternatives(form) != SortedAlternatives(RegularForm(verb, person, tense))) return false;
    }
  }
  return true;
}

}  // namespace palomir::quiz
