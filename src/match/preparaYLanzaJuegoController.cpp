/*
 * Turns the stored selections and upgrade slots into the StaticClass fields of the next match,
 * then loads the match scene. iniciaJuego clears the working fields, picks the skins, rebuilds
 * sums and specials from the slots and copies them out; only then does eligeCarga start a wait of
 * one or three seconds or show the error. Wait and load share one routine, and esperando_ and
 * carga_ together tell whether a launch is still under way. The slots are filled between launches
 * and are only read here.
 */
#include "match/preparaYLanzaJuegoController.h"

#include "match/NombresPartida.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/CodigoMejora.h"
#include "state/NombresEscenas.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"

namespace {

using namespace codigoMejora::codigoBasico;

// The fleets of the special rule sets: the player's ship (indicePrefab) and the menu position
// of the cannon skin written for it.
struct FlotaCondicion {
    int condicion;
    int barco;
    int posicionMenuBala;
};
// The ship is a prefab index used as it stands, while the skin position still goes through the
// catalogue: condition 2 gives ship 20 and whatever prefab sits at menu position 17. A condition
// not listed keeps the player's own choice.
constexpr FlotaCondicion kFlotasCondicion[] = {{1, 6, 2}, {2, 20, 17}, {3, 29, 18}};

// One special ability as a slot 3 holds it.
struct Especial {
    // Both strings are references to the item's slot fields, so an Especial is valid only while
    // those fields live and shows any change made to them.
    const std::string& tipo;
    int valor;
    const std::string& valor2;
    // The value is left out of the comparison, because equal specials with different values are
    // the ones to be added up.
    bool igualA(const Especial& otro) const { return tipo == otro.tipo && valor2 == otro.valor2; }
};

// Keeps an index in 0..cuantos-1 and turns any other into 0: with 10 entries, 9 stays 9, while 10
// and -1 become 0.
int dentroDe(int indice, int cuantos) { return indice < 0 || indice >= cuantos ? 0 : indice; }

void muestraGrupo(engine::World& world, std::string_view nombre, bool visible) {
    engine::GameObject* objeto = world.find(nombre);
    engine::CanvasGroup* grupo = objeto ? objeto->getComponent<engine::CanvasGroup>() : nullptr;
    if (!grupo) return;
    // Alpha alone would leave an invisible overlay that still catches taps, so the two input flags
    // change with it.
    grupo->alpha = visible ? 1.0f : 0.0f;
    grupo->blocksRaycasts = visible;
    grupo->interactable = visible;
}

}  // namespace

void preparaYLanzaJuegoController::awake() {
    world().keepAcrossLoads(gameObject());
    if (engine::GameObject* almacen = world().find(kNombreAlmacenGo))
        if (auto* script = almacen->getComponent<AlmacenGoController>()) almacenScript = script->handleAs<AlmacenGoController>();
}

// A deactivated launcher loses its routine: the wait it was in is over.
void preparaYLanzaJuegoController::onDisable() { esperando_ = false; }

// carga_ is null before the first load and afterwards keeps the last one, so a finished load no
// longer blocks a new launch.
bool preparaYLanzaJuegoController::lanzamientoPendiente() const { return esperando_ || (carga_ && !carga_->isDone()); }

void preparaYLanzaJuegoController::iniciaJuego(bool esOnline) {
    if (lanzamientoPendiente()) {
        world().log().info(kAvisoLanzamientoIgnorado);
        return;
    }
    // Must precede hidrataMejoras, which adds to the sums instead of setting them: without it,
    // upgrades worth 20 would count 40 at the second launch.
    reiniciaVariables();
    seteaObjetosAStatic();
    hidrataMejoras();
    seteaMejorasAStatic();

    const std::string& escena = world().scenes().activeScene();
    // In a scene that is neither of the two both flags are false, and muestraError then does
    // nothing.
    const bool enJuego = escena == kEscenaJuego;
    const bool enMenu = !enJuego && escena == kEscenaMenu;

    world().system<engine::Assets>().unloadUnusedAssets();
    engine::GameObject* objetoConexion = world().find(kNombreConexionServerCTR);
    ConexionServerCTR* conexion = objetoConexion ? objetoConexion->getComponent<ConexionServerCTR>() : nullptr;
    eligeCarga(esOnline, conexion, enJuego, enMenu);
}

