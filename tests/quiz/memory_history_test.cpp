#include "palomir/quiz/memory_history.h"

#include <memory>

#include "history_contract.h"

namespace palomir::quiz::testing {
namespace {

struct MemoryHistoryMaker {
  std::unique_ptr<MemoryHistory> Make() { return std::make_unique<MemoryHistory>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, HistoryContract, MemoryHistoryMaker);

}  // namespace
}  // namespace palomir::quiz::testing
