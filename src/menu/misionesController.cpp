// The missions: the set's lifetime, the panel's rows and keys, collecting, the chest, the countdown.
#include "menu/misionesController.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMapas.h"
#include "menu/NombresMenu.h"
#include "menu/PremioSkin.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/RegistroMision.h"
#include "state/SorteoMision.h"
#include "state/TablaTiposMision.h"
#include "state/TraduccionController.h"
#include "state/fechaBinaria.h"

namespace {

constexpr int kRangosChequeados = 3;
// The chest's kinds of skin, drawn 1..3.
constexpr TipoSwipe kTiposRegalo[] = {TipoSwipe::Barco, TipoSwipe::Bala, TipoSwipe::Personaje};

// An empty handle is skipped, so a panel with a piece left unset still updates the rest.
void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

void escribe(const engine::Handle<engine::TextLabel>& etiqueta, std::string texto) {
    if (engine::TextLabel* t = etiqueta.get()) t->text = std::move(texto);
}

}  // namespace

// --- record functions

std::string misionesController::devuelveTipoMision(std::string_view r) const { return registroMision::devuelveTipoMision(r); }
std::string misionesController::devuelveValorMision(std::string_view r) const { return registroMision::devuelveValorMision(r); }
std::string misionesController::devuelveRecompensaMision(std::string_view r) const {
    return registroMision::devuelveRecompensaMision(r);
}
std::string misionesController::devuelveptxMision(std::string_view r) const { return registroMision::devuelveptxMision(r); }
bool misionesController::devuelveCheckMisionFinalizada(std::string_view r) const {
    return registroMision::devuelveCheckMisionFinalizada(r);
}
bool misionesController::devuelveCheckRecompensaRecogida(std::string_view r) const {
    return registroMision::devuelveCheckRecompensaRecogida(r);
}
bool misionesController::misionEsFormatoCorrecto(std::string_view r) const { return registroMision::misionEsFormatoCorrecto(r); }
// The wrappers that take a slot or nothing pass on the world's preference store, so they work on
// the saved set; those that take a record only read the text they are given.
bool misionesController::todasLasMisionesSonFormatoCorrecto() {
    return registroMision::todasLasMisionesSonFormatoCorrecto(world().prefs());
}
int misionesController::devuelveRealizados(int slot, std::string_view ptx) {
    return registroMision::devuelveRealizados(world().prefs(), slot, ptx);
}
void misionesController::seteaMisionRealizada(int slot) { registroMision::seteaMisionRealizada(world().prefs(), slot); }
void misionesController::seteaMisionRecogida(int slot) { registroMision::seteaMisionRecogida(world().prefs(), slot); }
bool misionesController::actualizaEstadoMisionesFinalizadas() {
    return registroMision::actualizaEstadoMisionesFinalizadas(world().prefs());
}
bool misionesController::hayAlgunaFinalizadaYNoRecogida() {
    return registroMision::hayAlgunaFinalizadaYNoRecogida(world().prefs());
}

// --- lifecycle

void misionesController::awake() {
    // This object outlives scene loads, so the handles taken below are tested again at each use.
    world().keepAcrossLoads(gameObject());
    if (engine::GameObject* o = world().find(kNombreTraduccionesControlador))
        if (auto* t = o->getComponent<TraduccionController>()) traduccionesScript = t->handleAs<TraduccionController>();
    if (engine::GameObject* o = world().find(kNombreAlmacenGo))
        if (auto* a = o->getComponent<AlmacenGoController>()) almacenScript = a->handleAs<AlmacenGoController>();
    if (engine::GameObject* o = imagenSkinRecibidaGO.get())
        if (auto* i = o->getComponent<engine::Image>()) imagenSkinRecibida = i->handleAs<engine::Image>();
    // The label may sit on a child of the object that is switched on and off, so both the object
    // and the label are kept.
    if (engine::GameObject* o = textCantidadMonedasRecibidaGO.get())
        if (auto* t = o->getComponentInChildren<engine::TextLabel>(true)) text_cantidadMonedas = t->handleAs<engine::TextLabel>();
}

