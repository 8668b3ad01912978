#include <gtest/gtest.h>

#include "form_case.h"
#include "palomir/vocabulary.h"

namespace palomir {
namespace {

using testing::FormCase;
using testing::ParadigmCase;

class PreteriteParadigm : public ::testing::TestWithParam<ParadigmCase> {};

TEST_P(PreteriteParadigm, GivesAllSixPersons) {
  for (int person = 0; person < kPersonCount; ++person)
    EXPECT_EQ(testing::Conjugated(GetParam().verb, person, kPreterite), GetParam().forms[person])
        << "person " << person;
}

INSTANTIATE_TEST_SUITE_P(
    Verbs, PreteriteParadigm,
    ::testing::Values(
        ParadigmCase{u"hablar", {u"hablé", u"hablaste", u"habló", u"hablamos", u"hablasteis", u"hablaron"}},
        ParadigmCase{u"sacar", {u"saqué", u"sacaste", u"sacó", u"sacamos", u"sacasteis", u"sacaron"}},
        ParadigmCase{u"aguar", {u"agüé", u"aguaste", u"aguó", u"aguamos", u"aguasteis", u"aguaron"}},
        ParadigmCase{u"comer", {u"comí", u"comiste", u"comió", u"comimos", u"comisteis", u"comieron"}},
        ParadigmCase{u"ir", {u"fui", u"fuiste", u"fue", u"fuimos", u"fuisteis", u"fueron"}},
        ParadigmCase{u"estar", {u"estuve", u"estuviste", u"estuvo", u"estuvimos", u"estuvisteis", u"estuvieron"}},
        ParadigmCase{u"hacer", {u"hice", u"hiciste", u"hizo", u"hicimos", u"hicisteis", u"hicieron"}},
        ParadigmCase{u"decir", {u"dije", u"dijiste", u"dijo", u"dijimos", u"dijisteis", u"dijeron"}},
        ParadigmCase{u"traducir",
                     {u"traduje", u"tradujiste", u"tradujo", u"tradujimos", u"tradujisteis", u"tradujeron"}},
        ParadigmCase{
            u"bienquerer",
            {u"bienquise", u"bienquisiste", u"bienquiso", u"bienquisimos", u"bienquisisteis", u"bienquisieron"}},
        ParadigmCase{u"venir", {u"vine", u"viniste", u"vino", u"vinimos", u"vinisteis", u"vinieron"}},
        ParadigmCase{
            u"satisfacer",
            {u"satisfice", u"satisficiste", u"satisfizo", u"satisficimos", u"satisficisteis", u"satisficieron"}},
        ParadigmCase{u"reír", {u"reí", u"reíste", u"rio", u"reímos", u"reísteis", u"rieron"}},
        ParadigmCase{u"sonreír", {u"sonreí", u"sonreíste", u"sonrió", u"sonreímos", u"sonreísteis", u"sonrieron"}},
        ParadigmCase{u"freír", {u"freí", u"freíste", u"frio", u"freímos", u"freísteis", u"frieron"}},
        ParadigmCase{u"creer", {u"creí", u"creíste", u"creyó", u"creímos", u"creísteis", u"creyeron"}},
        ParadigmCase{u"construir",
                     {u"construí", u"construiste", u"construyó", u"construimos", u"construisteis", u"construyeron"}},
        ParadigmCase{u"pedir", {u"pedí", u"pediste", u"pidió", u"pedimos", u"pedisteis", u"pidieron"}},
        ParadigmCase{u"preferir",
                     {u"preferí", u"preferiste", u"prefirió", u"preferimos", u"preferisteis", u"prefirieron"}},
        ParadigmCase{u"erguir", {u"erguí", u"erguiste", u"irguió", u"erguimos", u"erguisteis", u"irguieron"}},
        ParadigmCase{u"teñir", {u"teñí", u"teñiste", u"tiñó", u"teñimos", u"teñisteis", u"tiñeron"}},
        ParadigmCase{u"placer",
                     {u"plací", u"placiste", u"plació/plugo", u"placimos", u"placisteis", u"placieron/pluguieron"}},
        ParadigmCase{u"deshacer",
                     {u"deshice", u"deshiciste", u"deshizo", u"deshicimos", u"deshicisteis", u"deshicieron"}},
        ParadigmCase{u"atraer", {u"atraje", u"atrajiste", u"atrajo", u"atrajimos", u"atrajisteis", u"atrajeron"}},
        ParadigmCase{
            u"contradecir",
            {u"contradije", u"contradijiste", u"contradijo", u"contradijimos", u"contradijisteis", u"contradijeron"}},
        ParadigmCase{u"llover", {u"", u"", u"llovió", u"", u"", u""}},
        ParadigmCase{u"atañer", {u"", u"", u"atañó", u"", u"", u"atañeron"}},
        ParadigmCase{u"soler", {u"solí", u"soliste", u"solió", u"solimos", u"solisteis", u"solieron"}}));

using Preterite = testing::TenseTable<kPreterite>;

TEST_P(Preterite, GivesTheForm) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(More, Preterite,
                         ::testing::Values(FormCase{u"podrir", 0, u"pudrí"}, FormCase{u"podrir", 2, u"pudrió"},
                                           FormCase{u"argüir", 2, u"arguyó"}, FormCase{u"argüir", 0, u"argüí"},
                                           FormCase{u"prever", 0, u"preví"}, FormCase{u"prever", 2, u"previó"},
                                           FormCase{u"dar", 2, u"dio"}, FormCase{u"ver", 5, u"vieron"},
                                           FormCase{u"haber", 2, u"hubo"}, FormCase{u"huir", 5, u"huyeron"},
                                           FormCase{u"huir", 0, u"hui"}, FormCase{u"guiar", 0, u"guie"},
                                           FormCase{u"guiar", 2, u"guio"}, FormCase{u"criar", 2, u"crio"},
                                           FormCase{u"conseguir", 2, u"consiguió"}, FormCase{u"regir", 2, u"rigió"},
                                           FormCase{u"presentir", 5, u"presintieron"},
                                           FormCase{u"competir", 2, u"compitió"}, FormCase{u"bullir", 2, u"bulló"},
                                           FormCase{u"llegar", 0, u"llegué"}, FormCase{u"empezar", 0, u"empecé"},
                                           FormCase{u"aplacer", 2, u""}));

using ImperfectSubjunctive = testing::TenseTable<kImperfectSubjunctive>;

TEST_P(ImperfectSubjunctive, GivesRaThenSe) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(
    FromTheEllosPreterite, ImperfectSubjunctive,
    ::testing::Values(FormCase{u"tener", 3, u"tuviéramos/tuviésemos"}, FormCase{u"ser", 0, u"fuera/fuese"},
                      FormCase{u"leer", 5, u"leyeran/leyesen"}, FormCase{u"dar", 1, u"dieras/dieses"},
                      FormCase{u"sentir", 0, u"sintiera/sintiese"}, FormCase{u"hablar", 4, u"hablarais/hablaseis"},
                      FormCase{u"placer", 2, u"placiera/pluguiera/placiese/pluguiese"},
                      FormCase{u"placer", 0, u"placiera/placiese"}, FormCase{u"llover", 2, u"lloviera/lloviese"},
                      FormCase{u"llover", 0, u""}, FormCase{u"acaecer", 2, u"acaeciera/acaeciese"},
                      FormCase{u"acaecer", 5, u"acaecieran/acaeciesen"}, FormCase{u"acaecer", 0, u""},
                      FormCase{u"soler", 2, u""}));

using FutureSubjunctive = testing::TenseTable<kFutureSubjunctive>;

TEST_P(FutureSubjunctive, GivesOneForm) { ExpectTheForm(); }

INSTANTIATE_TEST_SUITE_P(FromTheEllosPreterite, FutureSubjunctive,
                         ::testing::Values(FormCase{u"haber", 0, u"hubiere"}, FormCase{u"haber", 1, u"hubieres"},
                                           FormCase{u"haber", 3, u"hubiéremos"}, FormCase{u"haber", 4, u"hubiereis"},
                                           FormCase{u"haber", 5, u"hubieren"}, FormCase{u"hablar", 3, u"habláremos"},
                                           FormCase{u"dormir", 0, u"durmiere"},
                                           FormCase{u"placer", 2, u"placiere/pluguiere"},
                                           FormCase{u"llover", 2, u"lloviere"}, FormCase{u"llover", 3, u""},
                                           FormCase{u"soler", 0, u""}));

}  // namespace
}  // namespace palomir
