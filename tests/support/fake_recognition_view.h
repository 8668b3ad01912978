// A recognition window without a window: keeps the labels and lists it is
// given, answers what the test sets, and logs messages; a message returns at
// once, as if dismissed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "palomir/drill/recognition_round.h"

namespace palomir::testing {

using namespace palomir::drill;

class FakeRecognitionView final : public RecognitionView {
 public:
  void SetLabelText(QuizLabel label, std::u16string_view text) override { labels[label] = std::u16string(text); }
  void ShowMessage(std::u16string_view text) override { messages.emplace_back(text); }
  void EndTest(TestEnd end) override {
    ++testsEnded;
    lastEnd = end;
  }
  void SetRecognitionLists(std::span<const std::u16string> tenseNames,
                           std::span<const std::u16string> personNames) override {
    tenses.assign(tenseNames.begin(), tenseNames.end());
    persons.assign(personNames.begin(), personNames.end());
  }
  RecognitionInput RecognitionAnswer() const override { return input; }
  void ClearRecognitionAnswer() override { input = {}; }

  std::u16string Label(QuizLabel label) const {
    const auto found = labels.find(label);
    return found == labels.end() ? std::u16string() : found->second;
  }

  std::map<QuizLabel, std::u16string> labels;
  std::vector<std::u16string> tenses;
  std::vector<std::u16string> persons;
  RecognitionInput input;
  std::vector<std::u16string> messages;
  int testsEnded = 0;
  TestEnd lastEnd = TestEnd::kAbandoned;
};

}  // namespace palomir::testing