void misionesController::start() {
    // The light stays off until checkCofreEspecial finds the chest still to be claimed.
    activa(luzCofre, false);
    if (MenuController* menu = menuScript.get()) menu->desactivaMisiones();
    // A set that is still running is kept with its progress; only an expired or malformed one is
    // replaced.
    if (!checkSiHayMisionesSeteadas()) seteaNuevasMisiones();
}

// --- the set

std::chrono::system_clock::time_point misionesController::finDelSet() {
    // The end is worked out from the saved start at each call, so a restart of the game does not
    // lengthen the set's life.
    return fechaBinaria::decodifica(world().prefs().getString(claves::kUltimoSetMisiones)) +
           std::chrono::hours(horasEntreNuevasMisiones);
}

// The final instant still belongs to the set, which agrees with setContador, where only a later
// time counts as expired.
bool misionesController::checkSiHayMisionesSeteadas() {
    // A slot that is not a well-formed record cannot be played or paid: such a set is drawn again.
    return world().device().now() <= finDelSet() && todasLasMisionesSonFormatoCorrecto();
}

// Counters belong to the slot, not to the mission in it. Both kinds are cleared because progress
// left from the old set would otherwise count towards the new one.
void misionesController::reseteaVariablePrefs() {
    auto& prefs = world().prefs();
    for (int slot = 1; slot <= kNumMisiones; ++slot) {
        prefs.setInt(registroMision::claveContador(slot, "p"), 0);
        prefs.setInt(registroMision::claveContador(slot, "t"), 0);
    }
}

std::string misionesController::devuelveMisionAleatoria() {
    return sorteoMision::devuelveMisionAleatoria(world().random(), numMisiones, recompensaMaxima);
}

int misionesController::devuelveRandomConTramoYMax(int tramo, int maximoTotal) {
    return sorteoMision::devuelveRandomConTramoYMax(world().random(), tramo, maximoTotal);
}

void misionesController::seteaNuevasMisiones() {
    reseteaVariablePrefs();
    auto& prefs = world().prefs();
    for (int slot = 1; slot <= kNumMisiones; ++slot)
        prefs.setString(claves::clavesMision[static_cast<std::size_t>(slot - 1)], devuelveMisionAleatoria());
    // The chest's flag is the very text of the set's start, so the two compare equal.
    const std::string inicio = fechaBinaria::codifica(world().device().now());
    prefs.setString(claves::kUltimoSetMisiones, inicio);
    prefs.setString(claves::kUltimoCofre, inicio);
    // One save covers the counters, the records and both dates. Painting has to come afterwards,
    // since it reads the records back from the store.
    prefs.save();
    pintaEnPantallaMisiones();
}

// --- the panel

std::string misionesController::devuelveDescripcionMision(std::string_view registro) const {
    // A malformed record, an unknown type or a missing translator gives an empty description, so
    // callers can write the result without a test.
    const std::optional<registroMision::Mision> mision = registroMision::lee(registro);
    if (!mision || !tablaTiposMision::esTipo(mision->tipo)) return "";
    const TraduccionController* t = traduccionesScript.get();
    if (!t) return "";
    const tablaTiposMision::TipoMision& tipo = tablaTiposMision::tipo(mision->tipo);
    // A type without a second key is a whole sentence with no target in it, and its text is
    // returned just as the translator gives it.
    if (tipo.clave2.empty()) return t->devuelveTexto(tipo.clave1);
    std::vector<std::string> partes = {t->devuelveTexto(tipo.clave1), std::to_string(mision->valor),
                                       t->devuelveTexto(tipo.clave2)};
    if (tipo.enPartida) partes.push_back(t->devuelveTexto(tablaTiposMision::kClaveEnPartida));
    // Arabic texts come back in display order (each reversed): the sentence is put together in
    // reading order and reversed once as a whole, like every other Arabic text, so the renderer
    // reads it back with its fragments and the target's digits in order.
    const bool arabe = t->idiomaActual() == static_cast<int>(columnaIdioma::Arabe);
    std::string frase;
    // The target is always part 1 and is not reversed in this pass. With Arabic parts "cba", 12
    // and "fed", the loop builds "abc 12 def" and the final reversal returns "fed 21 cba".
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const bool numero = i == 1;
        frase += (frase.empty() ? "" : " ") + (arabe && !numero ? TraduccionController::Reverse(partes[i]) : partes[i]);
    }
    return arabe ? TraduccionController::Reverse(frase) : frase;
}

