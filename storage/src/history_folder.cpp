#include "palomir/storage/history_folder.h"

#include <QStandardPaths>
#include <QtGlobal>

namespace palomir::storage {

QString HistoryFolder() {
  const QString chosen = qEnvironmentVariable("PALOMIR_DATA_DIR");
  if (!chosen.isEmpty()) return chosen;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace palomir::storage
