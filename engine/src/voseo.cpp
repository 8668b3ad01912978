// The forms of vos, as the Real Academia's grammar (Nueva gramática, 4.7) and
// its dictionary of doubts ("voseo", "ir") give the voseo of the Río de la
// Plata's educated norm. They come from the old second person plural:
//   present indicative: vosotros's form without the i of -áis, -éis (tenéis:
//     tenés, sois: sos, vivís: vivís); haber has "has", not "habés";
//   affirmative imperative: vosotros's without its d, stressed on the end
//     (tened: tené); ir has none and takes andar's, "andá";
//   present subjunctive: the tú form, the voseo form from vosotros's accepted
//     after it (tengas/tengás);
//   negative imperative: "no" + that subjunctive, "no tengas", with "no
//     tengás" accepted after it: the grammar (4.7) and the dictionary of
//     doubts ("voseo") record the voseo subjunctive chiefly in negative orders;
//   other tenses: the tú form (hablaste, not "hablastes").
#include "palomir/voseo.h"

#include <algorithm>
#include <string_view>

#include "explain_steps.h"
#include "palomir/negation.h"
#include "palomir/stress.h"

using namespace std::string_view_literals;

namespace palomir {
namespace {

// Where a verb's vos form is not made by the rules.
struct VosOwnForm {
  std::u16string_view verb;  // without "se"
  Tense tense;
  std::u16string_view form;
  Step step;
};

constexpr VosOwnForm kVosOwnForms[] = {
    {u"haber", Tense::kPresentIndicative, u"has", Step::kVoseoAsTu},  // "habés" is not the educated norm
    {u"ir", Tense::kImperative, u"andá", Step::kVoseoFromAndar},      // "í" is hardly used
    {u"ser", Tense::kImperative, u"sé", Step::kVoseoImperative},      // sed: sé, told from "se" as tú's is
};

const VosOwnForm* OwnFormOf(std::u16string_view verb, Tense tense) {
  const auto found =
      std::ranges::find_if(kVosOwnForms, [&](const VosOwnForm& own) { return own.verb == verb && own.tense == tense; });
  return found == std::end(kVosOwnForms) ? nullptr : &*found;
}

bool IsOpenPlain(char16_t c) { return c == u'a' || c == u'e' || c == u'o' || c == u'á' || c == u'é'; }

// vosotros's present form without the i of its ending: tenéis: tenés,
// sois: sos; -ís stays (vivís).
std::u16string WithoutEndingI(std::u16string_view vosotros) {
  std::u16string form(vosotros);
  if (form.size() >= 3 && form.ends_with(u"is"sv) && IsOpenPlain(form[form.size() - 3])) form.erase(form.size() - 2, 1);
  return form;
}

// vosotros's imperative without its d, stressed on its last vowel: tened:
// tené; a word of one syllable writes no accent (ved: ve).
std::u16string WithoutFinalD(std::u16string_view vosotros) {
  std::u16string_view stem = vosotros.substr(0, vosotros.size() - 1);
  return WithStressAt(stem, stem.size() - 1);
}

// The plain verb's vosotros form in `tense`, each alternative turned by `turn`.
template <typename Turn>
FormString FromVosotros(const VerbConjugator& plain, Tense tense, Trace* trace, Turn turn) {
  FormString vosotros;
  plain.Conjugate(Person::kVosotros, tense, vosotros, trace);
  FormString out;
  ForEachAlternative(vosotros, [&](std::u16string_view alternative) {
    if (!alternative.empty()) AppendAlternative(out, turn(alternative));
  });
  return out;
}

void AppendNew(FormString& form, std::u16string_view alternative) {
  bool seen = false;
  ForEachAlternative(form, [&](std::u16string_view present) { seen = seen || present == alternative; });
  if (!seen) AppendAlternative(form, alternative);
}

// "te" before each alternative, or attached to the imperative.
FormString WithPronoun(const FormString& plain, Tense tense) {
  FormString out;
  ForEachAlternative(plain, [&](std::u16string_view form) {
    AppendAlternative(out, tense == Tense::kImperative ? AttachEnclitic(form, u"te"sv) : u"te " + std::u16string(form));
  });
  return out;
}

// The forms of the verb without "se".
void PlainVos(const VerbConjugator& verb, const VerbConjugator& plain, Tense tense, FormString& out, Trace* trace) {
  out.clear();
  if (const VosOwnForm* own = OwnFormOf(plain.Verb(), tense)) {
    Note(trace, own->step);
    out.assign(own->form);
    return;
  }
  switch (tense) {
    case Tense::kPresentIndicative:
      out = FromVosotros(plain, tense, trace, WithoutEndingI);
      if (!out.empty()) Note(trace, Step::kVoseoPresent);
      return;
    case Tense::kImperative:
      out = FromVosotros(plain, tense, trace, WithoutFinalD);
      if (out.empty()) return;
      Note(trace, Step::kVoseoImperative);
      return;
    case Tense::kPresentSubjunctive: {
      // Asked of the verb itself: its "te" is placed as tú's is.
      verb.Conjugate(Person::kTu, tense, out, trace);
      if (out.empty()) return;
      const FormString tu = out;
      FormString voseo = FromVosotros(plain, tense, nullptr, WithoutEndingI);
      if (verb.IsPronominal()) voseo = WithPronoun(voseo, tense);
      ForEachAlternative(voseo, [&](std::u16string_view form) { AppendNew(out, form); });
      Note(trace, out == tu ? Step::kVoseoAsTu : Step::kVoseoSubjunctive);
      return;
    }
    case Tense::kNegativeImperative:
      verb.Conjugate(Person::kTu, tense, out);  // none where the verb gives no orders (soler)
      if (out.empty()) return;
      Note(trace, Step::kNegativeImperative);
      PlainVos(verb, plain, Tense::kPresentSubjunctive, out, trace);
      Negate(out);
      return;
    default:
      verb.Conjugate(Person::kTu, tense, out, trace);
      if (!out.empty()) Note(trace, Step::kVoseoAsTu);
      return;
  }
}

}  // namespace

void ConjugateVos(const VerbConjugator& verb, Tense tense, FormString& out, Trace* trace) {
  out.clear();
  if (!IsTense(tense)) return;
  if (tense == Tense::kInfinitive || !HasPersons(tense)) {
    verb.Conjugate(Person::kTu, tense, out, trace);
    return;
  }
  const VerbConjugator plain = verb.WithoutPronoun();
  const bool ownRules = tense == Tense::kPresentIndicative || tense == Tense::kImperative;
  if (!verb.IsPronominal() || !ownRules) return PlainVos(verb, plain, tense, out, trace);

  FormString plainForm;
  PlainVos(verb, plain, tense, plainForm, trace);
  if (plainForm.empty()) return;
  Note(trace, tense == Tense::kImperative ? Step::kPronounAttached : Step::kPronounBefore);
  out = WithPronoun(plainForm, tense);
}

// The tenses PlainVos gives rules of their own.
bool VosMayDifferFromTu(Tense tense) {
  return tense == Tense::kPresentIndicative || tense == Tense::kImperative || tense == Tense::kPresentSubjunctive ||
         tense == Tense::kNegativeImperative;
}

Explanation ExplainVos(const VerbConjugator& verb, Tense tense) {
  Explanation explanation;
  explanation.person = Person::kTu;
  explanation.tense = tense;
  explanation.verb = verb.Verb();
  Trace trace;
  ConjugateVos(verb, tense, explanation.forms, &trace);
  detail::DescribeSteps(verb, trace, explanation);
  return explanation;
}

}  // namespace palomir
