// The French of "Thème" questions from Apertium's French–Spanish pair: the
// verb's meaning, then its form from the French generator, both read on a
// thread of Qt's pool when Thème is first asked for.
#pragma once

#include <QFuture>
#include <memory>
#include <string>

#include "palomir/drill/french_forms.h"
#include "palomir/lexicon/french_conjugator.h"
#include "palomir/lexicon/french_pair.h"
#include "palomir/lexicon/verb_meanings.h"

namespace palomir::ui {

class ApertiumFrenchForms final : public drill::FrenchForms {
 public:
  explicit ApertiumFrenchForms(lexicon::FrenchPairFiles files = lexicon::InstalledFrenchPairFiles());
  // Waits for a load under way.
  ~ApertiumFrenchForms() override;

  drill::SourceState State() override;
  std::u16string Problem() const override { return loaded_ ? loaded_->problem : std::u16string(); }
  drill::ThemeFrench FrenchOf(std::u16string_view verb, Tense tense, Person person) const override;
  std::optional<std::u16string> NeighbourLine(Tense asked, Tense answered) const override;

  // Starts the load if it is not under way, and waits for it: for the pictures.
  void LoadNow();

  struct Pair {
    std::shared_ptr<const lexicon::VerbMeanings> meanings;  // both, or neither and a problem
    std::shared_ptr<const lexicon::FrenchConjugator> french;
    std::u16string problem;
  };

 private:
  void StartLoading();

  lexicon::FrenchPairFiles files_;
  bool started_ = false;
  QFuture<Pair> job_;
  std::shared_ptr<const Pair> loaded_;  // null until the job is over
};

}  // namespace palomir::ui
