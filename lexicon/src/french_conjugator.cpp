#include "palomir/lexicon/french_conjugator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "apertium_transducer.h"
#include "french_phrase.h"
#include "french_verb_facts.h"

namespace palomir::lexicon {
namespace {

// A form the French generator gives only when it is whole.
constexpr std::u16string_view kGeneratorProbe = u"être<vbser><inf>";

enum class Shape {
  kPersonal,     // pronoun and verb
  kSubjunctive,  // que, pronoun and verb
  kImperative,   // the verb alone
  kNegative,     // ne, the verb, pas: the imperative denied
  kGerund,       // en and the verb
  kParticiple,   // the participle alone
  kInfinitive,   // the verb alone
};

struct TenseForm {
  FrenchTense tense;
  std::u16string_view tag;  // the generator's tense, of the auxiliary in a compound tense
  bool compound;
  Shape shape;
};

constexpr std::array<TenseForm, 18> kTenseForms = {{
    {FrenchTense::kPresent, u"<pri>", false, Shape::kPersonal},
    {FrenchTense::kImperfect, u"<pii>", false, Shape::kPersonal},
    {FrenchTense::kSimplePast, u"<ifi>", false, Shape::kPersonal},
    {FrenchTense::kFuture, u"<fti>", false, Shape::kPersonal},
    {FrenchTense::kConditional, u"<cni>", false, Shape::kPersonal},
    {FrenchTense::kPresentSubjunctive, u"<prs>", false, Shape::kSubjunctive},
    {FrenchTense::kImperative, u"<imp>", false, Shape::kImperative},
    {FrenchTense::kGerund, u"<ger>", false, Shape::kGerund},
    {FrenchTense::kPastParticiple, u"", false, Shape::kParticiple},
    {FrenchTense::kCompoundPast, u"<pri>", true, Shape::kPersonal},
    {FrenchTense::kPluperfect, u"<pii>", true, Shape::kPersonal},
    {FrenchTense::kPastAnterior, u"<ifi>", true, Shape::kPersonal},
    {FrenchTense::kFuturePerfect, u"<fti>", true, Shape::kPersonal},
    {FrenchTense::kConditionalPerfect, u"<cni>", true, Shape::kPersonal},
    {FrenchTense::kPastSubjunctive, u"<prs>", true, Shape::kSubjunctive},
    {FrenchTense::kPastInfinitive, u"<inf>", true, Shape::kInfinitive},
    {FrenchTense::kCompoundGerund, u"<ger>", true, Shape::kGerund},
    {FrenchTense::kNegativeImperative, u"<imp>", false, Shape::kNegative},
}};

constexpr int kPersons = 6;
constexpr std::array<std::u16string_view, kPersons> kPersonTags = {u"<p1><sg>", u"<p2><sg>", u"<p3><sg>",
                                                                   u"<p1><pl>", u"<p2><pl>", u"<p3><pl>"};
constexpr std::array<std::u16string_view, kPersons> kSubjects = {u"je", u"tu", u"il", u"nous", u"vous", u"ils"};
constexpr std::array<std::u16string_view, kPersons> kReflexives = {u"me", u"te", u"se", u"nous", u"vous", u"se"};
constexpr int kThirdSingular = 2;

// The imperative's persons: yo has none; usted and ustedes take the vous of politeness.
constexpr std::array<int, kPersons> kImperativePersons = {-1, 1, 4, 3, 4, 4};
// The pronoun after a pronominal imperative: "lave-toi", "lavons-nous".
constexpr std::array<std::u16string_view, kPersons> kImperativeReflexives = {u"", u"toi", u"", u"nous", u"vous", u""};

constexpr std::u16string_view kAvoir = u"avoir";
constexpr std::u16string_view kEtre = u"être";

struct FrenchVerb {
  bool pronominal = false;
  std::u16string_view verb;  // the word conjugated: "avoir"
  std::u16string_view rest;  // the locution's words after it: "l'habitude de"
};

bool IsFrenchLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || c == u'-' ||
         std::u16string_view(u"àâäçéèêëîïôöûùüÿœæ").find(c) != std::u16string_view::npos;
}

std::optional<FrenchVerb> ReadInfinitive(std::u16string_view infinitive) {
  FrenchVerb verb;
  for (std::u16string_view prefix : {u"se ", u"s'", u"s’"}) {
    if (infinitive.starts_with(prefix)) {
      verb.pronominal = true;
      infinitive.remove_prefix(prefix.size());
      break;
    }
  }
  const std::size_t space = infinitive.find(u' ');
  verb.verb = infinitive.substr(0, space);
  if (space != std::u16string_view::npos) verb.rest = infinitive.substr(space + 1);
  if (verb.verb.empty() || !std::ranges::all_of(verb.verb, IsFrenchLetter)) return std::nullopt;
  return verb;
}

std::u16string Joined(std::u16string_view a, std::u16string_view b) {
  std::u16string text(a);
  text += b;
  return text;
}

}  // namespace

