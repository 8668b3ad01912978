#include "palomir/drill/variety_diagnosis.h"

#include "palomir/drill/answer_check.h"
#include "palomir/drill/texts.h"
#include "palomir/voseo.h"

namespace palomir::drill {
namespace {

// True when the tidied answer is one of `forms` and none of `expected`.
bool IsOtherVarietysForm(std::u16string_view typed, std::u16string_view forms, std::u16string_view expected) {
  return !forms.empty() && CheckAnswer(typed, forms) && !CheckAnswer(typed, expected);
}

}  // namespace

std::optional<Diagnosis> DiagnoseVariety(const VerbConjugator& verb, Variety variety, Person person, Tense tense,
                                         std::u16string_view typed, std::u16string_view expected) {
  FormString other;
  if (person == Person::kTu && !AddressesVos(variety, person)) {
    ConjugateVos(verb, tense, other);
    // Where vosotros is taught, "vivís" for tú is far likelier its slip than vos.
    FormString vosotros;
    if (HasVosotros(variety)) verb.Conjugate(Person::kVosotros, tense, vosotros);
    const bool vosotrosSlip = !vosotros.empty() && CheckAnswer(typed, vosotros);
    if (IsOtherVarietysForm(typed, other, expected) && !vosotrosSlip)
      return Diagnosis{MistakeKind::kPerson, text::VosFormText(variety, expected), true, {}};
  }
  if (person == Person::kTu && AddressesVos(variety, person)) {
    verb.Conjugate(Person::kTu, tense, other);
    if (IsOtherVarietysForm(typed, other, expected))
      return Diagnosis{MistakeKind::kPerson, text::TuFormForVosText(expected), true, {}};
  }
  if (person == Person::kEllos && !HasVosotros(variety)) {
    verb.Conjugate(Person::kVosotros, tense, other);
    if (IsOtherVarietysForm(typed, other, expected))
      return Diagnosis{MistakeKind::kPerson, text::VosotrosFormText(expected), true, {}};
  }
  return std::nullopt;
}

}  // namespace palomir::drill
