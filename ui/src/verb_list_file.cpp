#include "palomir/ui/verb_list_file.h"

#include <QFile>
#include <QFileInfo>

#include "palomir/drill/texts.h"
#include "palomir/text.h"
#include "palomir/ui/qt_text.h"

namespace palomir::ui {

using namespace palomir::drill;

VerbListFile ReadVerbListFile(const QString& path) {
  VerbListFile result;
  const std::u16string name = FromQString(QFileInfo(path).fileName());
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    result.error = text::FileUnreadableText(name);
    return result;
  }
  if (file.size() > kLargestVerbListFile) {
    result.error = text::FileTooLargeText(name);
    return result;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    result.error = text::FileUnreadableText(name);
    return result;
  }
  std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  auto decoded = DecodeUtf8(content);
  if (!decoded) {
    result.error = text::FileNotUtf8Text(name);
    return result;
  }
  result.read = true;
  result.text = std::move(*decoded);
  return result;
}

}  // namespace palomir::ui