FrenchConjugator::FrenchConjugator(std::unique_ptr<ApertiumTransducer> generator) : generator_(std::move(generator)) {}
FrenchConjugator::FrenchConjugator(FrenchConjugator&&) noexcept = default;
FrenchConjugator& FrenchConjugator::operator=(FrenchConjugator&&) noexcept = default;
FrenchConjugator::~FrenchConjugator() = default;

std::variant<FrenchConjugator, PairFileError> FrenchConjugator::Load(const FrenchPairFiles& files) {
  auto loaded = ApertiumTransducer::Load(files.generator, kGeneratorProbe);
  if (auto* error = std::get_if<PairFileError>(&loaded)) return *error;
  return FrenchConjugator(std::make_unique<ApertiumTransducer>(std::move(std::get<ApertiumTransducer>(loaded))));
}

std::optional<std::u16string> FrenchConjugator::Generate(std::u16string_view verb, std::u16string_view tags) const {
  if (IsWrongForm(verb, tags)) return std::nullopt;
  for (std::u16string_view verbTag : kVerbTags) {
    const auto forms = generator_->Outputs(Joined(verb, Joined(verbTag, tags)));
    // A form still holding tags is a partial match: the generator lacks this one.
    if (!forms.empty() && forms.front().find_first_of(u"<>#") == std::u16string::npos) return forms.front();
  }
  return std::nullopt;
}

std::optional<std::u16string> FrenchConjugator::Conjugate(std::u16string_view infinitive, FrenchTense tense,
                                                          int person) const {
  const auto verb = ReadInfinitive(infinitive);
  const auto* form = std::ranges::find(kTenseForms, tense, &TenseForm::tense);
  if (!verb || form == kTenseForms.end() || person < 0 || person >= kPersons || HasUnreliableForms(verb->verb))
    return std::nullopt;
  const Shape shape = form->shape;
  const bool personal = shape == Shape::kPersonal || shape == Shape::kSubjunctive;
  const bool imperative = shape == Shape::kImperative || shape == Shape::kNegative;
  if (IsImpersonal(verb->verb) && (imperative || (personal && person != kThirdSingular))) return std::nullopt;

  int generatorPerson = person;
  if (imperative) {
    generatorPerson = kImperativePersons[person];
    if (generatorPerson < 0 || LacksImperative(verb->verb)) return std::nullopt;
  }
  const std::u16string_view personTags = personal || imperative ? kPersonTags[generatorPerson] : u"";

  std::vector<std::u16string> words;
  if (shape == Shape::kSubjunctive) words.emplace_back(u"que");
  if (personal) words.emplace_back(kSubjects[person]);
  if (shape == Shape::kGerund) words.emplace_back(u"en");
  if (shape == Shape::kNegative) words.emplace_back(u"ne");
  // Denied, a pronominal imperative keeps its pronoun in front: "ne te lave pas".
  if (verb->pronominal && shape != Shape::kImperative && shape != Shape::kParticiple)
    words.emplace_back(kReflexives[personal ? person : imperative ? generatorPerson : kThirdSingular]);

  if (shape == Shape::kParticiple) {
    auto participle = Generate(verb->verb, u"<pp><m><sg>");
    if (!participle) return std::nullopt;
    words.push_back(std::move(*participle));
  } else if (form->compound) {
    const bool etre = verb->pronominal || TakesEtre(verb->verb);
    const bool plural = etre && personal && person >= 3;
    auto auxiliary = Generate(etre ? kEtre : kAvoir, Joined(form->tag, personTags));
    auto participle = Generate(verb->verb, plural ? u"<pp><m><pl>" : u"<pp><m><sg>");
    if (!auxiliary || !participle) return std::nullopt;
    words.push_back(std::move(*auxiliary));
    words.push_back(std::move(*participle));
  } else {
    auto conjugated = Generate(verb->verb, Joined(form->tag, personTags));
    if (!conjugated) return std::nullopt;
    if (verb->pronominal && shape == Shape::kImperative)
      *conjugated += Joined(u"-", kImperativeReflexives[generatorPerson]);
    words.push_back(std::move(*conjugated));
  }
  if (shape == Shape::kNegative) words.emplace_back(u"pas");
  if (!verb->rest.empty()) words.emplace_back(verb->rest);
  return JoinFrench(words, HasAspiratedH(verb->verb));
}

}  // namespace palomir::lexicon
