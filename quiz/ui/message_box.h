// The drill's one kind of message: modal, titled "Palomir", one OK button.
#pragma once

#include <string_view>

class QWidget;

namespace palomir::quiz {

// Returns once the learner has dismissed the message.
void ShowModalMessage(QWidget* parent, std::u16string_view text);

}  // namespace palomir::quiz
