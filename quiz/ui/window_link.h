// The hand-over between the tense window and the quiz window.
#pragma once

namespace palomir::quiz {

class TForm1;
class TForm2;

// "Commencer" hides the tense window and shows the quiz window (unless the
// choices leave no question: the tense window stays); the end or abandon of a
// test brings the tense window back.
void LinkWindows(TForm1& form1, TForm2& form2);

}  // namespace palomir::quiz