void preparaYLanzaJuegoController::eligeCarga(bool esOnline, ConexionServerCTR* conexion, bool enJuego, bool enMenu) {
    if (!esOnline) {
        startRoutine(CargaJuegoRapido());
        return;
    }
    // A missing ranking client counts as a link that is down.
    const bool conectado = conexion && conexion->conectadoASocket;
    // initPartidaSinInternet lets an online match start with the link down; it still takes the
    // long wait.
    if (conectado || StaticClass::initPartidaSinInternet) {
        startRoutine(CargaJuego());
        return;
    }
    // No routine starts on this path, so this launch is not pending and the player can try again
    // at once.
    muestraError(conexion, enJuego, enMenu);
}

// The link is down and the match may not start without it: the menu swaps its loading overlay
// for the error one, a match goes back to the menu through the ranking client.
void preparaYLanzaJuegoController::muestraError(ConexionServerCTR* conexion, bool enJuego, bool enMenu) {
    // An exception from the lookups or the ranking client ends here and does not travel back
    // through iniciaJuego to its caller.
    try {
        if (enJuego) {
            if (conexion) conexion->vuelveAMenuConError();
        } else if (enMenu) {
            muestraGrupo(world(), kNombreCanvasCargando, false);
            muestraGrupo(world(), kNombreCanvasError, true);
        }
    } catch (...) {
        // Nothing more can be shown: the player stays where they are.
    }
}

void preparaYLanzaJuegoController::reiniciaVariables() {
    // Only the working fields are cleared. The mejora slots must survive, since they are the
    // source for this launch and the next ones.
    vebaTotal = viTotal = daTotal = vebTotal = verTotal = expTotal = disTotal = 0;
    for (int n = 1; n <= 3; ++n) especial(n).borra();
}

// Hands out references to the members, so fija and borra on the returned struct write straight
// into the component. Any number other than 1 or 2 selects the third special.
preparaYLanzaJuegoController::EspecialCampos preparaYLanzaJuegoController::especial(int n) {
    switch (n) {
        case 1: return {esp1, tipo_esp1, valor_esp1, valor2_esp1};
        case 2: return {esp2, tipo_esp2, valor_esp2, valor2_esp2};
        default: return {esp3, tipo_esp3, valor_esp3, valor2_esp3};
    }
}

void preparaYLanzaJuegoController::EspecialCampos::fija(const std::string& tipoNuevo, int valorNuevo,
                                                        const std::string& valor2Nuevo) {
    esp = true;
    tipo = tipoNuevo;
    valor = valorNuevo;
    valor2 = valor2Nuevo;
}

void preparaYLanzaJuegoController::EspecialCampos::borra() {
    // Type and values go along with the flag because seteaMejorasAStatic copies them whether the
    // special is on or off.
    esp = false;
    tipo.clear();
    valor = 0;
    valor2.clear();
}

void preparaYLanzaJuegoController::seteaObjetosAStatic() {
    const AlmacenGoController* almacen = almacenScript.get();
    auto& prefs = world().prefs();
    // A stored position outside its catalogue (or no catalogue at all) shows the first skin.
    auto indice = [&](TipoSwipe tipo, int posicionMenu) {
        return almacen ? almacen->catalogoMenu(tipo).indicePrefab(posicionMenu).value_or(0) : 0;
    };
    // The preferences hold menu positions, not prefab indices; a selection never stored counts as
    // position 0.
    int barco = indice(TipoSwipe::Barco, prefs.getInt(std::string(claves::kBarcoSeleccionadoInt), 0));
    int bala = indice(TipoSwipe::Bala, prefs.getInt(std::string(claves::kBalaSeleccionadoInt), 0));
    for (const FlotaCondicion& flota : kFlotasCondicion) {
        if (flota.condicion != StaticClass::condicion) continue;
        // Replaces the player's selection, which stays unchanged in the preferences. The ship
        // needs no catalogue, so it is set even when almacen is null.
        barco = flota.barco;
        bala = indice(TipoSwipe::Bala, flota.posicionMenuBala);
    }
    // Last check against the number of skins, for table and catalogue values alike: ship 29 would
    // become 0 if there were only 29 skins.
    StaticClass::skinBarco = dentroDe(barco, AlmacenGoController::numSkinBarcos);
    StaticClass::skinBala = dentroDe(bala, AlmacenGoController::numBalas);
}

