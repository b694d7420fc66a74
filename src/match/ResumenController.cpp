/*
 * Turns the finished match, as the player's ship recorded it, into stored progress and panel text.
 * onEnable runs the steps in a fixed order: missions, replay caption, reward, match count, one
 * save, then ranking and campaign. The steps share recompensaTotal: getRecompensaPartida fills it,
 * and the ranking message and the later doubling read it, so neither may come first. pagado_ and
 * doblado_ hold the payment and its doubling to one each. Scene objects are reached through
 * handles or lookups by name, and most steps skip what is absent.
 */
#include "match/ResumenController.h"

#include <algorithm>
#include <climits>
#include <string>

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/RecompensaPartida.h"
#include "menu/NombresMenu.h"
#include "online/CheckInternetInGameCTR.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/RegistroMision.h"
#include "state/StaticClass.h"
#include "state/TablaTiposMision.h"
#include "state/TraduccionController.h"

namespace {

constexpr std::string_view kClaveContinuar = "text_fijo_Continuar";
constexpr std::string_view kClaveJugar = "txt_fijo_jugar";
constexpr int kMapaNumeradoInicial = 1;

// Adds to an int key, stopping at the largest int instead of wrapping round.
void suma(engine::PreferenceStore& prefs, std::string_view clave, int cantidad) {
    // The sum is made in 64 bits because int overflow is undefined: 2147483600 + 100 gives
    // 2147483700, which is then clamped to 2147483647. An absent key counts as 0. Nothing is saved
    // here; the callers do that once their changes are complete.
    const long long total = static_cast<long long>(prefs.getInt(clave, 0)) + cantidad;
    prefs.setInt(clave, static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX)));
}

// A label that is unset or gone is skipped, so an incomplete panel still pays the match.
void escribe(const engine::Handle<engine::TextLabel>& etiqueta, const std::string& texto) {
    if (engine::TextLabel* label = etiqueta.get()) label->text = texto;
}

void escribe(const engine::Handle<engine::TextLabel>& etiqueta, int valor) { escribe(etiqueta, std::to_string(valor)); }

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

// Copies the ship's counters and cap flags into the plain struct the mission rules take, which
// keeps those rules independent of the component. A statistic that a new mission type reads has to
// be copied here too, or the rule sees only the struct's initial value.
tablaTiposMision::EstadisticasPartida estadisticasDe(const JugadorControlador& j) {
    tablaTiposMision::EstadisticasPartida e;
    e.auxMuertesTotales = j.auxMuertesTotales;
    e.auxImpactosCausadas = j.auxImpactosCausadas;
    e.auxNumDisparos = j.auxNumDisparos;
    e.auxResurecciones = j.auxResurecciones;
    e.auxPowerUpsRecogidos = j.auxPowerUpsRecogidos;
    e.auxRoboVidaCausadas = j.auxRoboVidaCausadas;
    e.auxMuertesTop3Causadas = j.auxMuertesTop3Causadas;
    e.auxFuegosCausadas = j.auxFuegosCausadas;
    e.auxHielosCausadas = j.auxHielosCausadas;
    e.auxBreasCausadas = j.auxBreasCausadas;
    e.auxDistanciaRecorrida = j.auxDistanciaRecorrida;
    e.auxMultiples = j.auxMultiples;
    e.velocidadJugadorTopeAlcanzada = j.velocidadJugadorTopeAlcanzada;
    e.velocidadBalaTopeAlcanzada = j.velocidadBalaTopeAlcanzada;
    e.velocidadRecargaTopeAlcanzada = j.velocidadRecargaTopeAlcanzada;
    e.danoTopeAlcanzado = j.danoTopeAlcanzado;
    e.distanciaMaximaVueloBalaTopeAlcanzado = j.distanciaMaximaVueloBalaTopeAlcanzado;
    e.vidaTopeAlcanzada = j.vidaTopeAlcanzada;
    return e;
}

}  // namespace

void ResumenController::awake() {
    // Looked up once by object name. If the object or its component is absent the handle stays
    // empty, and texto then shows the keys themselves.
    if (engine::GameObject* t = world().find(kNombreTraduccionesControlador))
        if (auto* traduccion = t->getComponent<TraduccionController>()) traduccionScript_ = traduccion->handleAs<TraduccionController>();
}

