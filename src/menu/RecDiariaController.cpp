/*
 * Decides at menu start which day of the cycle is on offer, and pays it when the player collects.
 * The stored start date gives the day, and the "diaN" flags tell whether earlier days were missed
 * and whether this one is already paid. diaActual carries the offer from that check to
 * recogeRecompensaDiaria, which sets the day's flag before it tries a skin and then coins. A
 * broken or finished cycle is reset first and then offers day 1.
 */
#include "menu/RecDiariaController.h"

#include <ctime>
#include <string>

#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/PremioSkin.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/fechaBinaria.h"

namespace {

constexpr int kMonedasOtroDia = 2000;
// Entry 0 is day 1. The amounts of days 3, 5 and 7 (7000, 12000 and 20000) are paid only when
// pagaSkin gives nothing.
constexpr std::array<int, RecDiariaController::kDiasCiclo> kMonedasDia{2000, 5000, 7000, 10000, 12000, 15000, 20000};

std::string claveDia(int dia) { return "dia" + std::to_string(dia); }

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

}  // namespace

int RecDiariaController::monedasDelDia(int dia) {
    // The range is tested before indexing: day 4 reads entry 3, 10000, while day 0 or 8 gets
    // kMonedasOtroDia.
    return dia >= 1 && dia <= kDiasCiclo ? kMonedasDia[static_cast<std::size_t>(dia - 1)] : kMonedasOtroDia;
}

// Moves the calendar day instead of adding 24-hour blocks, so the hour survives a clock change:
// 10:00 plus one day is 10:00 again, even if only 23 hours have passed.
RecDiariaController::Instante RecDiariaController::sumaDiasLocales(Instante desde, int dias) {
    // localtime_r is not required to load the time zone itself.
    tzset();
    const std::time_t segundos = std::chrono::system_clock::to_time_t(desde);
    // time_t holds whole seconds; the fraction is set aside here and added back at the end.
    const auto resto = desde - std::chrono::system_clock::from_time_t(segundos);
    std::tm local{};
    localtime_r(&segundos, &local);
    // The day may run past the end of the month, as mktime normalises it: the 30th plus 3 in a
    // month of 31 days is 33, which becomes the 2nd of the next.
    local.tm_mday += dias;
    local.tm_isdst = -1;  // the offset of the later day
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) + resto;
}

void RecDiariaController::awake() {
    almacenScript = buscaObjeto::componente<AlmacenGoController>(world(), kNombreAlmacenGo);
}

void RecDiariaController::start() {
    // Comes before the early return, so a player with no matches sees no leftover panel or check.
    quitaTodo();
    if (world().prefs().getInt(claves::kPartidasJugadas, 0) <= 0) return;
    checkRegaloDiario();
}

void RecDiariaController::quitaTodo() {
    activa(panelRecompensaDiaria_Info, false);
    activa(panelRecompensaEspecial_Recogida, false);
    for (const auto& check : checks) activa(check, false);
    for (const auto& fondo : fondosVerdes)
        if (engine::Image* f = fondo.get()) f->setEnabled(false);
}

// Day d runs from d - 1 to d days after the start, both ends excluded. In a cycle begun on Monday
// at 10:00, day 3 lies between Wednesday 10:00 and Thursday 10:00.
bool RecDiariaController::checkDia(Instante inicio, int dia) const {
    const Instante ahora = world().device().now();
    return sumaDiasLocales(inicio, dia - 1) < ahora && ahora < sumaDiasLocales(inicio, dia);
}

bool RecDiariaController::fechaRegaloDiarioCorrecta(Instante inicio) const {
    return world().device().now() < sumaDiasLocales(inicio, kDiasCiclo);
}

bool RecDiariaController::diaRecogido(int dia) const { return world().prefs().getInt(claveDia(dia), 0) > 0; }

// Tests the days before `dias` and not that day itself: 4 looks at days 1, 2 and 3, and 1 looks at
// none and is true.
bool RecDiariaController::checkRegalosRecogidos(int dias) const {
    for (int d = 1; d < dias; ++d)
        if (!diaRecogido(d)) return false;
    return true;
}

void RecDiariaController::checkRegaloDiario() {
    const Instante inicio = fechaBinaria::decodifica(world().prefs().getString(claves::kUltimoRegaloDiario, ""));
    if (fechaRegaloDiarioCorrecta(inicio)) {
        int dia = 0;
        for (int d = 1; d <= kDiasCiclo; ++d)
            if (checkDia(inicio, d)) dia = d;
        // On day 4 with days 1 to 3 collected, day 4 is offered; if day 2 was missed, control
        // falls through to the reset.
        if (checkRegalosRecogidos(dia)) {
            if (!diaRecogido(dia)) lanzaRegaloDiario(dia);
            // Also returns when today's reward is already collected; falling through would restart
            // the cycle and offer day 1 again.
            return;
        }
    }
    // Must precede the launch, which refuses a day whose flag is set, and day 1's may remain from
    // the old cycle.
    reseteaRegaloDiario();
    lanzaRegaloDiario(1);
}