void preparaYLanzaJuegoController::hidrataMejoras() {
    const std::pair<const std::string*, int> basicas[] = {
        {&mejoraBarco1_tipo, mejoraBarco1_valor},         {&mejoraBarco2_tipo, mejoraBarco2_valor},
        {&mejoraBala1_tipo, mejoraBala1_valor},           {&mejoraBala2_tipo, mejoraBala2_valor},
        {&mejoraPersonaje1_tipo, mejoraPersonaje1_valor}, {&mejoraPersonaje2_tipo, mejoraPersonaje2_valor},
    };
    // An empty type marks an unused slot. Equal codes on different items add up: 10 of kVida on
    // the ship and 5 on the hero make viTotal 15.
    for (const auto& [tipo, valor] : basicas)
        if (!tipo->empty()) preparaSetMejoraIndividual(*tipo, valor);

    // Each item's slot 3 is its own special until the merges below join equal ones.
    if (!mejoraBarco3_tipo.empty()) especial(1).fija(mejoraBarco3_tipo, mejoraBarco3_valor, mejoraBarco3_valor2);
    // The numbers are fixed by item, so a skin special with no ship special sits in 2 and leaves 1
    // off.
    if (!mejoraBala3_tipo.empty()) especial(2).fija(mejoraBala3_tipo, mejoraBala3_valor, mejoraBala3_valor2);
    if (!mejoraPersonaje3_tipo.empty())
        especial(3).fija(mejoraPersonaje3_tipo, mejoraPersonaje3_valor, mejoraPersonaje3_valor2);
    fusionaEspeciales();
}

void preparaYLanzaJuegoController::preparaSetMejoraIndividual(std::string_view tipo, int valor) {
    // Pairs each basic code with the sum it feeds. A code outside this table matches no row and
    // changes nothing.
    const std::pair<std::string_view, int*> totales[] = {
        {kVida, &viTotal},           {kDano, &daTotal},         {kVelocidadBarco, &vebTotal},
        {kExperiencia, &expTotal},   {kVelocidadRecarga, &verTotal}, {kDistanciaBala, &disTotal},
        {kVelocidadBala, &vebaTotal},
    };
    for (const auto& [codigo, total] : totales)
        if (codigo == tipo) *total += valor;
}

// Equal specials on several items become one with their values added. Every rule compares the
// slots as the carousels handed them over, never the result of an earlier rule.
void preparaYLanzaJuegoController::fusionaEspeciales() {
    // The rules below write only the working specials, never the mejora slots these refer to, so
    // each rule sees the original input. With all three equal and values 5, 10 and 3, the first
    // rule puts 15 in special 1, the second 13 in special 2 and the third 8 in special 1; the last
    // rule then overwrites them with 18 in special 1 and clears the others. It therefore has to
    // stay last.
    const Especial barco{mejoraBarco3_tipo, mejoraBarco3_valor, mejoraBarco3_valor2};
    const Especial bala{mejoraBala3_tipo, mejoraBala3_valor, mejoraBala3_valor2};
    const Especial personaje{mejoraPersonaje3_tipo, mejoraPersonaje3_valor, mejoraPersonaje3_valor2};
    const bool barcoIgualBala = !barco.tipo.empty() && barco.igualA(bala);
    if (barcoIgualBala) {
        especial(1).fija(barco.tipo, barco.valor + bala.valor, barco.valor2);
        especial(2).borra();
    }
    // Skin and hero join in special 2: values 4 and 6 make 10 there, and special 3 is switched
    // off.
    if (!personaje.tipo.empty() && personaje.igualA(bala)) {
        especial(2).fija(bala.tipo, personaje.valor + bala.valor, bala.valor2);
        especial(3).borra();
    }
    if (!personaje.tipo.empty() && personaje.igualA(barco)) {
        especial(1).fija(barco.tipo, personaje.valor + barco.valor, barco.valor2);
        especial(3).borra();
    }
    // The hero joins the other two by its effect alone, whatever its trigger.
    if (barcoIgualBala && personaje.valor2 == bala.valor2) {
        // The ship's trigger is kept for the joined special; a hero with a different trigger adds
        // its value and loses its own.
        especial(1).fija(barco.tipo, personaje.valor + barco.valor + bala.valor, barco.valor2);
        especial(2).borra();
        especial(3).borra();
    }
}

