// The rules behind a form, told in French: one line per step the engine
// took, from one table, with the words of French school grammar.
#include "palomir/drill/explanation_texts.h"

#include <algorithm>
#include <array>

#include "palomir/conjugate.h"
#include "palomir/drill/texts.h"
#include "palomir/explain.h"
#include "palomir/mistakes.h"
#include "palomir/spelling.h"
#include "palomir/vocabulary.h"
#include "palomir/voseo.h"

namespace palomir::drill::text {
namespace {

// How a step is told. In the text, {form} is the cell's form(s), {verb} the
// verb, {text} and {extra} what the step changed or borrowed (ExplainedStep),
// {examples} the forms where the change shows, {model} the verb it follows.
// The verbs a stem change's text is true of.
enum class StemVerbs {
  kAny,
  kTwoChanges,  // the -ir verbs that take a diphthong and a raise (sentir, dormir: siento, sintió)
  kIrregular,   // an irregular verb's own forms (venir: vengamos) break the rule of the syllable that follows
};

struct StepText {
  Step step;
  int rank;  // the most telling first
  std::u16string_view text;
  // Whom the text is for; the plain text serves where there is none.
  StemVerbs verbs = StemVerbs::kAny;
};

constexpr StepText kStepTexts[] = {
    {Step::kGap, 0, u"{verb} n'a pas cette forme : le verbe est défectif ou impersonnel ici."},
    {Step::kWholeForm, 1, u"Forme irrégulière, à apprendre telle quelle : {irregular}{regularToo}."},
    {Step::kBuiltOnModel, 2, u"{verb} se conjugue comme {text}, précédé de {extra}- : {form}."},
    {Step::kYoGo, 3, u"À la 1re personne du présent, un g s'ajoute au radical : {text}."},
    {Step::kYoIgo, 3, u"À la 1re personne du présent, -ig- s'ajoute au radical : {text}."},
    {Step::kYoZco, 3, u"Devant -o et -a, le c du radical devient zc : {text}."},
    {Step::kYoOy, 3, u"1re personne du présent en -oy : {text}."},
    {Step::kYoOwn, 3, u"1re personne du présent irrégulière : {irregular}{regularToo}."},
    {Step::kDiphthong, 4,
     u"Sous l'accent, le {text} du radical devient {extra} : {examples} ; pas à nosotros ni vosotros."},
    {Step::kDiphthong, 4,
     u"Sous l'accent, le {text} du radical devient {extra} : {examples} ; hors de l'accent, il devient {raised} "
     u"quand la syllabe suivante n'a pas un i pour seule voyelle ({raisedExamples}) et reste {text} sinon "
     u"({plainExamples}).",
     StemVerbs::kTwoChanges},
    // The i of a diphthong (-ió, -iendo) is no vowel of its own: pidió raises, pedimos and pedía do not.
    {Step::kRaise, 4,
     u"Le {text} du radical devient {extra} quand la syllabe suivante n'a pas un i pour seule voyelle : {examples} ; "
     u"il reste {text} sinon ({plainExamples})."},
    {Step::kRaise, 4,
     u"Hors de l'accent, le {text} du radical devient {extra} quand la syllabe suivante n'a pas un i pour seule "
     u"voyelle : {examples} ; il reste {text} sinon ({plainExamples}) ; sous l'accent, il devient {diphthong} "
     u"({diphthongExamples}).",
     StemVerbs::kTwoChanges},
    {Step::kRaise, 4, u"Le {text} du radical devient {extra} {where} : {examples}.", StemVerbs::kIrregular},
    {Step::kYInsertion, 4, u"Un y s'ajoute au radical devant une terminaison sans i : {form}."},
    {Step::kStrongPreterite, 5,
     u"Passé simple irrégulier : radical {text}- et terminaisons sans accent (-e, -iste, -o...) : {form}."},
    {Step::kIrregularFuture, 5, u"Futur et conditionnel sur le radical irrégulier {text}- : {irregular}{regularToo}."},
    {Step::kIrregularImperative, 5, u"Impératif irrégulier à la 2e personne du singulier : {irregular}{regularToo}."},
    {Step::kIrregularImperfect, 5, u"Imparfait irrégulier : {form}."},
    {Step::kIrregularGerund, 5, u"Gérondif irrégulier : {form}."},
    {Step::kIrregularParticiple, 5, u"Participe passé irrégulier : {irregular}{regularToo}."},
    {Step::kFromYoStem, 6, u"Le subjonctif présent se forme sur la 1re personne du présent : {text} → {extra}."},
    {Step::kFromPresentTu, 6, u"L'impératif (tú) est le présent sans son s : {text} → {extra}."},
    {Step::kFromSubjunctive, 6,
     u"Pour usted, nosotros et ustedes, l'impératif prend la forme du subjonctif présent : {form}."},
    {Step::kFromPreterite, 6,
     u"Le subjonctif imparfait et le futur du subjonctif se forment sur la 3e personne du pluriel du passé simple : "
     u"{text} → {extra}."},
    {Step::kSpellingCToQu, 7, u"Devant e, le c s'écrit qu pour garder le son [k] : {form}."},
    {Step::kSpellingGToGu, 7, u"Devant e, le g s'écrit gu pour garder le son [g] : {form}."},
    {Step::kSpellingZToC, 7, u"Devant e, le z s'écrit c : {form}."},
    {Step::kSpellingGuToGue, 7, u"Devant e, gu s'écrit gü pour que le u se prononce : {form}."},
    {Step::kSpellingGToJ, 7, u"Devant a et o, le g s'écrit j pour garder le son [x] : {form}."},
    {Step::kSpellingCToZ, 7,
     u"Devant a et o, le c s'écrit z pour garder le son [θ] (ou [s], selon la région) : {form}."},
    {Step::kSpellingGuToG, 7, u"Devant a et o, gu s'écrit g : {form}."},
    {Step::kSpellingQuToC, 7, u"Devant a et o, qu s'écrit c : {form}."},
    {Step::kSpellingIToY, 7,
     u"Un i sans accent entre deux voyelles, ou en tête de mot devant une voyelle, s'écrit y : {form}."},
    {Step::kSpellingIAbsorbed, 7, u"Après ñ, ll ou i, le i de la terminaison disparaît : {form}."},
    {Step::kSpellingJeron, 7, u"Après le j d'un passé simple irrégulier (dij-, traj-), -ieron devient -eron : {form}."},
    {Step::kSpellingYeHue, 7, u"En début de mot, ie s'écrit ye et ue s'écrit hue : {form}."},
    {Step::kSpellingGue, 7, u"Après g, le ue de la diphtongue s'écrit üe : {form}."},
    {Step::kAccentHiatus, 8, u"Le i ou le u accentué à côté de a, e ou o porte un accent écrit : {form}."},
    {Step::kAccentMonosyllable, 8, u"{monosyllable}"},
    {Step::kAccentAfterPrefix, 8, u"Avec le préfixe, l'accent tonique reste à sa place et s'écrit : {form}."},
    {Step::kPronounBefore, 6, u"Verbe pronominal : le pronom {text} se place devant le verbe : {form}."},
    {Step::kPronounAttached, 6,
     u"À l'impératif affirmatif, à l'infinitif et au gérondif, le pronom se soude à la fin du verbe, ou de "
     u"l'auxiliaire "
     u"dans une forme composée : {form}{letterDropped}."},
    {Step::kVoseoPresent, 6,
     u"Avec vos, l'accent tombe sur la terminaison, sans diphtongue ni changement du radical : c'est la forme de "
     u"vosotros sans le i de sa terminaison (tenéis → tenés, sois → sos ; vivís ne change pas) : {form}."},
    {Step::kVoseoImperative, 6,
     u"Avec vos, l'impératif est l'infinitif sans son r, accentué sur la dernière syllabe : "
     u"{vosWithoutPronoun}{form}."},
    {Step::kVoseoSubjunctive, 6,
     u"Avec vos, le subjonctif présent prend la forme de tú ; la forme accentuée sur la terminaison est admise aussi : "
     u"{form}."},
    {Step::kVoseoAsTu, 6, u"Avec vos, {verb} prend ici la forme de tú : {form}."},
    {Step::kVoseoFromAndar, 1, u"ir n'a pas d'impératif propre à vos : on emploie celui de andar, {form}."},
    {Step::kNegativeImperative, 6,
     u"À l'impératif négatif, on emploie no + le subjonctif présent, les pronoms entre no et le verbe : {form}."},
};

// A verb built on a model that has a prefix of its own: producir on
// conducir, contradecir on predecir.
constexpr std::u16string_view kBuiltOnPrefixedModel =
    u"{verb} se conjugue comme {text}, avec {extra}- à la place de {modelPrefix}- : {form}.";

// The prefix's accent on a form whose attached pronoun takes the written
// accent away: detén, detente.
constexpr std::u16string_view kAccentAfterPrefixThenPronoun =
    u"Avec le préfixe, l'accent tonique reste à sa place et s'écrit : {withoutPronoun} ; avec le pronom soudé, il ne "
    u"s'écrit plus : {form}.";

const StepText* TextOf(Step step, StemVerbs verbs) {
  const StepText* plain = nullptr;
  for (const StepText& text : kStepTexts) {
    if (text.step != step) continue;
    if (text.verbs == verbs) return &text;
    if (text.verbs == StemVerbs::kAny) plain = &text;
  }
  return plain;
}

StemVerbs StemVerbsOf(const VerbAnalysis& analysis) {
  if (analysis.model != nullptr) return StemVerbs::kIrregular;
  return analysis.stemChange == StemChange::kDiphthongRaise ? StemVerbs::kTwoChanges : StemVerbs::kAny;
}

std::u16string_view WhereRaised(Tense tense) {
  switch (tense) {
    case Tense::kPreterite:
    case Tense::kImperfectSubjunctive:
    case Tense::kFutureSubjunctive: return u"à la 3e personne du passé simple";
    case Tense::kGerund: return u"au gérondif";
    case Tense::kPresentSubjunctive:
    case Tense::kNegativeImperative: return u"au subjonctif présent";
    default: return u"sous l'accent";
  }
}

void Replace(std::u16string& text, std::u16string_view key, std::u16string_view value) {
  for (auto at = text.find(key); at != std::u16string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

using enum Person;
using enum Tense;

// The forms of the cells whose making took `step` (or, with `taken` false,
// took none of `steps`): a form of its own (tengo, vengamos, dije) shows no
// stem change, nor the vowel kept.
std::u16string FormsWhere(const VerbConjugator& verb, std::initializer_list<Step> steps, bool taken,
                          std::initializer_list<Cell> cells) {
  std::u16string list;
  for (const Cell& cell : cells) {
    const Explanation explanation = Explain(verb, cell.AskedPerson(), cell.tense);
    if (explanation.forms.empty()) continue;
    bool has = false;
    for (Step step : steps)
      has |= std::ranges::find(explanation.steps, step, &ExplainedStep::step) != explanation.steps.end();
    if (has != taken) continue;
    if (!list.empty()) list += u", ";
    list += AlternativesText(explanation.forms);
  }
  return list;
}

std::u16string FormsWith(const VerbConjugator& verb, Step step, std::initializer_list<Cell> cells) {
  return FormsWhere(verb, {step}, true, cells);
}

// Where a stem change shows, in the tense asked.
std::u16string StemChangeExamples(const VerbConjugator& verb, Step step, Tense tense) {
  // The diphthong shows only in the present; the raise in these tenses too.
  if (step == Step::kRaise && (tense == kPreterite || tense == kImperfectSubjunctive || tense == kFutureSubjunctive))
    return FormsWith(verb, step, {{kPreterite, kEl}, {kPreterite, kEllos}});
  if (step == Step::kRaise && tense == kGerund) return FormsWith(verb, step, {{kGerund, kYo}});
  const auto present = [&](Tense shown) {
    return FormsWith(
        verb, step,
        {{shown, kYo}, {shown, kTu}, {shown, kEl}, {shown, kNosotros}, {shown, kVosotros}, {shown, kEllos}});
  };
  // The imperative's forms come from both presents: dormir's raise shows in the subjunctive's (durmamos).
  const bool subjunctive = tense == kPresentSubjunctive || tense == kNegativeImperative;
  std::u16string examples = present(subjunctive ? kPresentSubjunctive : kPresentIndicative);
  return examples.empty() && tense == kImperative ? present(kPresentSubjunctive) : examples;
}

// The stem vowel a verb of two changes raises to, and takes as a diphthong:
// o to u and ue, e to i and ie.
std::u16string_view RaisedVowel(std::u16string_view vowel) { return vowel == u"o" ? u"u" : u"i"; }
std::u16string_view DiphthongOf(std::u16string_view vowel) { return vowel == u"o" ? u"ue" : u"ie"; }

// The placeholders of a stem change's text but {examples}.
void ReplaceStemChange(std::u16string& line, const VerbConjugator& verb, const ExplainedStep& step) {
  if (line.find(u"{raisedExamples}") != std::u16string::npos)
    Replace(
        line, u"{raisedExamples}",
        FormsWith(
            verb, Step::kRaise,
            {{kPresentSubjunctive, kNosotros}, {kPresentSubjunctive, kVosotros}, {kPreterite, kEl}, {kGerund, kYo}}));
  if (line.find(u"{plainExamples}") != std::u16string::npos)
    Replace(line, u"{plainExamples}",
            FormsWhere(verb, {Step::kRaise, Step::kDiphthong, Step::kStrongPreterite, Step::kWholeForm}, false,
                       {{kPresentIndicative, kNosotros}, {kPreterite, kYo}, {kImperfectIndicative, kYo}}));
  if (line.find(u"{diphthongExamples}") != std::u16string::npos)
    Replace(line, u"{diphthongExamples}",
            FormsWith(verb, Step::kDiphthong,
                      {{kPresentIndicative, kYo}, {kPresentIndicative, kEl}, {kPresentIndicative, kEllos}}));
  Replace(line, u"{raised}", RaisedVowel(step.text));
  Replace(line, u"{diphthong}", DiphthongOf(step.text));
}

// An irregular form, and the regular one a cell of several has beside it:
// frito, and freído said too; satisfaz, and satisface; roigo, and roo.
// False when every form is the regular one: a verb learnt by heart has some
// (estar: estamos), of which nothing irregular is told.
bool ReplaceIrregularForms(std::u16string& line, const VerbConjugator& verb, Person person, Tense tense,
                           std::u16string_view forms) {
  FormString regular;
  verb.Mistaken(kRegularised).Conjugate(person, tense, regular);
  FormString irregular;
  std::u16string regularToo;
  ForEachAlternative(forms, [&](std::u16string_view form) {
    if (form == regular) regularToo = u" ; la forme régulière " + std::u16string(form) + u" se dit aussi";
    else AppendAlternative(irregular, form);
  });
  if (irregular.empty()) return false;
  Replace(line, u"{irregular}", AlternativesText(irregular));
  Replace(line, u"{regularToo}", regularToo);
  return true;
}

// The last letter of the imperative's nosotros and vosotros the attached
// pronoun takes away, told in brackets: lavemos + nos, lavémonos; idos keeps its d.
std::u16string LetterDropped(const VerbConjugator& verb, const Explanation& explanation, std::u16string_view pronoun) {
  if (explanation.tense != Tense::kImperative || !verb.IsPronominal()) return {};
  FormString plain;
  verb.WithoutPronoun().Conjugate(explanation.person, Tense::kImperative, plain);
  const std::u16string_view bare = FirstAlternative(plain);
  if (bare.size() < 2 || explanation.forms.empty()) return {};
  if (StripAccents(FirstAlternative(explanation.forms)) !=
      StripAccents(bare.substr(0, bare.size() - 1)) + std::u16string(pronoun))
    return {};
  return u" (le " + std::u16string(1, bare.back()) + u" final de " + std::u16string(bare) + u" tombe devant " +
         std::u16string(pronoun) + u")";
}

// vos's imperative of a pronominal verb before its pronoun, whose written
// accent the pronoun takes away: "lavá, puis avec le pronom..." for lavate.
std::u16string VosWithoutPronoun(const VerbConjugator& verb) {
  if (!verb.IsPronominal()) return {};
  FormString plain;
  ConjugateVos(verb.WithoutPronoun(), Tense::kImperative, plain);
  if (plain.empty()) return {};
  return AlternativesText(plain) + u", puis avec le pronom soudé, sans accent écrit : ";
}

std::u16string LineOf(const VerbConjugator& verb, const Explanation& explanation, const ExplainedStep& step,
                      const StepText& told) {
  std::u16string line(told.text);
  if (step.step == Step::kAccentMonosyllable) line = MonosyllableText(explanation.forms);
  if (step.step == Step::kAccentAfterPrefix && verb.IsPronominal() &&
      StripAccents(explanation.forms) == explanation.forms) {
    FormString plain;
    verb.WithoutPronoun().Conjugate(explanation.person, explanation.tense, plain);
    line = kAccentAfterPrefixThenPronoun;
    Replace(line, u"{withoutPronoun}", AlternativesText(plain));
  }
  if (step.step == Step::kBuiltOnModel) {
    // The root both verbs share is what follows the verb's prefix: ducir of producir.
    const VerbConjugator plainVerb = verb.WithoutPronoun();
    const std::u16string_view plain = plainVerb.Verb();
    const std::size_t root = plain.size() - std::min(plain.size(), step.extra.size());
    const std::u16string_view model = step.text;
    if (model.size() > root) {
      line = kBuiltOnPrefixedModel;
      Replace(line, u"{modelPrefix}", model.substr(0, model.size() - root));
    }
  }
  Replace(line, u"{verb}", explanation.verb);
  Replace(line, u"{form}", AlternativesText(explanation.forms));
  Replace(line, u"{text}", step.text);
  Replace(line, u"{extra}", AlternativesText(step.extra));
  if (line.find(u"{examples}") != std::u16string::npos)
    Replace(line, u"{examples}", StemChangeExamples(verb, step.step, explanation.tense));
  ReplaceStemChange(line, verb, step);
  Replace(line, u"{where}", WhereRaised(explanation.tense));
  if (step.step == Step::kIrregularParticiple &&
      !ReplaceIrregularForms(line, verb, Person::kYo, Tense::kParticiple, step.text))
    return {};
  if (step.step == Step::kYoOwn) {
    FormString own;
    const VerbConjugator plain = verb.WithoutPronoun();
    plain.Conjugate(Person::kYo, Tense::kPresentIndicative, own);
    if (!ReplaceIrregularForms(line, plain, Person::kYo, Tense::kPresentIndicative, own)) return {};
  }
  if ((step.step == Step::kIrregularImperative || step.step == Step::kIrregularFuture ||
       step.step == Step::kWholeForm) &&
      !ReplaceIrregularForms(line, verb, explanation.person, explanation.tense, explanation.forms))
    return {};
  if (line.find(u"{letterDropped}") != std::u16string::npos)
    Replace(line, u"{letterDropped}", LetterDropped(verb, explanation, step.text));
  if (line.find(u"{vosWithoutPronoun}") != std::u16string::npos)
    Replace(line, u"{vosWithoutPronoun}", VosWithoutPronoun(verb));
  return line;
}

// The lines of the steps up to `lastRank`, most telling first.
std::vector<std::u16string> LinesUpTo(const VerbConjugator& verb, const Explanation& explanation, int lastRank) {
  const StemVerbs verbs = StemVerbsOf(verb.Analysis());
  std::vector<std::pair<int, std::u16string>> ranked;
  for (const ExplainedStep& step : explanation.steps) {
    const StepText* told = TextOf(step.step, verbs);
    if (told == nullptr || told->rank > lastRank) continue;
    std::u16string line = LineOf(verb, explanation, step, *told);
    if (!line.empty()) ranked.emplace_back(told->rank, std::move(line));
  }
  std::ranges::stable_sort(ranked, {}, &std::pair<int, std::u16string>::first);
  std::vector<std::u16string> lines;
  for (auto& [rank, line] : ranked) lines.push_back(std::move(line));
  return lines;
}

Explanation ExplainIn(const VerbConjugator& verb, Variety variety, Person person, Tense tense) {
  return AddressesVos(variety, person) ? ExplainVos(verb, tense) : Explain(verb, person, tense);
}

// Steps ranked up to here are irregularities of the verb; those after are
// rules every verb follows.
constexpr int kLastIrregularRank = 5;
constexpr int kLastRank = 9;

}  // namespace

std::vector<std::u16string> RuleLines(const VerbConjugator& verb, Person person, Tense tense) {
  return RuleLines(verb, Variety::kSpain, person, tense);
}

std::u16string IrregularityLine(const VerbConjugator& verb, Person person, Tense tense) {
  return IrregularityLine(verb, Variety::kSpain, person, tense);
}

std::vector<std::u16string> RuleLines(const VerbConjugator& verb, Variety variety, Person person, Tense tense) {
  return LinesUpTo(verb, ExplainIn(verb, variety, person, tense), kLastRank);
}

std::u16string IrregularityLine(const VerbConjugator& verb, Variety variety, Person person, Tense tense) {
  std::vector<std::u16string> lines = LinesUpTo(verb, ExplainIn(verb, variety, person, tense), kLastIrregularRank);
  return lines.empty() ? std::u16string() : std::move(lines.front());
}

std::u16string StepLine(const VerbConjugator& verb, Person person, Tense tense, Step step) {
  const Explanation explanation = Explain(verb, person, tense);
  const StepText* told = TextOf(step, StemVerbsOf(verb.Analysis()));
  const auto taken = std::ranges::find(explanation.steps, step, &ExplainedStep::step);
  if (told == nullptr || taken == explanation.steps.end()) return {};
  return LineOf(verb, explanation, *taken, *told);
}

std::u16string ConjugatesLikeText(const VerbConjugator& verb) {
  const VerbAnalysis& analysis = verb.Analysis();
  const std::u16string_view model = ModelOf(analysis);
  if (model.empty()) return {};
  if (model != analysis.verb) return u"se conjugue comme " + std::u16string(model);
  return analysis.model != nullptr ? u"verbe irrégulier" : u"verbe modèle";
}

}  // namespace palomir::drill::text
