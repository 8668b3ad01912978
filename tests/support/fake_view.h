// A quiz window without a window: keeps the texts it is given, plays the
// answer box (caret and selection included) and logs messages and labels in
// the order they come. A message returns at once, as if dismissed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/quiz_view.h"

namespace palomir::testing {

using namespace palomir::drill;

class FakeView final : public QuizView {
 public:
  void SetLabelText(QuizLabel label, std::u16string_view text) override {
    labels[label] = std::u16string(text);
    if (label == QuizLabel::kQuestionCounter || label == QuizLabel::kScore) log.push_back(u"label: " + labels[label]);
  }

  std::u16string AnswerText() const override { return answer; }
  void ClearAnswer() override {
    answer.clear();
    caret = selectionStart = selectionLength = 0;
  }
  // Some platforms select the whole text when a line edit takes the focus;
  // the fake does, so the cycle must put the caret back after an inserted letter.
  void FocusAnswer() override {
    focused = true;
    selectionStart = 0;
    selectionLength = static_cast<int>(answer.size());
    caret = selectionLength;
  }
  void ReplaceAnswerSelection(std::u16string_view text) override {
    const int start = selectionLength > 0 ? selectionStart : caret;
    answer.replace(start, selectionLength, text);
    caret = start + static_cast<int>(text.size());
    selectionLength = 0;
  }
  int AnswerCaret() const override { return caret; }
  void PlaceAnswerCaret(int position) override {
    caret = selectionStart = position;
    selectionLength = 0;
  }

  void ShowMessage(std::u16string_view text) override {
    messages.emplace_back(text);
    log.push_back(u"message: " + std::u16string(text));
  }
  void EndTest(TestEnd end) override {
    ++testsEnded;
    lastEnd = end;
    log.push_back(end == TestEnd::kFinished ? u"test ended" : u"test abandoned");
  }

  std::u16string Label(QuizLabel label) const {
    const auto found = labels.find(label);
    return found == labels.end() ? std::u16string() : found->second;
  }

  std::map<QuizLabel, std::u16string> labels;
  std::u16string answer;
  int caret = 0;
  int selectionStart = 0;
  int selectionLength = 0;
  bool focused = false;
  std::vector<std::u16string> messages;
  std::vector<std::u16string> log;  // counter and score labels, messages, ends of test, in order
  int testsEnded = 0;
  TestEnd lastEnd = TestEnd::kAbandoned;
};

}  // namespace palomir::testing
