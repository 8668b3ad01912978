// Keeps the local history and the class server in step for one login: the
// answers waiting in the outbox go to the server in the order given, and the
// login's answers given on other computers come back into the history. Every
// step can be cut at any point (a lost server, a closed program) and run
// again: an answer is settled in the outbox only once the server has said it
// holds it, the server stores each id once, and the history merges by id.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "palomir/classroom/answer_record.h"
#include "palomir/classroom/class_server.h"
#include "palomir/drill/history.h"
#include "palomir/drill/outbox.h"

namespace palomir::classroom {

struct SyncReport {
  std::size_t sent = 0;            // now held by the server
  std::size_t refused = 0;         // the server will not take them: kept on this computer only
  std::size_t received = 0;        // given on another computer, now in the local history
  std::optional<Failure> failure;  // the server's: what is left waits for the next time
  bool historyFailed = false;      // the local history could not be written: what is left waits

  bool Complete() const { return !failure && !historyFailed; }
};

class AnswerSync {
 public:
  // Both must outlive it.
  AnswerSync(ClassServer& server, drill::Outbox& outbox) : server_(server), outbox_(outbox) {}

  // Sends every waiting answer, a batch at a time.
  SyncReport SendWaiting();
  // Reads back what the server received since the last reading.
  SyncReport ReadBack();
  // Both, sending first.
  SyncReport Run();
  // Asked before each batch and each page: true ends the work there, what is
  // left waiting for the next time.
  void StopWhen(std::function<bool()> stop) { stop_ = std::move(stop); }

 private:
  bool Stopped() const { return stop_ && stop_(); }

  ClassServer& server_;
  drill::Outbox& outbox_;
  std::function<bool()> stop_;
};

// The answer as the server keeps it, under `login`.
AnswerRecord RecordOf(const drill::Answer& answer, const std::string& login);
// An answer read back from the server, as the local history keeps it: its
// test number meant something on the computer it was given on only.
drill::Answer AnswerOf(const AnswerRecord& record);

std::string CursorText(const FetchCursor& cursor);
// The beginning for text that is no cursor.
FetchCursor CursorOf(const std::string& text);

}  // namespace palomir::classroom
