// French forms as a textbook prints them, pronoun included ("nous avions",
// "que j'aie eu", "je me suis lavé", "aie"), from the French generator of
// Apertium's French–Spanish pair read with lttoolbox's library. Compound
// tenses are built here: the auxiliary (être for the verbs a small table
// lists and for pronominal verbs, avoir otherwise) and the past participle,
// which agrees as in a grammar's tables: masculine, plural after nous, vous
// and ils when the auxiliary is être ("nous sommes allés"), invariable with
// avoir.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "palomir/lexicon/french_pair.h"
#include "palomir/lexicon/theme_tenses.h"

namespace palomir::lexicon {

class ApertiumTransducer;

class FrenchConjugator {
 public:
  // Reads files.generator (about 0.4 MB); a typed error when it is missing or
  // not this pair's French generator. Call it off the window's thread.
  static std::variant<FrenchConjugator, PairFileError> Load(const FrenchPairFiles& files);

  FrenchConjugator(FrenchConjugator&&) noexcept;
  FrenchConjugator& operator=(FrenchConjugator&&) noexcept;
  ~FrenchConjugator();

  // `infinitive` is a French verb ("avoir"), a locution whose first word is
  // the verb ("avoir l'habitude de": "j'ai l'habitude de") or a pronominal
  // verb ("se laver", "s'habiller"). `person` is the engine's 0..5 (yo ..
  // ellos: je, tu, il, nous, vous, ils); in the imperative tú is "aie",
  // nosotros "ayons", vosotros "ayez", usted and ustedes the "ayez" of
  // politeness, yo none; the negative imperative is "n'aie pas", "ne te
  // lave pas". Gerunds, participles and infinitives ignore it.
  // Nothing when the generator lacks the form, French lacks it (pouvoir has
  // no imperative, pleuvoir only "il pleut"), or the infinitive is not a
  // French word. Thread-safe.
  std::optional<std::u16string> Conjugate(std::u16string_view infinitive, FrenchTense tense, int person) const;

 private:
  explicit FrenchConjugator(std::unique_ptr<ApertiumTransducer> generator);
  std::optional<std::u16string> Generate(std::u16string_view verb, std::u16string_view tags) const;

  std::unique_ptr<ApertiumTransducer> generator_;
};

}  // namespace palomir::lexicon
