// The named steps by which the engine makes a form. Conjugating with a Trace
// records them in the order they were taken: what an explanation puts into words.
#pragma once

#include <cstdint>
#include <vector>

namespace palomir {

enum class Step : std::uint8_t {
  // Where the form comes from.
  kRegularEnding,       // stem + the ending of its conjugation
  kWholeForm,           // a form of its own: soy, fui, plugo
  kBuiltOnModel,        // the forms of an irregular verb after a prefix: mantengo, like tengo
  kFromYoStem,          // the present subjunctive is built on the yo form: tengo, tenga
  kFromPresentTu,       // the tú imperative is the present without its s: hablas, habla
  kFromSubjunctive,     // usted, nosotros and ustedes of the imperative are the subjunctive's
  kFromPreterite,       // the past subjunctives are built on the ellos preterite: tuvieron, tuviera
  kFromInfinitive,      // the future and the conditional are built on the infinitive
  kHaberAndParticiple,  // compound tenses: haber + participle
  // Changes of the stem.
  kDiphthong,            // under the stress: e to ie, o to ue, u to ue, i to ie
  kRaise,                // e to i, o to u
  kYoGo,                 // tengo, pongo
  kYoIgo,                // caigo, traigo
  kYoZco,                // conozco
  kYoOy,                 // doy, estoy
  kYoOwn,                // quepo, sé, hago
  kYInsertion,           // y before the ending: construyo
  kStrongPreterite,      // tuve, quise, dije: a stem of its own and unstressed endings
  kIrregularFuture,      // tendré
  kIrregularImperative,  // ten, pon, haz
  kIrregularImperfect,   // veía
  kIrregularGerund,      // pudiendo
  kIrregularParticiple,  // hecho, escrito, roto
  // Spelling that keeps a sound.
  kSpellingCToQu,      // busqué
  kSpellingGToGu,      // llegué
  kSpellingZToC,       // empecé
  kSpellingGuToGue,    // averigüé
  kSpellingGToJ,       // cojo, elijo
  kSpellingCToZ,       // venzo, hizo
  kSpellingGuToG,      // sigo, distingo
  kSpellingQuToC,      // delinco
  kSpellingIToY,       // leyó, cayendo, yendo
  kSpellingIAbsorbed,  // tiñó, bulló, rio
  kSpellingJeron,      // dijeron, trajeron
  kSpellingYeHue,      // yerro, huelo: ie and ue at the start of a word
  kSpellingGue,        // agüero: gu before a ue that comes from the stem change
  // Written accents.
  kAccentHiatus,        // a stressed i or u beside a, e or o: aíslo, leíste, reímos
  kAccentMonosyllable,  // no accent on a word of one syllable: dio, fue, vio, guion
  kAccentAfterPrefix,   // the stress kept where the simple verb has it: mantén, prevés
  // Pronominal verbs.
  kPronounBefore,    // me lavo
  kPronounAttached,  // lávate, lavándose
  // vos (voseo.h).
  kVoseoPresent,      // tenés, podés: stressed on the ending, no diphthong, no stem change
  kVoseoImperative,   // tené, hablá: the infinitive without its r, stressed on the end
  kVoseoSubjunctive,  // tengas, tengás: the tú form, the voseo form accepted beside it
  kVoseoAsTu,         // tuviste, tendrás, has: the tú form
  kVoseoFromAndar,    // andá: ir has no imperative of its own for vos
  // The negative imperative.
  kNegativeImperative,  // no tengas, no te laves: "no" + the present subjunctive
  // Forms that do not exist.
  kGap,
};

class Trace {
 public:
  void Add(Step step) { steps_.push_back(step); }
  const std::vector<Step>& Steps() const { return steps_; }
  bool Has(Step step) const {
    for (Step taken : steps_)
      if (taken == step) return true;
    return false;
  }

 private:
  std::vector<Step> steps_;
};

inline void Note(Trace* trace, Step step) {
  if (trace != nullptr) trace->Add(step);
}

}  // namespace palomir