// Everything that pays happens once per match, however often the panel is switched on: the
// reward, the mission counters and the match count reach the store together in one save, before
// the ranking hand-over, so no outcome of that hand-over can lose them.
void ResumenController::onEnable() {
    JugadorControlador* jugador = jugadorScript.get();
    // Done before the paid check, so the match data canvas is hidden on a repeated enable as well.
    if (jugador)
        if (engine::CanvasGroup* datos = jugador->canvas_datosJugadorUI.get()) datos->alpha = 0.0f;
    // Without a ship pagado_ stays false, so a later enable that finds one can still pay, and the
    // doubling remains refused until then.
    if (pagado_ || !jugador) {
        if (!jugador) world().log().error("ResumenController: no player ship, the match is not paid");
        return;
    }
    // Raised before the steps, so an enable arriving while they run would find the match already
    // paid.
    pagado_ = true;
    checkAvanceMisiones();
    checkBotonVolverJugar();
    getRecompensaPartida();
    engine::PreferenceStore& prefs = world().prefs();
    suma(prefs, claves::kPartidasJugadas, 1);
    prefs.save();
    // Needs the recompensaTotal that getRecompensaPartida has just set; before that call it would
    // send the initial 0.
    enviaSiOnline();
    // Comes after the shared save, which is why the campaign step makes a save of its own.
    if (jugador->partidaGanada) checkAvanceMapasNumerados();
}

void ResumenController::checkAvanceMisiones() {
    if (!world().find(kNombreMisiones)) return;  // no missions came along from the menu
    // If the stored mission records fail this check, neither the counters nor the finished states
    // are touched.
    if (!registroMision::todasLasMisionesSonFormatoCorrecto(world().prefs())) return;
    for (int slot = 1; slot <= claves::kNumMisiones; ++slot) seteaAvanceMisionConcreta(slot);
    // Runs after the loop so that it works on counters which already include this match.
    registroMision::actualizaEstadoMisionesFinalizadas(world().prefs());
}

// Updates the counter of one mission slot, numbered from 1. A slot whose record cannot be read, or
// whose mission is already finished, keeps its counter as it was.
void ResumenController::seteaAvanceMisionConcreta(int numMision) {
    const JugadorControlador* jugador = jugadorScript.get();
    engine::PreferenceStore& prefs = world().prefs();
    const std::optional<registroMision::Mision> mision = registroMision::lee(registroMision::registroDeSlot(prefs, numMision));
    if (!jugador || !mision || mision->finalizada) return;
    // ptx is a single character, passed as a view of length 1 without a copy; the view points into
    // mision, which must therefore outlive the call.
    const std::string_view clave = registroMision::claveContador(numMision, std::string_view(&mision->ptx, 1));
    const int contador = prefs.getInt(clave, 0);
    // The table receives the old counter and returns the complete new value, which is stored as it
    // comes. Adding the old counter again here would count earlier matches twice.
    prefs.setInt(clave, tablaTiposMision::contadorTrasPartida(mision->tipo, contador, estadisticasDe(*jugador)));
}

void ResumenController::checkBotonVolverJugar() {
    const JugadorControlador* jugador = jugadorScript.get();
    // The same condition by which siguientePartida::despuesDe moves to another level: online, not
    // a free map, and won. The two must change together, or the button would promise something
    // other than what is launched.
    const bool continua = StaticClass::esOnline && !StaticClass::mapaLibre && jugador && jugador->partidaGanada;
    escribe(botVolverJugarTXT, texto(continua ? kClaveContinuar : kClaveJugar));
}

// Calculates the reward, fills the panel and credits the store. It has no paid check of its own:
// pagado_ is tested in onEnable, and each further call would credit the reward again.
void ResumenController::getRecompensaPartida() {
    const JugadorControlador* jugador = jugadorScript.get();
    if (!jugador) return;
    const recompensaPartida::Tarifas tarifas{recompensaPorSegundoJugado, recompensaPorMuerte, recompensaPorNivel,
                                             recompensaPorMetroRecorrido, recompensaPorResureccion};
    // The shown lines, the total and the log all come from this one result, so the panel cannot
    // disagree with what is credited.
    const recompensaPartida::Lineas l = recompensaPartida::calcula(
        {jugador->segundosJugados, jugador->auxMuertesTotales, jugador->nivelActual, jugador->auxDistanciaRecorrida,
         jugador->auxResurecciones},
        tarifas);
    escribe(text_tiempoJugado, recompensaPartida::devuelveTxtTiempoJugado(l.segundos));
    escribe(text_tiempoJugado_recompensa, l.recompensaSegundos);
    escribe(text_muertesCausadas, l.muertes);
    escribe(text_muertesCausadas_recompensa, l.recompensaMuertes);
    escribe(text_nivelAlcanzado, l.nivel);
    escribe(text_nivelAlcanzado_recompensa, l.recompensaNivel);
    escribe(text_distanciaRecorrida, l.distancia);
    escribe(text_distanciaRecorrida_recompensa, l.recompensaDistancia);
    escribe(text_resurecciones, l.resurecciones);
    escribe(text_resurecciones_recompensa, l.recompensaResurecciones);
    recompensaTotal = l.total;
    // Doubled as a 64-bit number, since twice a large int may not fit: 1500000000 is shown as
    // 3000000000.
    const std::string doble = std::to_string(2LL * recompensaTotal);
    escribe(text_recompensaTotal, recompensaTotal);
    escribe(text_recompensaTotalDobladaXDiamante, doble);
    escribe(text_recompensaTotalDobladaGratis, doble);

    engine::PreferenceStore& prefs = world().prefs();
    suma(prefs, claves::kMonedas, recompensaTotal);
    // Experience grows by the same amount as the coins here, whereas the doubling later adds coins
    // only.
    suma(prefs, claves::kExperienciaMenu, recompensaTotal);
    suenaMonedas();
    world().log().info("summary: " + std::string(jugador->partidaGanada ? "won" : "lost") + " after " +
                       std::to_string(l.segundos) + " s, kills " + std::to_string(l.muertes) + ", level " +
                       std::to_string(l.nivel) + ", " + std::to_string(l.distancia) + " m, revivals " +
                       std::to_string(l.resurecciones) + ": reward " + std::to_string(recompensaTotal) + ", coins " +
                       std::to_string(prefs.getInt(claves::kMonedas, 0)));
}