void RecDiariaController::reseteaRegaloDiario() {
    auto& prefs = world().prefs();
    prefs.setString(claves::kUltimoRegaloDiario, fechaBinaria::codifica(world().device().now()));
    // This list has to hold the same keys claveDia builds, or an old flag would outlive the reset.
    for (const auto clave : claves::clavesRegaloDiario) prefs.setInt(clave, 0);
    prefs.save();
}

void RecDiariaController::lanzaRegaloDiario(int dia) {
    if (diaRecogido(dia)) return;
    diaActual = dia;
    pintaPanelRecompensaDiaria(dia);
}

void RecDiariaController::pintaPanelRecompensaDiaria(int dia) {
    activa(panelRecompensaDiaria_Info, true);
    if (dia < 1 || dia > kDiasCiclo) return;
    if (engine::Image* fondo = fondosVerdes[static_cast<std::size_t>(dia - 1)].get()) fondo->setEnabled(true);
    // Ticks only the days before this one: day 3 lights checks 1 and 2, and its own green
    // background above.
    for (int d = 1; d < dia; ++d) activa(checks[static_cast<std::size_t>(d - 1)], true);
}

void RecDiariaController::recogeRecompensaDiaria() {
    // A second collect of the same offer (two presses in one frame, say) pays nothing.
    if (diaActual < 0 || diaRecogido(diaActual)) return;
    // Set before paying, so that the save made with a skin includes it and a second press finds
    // the day taken.
    world().prefs().setInt(claveDia(diaActual), 1);
    lanzaPanelRecompensa_Recogida(diaActual);
}

void RecDiariaController::cierraPanelesDiaria() {
    activa(panelRecompensaDiaria_Info, false);
    activa(panelRecompensaEspecial_Recogida, false);
}

void RecDiariaController::lanzaPanelRecompensa_Recogida(int dia) {
    MenuController* menu = menuScript.get();
    if (menu) menu->lanzaSonidoCofreEspecial();
    activa(panelRecompensaDiaria_Info, false);
    activa(panelRecompensaEspecial_Recogida, true);
    // The panel is reused, so what an earlier prize left on it is cleared before either kind is
    // shown.
    desactivaElementosPapiro();
    desactivaTodosRango();
    // A skin that cannot be given falls through to coins: day 5 then pays 12000.
    if (pagaSkin(dia)) return;
    const int monedas = monedasDelDia(dia);
    desactivaElementosPapiro();
    activa(imagenMonedaRecibidaGO, true);
    activa(textCantidadMonedasRecibidaGO, true);
    if (engine::TextLabel* texto = text_cantidadMonedas.get()) texto->text = std::to_string(monedas);
    if (menu) menu->sumaMonedas(monedas);
    else world().prefs().save();
    world().log().info("daily reward: day " + std::to_string(dia) + ", " + std::to_string(monedas) + " coins");
}

bool RecDiariaController::pagaSkin(int dia) {
    TipoSwipe tipo;
    switch (dia) {
        case 3: tipo = TipoSwipe::Bala; break;
        case 5: tipo = TipoSwipe::Personaje; break;
        case 7: tipo = TipoSwipe::Barco; break;
        default: return false;
    }
    regalosEspecialesController* regalos = regalosScript.get();
    // With no picker nothing has been granted yet, so false safely hands the day over to coins.
    if (!regalos) return false;
    // The day's flag, written just before, is saved with the item.
    const auto skin = premioSkin::concede(world(), *regalos, menuScript.get(), almacenScript.get(), tipo);
    if (!skin) return false;
    premioSkin::muestra(*skin, imagenSkinRecibidaGO.get(), imagenSkinRecibida.get());
    seteaRango(skin->rango);
    return true;
}

void RecDiariaController::desactivaElementosPapiro() {
    activa(imagenMonedaRecibidaGO, false);
    activa(imagenSkinRecibidaGO, false);
    activa(textCantidadMonedasRecibidaGO, false);
    if (engine::TextLabel* texto = text_cantidadMonedas.get()) texto->text.clear();
}

void RecDiariaController::desactivaTodosRango() {
    for (const auto& r : rangos) activa(r, false);
}

void RecDiariaController::seteaRango(int rango) {
    desactivaTodosRango();
    // Rarity 1 lights the first badge; 0, a common or unknown item, leaves them all off.
    if (rango >= 1 && rango <= 3) activa(rangos[static_cast<std::size_t>(rango - 1)], true);
}
