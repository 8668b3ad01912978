// What the engine knows of one verb, worked out once per request: its
// conjugation, the irregular verb it is built on, how its stem changes, its
// special stems and the forms it lacks. Every tense reads this analysis, and
// each irregularity here has a name that an explanation can put into words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace palomir {

enum class Conjugation : std::uint8_t { kAr, kEr, kIr, kNone };

// How the last vowel of the stem changes.
enum class StemChange : std::uint8_t {
  kNone,
  kDiphthong,       // under the stress e, i become ie and o, u become ue: pienso, cuento, juego, adquiero
  kRaise,           // e becomes i under the stress and before an ending without a stressed i: pido, pidió
  kDiphthongRaise,  // a diphthong under the stress, e to i or o to u where kRaise raises: siento, sintió
};

// Whether the stressed vowel of the stem is a close vowel that keeps the
// stress beside an open one, and so takes a written accent (aíslo, envío, actúo).
enum class StressedClose : std::uint8_t {
  kNo,
  kYes,
  kBoth,  // standard Spanish accepts both stresses: adecuo and adecúo
};

// How the present yo form departs from the stem + "o".
enum class YoForm : std::uint8_t {
  kRegular,
  kGo,      // a g after the stem: tengo, pongo, salgo
  kIgo,     // ig after the stem: caigo, traigo, oigo
  kZco,     // c written zc: conozco, parezco, conduzco
  kOy,      // doy, estoy, voy, soy
  kListed,  // a form of its own: quepo, sé, hago, digo
};

// The forms a group of verbs lacks.
enum class Gaps : std::uint8_t {
  kNone,
  kWeather,          // the third person singular only (llover, nevar)
  kThirdPersons,     // the third persons only (acontecer, concernir)
  kDefective,        // only where the ending begins with i (abolir: abolimos, abolid)
  kNonPersonalOnly,  // gerund, participle, compound infinitive and gerund (usucapir)
  kParticipleOnly,   // despavorir
  kAplacer,          // present and imperfect, third persons
  kBalbucir,         // not where balbucir would take a z (balbuzco)
  kSoler,            // no future, conditional, imperative, past subjunctives, gerund or participle
  kNoImperative,     // haber
};

namespace detail {
struct VerbModel;
struct EndingRule;
}  // namespace detail

struct VerbAnalysis {
  std::u16string_view verb;  // lower-cased, trimmed, "podrir" read as "pudrir"
  Conjugation conjugation = Conjugation::kNone;
  bool accentedInfinitive = false;  // -ír: oír, reír
  std::u16string_view stem;         // the verb without ar, er, ir or ír

  // The irregular verb whose forms this verb takes, and what stands before
  // it ("man" + "tener"); no model for a verb that follows the rules alone.
  const detail::VerbModel* model = nullptr;
  std::u16string_view prefix;

  StemChange stemChange = StemChange::kNone;
  StressedClose stressedClose = StressedClose::kNo;
  YoForm yo = YoForm::kRegular;
  bool yInsertion = false;                 // y before an ending that does not begin with i: construyo, oyes
  bool alsoRegular = false;                // its stem changes in one sense and not in another: colo and cuelo
  bool regularSenseNotPronominal = false;  // and that sense has no "se": colarse is only "me cuelo"
  Gaps gaps = Gaps::kNone;
  std::int8_t patternList = -1;  // the list that names the verb of its pattern (verb_data.h), if one does
  std::optional<std::u16string_view> listedParticiple;
  bool twoParticiples = false;  // the listed participle has two alternatives
  // The rule of the longest ending it has that has one. Kept small: every
  // request makes an analysis.
  const detail::EndingRule* ending = nullptr;

  // Set only to make the forms a learner makes by mistake, which answers are
  // compared with: the spelling that keeps a consonant's sound left out
  // (buscé, escogo), the meeting of vowels left as it is (leió, leiste), or
  // the stem change made where it does not belong (piensamos).
  bool spellingRules = true;
  bool vowelJunctions = true;
  bool stemChangeEverywhere = false;

  bool IsCompound() const { return model != nullptr && !prefix.empty(); }

  // A participle its ending gives: "scrito" in place of the last 7 letters
  // of "describir" (EndingLength); empty when it gives none.
  std::u16string_view EndingParticiple() const;
  std::size_t EndingLength() const;
  // The verb whose pattern its ending or its list names (conocer for -ecer,
  // enviar for the -iar verbs stressed on the i); empty where its stem
  // change or its stress tells it.
  std::u16string_view PatternVerb() const;
};

// The analysis of a verb already lower-cased and trimmed, without "se".
VerbAnalysis Analyse(std::u16string_view verb);

// The verb whose pattern the analysed verb follows, for "se conjugue comme
// ...": the irregular verb it is built on (tener for mantener), the model of
// its stem change (pensar, contar, pedir, sentir...) or of its ending or list
// (conocer, construir, enviar, actuar...), else hablar, comer or vivir; the
// verb itself when it is an irregular verb of its own; empty for a word of no
// conjugation.
std::u16string_view ModelOf(const VerbAnalysis& analysis);

}  // namespace palomir
