// The answers the class server has not acknowledged yet, and those read back
// from it: the local history keeps both, so that an answer waits there,
// through a lost server or a closed program, until the server holds it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/answer_id.h"
#include "palomir/drill/history.h"

namespace palomir::drill {

// What the server said of an answer sent.
enum class Settled {
  kHeld,     // stored, now or before: never sent again
  kRefused,  // the server will not take it from this login: kept here, never sent again
};

class Outbox {
 public:
  virtual ~Outbox() = default;

  // Answers given under `login` with an id that are neither held nor
  // refused, in the order given, at most `limit`. Those of another login
  // wait for it; those given with no class login are never sent.
  virtual std::vector<Answer> Waiting(std::string_view login, std::size_t limit) const = 0;
  // False when it could not be written: the answers stay waiting.
  virtual bool Settle(std::span<const AnswerId> ids, Settled how) = 0;
  // Answers given on another computer: each kept, as held, unless its id is
  // here already, and the review schedules of their items worked out again
  // from every answer in the order given. How many were new; nothing when it
  // could not be written (then none was kept).
  virtual std::optional<std::size_t> Merge(std::span<const Answer> answers) = 0;

  // Where reading back from the server got to for `login`, as the reader
  // wrote it; empty to begin with.
  virtual std::string ReadMark(std::string_view login) const = 0;
  virtual bool SetReadMark(std::string_view login, std::string_view mark) = 0;
};

}  // namespace palomir::drill
