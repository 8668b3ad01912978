#include "palomir/conjugate.h"

#include <functional>

#include "build.h"
#include "palomir/spelling.h"
#include "palomir/stress.h"
#include "palomir/text.h"
#include "verb_models.h"

using namespace std::string_view_literals;

namespace palomir {
namespace detail {
namespace {

// The separator of alternatives is no letter of a verb: the forms of a verb
// holding it could not be told apart, so it has none.
bool HoldsSeparator(std::u16string_view verb) { return verb.find(kAlternativeSeparator) != std::u16string_view::npos; }

// True for a verb that can be used as it stands: normalizing would leave it
// as it is, and it holds no separator. One pass, as every request makes it.
bool IsReadyVerb(std::u16string_view verb) {
  if (!verb.empty() && (IsTrimmed(verb.front()) || IsTrimmed(verb.back()))) return false;
  for (char16_t c : verb) {
    if (c < 0x80 ? static_cast<char16_t>(c - u'A') < 26 || c == kAlternativeSeparator
                 : LowerCase(c) != c || (c >= 0x300 && c <= 0x36F))  // a combining accent to compose
      return false;
  }
  return true;
}

// Endings carry accents that a form of one syllable does not write. The
// forms the rules borrow from one another are never such a word, so this is
// settled once, on the way out; compound forms are made of longer words.
void SettleMonosyllables(int tense, FormString& out, Trace* trace) {
  if (tense < 0 || tense > kParticiple || out.empty()) return;
  if (DropMonosyllableAccents(out)) Note(trace, Step::kAccentMonosyllable);
}

// `prefix` + `form`, the stress where the simple verb has it. Most forms keep
// their written accent, or need none, when a prefix comes before them: only
// one-syllable forms (ten: mantén) and a close vowel after h (hice: rehíce)
// are read anew.
std::u16string AttachModelPrefix(std::u16string_view prefix, std::u16string_view form, Trace* trace) {
  bool accented = false;
  int vowelGroups = 0;
  bool inVowels = false;
  for (char16_t c : form) {
    const bool vowel = IsVowel(c) || c == u'ü';
    accented = accented || (vowel && c != StripAccent(c));
    if (vowel && !inVowels) ++vowelGroups;
    inVowels = vowel;
  }
  const bool afterH = !prefix.empty() && IsVowel(prefix.back()) && form.starts_with(u'h');
  if (accented || (vowelGroups > 1 && !afterH)) {
    std::u16string word(prefix);
    word += form;
    return word;
  }
  std::u16string word = AttachPrefix(prefix, form);
  if (word.size() != prefix.size() + form.size() || word.compare(prefix.size(), form.size(), form) != 0)
    Note(trace, Step::kAccentAfterPrefix);
  return word;
}

// The compound's own rules give this form, not its model's.
bool BuildsOwnForm(const VerbAnalysis& a, int tense, int person) {
  if (tense == kImperative && person == 1 && a.model->imperativeOwnOnly) return true;
  if (tense == kParticiple && a.listedParticiple) return true;
  return false;
}

void BuildOnModel(const VerbAnalysis& a, int person, int tense, FormString& out, Trace* trace) {
  Note(trace, Step::kBuiltOnModel);
  const VerbAnalysis model = Analyse(a.model->verb);
  FormString modelForm;
  BuildForm(model, person, tense, modelForm, trace);
  out.clear();
  if (modelForm.empty()) return;
  const std::size_t ownPrefix = a.model->OwnPrefix().size();
  ForEachAlternative(modelForm, [&](std::u16string_view alternative) {
    AppendAlternative(out, AttachModelPrefix(a.prefix, alternative.substr(ownPrefix), trace));
  });
}

// Compound tenses 11..20 and the tense of "haber" each is built on.
constexpr int kAuxiliaryTenses[] = {
    kPresentIndicative,  kImperfectIndicative,  kPreterite,         kFuture,     kConditional,
    kPresentSubjunctive, kImperfectSubjunctive, kFutureSubjunctive, kInfinitive, kGerund,
};

}  // namespace

int AuxiliaryTense(int compoundTense) { return kAuxiliaryTenses[compoundTense - kPresentPerfect]; }

bool IsPerson(int person) { return person >= 0 && person < kPersonCount; }

std::u16string_view RewrittenVerb(std::u16string_view verb) {
  if (verb == u"podrir"sv) return u"pudrir"sv;
  if (verb == u"repodrir"sv) return u"repudrir"sv;
  return verb;
}

void BuildForm(const VerbAnalysis& a, int person, int tense, FormString& out, Trace* trace) {
  out.clear();
  switch (tense) {
    case kInfinitive: out.assign(a.verb); return;
    case kHaberseInfinitive: out.assign(u"haberse"sv); return;
    case kHabiendoseGerund: out.assign(u"habiéndose"sv); return;
    default: break;
  }
  if (!IsPerson(person) || tense < 0 || tense > kInfinitive) return;
  if (a.model != nullptr) {
    if (!a.IsCompound()) {
      if (const CellForms* cell = CellOf(*a.model, tense, person)) {
        out = cell->forms;
        Note(trace, Step::kWholeForm);
        return;
      }
    } else if (tense <= kParticiple && !BuildsOwnForm(a, tense, person)) {
      return BuildOnModel(a, person, tense, out, trace);
    }
  }
  switch (tense) {
    case kPresentIndicative: return PresentIndicative(a, person, out, trace);
    case kImperfectIndicative: return ImperfectIndicative(a, person, out, trace);
    case kPreterite: return Preterite(a, person, out, trace);
    case kFuture:
    case kConditional: return FutureOrConditional(a, person, tense, out, trace);
    case kPresentSubjunctive: return PresentSubjunctive(a, person, out, trace);
    case kImperfectSubjunctive:
    case kFutureSubjunctive: return PastSubjunctive(a, person, tense, out, trace);
    case kImperative: return Imperative(a, person, out, trace);
    case kGerund: return Gerund(a, out, trace);
    case kParticiple: return Participle(a, out, trace);
    default: return CompoundTense(a, person, AuxiliaryTense(tense), out, trace);
  }
}

void ConjugateAnalysed(const VerbAnalysis& a, int person, int tense, FormString& out, Trace* trace) {
  out.clear();
  if (IsGap(a.gaps, tense, person)) {
    Note(trace, Step::kGap);
    return;
  }
  BuildForm(a, person, tense, out, trace);
}

}  // namespace detail

VerbConjugator::VerbConjugator(std::u16string_view verb) : VerbConjugator(verb, 0) {}

VerbConjugator::VerbConjugator(std::u16string_view verb, unsigned mistakes) {
  NormalizeVerb(verb, verb_);
  usable_ = !detail::HoldsSeparator(verb_);
  pronominal_ = verb_.ends_with(u"se"sv);
  analysis_ =
      Analyse(detail::RewrittenVerb(std::u16string_view(verb_).substr(0, verb_.size() - (pronominal_ ? 2 : 0))));
  if (mistakes != 0) detail::Mistake(analysis_, mistakes);
  if (!pronominal_) detail::BuildForm(analysis_, 0, kParticiple, participle_, nullptr);
}

void VerbConjugator::Conjugate(int person, int tense, FormString& out, Trace* trace) const {
  out.clear();
  // The pseudo-tenses of the pronominal auxiliary are not for callers.
  if (!usable_ || tense < 0 || tense > kInfinitive || (tense != kInfinitive && !detail::IsPerson(person))) return;
  if (tense == kInfinitive) {
    out.assign(verb_);  // before "podrir" is read as "pudrir"
    return;
  }
  if (!pronominal_ && trace == nullptr && tense >= kPresentPerfect && tense <= kCompoundGerund) {
    // Every compound form of the verb is built on the one participle.
    if (!detail::IsGap(analysis_.gaps, tense, person))
      detail::JoinCompound(participle_, analysis_.twoParticiples, person, detail::AuxiliaryTense(tense), out, nullptr);
    return;
  }
  if (pronominal_) {
    detail::Pronominal(analysis_, person, tense, out, trace);
  } else {
    detail::ConjugateAnalysed(analysis_, person, tense, out, trace);
  }
  detail::SettleMonosyllables(tense, out, trace);
}

void ConjugateTraced(std::u16string_view verb, int person, int tense, FormString& out, Trace* trace) {
  // Most requests name a verb in its normal form: it is analysed where it
  // stands, unless it lies in `out`, which is about to be written.
  const bool inOut =
      std::less_equal<>{}(out.data(), verb.data()) && std::less_equal<>{}(verb.data(), out.data() + out.size());
  if (inOut || !detail::IsReadyVerb(verb)) {
    VerbConjugator(verb).Conjugate(person, tense, out, trace);
    return;
  }
  out.clear();
  if (tense < 0 || tense > kInfinitive || (tense != kInfinitive && !detail::IsPerson(person))) return;
  if (tense == kInfinitive) {
    out.assign(verb);
    return;
  }
  if (verb.ends_with(u"se"sv)) {
    detail::Pronominal(Analyse(detail::RewrittenVerb(verb.substr(0, verb.size() - 2))), person, tense, out, trace);
  } else {
    detail::ConjugateAnalysed(Analyse(detail::RewrittenVerb(verb)), person, tense, out, trace);
  }
  detail::SettleMonosyllables(tense, out, trace);
}

void Conjugate(std::u16string_view verb, int person, int tense, FormString& out) {
  ConjugateTraced(verb, person, tense, out, nullptr);
}

void ConjugateCore(std::u16string_view verb, int person, int tense, FormString& out) {
  std::u16string normalized;
  NormalizeVerb(verb, normalized);
  out.clear();
  if (detail::HoldsSeparator(normalized) || tense < 0 || tense > kHabiendoseGerund ||
      (tense < kInfinitive && !detail::IsPerson(person)))
    return;
  if (tense == kInfinitive) {
    out = normalized;
    return;
  }
  detail::ConjugateAnalysed(Analyse(detail::RewrittenVerb(normalized)), person, tense, out, nullptr);
  detail::SettleMonosyllables(tense, out, nullptr);
}

void ConjugateCompound(std::u16string_view verb, int person, int auxiliaryTense, FormString& out) {
  std::u16string normalized;
  NormalizeVerb(verb, normalized);
  if (!detail::IsPerson(person) || detail::HoldsSeparator(normalized)) {
    out.clear();
    return;
  }
  detail::CompoundTense(Analyse(detail::RewrittenVerb(normalized)), person, auxiliaryTense, out, nullptr);
}

}  // namespace palomir
