#include "palomir/ui/french_forms_source.h"

#include <QtConcurrent/QtConcurrentRun>
#include <utility>
#include <variant>

#include "palomir/drill/texts.h"
#include "palomir/lexicon/theme_prompt.h"
#include "palomir/lexicon/theme_tenses.h"

namespace palomir::ui {
namespace {

template <typename Loaded>
std::shared_ptr<const Loaded> LoadPart(const lexicon::FrenchPairFiles& files, std::u16string& problem) {
  auto loaded = Loaded::Load(files);
  if (auto* part = std::get_if<Loaded>(&loaded)) return std::make_shared<const Loaded>(std::move(*part));
  const auto& error = std::get<lexicon::PairFileError>(loaded);
  problem = drill::text::FrenchPairProblemText(error.problem == lexicon::PairFileProblem::kMissing, error.file);
  return nullptr;
}

ApertiumFrenchForms::Pair LoadPair(const lexicon::FrenchPairFiles& files) {
  ApertiumFrenchForms::Pair pair;
  pair.meanings = LoadPart<lexicon::VerbMeanings>(files, pair.problem);
  if (pair.meanings) pair.french = LoadPart<lexicon::FrenchConjugator>(files, pair.problem);
  if (!pair.french) pair.meanings.reset();
  return pair;
}

}  // namespace

ApertiumFrenchForms::ApertiumFrenchForms(lexicon::FrenchPairFiles files) : files_(std::move(files)) {}

ApertiumFrenchForms::~ApertiumFrenchForms() {
  if (started_) job_.waitForFinished();
}

void ApertiumFrenchForms::StartLoading() {
  if (started_) return;
  started_ = true;
  job_ = QtConcurrent::run([files = files_] { return LoadPair(files); });
}

void ApertiumFrenchForms::LoadNow() {
  StartLoading();
  job_.waitForFinished();
  State();
}

drill::SourceState ApertiumFrenchForms::State() {
  StartLoading();
  if (!loaded_) {
    if (!job_.isFinished()) return drill::SourceState::kLoading;
    loaded_ = std::make_shared<const Pair>(job_.result());
  }
  return loaded_->french ? drill::SourceState::kReady : drill::SourceState::kUnavailable;
}

drill::ThemeFrench ApertiumFrenchForms::FrenchOf(std::u16string_view verb, Tense tense, Person person) const {
  if (!loaded_ || !loaded_->french) return {};
  const lexicon::VerbMeaning meaning = loaded_->meanings->Meaning(verb);
  // A pronominal verb known only through its plain verb would get the plain verb's French: never a guess.
  if (!meaning.Known() || meaning.ThroughPlainVerb()) return {{}, drill::text::NoMeaningText(verb)};
  const std::u16string& infinitive = meaning.french.front();
  const lexicon::ThemePrompt prompt = lexicon::ThemePromptFor(*loaded_->french, infinitive, tense, person);
  switch (prompt.gap) {
    case lexicon::ThemePrompt::Gap::kNone: break;
    case lexicon::ThemePrompt::Gap::kNoFrenchTense: return {{}, drill::text::NoFrenchTenseText(tense)};
    case lexicon::ThemePrompt::Gap::kNoFrenchForm: return {{}, drill::text::NoFrenchFormText(tense)};
  }
  std::u16string line = prompt.french + u" (" + infinitive;
  if (prompt.politeYou) line += u", " + std::u16string(drill::text::kPoliteYou);
  return {line + u")", {}};
}

std::optional<std::u16string> ApertiumFrenchForms::NeighbourLine(Tense asked, Tense answered) const {
  const auto line = lexicon::NeighbourTenseExplanation(asked, answered);
  return line ? std::optional<std::u16string>(*line) : std::nullopt;
}

}  // namespace palomir::ui
