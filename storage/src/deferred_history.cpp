#include "palomir/storage/deferred_history.h"

#include <utility>

namespace palomir::storage {

DeferredHistory::DeferredHistory(QString folder, const drill::Clock& clock)
    : folder_(std::move(folder)), clock_(clock) {}

SqliteHistory& DeferredHistory::Open() const {
  if (!history_) history_.emplace(folder_, clock_);
  return *history_;
}

}  // namespace palomir::storage
