// The drill's one kind of message: modal, titled "Palomir", one OK button.
#pragma once

#include <QPoint>
#include <optional>
#include <string_view>

class QWidget;

namespace palomir::ui {

// Returns once the learner has dismissed the message. The box is centred
// over `parent`, or, given `topCentre` (global coordinates), hangs from that
// point: below a question it must not hide.
void ShowModalMessage(QWidget* parent, std::u16string_view text, std::optional<QPoint> topCentre = std::nullopt);

}  // namespace palomir::ui
