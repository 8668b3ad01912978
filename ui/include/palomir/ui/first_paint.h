// Work put off until a window is on screen.
#pragma once

#include <functional>

class QWidget;

namespace palomir::ui {

// Runs `then` once, from the event loop, after `window` has been painted for
// the first time.
void AfterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace palomir::ui
