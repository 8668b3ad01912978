#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::FormCase;

using ImperfectIndicative = testing::TenseTable<kImperfectIndicative>;

TEST_P(ImperfectIndicative, GivesTheForm) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(Verbs, ImperfectIndicative,
                         ::testing::Values(FormCase{u"hablar", 0, u"hablaba"}, FormCase{u"hablar", 3, u"hablábamos"},
                                           FormCase{u"hablar", 4, u"hablabais"}, FormCase{u"comer", 3, u"comíamos"},
                                           FormCase{u"comer", 4, u"comíais"}, FormCase{u"vivir", 5, u"vivían"},
                                           FormCase{u"dar", 1, u"dabas"}, FormCase{u"haber", 2, u"había"},
                                           FormCase{u"oír", 0, u"oía"}, FormCase{u"reír", 3, u"reíamos"},
                                           FormCase{u"ser", 3, u"éramos"}, FormCase{u"ser", 4, u"erais"},
                                           FormCase{u"ir", 1, u"ibas"}, FormCase{u"ir", 3, u"íbamos"},
                                           FormCase{u"ir", 4, u"ibais"}, FormCase{u"ver", 0, u"veía"},
                                           FormCase{u"ver", 1, u"veías"}, FormCase{u"ver", 3, u"veíamos"},
                                           FormCase{u"prever", 0, u"preveía"}, FormCase{u"nevar", 2, u"nevaba"},
                                           FormCase{u"nevar", 0, u""}, FormCase{u"soler", 2, u"solía"},
                                           FormCase{u"abolir", 0, u"abolía"}, FormCase{u"atañer", 5, u"atañían"},
                                           FormCase{u"aplacer", 2, u"aplacía"}, FormCase{u"acontecer", 2, u"acontecía"},
                                           FormCase{u"acontecer", 5, u"acontecían"}, FormCase{u"acontecer", 0, u""}));

struct FutureCase {
  std::u16string_view verb;
  int person;
  std::u16string_view future;
  std::u16string_view conditional;
};

void PrintTo(const FutureCase& c, std::ostream* os) { *os << EncodeUtf8(c.verb) << " person " << c.person; }

class FutureAndConditional : public ::testing::TestWithParam<FutureCase> {};

TEST_P(FutureAndConditional, ShareTheirStem) {
  EXPECT_EQ(testing::Conjugated(GetParam().verb, GetParam().person, kFuture), GetParam().future);
  EXPECT_EQ(testing::Conjugated(GetParam().verb, GetParam().person, kConditional), GetParam().conditional);
}

INSTANTIATE_TEST_SUITE_P(Regular, FutureAndConditional,
                         ::testing::Values(FutureCase{u"hablar", 0, u"hablaré", u"hablaría"},
                                           FutureCase{u"hablar", 3, u"hablaremos", u"hablaríamos"},
                                           FutureCase{u"hablar", 4, u"hablaréis", u"hablaríais"},
                                           FutureCase{u"comer", 3, u"comeremos", u"comeríamos"},
                                           FutureCase{u"vivir", 4, u"viviréis", u"viviríais"},
                                           FutureCase{u"hablar", 5, u"hablarán", u"hablarían"},
                                           FutureCase{u"abolir", 1, u"abolirás", u"abolirías"}));

INSTANTIATE_TEST_SUITE_P(
    IrregularStems, FutureAndConditional,
    ::testing::Values(
        FutureCase{u"haber", 0, u"habré", u"habría"}, FutureCase{u"haber", 2, u"habrá", u"habría"},
        FutureCase{u"tener", 1, u"tendrás", u"tendrías"}, FutureCase{u"tener", 0, u"tendré", u"tendría"},
        FutureCase{u"mantener", 3, u"mantendremos", u"mantendríamos"}, FutureCase{u"caber", 2, u"cabrá", u"cabría"},
        FutureCase{u"decir", 0, u"diré", u"diría"}, FutureCase{u"decir", 5, u"dirán", u"dirían"},
        FutureCase{u"hacer", 4, u"haréis", u"haríais"}, FutureCase{u"poder", 5, u"podrán", u"podrían"},
        FutureCase{u"poner", 0, u"pondré", u"pondría"}, FutureCase{u"suponer", 2, u"supondrá", u"supondría"},
        FutureCase{u"querer", 0, u"querré", u"querría"}, FutureCase{u"querer", 4, u"querréis", u"querríais"},
        FutureCase{u"saber", 1, u"sabrás", u"sabrías"}, FutureCase{u"salir", 0, u"saldré", u"saldría"},
        FutureCase{u"satisfacer", 0, u"satisfaré", u"satisfaría"}, FutureCase{u"valer", 2, u"valdrá", u"valdría"},
        FutureCase{u"equivaler", 0, u"equivaldré", u"equivaldría"}, FutureCase{u"venir", 0, u"vendré", u"vendría"},
        FutureCase{u"convenir", 2, u"convendrá", u"convendría"}));

// Compounds go like their simple verb.
INSTANTIATE_TEST_SUITE_P(Compounds, FutureAndConditional,
                         ::testing::Values(FutureCase{u"predecir", 0, u"prediré/predeciré", u"prediría/predeciría"},
                                           FutureCase{u"contradecir", 3, u"contradiremos/contradeciremos",
                                                      u"contradiríamos/contradeciríamos"},
                                           FutureCase{u"desdecir", 0, u"desdiré", u"desdiría"},
                                           FutureCase{u"bendecir", 0, u"bendeciré", u"bendeciría"},
                                           FutureCase{u"deshacer", 0, u"desharé", u"desharía"},
                                           FutureCase{u"sobresalir", 5, u"sobresaldrán", u"sobresaldrían"}));

// An accented infinitive loses its accent.
INSTANTIATE_TEST_SUITE_P(InfinitiveAsStem, FutureAndConditional,
                         ::testing::Values(FutureCase{u"oír", 0, u"oiré", u"oiría"},
                                           FutureCase{u"reír", 1, u"reirás", u"reirías"},
                                           FutureCase{u"freír", 3, u"freiremos", u"freiríamos"},
                                           FutureCase{u"sonreír", 0, u"sonreiré", u"sonreiría"}));

INSTANTIATE_TEST_SUITE_P(Refused, FutureAndConditional,
                         ::testing::Values(FutureCase{u"soler", 2, u"", u""},
                                           FutureCase{u"llover", 2, u"lloverá", u"llovería"},
                                           FutureCase{u"llover", 3, u"", u""}));

}  // namespace
}  // namespace palomir
