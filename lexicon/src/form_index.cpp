#include "palomir/lexicon/form_index.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <system_error>
#include <thread>
#include <tuple>

#include "infinitive.h"
#include "palomir/conjugate.h"
#include "palomir/form_string.h"
#include "palomir/vocabulary.h"
#include "palomir/voseo.h"
#include "search_key.h"

namespace palomir::lexicon {

struct FormIndex::IndexedCell {
  std::uint16_t verb;
  Tense tense;
  std::uint8_t person;  // as stored in an Entry
};

namespace {

bool HasAlternative(std::u16string_view forms, std::u16string_view wanted) {
  bool found = false;
  ForEachAlternative(forms, [&](std::u16string_view alternative) { found = found || alternative == wanted; });
  return found;
}

}  // namespace

namespace {

using Entry = FormIndex::Entry;

// Longer text is no form of a verb, and is not searched.
constexpr std::size_t kLongestTyped = 80;
constexpr std::size_t kMostVerbs = 65536;

class VerbIndexer {
 public:
  explicit VerbIndexer(std::vector<Entry>& out) : out_(out) {}

  // Each verb analysed once, then all its cells.
  void IndexVerb(std::uint16_t id, const std::u16string& verb) {
    const VerbConjugator conjugator(verb);
    if (IsPronominalInfinitive(verb)) {
      for (Tense tense : AllTenses()) IndexTense(id, conjugator, tense, 0);
      return;
    }
    // The simple forms: a compound one is found by its participle.
    for (Tense tense : AllTenses())
      if (!AuxiliaryTense(tense)) IndexTense(id, conjugator, tense, 0);
    // The forms where the verb with "se" is one word: "lávate", "lavándose", "lavarse".
    pronominal_ = verb;
    pronominal_ += u"se";
    const VerbConjugator pronominal(pronominal_);
    for (Tense tense : AllTenses())
      if (PronounPlaceIn(tense) == PronounPlace::kAttached) IndexTense(id, pronominal, tense, Entry::kPronominal);
  }

 private:
  void IndexTense(std::uint16_t id, const VerbConjugator& verb, Tense tense, std::uint8_t flags) {
    if (!HasPersons(tense)) {
      IndexCell(id, verb, Person::kYo, tense, Entry::kNone | flags);
      return;
    }
    for (Person person : PersonsOf(tense)) {
      IndexCell(id, verb, person, tense, static_cast<std::uint8_t>(Number(person) | flags));
      if (person == Person::kTu && VosMayDifferFromTu(tense)) IndexVos(id, verb, tense, flags);
    }
  }

  // Called with tú's form just made: only the vos forms tú does not have.
  void IndexVos(std::uint16_t id, const VerbConjugator& verb, Tense tense, std::uint8_t flags) {
    tu_.swap(form_);
    ConjugateVos(verb, tense, form_);
    const auto stored = static_cast<std::uint8_t>(Number(Person::kTu) | flags | Entry::kVos);
    ForEachAlternative(form_, [&](std::u16string_view alternative) {
      if (!alternative.empty() && !HasAlternative(tu_, alternative))
        out_.push_back({LowerCaseKeyHash(alternative), id, static_cast<std::uint8_t>(Number(tense)), stored});
    });
  }

  void IndexCell(std::uint16_t id, const VerbConjugator& verb, Person person, Tense tense, std::uint8_t stored) {
    verb.Conjugate(person, tense, form_);
    if (form_.empty()) return;
    ForEachAlternative(form_, [&](std::u16string_view alternative) {
      if (!alternative.empty())
        out_.push_back({LowerCaseKeyHash(alternative), id, static_cast<std::uint8_t>(Number(tense)), stored});
    });
  }

