// Reading a learner's verb list from a text file.
#pragma once

#include <QString>
#include <string>

namespace palomir::ui {

struct VerbListFile {
  bool read = false;
  std::u16string text;   // the file's text, when read
  std::u16string error;  // the message for the learner, when not
};

inline constexpr qint64 kLargestVerbListFile = 1 << 20;

// A UTF-8 text file (a byte-order mark at its start is dropped) of at most
// kLargestVerbListFile bytes.
VerbListFile ReadVerbListFile(const QString& path);

}  // namespace palomir::ui
