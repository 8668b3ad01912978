// What the window renderers share: saving a picture, finding a child widget,
// and a main that renders once at a scale factor of 1 and once at 2, each in a
// process of its own on the screen of a high-DPI laptop.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <iostream>

#include "palomir/drill/texts.h"
#include "palomir/ui/look.h"
#include "palomir/ui/qt_text.h"

namespace palomir::testing {

using namespace palomir::drill;
using namespace palomir::ui;

inline bool Save(const QPixmap& picture, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (!picture.save(path)) {
    std::cerr << "cannot write " << path.toStdString() << '\n';
    return false;
  }
  std::cout << path.toStdString() << '\n';
  return true;
}

inline bool Save(QWidget& widget, const QDir& folder, const char* name) { return Save(widget.grab(), folder, name); }

inline void PrintFont(const char* what, const QFont& font) {
  const QFontInfo info(font);
  std::cout << "  " << what << ": " << info.family().toStdString() << ", " << info.pixelSize() << " px"
            << (info.italic() ? ", italic" : "") << '\n';
}

inline void PrintFont(const char* what, const QWidget* widget) { PrintFont(what, widget->font()); }

template <typename Widget>
Widget* Child(QWidget& window, const QString& name) {
  auto* child = window.findChild<Widget*>(name);
  if (child == nullptr) qFatal("no %s in %s", qPrintable(name), qPrintable(window.objectName()));
  return child;
}

// The screen the pictures are taken on: a high-DPI laptop's, 2560 x 1600
// pixels (1280 x 800 at a scale factor of 2). Offscreen, Qt reads it from a file.
inline constexpr const char* kLaptopScreen =
    R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96}]})";

// Renders in a process of its own: the screen and the scale factor are read
// once, as Qt starts.
inline bool RenderInProcess(const QString& folder, const QString& screenFile, const char* scale) {
  QProcess render;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screenFile);
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
  render.setProcessEnvironment(environment);
  render.setProcessChannelMode(QProcess::ForwardedChannels);
  render.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--render"), folder});
  return render.waitForFinished(-1) && render.exitStatus() == QProcess::NormalExit && render.exitCode() == 0;
}

// `program FOLDER` renders into FOLDER and FOLDER/scale-2; the child processes
// it starts are `program --render FOLDER`, which call `renderAll`.
inline int RenderPictures(int argc, char* argv[], const char* program, bool (*renderAll)(const QDir&)) {
  if (argc == 3 && qstrcmp(argv[1], "--render") == 0) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(ToQString(text::kApplicationTitle));
    LoadLookAlikeFonts();
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    return folder.mkpath(QStringLiteral(".")) && renderAll(folder) ? 0 : 1;
  }
  if (argc != 2) {
    std::cerr << "usage: " << program << " FOLDER\n";
    return 2;
  }
  QCoreApplication application(argc, argv);
  QTemporaryDir work;
  QFile screen(work.filePath(QStringLiteral("screen.json")));
  if (!work.isValid() || !screen.open(QIODevice::WriteOnly) || screen.write(kLaptopScreen) < 0) return 1;
  screen.close();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool once = RenderInProcess(folder.path(), screen.fileName(), "1");
  const bool twice = RenderInProcess(folder.filePath(QStringLiteral("scale-2")), screen.fileName(), "2");
  return once && twice ? 0 : 1;
}

}  // namespace palomir::testing
