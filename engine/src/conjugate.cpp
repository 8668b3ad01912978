#include "palomir/conjugate.h"

#include <functional>

#include "build.h"
#include "palomir/negation.h"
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

// "podrir" and "repodrir" are conjugated as "pudrir" and "repudrir".
std::u16string_view RewrittenVerb(std::u16string_view verb) {
  if (verb == u"podrir"sv) return u"pudrir"sv;
  if (verb == u"repodrir"sv) return u"repudrir"sv;
  return verb;
}

bool IsPronominal(std::u16string_view verb) { return verb.ends_with(u"se"sv); }

// The analysis of the verb without its "se"; a pronominal verb keeps only
// the senses that take "se".
VerbAnalysis AnalysePlainVerb(std::u16string_view verb, bool pronominal) {
  VerbAnalysis a = Analyse(RewrittenVerb(verb.substr(0, verb.size() - (pronominal ? 2 : 0))));
  if (pronominal && a.regularSenseNotPronominal) a.alsoRegular = false;
  return a;
}

std::u16string Normalized(std::u16string_view verb) {
  std::u16string normalized;
  NormalizeVerb(verb, normalized);
  return normalized;
}

// The one check of a request: a tense of the vocabulary and, but for the
// infinitive, which is the verb whatever the person, a person of it.
bool IsRequest(Person person, Tense tense) {
  return IsTense(tense) && (tense == Tense::kInfinitive || IsPerson(person));
}

// Endings carry accents that a form of one syllable does not write. The
// forms the rules borrow from one another are never such a word, so this is
// settled once, on the way out, for a simple form; compound forms are made
// of longer words.
void SettleMonosyllables(FormString& out, Trace* trace) {
  if (!out.empty() && DropMonosyllableAccents(out)) Note(trace, Step::kAccentMonosyllable);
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
bool BuildsOwnForm(const VerbAnalysis& a, Person person, Tense tense) {
  if (tense == Tense::kImperative && person == Person::kTu && a.model->imperativeOwnOnly) return true;
  if (tense == Tense::kParticiple && a.listedParticiple) return true;
  return false;
}

void BuildOnModel(const VerbAnalysis& a, Person person, Tense tense, FormString& out, Trace* trace) {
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

}  // namespace

void BuildForm(const VerbAnalysis& a, Person person, Tense tense, FormString& out, Trace* trace) {
  out.clear();
  if (tense == Tense::kInfinitive) {  // haber's, in a compound infinitive
    out.assign(a.verb);
    return;
  }
  if (a.model != nullptr) {
    if (!a.IsCompound()) {
      if (const CellForms* cell = OwnCellForms(*a.model, person, tense)) {
        out = cell->forms;
        Note(trace, Step::kWholeForm);
        return;
      }
    } else if (!AuxiliaryTense(tense) && !BuildsOwnForm(a, person, tense)) {
      return BuildOnModel(a, person, tense, out, trace);
    }
  }
  switch (tense) {
    case Tense::kPresentIndicative: return PresentIndicative(a, person, out, trace);
    case Tense::kImperfectIndicative: return ImperfectIndicative(a, person, out, trace);
    case Tense::kPreterite: return Preterite(a, person, out, trace);
    case Tense::kFuture:
    case Tense::kConditional: return FutureOrConditional(a, person, tense, out, trace);
    case Tense::kPresentSubjunctive: return PresentSubjunctive(a, person, out, trace);
    case Tense::kImperfectSubjunctive:
    case Tense::kFutureSubjunctive: return PastSubjunctive(a, person, tense, out, trace);
    case Tense::kImperative: return Imperative(a, person, out, trace);
    case Tense::kNegativeImperative: return NegativeImperative(a, person, out, trace);
    case Tense::kGerund: return Gerund(a, out, trace);
    case Tense::kParticiple: return Participle(a, out, trace);
    case Tense::kPresentPerfect:
    case Tense::kPluperfect:
    case Tense::kPastAnterior:
    case Tense::kFuturePerfect:
    case Tense::kConditionalPerfect:
    case Tense::kPresentPerfectSubjunctive:
    case Tense::kPluperfectSubjunctive:
    case Tense::kFuturePerfectSubjunctive:
    case Tense::kCompoundInfinitive:
    case Tense::kCompoundGerund: return CompoundTense(a, person, tense, out, trace);
    case Tense::kInfinitive: return;  // answered above
  }
}

void ConjugateAnalysed(const VerbAnalysis& a, Person person, Tense tense, FormString& out, Trace* trace) {
  out.clear();
  if (IsGap(a.gaps, person, tense)) {
    Note(trace, Step::kGap);
    return;
  }
  BuildForm(a, person, tense, out, trace);
}

namespace {

// The one entry point of every request, from a table or alone: the check of
// the request, then its form. `participle`, the verb's own, when a table has
// worked it out for its compound forms.
void Answer(std::u16string_view verb, bool pronominal, bool usable, const VerbAnalysis& a,
            std::u16string_view participle, Person person, Tense tense, FormString& out, Trace* trace) {
  out.clear();
  if (!usable || !IsRequest(person, tense)) return;
  if (tense == Tense::kInfinitive) {
    out.assign(verb);  // before "podrir" is read as "pudrir"
    return;
  }
  const std::optional<Tense> auxiliary = AuxiliaryTense(tense);
  if (auxiliary && !participle.empty() && trace == nullptr) {
    // Every compound form of the verb is built on the one participle.
    if (!IsGap(a.gaps, person, tense))
      JoinCompound(participle, a.twoParticiples, HaberForm(person, *auxiliary), out, nullptr);
    return;
  }
  if (pronominal) {
    Pronominal(a, person, tense, out, trace);
  } else {
    ConjugateAnalysed(a, person, tense, out, trace);
  }
  if (!auxiliary) SettleMonosyllables(out, trace);
  if (tense == Tense::kNegativeImperative) Negate(out);  // before the pronoun: no te laves
}

}  // namespace
}  // namespace detail

