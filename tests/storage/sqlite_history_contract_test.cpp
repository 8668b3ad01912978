#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "history_contract.h"
#include "palomir/storage/deferred_history.h"
#include "palomir/storage/sqlite_history.h"

namespace palomir::testing {
namespace {

struct SqliteHistoryMaker {
  std::unique_ptr<storage::SqliteHistory> Make() {
    return std::make_unique<storage::SqliteHistory>(folder.path(), clock);
  }

  QTemporaryDir folder;
  FakeClock clock;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Sqlite, HistoryContract, SqliteHistoryMaker);

struct DeferredHistoryMaker {
  std::unique_ptr<storage::DeferredHistory> Make() {
    return std::make_unique<storage::DeferredHistory>(folder.path(), clock);
  }

  QTemporaryDir folder;
  FakeClock clock;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Deferred, HistoryContract, DeferredHistoryMaker);

// Nothing is made on disk before the history is opened, by Open() or by its first use.
TEST(DeferredHistory, OpensOnItsFirstUse) {
  QTemporaryDir temp;
  const QString folder = temp.filePath(QStringLiteral("palomir"));
  FakeClock clock;
  storage::DeferredHistory history(folder, clock);
  EXPECT_FALSE(history.IsOpen());
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_EQ(history.DueCount(clock.Now()), 0);
  EXPECT_TRUE(history.IsOpen());
  EXPECT_TRUE(QFileInfo::exists(history.Open().FilePath()));
}

}  // namespace
}  // namespace palomir::testing
