#include <QTemporaryDir>
#include <memory>

#include "history_contract.h"
#include "palomir/storage/sqlite_history.h"

namespace palomir::quiz::testing {
namespace {

struct SqliteHistoryMaker {
  std::unique_ptr<storage::SqliteHistory> Make() {
    return std::make_unique<storage::SqliteHistory>(folder.path(), clock);
  }

  QTemporaryDir folder;
  FakeClock clock;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Sqlite, HistoryContract, SqliteHistoryMaker);

}  // namespace
}  // namespace palomir::quiz::testing
