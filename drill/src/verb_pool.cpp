#include "palomir/drill/verb_pool.h"

#include <array>

namespace palomir::drill {
namespace {
// Eight verbs a line, as the order of the pool is read.
// clang-format off

// The order is part of the data: a draw picks an entry by its index.
constexpr std::array<std::u16string_view, 275> kVerbPool = {
    u"abolir", u"abrir", u"abrochar", u"absorber", u"abstener", u"acabar", u"acercarse", u"acoger",
    u"acompañar", u"aconsejar", u"acordar", u"acostarse", u"actuar", u"acumular", u"adivinar", u"adorar",
    u"adquirir", u"aficionarse", u"airar", u"alegrarse", u"almorzar", u"alongar", u"añadir", u"andar",
    u"aparecer", u"apetecer", u"aprender", u"asir", u"aullar", u"averiguar", u"bajarse", u"balancearse",
    u"bañarse", u"bautizar", u"brotar", u"bullir", u"buscar", u"caerse", u"calcular", u"cambiar",
    u"caminar", u"cantar", u"capturar", u"casarse", u"cazar", u"cenar", u"cerrar", u"circular",
    u"cocer", u"coger", u"colgar", u"colar", u"colorir", u"comenzar", u"comer", u"comparar",
    u"comprar", u"comprimir", u"concentrar", u"concordar", u"conducir", u"conocer", u"consistir", u"constituir",
    u"contener", u"contestar", u"continuar", u"convertir", u"convivir", u"corromper", u"correr", u"cortar",
    u"crecer", u"creer", u"cuidar", u"dar", u"deber", u"decidir", u"decir", u"decorar",
    u"defender", u"dejar", u"desaparecer", u"desasir", u"desayunar", u"descansar", u"descargar", u"describir",
    u"descubrir", u"destruir", u"dibujar", u"digerir", u"dirigir", u"dirigirse", u"discernir", u"disfrutar",
    u"distinguir", u"divertir", u"divertirse", u"dormir", u"ducharse", u"elegir", u"empezar", u"encantar",
    u"encerrarse", u"encontrar", u"enseñar", u"ensuciar", u"entregar", u"envenenar", u"equivaler", u"equivocarse",
    u"errar", u"esconder", u"escribir", u"escuchar", u"espantar", u"esperar", u"esquiar", u"establecer",
    u"estar", u"estimular", u"estudiar", u"evitar", u"explorar", u"expresar", u"faltar", u"festejar",
    u"filmar", u"florecer", u"formarse", u"forzar", u"freír", u"fugarse", u"gañir", u"garuar",
    u"gritar", u"guiar", u"gustar", u"haber", u"hablar", u"hacer", u"ilusionar", u"ilustrar",
    u"impedir", u"incluir", u"influir", u"injertar", u"inmortalizar", u"insistir", u"intentar", u"interpretar",
    u"interrogar", u"interrumpir", u"introducir", u"inventar", u"invertir", u"ir", u"jugar", u"juntar",
    u"lavar", u"leer", u"levantarse", u"librar", u"llamarse", u"llegar", u"llenar", u"llevar",
    u"llover", u"lograr", u"lucir", u"maltratar", u"mancharse", u"mandar", u"mantener", u"marcharse",
    u"marchitar", u"mascar", u"matar", u"mecer", u"medir", u"merendar", u"mirar", u"molestar",
    u"morder", u"morir", u"mostrar", u"mover", u"navegar", u"necesitar", u"nevar", u"obtener",
    u"ofrecer", u"oír", u"oler", u"olvidar", u"pagar", u"parar", u"parecer", u"participar",
    u"pasar", u"pasear", u"pedir", u"peinarse", u"pensar", u"perder", u"perderse", u"perdonar",
    u"perfumar", u"poder", u"poner", u"ponerse", u"poseer", u"preferir", u"pretender", u"prever",
    u"producir", u"prometer", u"promover", u"proponer", u"proteger", u"pulsar", u"quedarse", u"querer",
    u"recibir", u"recoger", u"reconocer", u"regalar", u"regañar", u"regar", u"reír", u"relajarse",
    u"rendir", u"repartir", u"representar", u"respetar", u"responder", u"retener", u"reunir", u"saber",
    u"sacar", u"salir", u"salvar", u"satisfacer", u"seguir", u"sentir", u"ser", u"significar",
    u"sofreír", u"soler", u"sonar", u"soñar", u"soplar", u"sorprender", u"sudar", u"suponer",
    u"suspender", u"tachar", u"tender", u"tener", u"tomar", u"torcer", u"trabajar", u"traducir",
    u"traer", u"utilizar", u"valer", u"venir", u"ventear", u"ver", u"vestir", u"viajar",
    u"vivir", u"volar", u"volver",
};

// clang-format on
}  // namespace

std::span<const std::u16string_view> VerbPool() { return kVerbPool; }

}  // namespace palomir::drill
