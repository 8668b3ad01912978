#include "palomir/drill/memory_history.h"

#include <algorithm>
#include <tuple>

#include "palomir/drill/calendar.h"

namespace palomir::drill {
namespace {

bool InTenses(Tense tense, std::span<const Tense> tenses) {
  return tenses.empty() || std::ranges::find(tenses, tense) != tenses.end();
}

// Most missed first, then in key order; at most `limit`.
template <typename Key, typename Row, typename MakeRow>
std::vector<Row> Ranked(const std::map<Key, int>& counts, std::size_t limit, MakeRow makeRow) {
  std::vector<std::pair<Key, int>> ranked(counts.begin(), counts.end());
  std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.second > b.second; });
  if (ranked.size() > limit) ranked.resize(limit);
  std::vector<Row> rows;
  for (const auto& [key, misses] : ranked) rows.push_back(makeRow(key, misses));
  return rows;
}

}  // namespace

TestId MemoryHistory::BeginTest() { return ++lastTest_; }

bool MemoryHistory::Record(const Answer& answer, const std::optional<ReviewState>& next) {
  answers_.push_back(answer);
  lastTest_ = std::max(lastTest_, answer.test);
  if (next) schedule_[answer.item] = *next;
  return true;
}

std::vector<Answer> MemoryHistory::TestAnswers(TestId test) const {
  std::vector<Answer> answers;
  std::ranges::copy_if(answers_, std::back_inserter(answers), [test](const Answer& a) { return a.test == test; });
  return answers;
}

std::optional<ReviewState> MemoryHistory::Schedule(const Item& item) const {
  const auto found = schedule_.find(item);
  if (found == schedule_.end()) return std::nullopt;
  return found->second;
}

std::vector<ItemSchedule> MemoryHistory::DueItems(Time until, std::span<const Tense> tenses, std::size_t limit) const {
  std::vector<ItemSchedule> due;
  for (const auto& [item, state] : schedule_)
    if (state.due <= until && InTenses(item.tense, tenses)) due.push_back({item, state});
  std::ranges::sort(due, [](const ItemSchedule& a, const ItemSchedule& b) {
    return std::tie(a.state.due, a.item.tense, a.item.verb, a.item.person) <
           std::tie(b.state.due, b.item.tense, b.item.verb, b.item.person);
  });
  if (due.size() > limit) due.resize(limit);
  return due;
}

std::optional<Time> MemoryHistory::EarliestDue(std::span<const Tense> tenses) const {
  std::optional<Time> earliest;
  for (const auto& [item, state] : schedule_)
    if (InTenses(item.tense, tenses) && (!earliest || state.due < *earliest)) earliest = state.due;
  return earliest;
}

int MemoryHistory::DueCount(Time until) const {
  return static_cast<int>(
      std::ranges::count_if(schedule_, [until](const auto& entry) { return entry.second.due <= until; }));
}

std::vector<ProgressPoint> MemoryHistory::Progress(Period period) const {
  std::map<std::pair<Tense, std::chrono::sys_days>, ProgressPoint> points;
  for (const Answer& answer : answers_) {
    const auto start = PeriodStart(LocalDate(answer.time), period);
    ProgressPoint& point = points[{answer.item.tense, start}];
    point.tense = answer.item.tense;
    point.start = start;
    ++point.answers;
    if (answer.right) ++point.right;
  }
  std::vector<ProgressPoint> progress;
  for (const auto& entry : points) progress.push_back(entry.second);
  return progress;
}

std::vector<VerbMisses> MemoryHistory::MostMissedVerbs(Time since, std::size_t limit) const {
  std::map<std::u16string, int> counts;
  for (const Answer& answer : answers_)
    if (!answer.right && !KnewTheForm(answer.kind) && answer.time >= since) ++counts[answer.item.verb];
  return Ranked<std::u16string, VerbMisses>(counts, limit, [](const std::u16string& verb, int misses) {
    return VerbMisses{verb, misses};
  });
}

std::vector<PairMisses> MemoryHistory::MostMissedPairs(Time since, std::size_t limit) const {
  std::map<std::pair<std::u16string, Tense>, int> counts;
  for (const Answer& answer : answers_)
    if (!answer.right && !KnewTheForm(answer.kind) && answer.time >= since)
      ++counts[{answer.item.verb, answer.item.tense}];
  return Ranked<std::pair<std::u16string, Tense>, PairMisses>(counts, limit, [](const auto& pair, int misses) {
    return PairMisses{pair.first, pair.second, misses};
  });
}

void MemoryHistory::ForEachAnswer(const std::function<void(const Answer&)>& visit) const {
  std::vector<const Answer*> byTime;
  for (const Answer& answer : answers_) byTime.push_back(&answer);
  std::ranges::stable_sort(byTime, [](const Answer* a, const Answer* b) { return a->time < b->time; });
  for (const Answer* answer : byTime) visit(*answer);
}

}  // namespace palomir::drill
