#include "palomir/vocabulary.h"

#include <array>
#include <string_view>

namespace palomir {
namespace {

using Labels = std::array<std::u16string_view, kTenseCount>;

// French names in sentence case, the mood in lower case as in any French grammar.

constexpr Labels kTenseNamesFr = {
    u"Présent de l'indicatif",
    u"Imparfait de l'indicatif",
    u"Passé simple",
    u"Futur de l'indicatif",
    u"Conditionnel",
    u"Présent du subjonctif",
    u"Imparfait du subjonctif",
    u"Futur du subjonctif",
    u"Impératif",
    u"Gérondif",
    u"Participe passé",
    u"Passé composé",
    u"Plus-que-parfait",
    u"Passé antérieur",
    u"Futur antérieur",
    u"Conditionnel passé",
    u"Passé du subjonctif",
    u"Plus-que-parfait du subjonctif",
    u"Futur composé du subjonctif",
    u"Infinitif composé",
    u"Gérondif composé",
    u"Infinitif",
};

constexpr Labels kTenseNamesEs = {
    u"Presente del Indicativo",
    u"Pretérito imperfecto del Indicativo",
    u"Pretérito perfecto simple del Indicativo",
    u"Futuro del Indicativo",
    u"Condicional",
    u"Presente del Subjuntivo",
    u"Pretérito imperfecto del Subjuntivo",
    u"Futuro del Subjuntivo",
    u"Imperativo",
    u"Gerundio",
    u"Participio",
    u"Pretérito perfecto compuesto",
    u"Pretérito pluscuamperfecto del Indicativo",
    u"Pretérito anterior",
    u"Futuro perfecto del Indicativo",
    u"Condicional perfecto",
    u"Pretérito perfecto del Subjuntivo",
    u"Pretérito pluscuamperfecto del Subjuntivo",
    u"Futuro perfecto del Subjuntivo",
    u"Infinitivo compuesto",
    u"Gerundio compuesto",
    u"Infinitivo",
};

using PersonLabels = std::array<std::u16string_view, kPersonCount>;

constexpr PersonLabels kSubjectPronouns = {u"Yo", u"Tú", u"Él", u"Nosotros", u"Vosotros", u"Ellos"};

constexpr PersonLabels kPersonNames = {
    u"primera persona del singular", u"segunda persona del singular", u"tercera persona del singular",
    u"primera persona del plural",   u"segunda persona del plural",   u"tercera persona del plural",
};

constexpr PersonLabels kReflexivePronouns = {u"me", u"te", u"se", u"nos", u"os", u"se"};

template <std::size_t N>
void WriteLabel(const std::array<std::u16string_view, N>& labels, int index, std::u16string& out) {
  if (index >= 0 && static_cast<std::size_t>(index) < N) out.assign(labels[index]);
}

}  // namespace

void TenseNameFr(int tense, std::u16string& out) { WriteLabel(kTenseNamesFr, tense, out); }
void TenseNameEs(int tense, std::u16string& out) { WriteLabel(kTenseNamesEs, tense, out); }
void SubjectPronoun(int person, std::u16string& out) { WriteLabel(kSubjectPronouns, person, out); }
void PersonName(int person, std::u16string& out) { WriteLabel(kPersonNames, person, out); }
void ReflexivePronoun(int person, std::u16string& out) { WriteLabel(kReflexivePronouns, person, out); }

bool IsNonPersonalTense(int tense) {
  return (tense >= kImperative && tense <= kParticiple) || (tense >= kCompoundInfinitive && tense <= kInfinitive);
}

}  // namespace palomir