void misionesController::pintaEnPantallaMisiones() {
    // Runs before the records are read, so a mission that has just reached its target is painted
    // as finished in this same pass.
    actualizaEstadoMisionesFinalizadas();
    world().prefs().save();  // the finished flags the status update wrote
    int recogidas = 0;
    for (int slot = 1; slot <= kNumMisiones; ++slot) {
        const std::string registro = registroMision::registroDeSlot(world().prefs(), slot);
        const std::optional<registroMision::Mision> mision = registroMision::lee(registro);
        FilaMision& fila = filas[static_cast<std::size_t>(slot - 1)];
        // An earlier painting may have hidden collected rows, so all of them are shown again
        // before any is handled. This stands ahead of the record test, so it happens even when
        // slot 1 cannot be read.
        if (slot == 1)
            for (FilaMision& f : filas)
                if (engine::TextLabel* d = f.txtDescripcion.get()) d->transform().parent()->gameObject().setActive(true);
        // An unreadable slot keeps the texts its row had and adds no key.
        if (!mision) continue;
        // The view covers the single character inside the record, so it is valid only while mision
        // lives.
        const int realizados = devuelveRealizados(slot, std::string_view(&mision->ptx, 1));
        escribe(fila.txtDescripcion, devuelveDescripcionMision(registro));
        escribe(fila.txtRealizados, std::to_string(realizados));
        escribe(fila.txtTotal, "/" + std::to_string(mision->valor));
        escribe(fila.txtRecompensa, std::to_string(mision->recompensa));
        // A row has three states: collected hides it whole and earns a key, finished swaps the bar
        // for the collect panel, and unfinished shows the bar.
        if (mision->finalizada && mision->recogida) {
            activa(fila.panelBarra, false);
            activa(fila.panelRecoger, false);
            if (engine::TextLabel* d = fila.txtDescripcion.get()) d->transform().parent()->gameObject().setActive(false);
            ++recogidas;
        } else if (mision->finalizada) {
            activa(fila.panelBarra, false);
            activa(fila.panelRecoger, true);
        } else {
            activa(fila.panelBarra, true);
            activa(fila.panelRecoger, false);
            // The text and the bar share this fraction: 2 done out of 3 gives 0.667, shown as 67%
            // with the bar filled to the same share.
            const float parte = static_cast<float>(realizados) / static_cast<float>(mision->valor);
            escribe(fila.txtPorcentaje, std::to_string(std::lrint(parte * 100.0f)) + "%");
            if (engine::Image* barra = fila.barraMovil.get()) barra->fillAmount = parte;
        }
    }
    seteaLlavesYCofre(recogidas);
}

void misionesController::desactivaTodasLlaves() {
    activa(contenedorLlaves, false);
    for (const auto& llave : llaves) activa(llave, false);
}

// Everything is switched off before the earned part is lit, so keys from an earlier set cannot
// linger. Two collected missions light llaves[0] and llaves[1]; none leaves the container hidden.
// The chest button can come back only through checkCofreEspecial, once every key is lit.
void misionesController::seteaLlavesYCofre(int llavesEncendidas) {
    activa(botCofreEspecial, false);
    desactivaTodasLlaves();
    if (llavesEncendidas < 1 || llavesEncendidas > kNumMisiones) return;
    activa(contenedorLlaves, true);
    for (int k = 0; k < llavesEncendidas; ++k) activa(llaves[static_cast<std::size_t>(k)], true);
    if (llavesEncendidas == kNumMisiones) checkCofreEspecial();
}