VerbConjugator::VerbConjugator(std::u16string_view verb) : VerbConjugator(Owned{}, detail::Normalized(verb)) {
  WorkOutParticiple();
}

VerbConjugator::VerbConjugator(Owned, std::u16string normalized)
    : text_(std::move(normalized)),
      verb_(text_),
      pronominal_(detail::IsPronominal(verb_)),
      usable_(!detail::HoldsSeparator(verb_)),
      analysis_(detail::AnalysePlainVerb(verb_, pronominal_)) {}

VerbConjugator::VerbConjugator(Borrowed, std::u16string_view verb, bool pronominal, bool usable,
                               const VerbAnalysis& analysis)
    : verb_(verb), pronominal_(pronominal), usable_(usable), analysis_(analysis) {
  WorkOutParticiple();
}

void VerbConjugator::WorkOutParticiple() {
  if (!pronominal_) detail::BuildForm(analysis_, Person::kYo, Tense::kParticiple, participle_, nullptr);
}

VerbConjugator VerbConjugator::Mistaken(unsigned mistakes) const {
  VerbAnalysis mistaken = analysis_;
  detail::Mistake(mistaken, mistakes);
  return VerbConjugator(Borrowed{}, verb_, pronominal_, usable_, mistaken);
}

VerbConjugator VerbConjugator::WithoutPronoun() const {
  const std::u16string_view plain = pronominal_ ? verb_.substr(0, verb_.size() - 2) : verb_;
  return VerbConjugator(Borrowed{}, plain, false, usable_, analysis_);
}

void VerbConjugator::Conjugate(Person person, Tense tense, FormString& out, Trace* trace) const {
  detail::Answer(verb_, pronominal_, usable_, analysis_, participle_, person, tense, out, trace);
}

void Conjugate(std::u16string_view verb, Person person, Tense tense, FormString& out) {
  // Most requests name a verb in its normal form: it is read where it
  // stands, unless it lies in `out`, which is about to be written.
  const bool inOut =
      std::less_equal<>{}(out.data(), verb.data()) && std::less_equal<>{}(verb.data(), out.data() + out.size());
  if (inOut || !detail::IsReadyVerb(verb)) {
    VerbConjugator(verb).Conjugate(person, tense, out);
    return;
  }
  // Read where it stands: the analysis alone, and nothing kept for other requests.
  const bool pronominal = detail::IsPronominal(verb);
  detail::Answer(verb, pronominal, true, detail::AnalysePlainVerb(verb, pronominal), {}, person, tense, out, nullptr);
}

}  // namespace palomir
