// The analysis of a verb: one exact look-up for what the lists and the
// irregular verbs say of it, and one pass over its endings for what they tell.
#include "palomir/analysis.h"

#include <algorithm>

#include "verb_hash.h"
#include "verb_lists.h"
#include "verb_model_table.h"
#include "verb_models.h"

using namespace std::string_view_literals;

namespace palomir {
namespace detail {

// What an ending tells of every verb that has it; the longest ending a verb
// has is the one that counts.
struct EndingRule {
  std::u16string_view ending;
  StemChange stemChange = StemChange::kNone;
  YoForm yo = YoForm::kRegular;
  StressedClose stressedClose = StressedClose::kNo;
  bool yInsertion = false;
  std::u16string_view participle = {};  // in place of the ending
  std::u16string_view model = {};       // the verb of the pattern, where its stem change does not tell it
};

constexpr EndingRule kEndingRules[] = {
    // A diphthong under the stress and e to i, o to u where pedir raises.
    {.ending = u"sentir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"ferir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"vertir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"herir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"hervir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"gerir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"jerir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"serir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"mentir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"dormir"sv, .stemChange = StemChange::kDiphthongRaise},
    {.ending = u"morir"sv, .stemChange = StemChange::kDiphthongRaise, .participle = u"muerto"sv},
    // e to i.
    {.ending = u"vestir"sv, .stemChange = StemChange::kRaise},
    {.ending = u"medir"sv, .stemChange = StemChange::kRaise},
    {.ending = u"pedir"sv, .stemChange = StemChange::kRaise},
    {.ending = u"ceñir"sv, .stemChange = StemChange::kRaise},
    {.ending = u"teñir"sv, .stemChange = StemChange::kRaise},
    {.ending = u"seguir"sv, .stemChange = StemChange::kRaise},
    {.ending = u"egir"sv, .stemChange = StemChange::kRaise},
    {.ending = u"eír"sv, .stemChange = StemChange::kRaise, .stressedClose = StressedClose::kYes},
    // A diphthong under the stress.
    {.ending = u"quirir"sv, .stemChange = StemChange::kDiphthong},
    {.ending = u"cocer"sv, .stemChange = StemChange::kDiphthong},
    {.ending = u"torcer"sv, .stemChange = StemChange::kDiphthong},
    {.ending = u"volver"sv, .stemChange = StemChange::kDiphthong, .participle = u"vuelto"sv},
    {.ending = u"solver"sv, .stemChange = StemChange::kDiphthong, .participle = u"suelto"sv},
    // c written zc before o and a after a vowel (and sc written zc: evanezco).
    {.ending = u"acer"sv, .yo = YoForm::kZco, .model = u"conocer"sv},
    {.ending = u"ecer"sv, .yo = YoForm::kZco, .model = u"conocer"sv},
    {.ending = u"ocer"sv, .yo = YoForm::kZco, .model = u"conocer"sv},
    {.ending = u"ucir"sv, .yo = YoForm::kZco, .model = u"lucir"sv},
    {.ending = u"scer"sv, .yo = YoForm::kZco, .model = u"conocer"sv},
    // y before an ending that does not begin with i; not where the u is silent.
    {.ending = u"uir"sv, .yInsertion = true, .model = u"construir"sv},
    {.ending = u"üir"sv, .yInsertion = true, .model = u"argüir"sv},
    {.ending = u"oír"sv, .yInsertion = true, .model = u"construir"sv},
    {.ending = u"guir"sv},
    {.ending = u"quir"sv},
    // The u of -uar carries the stress (actúo); -cuar verbs take either stress.
    {.ending = u"uar"sv, .stressedClose = StressedClose::kYes, .model = u"actuar"sv},
    {.ending = u"guar"sv},
    {.ending = u"cuar"sv, .stressedClose = StressedClose::kBoth, .model = u"adecuar"sv},
    // Participles.
    {.ending = u"scribir"sv, .participle = u"scrito"sv, .model = u"escribir"sv},
    {.ending = u"cubrir"sv, .participle = u"cubierto"sv, .model = u"cubrir"sv},
    {.ending = u"pudrir"sv, .participle = u"podrido"sv},
};

namespace {

struct EndingSlot {
  std::u16string_view key;
  const EndingRule* rule = nullptr;
  std::int16_t model = -1;  // a model whose compounds end so
};

constexpr std::size_t kEndingSlots = 256;
using EndingTable = HashTable<EndingSlot, kEndingSlots>;

constexpr EndingTable BuildEndingTable() {
  EndingTable table;
  for (const EndingRule& rule : kEndingRules) table.Claim(rule.ending).rule = &rule;
  const auto& all = models::kVerbModels;
  for (std::size_t i = 0; i < std::size(all); ++i)
    if (all[i].compounds == Compounds::kByEnding) table.Claim(all[i].Root()).model = static_cast<std::int16_t>(i);
  return table;
}

constexpr EndingTable kEndingTable = BuildEndingTable();
static_assert(kEndingTable.Used() * 2 <= kEndingSlots);

constexpr std::size_t LongestKey() {
  std::size_t longest = 0;
  for (const EndingSlot& slot : kEndingTable.slots) longest = std::max(longest, slot.key.size());
  return longest;
}
constexpr std::size_t kLongestEnding = LongestKey();

// What the endings of `verb` say: the longest ending with a rule, and the
// longest that is the root of a model; and the hash of the whole verb, which
// the same pass from the last letter back gives.
struct Endings {
  const EndingRule* rule = nullptr;
  const VerbModel* model = nullptr;
  std::uint32_t verbHash = kHashBasis;
};

Endings ReadEndings(std::u16string_view verb) {
  Endings endings;
  std::uint32_t hash = kHashBasis;
  const std::size_t longest = std::min(verb.size(), kLongestEnding);
  std::size_t length = 1;
  for (; length <= longest; ++length) {
    hash = HashStep(hash, verb[verb.size() - length]);
    if (length < 3) continue;
    const EndingSlot* slot = kEndingTable.Find(verb.substr(verb.size() - length), hash);
    if (slot == nullptr) continue;
    if (slot->rule) endings.rule = slot->rule;
    if (slot->model >= 0) endings.model = &models::kVerbModels[slot->model];
  }
  for (; length <= verb.size(); ++length) hash = HashStep(hash, verb[verb.size() - length]);
  endings.verbHash = hash;
  return endings;
}

YoForm KindOfYo(std::u16string_view yo, std::u16string_view stem) {
  if (yo.ends_with(u"oy"sv)) return YoForm::kOy;
  if (yo.ends_with(u"zco"sv)) return YoForm::kZco;
  if (yo.size() == stem.size() + 3 && yo.starts_with(stem) && yo.ends_with(u"igo"sv)) return YoForm::kIgo;
  if (yo.size() == stem.size() + 2 && yo.starts_with(stem) && yo.ends_with(u"go"sv)) return YoForm::kGo;
  return YoForm::kListed;
}

}  // namespace
}  // namespace detail

VerbAnalysis Analyse(std::u16string_view verb) {
  using namespace detail;
  VerbAnalysis a;
  a.verb = verb;
  if (verb.ends_with(u"ar"sv)) {
    a.conjugation = Conjugation::kAr;
  } else if (verb.ends_with(u"er"sv)) {
    a.conjugation = Conjugation::kEr;
  } else if (verb.ends_with(u"ir"sv)) {
    a.conjugation = Conjugation::kIr;
  } else if (verb.ends_with(u"ír"sv)) {
    a.conjugation = Conjugation::kIr;
    a.accentedInfinitive = true;
  }
  a.stem = verb.substr(0, verb.size() >= 2 ? verb.size() - 2 : 0);

  Endings endings = ReadEndings(verb);
  const VerbFacts& facts = LookUpVerb(verb, endings.verbHash);
  if (facts.endingsIgnored) endings = Endings{};

  if (facts.model >= 0) {
    a.model = &models::kVerbModels[facts.model];
  } else if (endings.model != nullptr) {
    a.model = endings.model;
  }
  if (a.model != nullptr && verb != a.model->verb) a.prefix = verb.substr(0, verb.size() - a.model->Root().size());

  if (const EndingRule* rule = endings.rule) {
    a.stemChange = rule->stemChange;
    a.yo = rule->yo;
    a.stressedClose = rule->stressedClose;
    a.yInsertion = rule->yInsertion;
  }
  if (facts.stemChange != StemChange::kNone) a.stemChange = facts.stemChange;
  if (facts.stressedClose != StressedClose::kNo) a.stressedClose = facts.stressedClose;
  a.patternList = facts.modelList;
  a.alsoRegular = facts.alsoRegular;
  a.regularSenseNotPronominal = facts.regularSenseNotPronominal;
  if (const detail::VerbModel* model = a.model) {
    a.stemChange = model->stemChange;
    a.alsoRegular = a.alsoRegular || model->alsoRegular;
    if (!model->yo.empty()) a.yo = KindOfYo(model->yo, model->verb.substr(0, model->verb.size() - 2));
  }
  a.gaps = facts.gaps;
  if (facts.participle >= 0) {
    a.listedParticiple = facts.Participle();
    a.twoParticiples = a.listedParticiple->find(u'/') != std::u16string_view::npos;
  }
  a.ending = endings.rule;
  return a;
}

std::u16string_view VerbAnalysis::EndingParticiple() const {
  return ending ? ending->participle : std::u16string_view();
}

std::size_t VerbAnalysis::EndingLength() const { return ending ? ending->ending.size() : 0; }

std::u16string_view VerbAnalysis::PatternVerb() const {
  if (patternList >= 0) return VerbLists()[static_cast<std::size_t>(patternList)].says.model;
  return ending ? ending->model : std::u16string_view();
}

}  // namespace palomir