void misionesController::checkCofreEspecial() {
    const auto& prefs = world().prefs();
    // A new set writes the same start text under both keys, and claiming the chest overwrites only
    // kUltimoCofre. Equal texts therefore mean that this set's chest is still waiting.
    const bool disponible = prefs.getString(claves::kUltimoCofre) == prefs.getString(claves::kUltimoSetMisiones);
    activa(luzCofre, disponible);
    if (disponible) activa(botCofreEspecial, true);
}

void misionesController::misionesSeleccionado() {
    if (MenuController* menu = menuScript.get()) menu->activaMisiones();
    // The set may have expired while the panel was closed, so it is renewed before the rows are
    // painted.
    if (!checkSiHayMisionesSeteadas()) seteaNuevasMisiones();
    pintaEnPantallaMisiones();
    // Opening the panel twice without closing it would otherwise leave two countdowns running.
    cancelInvoke(&misionesController::setContador);
    // The zero delay fills in the countdown without a second of stale text.
    invokeRepeating(&misionesController::setContador, 0.0f, 1.0f);
}

void misionesController::misionesDeseleccionado() {
    if (MenuController* menu = menuScript.get()) menu->desactivaMisiones();
    // This object stays alive after the panel closes, so the countdown has to be stopped by hand.
    cancelInvoke(&misionesController::setContador);
}

// --- collecting and the chest

void misionesController::recogeRecompensa(int slot) {
    const std::optional<registroMision::Mision> mision =
        registroMision::lee(registroMision::registroDeSlot(world().prefs(), slot));
    if (!mision || !mision->finalizada || mision->recogida) return;  // a stale panel or a second tap pays nothing
    // The collected flag is set before the coins are added, so that the save made with the coins
    // includes it.
    seteaMisionRecogida(slot);
    MenuController* menu = menuScript.get();
    if (menu) {
        menu->sumaMonedas(mision->recompensa);  // saves the collected flag with the coins
        menu->lanzaSonidoCompraOneShot();
        menu->lanzaSonidoLlave();
    } else {
        world().prefs().save();
    }
    // Painting again hides the collected row, lights one more key and, after the last mission,
    // offers the chest.
    pintaEnPantallaMisiones();
}

// Reads the saved records, not the panel's keys; an unreadable record counts as not collected and
// so holds the chest back.
bool misionesController::todasRecogidas() {
    for (int slot = 1; slot <= kNumMisiones; ++slot) {
        const auto mision = registroMision::lee(registroMision::registroDeSlot(world().prefs(), slot));
        if (!mision || !mision->recogida) return false;
    }
    return true;
}

void misionesController::recogeCofreEspecial() {
    auto& prefs = world().prefs();
    // These are the conditions under which the panel offers the chest, tested again here so that a
    // stale button or a second tap pays nothing.
    if (!todasRecogidas() || prefs.getString(claves::kUltimoCofre) != prefs.getString(claves::kUltimoSetMisiones)) return;
    MenuController* menu = menuScript.get();
    if (menu) menu->lanzaSonidoCofreEspecial();
    prefs.setString(claves::kUltimoCofre, "");  // stored before any payment, whose save carries it
    activa(panelCofreEspecial, true);
    const int a = world().random().rangeInclusive(0, 1);
    // This one draw serves both prizes, as the kind of skin or as the coin multiple. With a = 1
    // and b = 2 a Bala skin is tried, and if none is granted, twice recompensaTramoEspecial is
    // paid; with a = 0 and b = 3 it is three times that amount.
    const int b = world().random().rangeInclusive(1, 3);
    // Clears what an earlier chest left on the panel, so only the new prize is seen.
    desactivaElementosPapiro();
    desactivaTodosRango();
    // The skin is tried only when a is 1, and a false result means none was given. The early
    // return keeps a chest that paid a skin from paying coins as well.
    if (a == 1 && pagaSkinDelCofre(b)) {
        pintaEnPantallaMisiones();
        return;
    }
    pagaMonedasDelCofre(b);
    pintaEnPantallaMisiones();
}

