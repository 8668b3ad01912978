#include "palomir/classroom/answer_sync.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace palomir::classroom {
namespace {

constexpr std::size_t kBatchSize = 50;
constexpr std::size_t kPageSize = 500;

// A reading number from its text, or nothing.
template <typename Number>
std::optional<Number> NumberIn(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

AnswerRecord RecordOf(const drill::Answer& answer, const std::string& login) {
  AnswerRecord record;
  record.id = answer.id;
  record.pupil = login;
  record.time = answer.time;
  record.verb = answer.item.verb;
  record.tense = Number(answer.item.tense);
  record.person = Number(answer.item.person);
  record.typed = answer.typed;
  record.expected = answer.expected;
  record.right = answer.right;
  record.mistake = std::string(drill::MistakeCode(answer.kind));
  record.test = answer.test;
  record.assignment = answer.assignment;
  record.drillKind = std::string(drill::DrillKindCode(answer.drill));
  return record;
}

drill::Answer AnswerOf(const AnswerRecord& record) {
  drill::Answer answer;
  answer.time = record.time;
  answer.test = 0;
  answer.item = {record.verb, TenseNumbered(record.tense).value_or(Tense::kPresentIndicative),
                 PersonNumbered(record.person).value_or(Person::kYo)};
  answer.typed = record.typed;
  answer.expected = record.expected;
  answer.right = record.right;
  answer.kind = drill::MistakeKindOfCode(record.mistake);
  // A kind a later Palomir gave reads as a test: the answer still counts.
  answer.drill = drill::DrillKindOfCode(record.drillKind).value_or(drill::DrillKind::kTest);
  answer.id = record.id;
  answer.assignment = record.assignment;
  answer.classLogin = record.pupil;
  return answer;
}

std::string CursorText(const FetchCursor& cursor) {
  return std::to_string(cursor.restart) + ':' + std::to_string(cursor.transaction) + ':' +
         std::to_string(cursor.sequence);
}

FetchCursor CursorOf(const std::string& text) {
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) return {};
  const std::string_view view(text);
  const auto restart = NumberIn<std::uint64_t>(view.substr(0, first));
  const auto transaction = NumberIn<std::uint64_t>(view.substr(first + 1, second - first - 1));
  const auto sequence = NumberIn<std::int64_t>(view.substr(second + 1));
  if (!restart || !transaction || !sequence) return {};
  return {*restart, *transaction, *sequence};
}

SyncReport AnswerSync::SendWaiting() {
  SyncReport report;
  const std::string login = server_.Login();
  for (;;) {
    if (Stopped()) return report;
    const std::vector<drill::Answer> waiting = outbox_.Waiting(login, kBatchSize);
    if (waiting.empty()) return report;
    std::vector<AnswerRecord> batch;
    batch.reserve(waiting.size());
    for (const drill::Answer& answer : waiting) batch.push_back(RecordOf(answer, login));

    auto sent = server_.SendAnswers(batch);
    if (!sent && sent.error().error == ServerError::kInvalidAnswer) {
      // An answer the server can never hold must not keep the others waiting behind it.
      const auto faulty = AnswerId::Parse(sent.error().detail);
      const bool inBatch = faulty && std::ranges::any_of(batch, [&](const AnswerRecord& r) { return r.id == *faulty; });
      if (!inBatch) {
        report.failure = sent.error();
        return report;
      }
      if (!outbox_.Settle(std::vector{*faulty}, drill::Settled::kRefused)) {
        report.historyFailed = true;
        return report;
      }
      ++report.refused;
      continue;
    }
    if (!sent) {
      report.failure = sent.error();
      return report;
    }
    std::vector<AnswerId> held;
    std::vector<AnswerId> refused;
    for (std::size_t i = 0; i < batch.size() && i < sent->deliveries.size(); ++i)
      (sent->deliveries[i] == Delivery::kRefused ? refused : held).push_back(batch[i].id);
    if (!outbox_.Settle(held, drill::Settled::kHeld) || !outbox_.Settle(refused, drill::Settled::kRefused)) {
      report.historyFailed = true;
      return report;
    }
    report.sent += held.size();
    report.refused += refused.size();
  }
}

SyncReport AnswerSync::ReadBack() {
  SyncReport report;
  const std::string login = server_.Login();
  FetchCursor cursor = CursorOf(outbox_.ReadMark(login));
  for (;;) {
    if (Stopped()) return report;
    auto page = server_.FetchAnswers(cursor, kPageSize);
    if (!page) {
      report.failure = page.error();
      return report;
    }
    std::vector<drill::Answer> answers;
    answers.reserve(page->answers.size());
    for (const AnswerRecord& record : page->answers) answers.push_back(AnswerOf(record));
    const auto merged = outbox_.Merge(answers);
    if (!merged || !outbox_.SetReadMark(login, CursorText(page->next))) {
      report.historyFailed = true;
      return report;
    }
    report.received += *merged;
    cursor = page->next;
    if (!page->more) return report;
  }
}

SyncReport AnswerSync::Run() {
  SyncReport report = SendWaiting();
  if (!report.Complete()) return report;
  const SyncReport read = ReadBack();
  report.received = read.received;
  report.failure = read.failure;
  report.historyFailed = read.historyFailed;
  return report;
}

}  // namespace palomir::classroom