void preparaYLanzaJuegoController::seteaMejorasAStatic() {
    // Every field is written, zeros and empty strings included, so no upgrade of the previous
    // match remains in StaticClass.
    StaticClass::vebaTotal = vebaTotal;
    StaticClass::viTotal = viTotal;
    StaticClass::daTotal = daTotal;
    StaticClass::vebTotal = vebTotal;
    StaticClass::verTotal = verTotal;
    StaticClass::expTotal = expTotal;
    StaticClass::disTotal = disTotal;
    StaticClass::esp1 = esp1;
    StaticClass::esp2 = esp2;
    StaticClass::esp3 = esp3;
    StaticClass::tipo_esp1 = tipo_esp1;
    StaticClass::tipo_esp2 = tipo_esp2;
    StaticClass::tipo_esp3 = tipo_esp3;
    StaticClass::valor_esp1 = valor_esp1;
    StaticClass::valor_esp2 = valor_esp2;
    StaticClass::valor_esp3 = valor_esp3;
    StaticClass::valor2_esp1 = valor2_esp1;
    StaticClass::valor2_esp2 = valor2_esp2;
    StaticClass::valor2_esp3 = valor2_esp3;
}

void preparaYLanzaJuegoController::seteaMejoraBarco(const std::string& tipo1, int valor1, const std::string& tipo2,
                                                    int valor2, const std::string& tipo3, int valor3,
                                                    const std::string& valor3b) {
    // Both lists are matched to the struct members by position. Two swapped entries of the same
    // type would still compile and put a value in the wrong slot. The new values reach StaticClass
    // at the next accepted launch.
    guardaRanuras({mejoraBarco1_tipo, mejoraBarco1_valor, mejoraBarco2_tipo, mejoraBarco2_valor, mejoraBarco3_tipo,
                   mejoraBarco3_valor, mejoraBarco3_valor2},
                  {tipo1, valor1, tipo2, valor2, tipo3, valor3, valor3b});
}

void preparaYLanzaJuegoController::seteaMejoraBala(const std::string& tipo1, int valor1, const std::string& tipo2,
                                                   int valor2, const std::string& tipo3, int valor3,
                                                   const std::string& valor3b) {
    guardaRanuras({mejoraBala1_tipo, mejoraBala1_valor, mejoraBala2_tipo, mejoraBala2_valor, mejoraBala3_tipo,
                   mejoraBala3_valor, mejoraBala3_valor2},
                  {tipo1, valor1, tipo2, valor2, tipo3, valor3, valor3b});
}

void preparaYLanzaJuegoController::seteaMejoraPersonaje(const std::string& tipo1, int valor1, const std::string& tipo2,
                                                        int valor2, const std::string& tipo3, int valor3,
                                                        const std::string& valor3b) {
    guardaRanuras({mejoraPersonaje1_tipo, mejoraPersonaje1_valor, mejoraPersonaje2_tipo, mejoraPersonaje2_valor,
                   mejoraPersonaje3_tipo, mejoraPersonaje3_valor, mejoraPersonaje3_valor2},
                  {tipo1, valor1, tipo2, valor2, tipo3, valor3, valor3b});
}

void preparaYLanzaJuegoController::guardaRanuras(Ranuras destino, RanurasDadas dadas) {
    // destino is passed by value, but its members are references, so these lines write the
    // component's own fields. Empty strings and zeros overwrite too, which is how a slot is
    // emptied.
    destino.tipo1 = dadas.tipo1;
    destino.valor1 = dadas.valor1;
    destino.tipo2 = dadas.tipo2;
    destino.valor2 = dadas.valor2;
    destino.tipo3 = dadas.tipo3;
    destino.valor3 = dadas.valor3;
    destino.valor3b = dadas.valor3b;
}

engine::Routine preparaYLanzaJuegoController::CargaJuego() { return esperaYCarga(kEsperaOnlineSegundos); }

engine::Routine preparaYLanzaJuegoController::CargaJuegoRapido() { return esperaYCarga(kEsperaOfflineSegundos); }

engine::Routine preparaYLanzaJuegoController::esperaYCarga(float segundos) {
    // Raised before the wait so that a second launch during it is refused.
    esperando_ = true;
    co_await engine::waitSeconds(segundos);
    // Nothing suspends between this line and the next, so no other code can find the launcher idle
    // before the load exists.
    esperando_ = false;
    // Kept in a member so that the load still counts as pending if the launcher is deactivated and
    // the routine is lost.
    carga_ = world().scenes().loadAsync(kEscenaJuego);
    while (!carga_->isDone()) co_await engine::nextFrame();
}
