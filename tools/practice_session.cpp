#include "practice_session.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "palomir/conjugate.h"
#include "palomir/drill/question_draw.h"
#include "palomir/drill/spaced_review.h"
#include "palomir/drill/verb_pool.h"
#include "palomir/drill/verb_sets.h"
#include "palomir/drill/verdict.h"
#include "palomir/text.h"
#include "palomir/vocabulary.h"
#include "verdict_line.h"

namespace palomir::tools {
namespace {

// Answers further apart than this belong to different tests, as two sittings would.
constexpr std::chrono::hours kSittingGap{1};
// Up to the year 9999.
constexpr long long kLatestSecond = 253402300799;

std::string Error(std::string_view message) { return "error\t" + std::string(message); }

// Whole seconds since the epoch, digits only.
std::optional<drill::Time> SecondsOf(std::string_view text) {
  long long seconds = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || problem != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
      seconds > kLatestSecond)
    return std::nullopt;
  return drill::Time{std::chrono::seconds{seconds}};
}

// The first word of `text` and what follows the blank after it.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
  const auto blank = text.find(' ');
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

std::string PredictionField(std::optional<double> prediction) {
  if (!prediction) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.4f", *prediction);
  return text;
}

}  // namespace

drill::PracticeSet PracticeScope(const std::vector<Tense>& tenses, const std::optional<std::u16string>& verbList,
                                 std::vector<std::u16string>& leftOut) {
  drill::PracticeSet scope;
  scope.tenses = tenses;
  scope.persons.assign(AllPersons().begin(), AllPersons().end());
  if (verbList) {
    drill::OwnVerbList list = drill::ReadOwnVerbList(*verbList);
    scope.verbs = std::move(list.verbs);
    leftOut = std::move(list.leftOut);
    scope.halveArVerbs = false;
  } else {
    for (std::u16string_view verb : drill::VerbPool()) scope.verbs.emplace_back(verb);
  }
  return scope;
}

PracticeSession::PracticeSession(drill::History& history, drill::QuestionSource* source, bool predictions)
    : history_(history), source_(source), predictions_(predictions) {}

std::optional<std::string> PracticeSession::Handle(std::string_view line) {
  if (ended_) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto [command, arguments] = FirstWord(line);
  if (command == "next") return Next(arguments);
  if (command == "answer") return Answer(arguments);
  if (command == "quit") {
    if (line != "quit") return Error("quit takes nothing");
    ended_ = true;
    return std::nullopt;
  }
  if (line.empty()) return Error("empty line");
  return Error("unknown command: " + std::string(command));
}

std::string PracticeSession::Next(std::string_view arguments) {
  const std::optional<drill::Time> now = SecondsOf(arguments);
  if (!now) return Error("next takes SECONDS: whole seconds since the epoch");
  if (source_ == nullptr) return Error("not available");
  asked_ = source_->Next(*now);
  if (!asked_) return Error("no question in the scope");
  std::string out = EncodeUtf8(asked_->verb) + '\t' + std::to_string(Number(asked_->tense)) + '\t' +
                    std::to_string(Number(asked_->person));
  if (predictions_) out += '\t' + PredictionField(source_->PredictedRecall(*asked_, *now));
  return out;
}

std::string PracticeSession::Answer(std::string_view arguments) {
  const auto [secondsText, typedText] = FirstWord(arguments);
  const std::optional<drill::Time> now = SecondsOf(secondsText);
  if (!now || arguments.find(' ') == std::string_view::npos) return Error("answer takes SECONDS and the text typed");
  const std::optional<std::u16string> typed = DecodeUtf8(typedText);
  if (!typed) return Error("not valid UTF-8");
  if (!asked_) return Error("answer before next");
  if (Trim(*typed).empty()) return Error("blank answer: nothing recorded");

  drill::Question question{asked_->verb, asked_->tense, asked_->person, {}};
  Conjugate(question.verb, question.person, question.tense, question.expected);
  const drill::Verdict verdict = drill::JudgeAnswer(*typed, question, drill::AccentCheck::kStrict);

  if (test_ == 0 || !lastAnswer_ || *now - *lastAnswer_ > kSittingGap || *now < *lastAnswer_)
    test_ = history_.BeginTest();
  lastAnswer_ = *now;
  drill::Answer answer{*now, test_, *asked_, *typed, question.expected, verdict.Counts(), verdict.mistake};
  answer.id = drill::AnswerId::Random();
  // A history that cannot keep it says so through its notices; the verdict stands.
  drill::RecordAnswer(history_, answer);
  if (source_ != nullptr) source_->Answered(answer);
  asked_.reset();
  return VerdictLine(verdict);
}

}  // namespace palomir::tools