// Online only, and only while the watcher saw the link up the whole match; no watcher in the
// scene counts as a loss.
void ResumenController::enviaSiOnline() {
    if (!StaticClass::esOnline) return;
    engine::GameObject* objeto = world().find(kNombreContSinInternet);
    const CheckInternetInGameCTR* vigilante = objeto ? objeto->getComponent<CheckInternetInGameCTR>() : nullptr;
    if (!vigilante || vigilante->hayPerdidaDeConexion) return;
    const JugadorControlador* jugador = jugadorScript.get();
    // The ship is not tested for null because onEnable, the caller, has already returned when
    // there is none.
    EnviaDatosParaMensajeRanking(recompensaTotal, jugador->auxMuertesTotales, jugador->numJugadorMuere);
}

void ResumenController::EnviaDatosParaMensajeRanking(int punt, int kills, int muertes) {
    // Kills and deaths may not exceed the points: 50 points with 3 kills pass, 2 points with 3
    // kills are dropped. A refused call leaves datosEnviadoSocket false, so it does not use up the
    // attempt.
    if (datosEnviadoSocket || punt < 0 || kills < 0 || muertes < 0 || kills > punt || muertes > punt) return;
    datosEnviadoSocket = true;  // one attempt per match, whatever its outcome
    engine::GameObject* objeto = world().find(kNombreConexionServerCTR);
    ConexionServerCTR* cliente = objeto ? objeto->getComponent<ConexionServerCTR>() : nullptr;
    // Without a client this is false, and the "sent" group is switched off just as after a failed
    // send.
    const bool enviado = cliente && cliente->preparaYEnviaMensajePartidaRanking(punt, kills, muertes);
    activa(conjuntoRankingEnviado, enviado);
}

void ResumenController::checkAvanceMapasNumerados() {
    engine::PreferenceStore& prefs = world().prefs();
    const int abierto = prefs.getInt(claves::kMapaNumerado, kMapaNumeradoInicial);
    // Only winning the highest open level opens another. With level 4 open, a win on 4 stores 5,
    // while replaying level 2 changes nothing.
    if (abierto != StaticClass::mapaNumeradoSeleccionado) return;
    prefs.setInt(claves::kMapaNumerado, abierto + 1);
    prefs.save();
}

void ResumenController::seteaRecompensaTriple() {
    if (!puedeDoblarRecompensa()) return;
    doblado_ = true;
    engine::PreferenceStore& prefs = world().prefs();
    // The summary has already paid this amount once, so one more addition makes the double: 500
    // paid before plus 500 now is 1000.
    suma(prefs, claves::kMonedas, recompensaTotal);
    // The summary's own save is long past, so this payment needs another to be kept.
    prefs.save();
    suenaMonedas();
    world().log().info("summary doubled: reward " + std::to_string(recompensaTotal) + ", coins " +
                       std::to_string(prefs.getInt(claves::kMonedas, 0)));
    // Both buttons go, whichever was used, because they share the single doubling.
    activa(botTriplicaRecompensaXDiamante, false);
    activa(botTriplicaRecompensaGratis, false);
}

void ResumenController::suenaMonedas() {
    if (JugadorControlador* jugador = jugadorScript.get()) jugador->lanzaSonidoMonedas();
}

std::string ResumenController::texto(std::string_view clave) const {
    if (const TraduccionController* traduccion = traduccionScript_.get()) return traduccion->devuelveTexto(clave);
    return std::string(clave);
}