  std::vector<Entry>& out_;
  FormString form_;
  FormString tu_;
  std::u16string pronominal_;
};

void IndexVerbs(const std::vector<std::u16string>& verbs, std::size_t first, std::size_t last,
                std::vector<Entry>& out) {
  constexpr std::size_t kEntriesPerVerb = 80;
  out.reserve(out.size() + (last - first) * kEntriesPerVerb);
  VerbIndexer indexer(out);
  for (std::size_t id = first; id < last; ++id) indexer.IndexVerb(static_cast<std::uint16_t>(id), verbs[id]);
}

// Two counting passes over 16 bits each: linear in the number of entries.
void SortByHash(std::vector<Entry>& entries) {
  std::vector<Entry> sorted(entries.size());
  std::vector<std::uint32_t> starts(65537);
  for (int shift : {0, 16}) {
    std::ranges::fill(starts, 0);
    for (const Entry& entry : entries) ++starts[((entry.keyHash >> shift) & 0xFFFFu) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (const Entry& entry : entries) sorted[starts[(entry.keyHash >> shift) & 0xFFFFu]++] = entry;
    entries.swap(sorted);
  }
}

bool IsReflexivePronoun(std::u16string_view word) {
  return std::ranges::find(ReflexivePronouns(), word) != ReflexivePronouns().end();
}

std::optional<Person> PersonOf(std::uint8_t stored) {
  const int person = stored & ~(Entry::kPronominal | Entry::kVos);
  if (person == Entry::kNone) return std::nullopt;
  return static_cast<Person>(person);
}

bool IsPronominalReading(std::uint8_t stored) { return (stored & Entry::kPronominal) != 0; }

bool IsVosReading(std::uint8_t stored) { return (stored & Entry::kVos) != 0; }

}  // namespace

FormIndex::FormIndex(std::vector<std::u16string> verbs, std::vector<Entry> entries)
    : verbs_(std::move(verbs)), entries_(std::move(entries)) {}

std::size_t FormIndex::ByteSize() const {
  std::size_t bytes = sizeof(*this) + verbs_.capacity() * sizeof(std::u16string) + entries_.capacity() * sizeof(Entry);
  for (const std::u16string& verb : verbs_)
    if (verb.capacity() > std::u16string().capacity()) bytes += (verb.capacity() + 1) * sizeof(char16_t);
  return bytes;
}

std::vector<FormIndex::IndexedCell> FormIndex::CellsOf(std::u16string_view word) const {
  // std::equal_range rather than the ranges form: clang 14 cannot build its subrange with libstdc++ 12.
  const auto hash = SearchKeyHash(word);
  const auto first = std::lower_bound(entries_.begin(), entries_.end(), hash,
                                      [](const Entry& entry, auto key) { return entry.keyHash < key; });
  const auto last =
      std::upper_bound(first, entries_.end(), hash, [](auto key, const Entry& entry) { return key < entry.keyHash; });
  std::vector<IndexedCell> cells;
  for (auto entry = first; entry != last; ++entry)
    cells.push_back({entry->verb, static_cast<Tense>(entry->tense), entry->person});
  return cells;
}

void FormIndex::KeepMatches(std::u16string_view verb, Cell cell, bool vos, std::u16string_view typed,
                            std::vector<Analysis>& out) const {
  FormString form;
  FormString tu;
  if (vos) {
    const VerbConjugator conjugator(verb);
    ConjugateVos(conjugator, cell.tense, form);
    conjugator.Conjugate(Person::kTu, cell.tense, tu);
  } else {
    Conjugate(verb, cell.AskedPerson(), cell.tense, form);
  }
  if (form.empty()) return;
  ForEachAlternative(form, [&](std::u16string_view alternative) {
    if (SameSearchKey(alternative, typed) && !(vos && HasAlternative(tu, alternative)))
      out.push_back({std::u16string(alternative), std::u16string(verb), cell, alternative == typed, vos});
  });
}

void FormIndex::AddSimpleReadings(std::u16string_view text, std::vector<Analysis>& found) const {
  for (const IndexedCell& cell : CellsOf(text)) {
    std::u16string verb = verbs_[cell.verb];
    if (IsPronominalReading(cell.person)) verb += u"se";
    KeepMatches(verb, {cell.tense, PersonOf(cell.person)}, IsVosReading(cell.person), text, found);
  }
}

// A reflexive pronoun before a simple form of the plain verb: "me lavo".
void FormIndex::AddReflexiveReadings(std::u16string_view text, std::vector<Analysis>& found) const {
  const std::size_t blank = text.find(u' ');
  const std::u16string_view form = text.substr(blank + 1);
  if (!IsReflexivePronoun(text.substr(0, blank)) || form.find(u' ') != std::u16string_view::npos) return;
  for (const IndexedCell& cell : CellsOf(form)) {
    const std::u16string& verb = verbs_[cell.verb];
    if (IsPronominalReading(cell.person) || !HasPersons(cell.tense) || IsPronominalInfinitive(verb)) continue;
    KeepMatches(verb + u"se", {cell.tense, PersonOf(cell.person)}, IsVosReading(cell.person), text, found);
  }
}

// A compound form ends with the participle: its verbs, plain and with "se",
// are tried in every compound tense.
void FormIndex::AddCompoundReadings(std::u16string_view text, std::vector<Analysis>& found) const {
  std::vector<std::uint16_t> participleVerbs;
  for (const IndexedCell& cell : CellsOf(text.substr(text.rfind(u' ') + 1)))
    if (cell.tense == Tense::kParticiple && !IsPronominalReading(cell.person)) participleVerbs.push_back(cell.verb);
  std::ranges::sort(participleVerbs);
  participleVerbs.erase(std::unique(participleVerbs.begin(), participleVerbs.end()), participleVerbs.end());
  for (std::uint16_t id : participleVerbs) {
    const std::u16string& plain = verbs_[id];
    for (const std::u16string& verb : {plain, plain + u"se"}) {
      for (Tense tense : AllTenses()) {
        if (!AuxiliaryTense(tense)) continue;
        if (!HasPersons(tense)) KeepMatches(verb, {tense, std::nullopt}, false, text, found);
        for (Person person : PersonsOf(tense)) KeepMatches(verb, {tense, person}, false, text, found);
      }
    }
  }
}

std::vector<Analysis> FormIndex::Analyse(std::u16string_view typed) const {
  const std::u16string text = TidyTyped(typed);
  std::vector<Analysis> found;
  if (text.empty() || text.size() > kLongestTyped) return found;
  AddSimpleReadings(text, found);
  if (text.find(u' ') != std::u16string::npos) {
    AddReflexiveReadings(text, found);
    AddCompoundReadings(text, found);
  }
  // What the learner typed first, then the forms that differ from it by their accents.
  const auto order = [](const Analysis& a) {
    return std::make_tuple(!a.accentsMatched, a.cell, a.vos, std::cref(a.verb), std::cref(a.form));
  };
  std::ranges::sort(found, {}, order);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  // Typed as a form is written, it is that form: "hablas" is tú's, not vos's "hablás" with an accent forgotten.
  if (!found.empty() && found.front().accentsMatched)
    std::erase_if(found, [](const Analysis& a) { return a.vos && !a.accentsMatched; });
  return found;
}

std::shared_ptr<const FormIndex> BuildFormIndex(std::vector<std::u16string> verbs, int threads) {
  if (verbs.size() > kMostVerbs) verbs.resize(kMostVerbs);
  const std::size_t workers = static_cast<std::size_t>(std::clamp(threads, 1, 64));
  const std::size_t share = (verbs.size() + workers - 1) / workers;
  std::vector<std::vector<Entry>> parts(workers);
  std::vector<std::thread> helpers;
  for (std::size_t part = 1; part < workers; ++part) {
    const std::size_t first = std::min(verbs.size(), part * share);
    const std::size_t last = std::min(verbs.size(), first + share);
    try {
      helpers.emplace_back(IndexVerbs, std::cref(verbs), first, last, std::ref(parts[part]));
    } catch (const std::system_error&) {
      IndexVerbs(verbs, first, last, parts[part]);  // no thread to be had: do it here
    }
  }
  IndexVerbs(verbs, 0, std::min(verbs.size(), share), parts[0]);
  for (std::thread& helper : helpers) helper.join();

  std::size_t total = 0;
  for (const auto& part : parts) total += part.size();
  std::vector<Entry> entries;
  entries.reserve(total);
  for (auto& part : parts) {
    entries.insert(entries.end(), part.begin(), part.end());
    std::vector<Entry>().swap(part);
  }
  SortByHash(entries);
  return std::make_shared<const FormIndex>(std::move(verbs), std::move(entries));
}

}  // namespace palomir::lexicon