bool misionesController::pagaSkinDelCofre(int clase) {
    // Looked up on first need and kept; while the handle is empty, each later chest searches
    // again.
    if (!regalosScript) regalosScript = buscaObjeto::componente<regalosEspecialesController>(world(), kNombreRegalosEspeciales);
    regalosEspecialesController* regalos = regalosScript.get();
    if (!regalos) return false;
    const auto skin = premioSkin::concede(world(), *regalos, menuScript.get(), almacenScript.get(),
                                          kTiposRegalo[static_cast<std::size_t>(clase - 1)]);
    // Leaves before anything is shown, so the coin prize that follows starts from a cleared panel.
    if (!skin) return false;
    premioSkin::muestra(*skin, imagenSkinRecibidaGO.get(), imagenSkinRecibida.get());
    seteaRango(skin->rango);
    return true;
}

void misionesController::pagaMonedasDelCofre(int multiplo) {
    desactivaElementosPapiro();
    activa(imagenMonedaRecibidaGO, true);
    activa(textCantidadMonedasRecibidaGO, true);
    const int monedas = multiplo * recompensaTramoEspecial;
    escribe(text_cantidadMonedas, std::to_string(monedas));
    // With a menu, sumaMonedas adds the coins; without one they are added to the stored total and
    // saved here, so the prize is paid either way.
    if (MenuController* menu = menuScript.get()) menu->sumaMonedas(monedas);
    else {
        world().prefs().setInt(claves::kMonedas, world().prefs().getInt(claves::kMonedas) + monedas);
        world().prefs().save();
    }
}

void misionesController::cierraPanelCofreEspecial() { activa(panelCofreEspecial, false); }

void misionesController::desactivaElementosPapiro() {
    activa(imagenMonedaRecibidaGO, false);
    activa(imagenSkinRecibidaGO, false);
    activa(textCantidadMonedasRecibidaGO, false);
    escribe(text_cantidadMonedas, "");
}

void misionesController::desactivaTodosRango() {
    for (const auto& rango : rangos) activa(rango, false);
}

void misionesController::seteaRango(int rango) {
    desactivaTodosRango();
    // Rank 2 lights rangos[1]; a rank outside 1..3 leaves them all off and the index is never
    // used.
    if (rango >= 1 && rango <= kRangosChequeados) activa(rangos[static_cast<std::size_t>(rango - 1)], true);
}

// Replaces the set even if it is still running: unfinished progress and uncollected rewards go
// with it, and the new set brings a new chest and a full countdown.
void misionesController::reiniciaMisionesPorAnuncio() {
    if (MenuController* menu = menuScript.get()) menu->lanzaSonidoAnunciosPorAnuncio();
    seteaNuevasMisiones();
    pintaEnPantallaMisiones();
}

// --- the countdown

std::string misionesController::textoContadorDe(std::chrono::seconds restante) {
    // A negative remainder is shown as zero, which keeps minus signs out of the fields.
    const long long total = restante.count() < 0 ? 0 : restante.count();
    char texto[16];
    // 3725 s gives 01:02:05. Hours wrap at 24, so 90061 s, which is 25 h 1 min 1 s, shows
    // 01:01:01; each field keeps two digits and the text fits the buffer.
    std::snprintf(texto, sizeof texto, "%02lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60, total % 60);
    return texto;
}

void misionesController::setContador() {
    // The remainder comes from the clock at each call, not from counting down, so late or skipped
    // calls add no drift.
    const auto ahora = world().device().now();
    const auto fin = finDelSet();
    if (ahora > fin) return;  // an expired set keeps the last text until the panel opens again
    // The cast drops fractions: with 59.9 s left the text reads 00:00:59.
    auxContador = std::chrono::duration_cast<std::chrono::seconds>(fin - ahora);
    escribe(textoContador, textoContadorDe(auxContador));
}

void misionesController::logeaMisiones() {
    // Records are logged as stored, without parsing, so a malformed one can be seen as it is.
    for (int slot = 1; slot <= kNumMisiones; ++slot)
        world().log().info("Mision " + std::to_string(slot) + ": " + registroMision::registroDeSlot(world().prefs(), slot));
}
