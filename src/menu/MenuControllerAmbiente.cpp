// The menu hub's sounds, its ambience clock (sun, lamps, animals by the local time) and the
// account-level key gifts.
#include <ctime>

#include "menu/MenuController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/render/Light.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

namespace {

// Account levels whose first reach gives one key, ascending; each has its flag in clavesRegaloNivel.
constexpr std::array<int, 6> kNivelesRegaloLlave{2, 5, 10, 15, 20, 25};
// Levels and flags are matched by index in checkRegaloLlavesPorNivel; adding a level without its
// flag stops the build here.
static_assert(kNivelesRegaloLlave.size() == claves::clavesRegaloNivel.size());
constexpr float kRetrasoLlaveRegaloSegundos = 1.0f;

// Light thresholds of the sun's angle, degrees (the times with the default clock).
constexpr float kSolDesde = 15.0f, kSolHasta = 255.0f;       // 07:00 .. 23:00
// With the default clock 09:00 gives -90 + 15 x 9 = 45. Changing the angle fields in
// MenuController moves the hour of every threshold here.
constexpr float kLamparasMananaHasta = 45.0f;                // lamps off from 09:00
constexpr float kFarolesDesde = 195.0f;                      // hanging lamp and brazier from 19:00
constexpr float kCocinaDesde = 145.0f;                       // kitchen from 15:40
constexpr float kVelasDesde = 177.0f;                        // candles from 17:48
// Animal sounds: day from 07:00 to 19:20, the rooster until 09:40.
constexpr float kDiaAnimalesDesde = 15.0f, kDiaAnimalesHasta = 200.0f, kGalloHasta = 55.0f;
constexpr float kVolumenDia = 0.15f, kVolumenNoche = 0.3f;

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (objeto) objeto->setActive(activo);
}

}  // namespace

// --- sounds

void MenuController::suenaUnaVez(const engine::AudioClip& clip) {
    // The camera's source is shared by all the interface sounds, so clip and volume are set again
    // on each call. Without a source the sound is dropped.
    engine::AudioSource* altavoz = altavozCamara.get();
    if (!altavoz) return;
    altavoz->clip = clip;
    altavoz->volume = 1.0f;
    altavoz->playOneShot(clip);
}

void MenuController::lanzaSonidoMadera() { suenaUnaVez(sonidoMadera); }
void MenuController::lanzaSonidoSeleccion() { suenaUnaVez(sonidoSeleccionado); }
void MenuController::lanzaSonidoAnunciosPorAnuncio() { suenaUnaVez(sonidoAnuncioPorAnuncio); }
void MenuController::lanzaSonidoPlay() { suenaUnaVez(sonidoPlay); }
void MenuController::lanzaSonidoCofreEspecial() { suenaUnaVez(sonidoCofreEspecial); }
void MenuController::lanzaSonidoMenuASwipe() { suenaUnaVez(sonidoMenuASwipe); }
void MenuController::lanzaSonidoSwipeAMenu() { suenaUnaVez(sonidoSwipeAMenu); }
void MenuController::lanzaSonidoCompraDesactivada() { suenaUnaVez(clicCompraDesactivado); }
void MenuController::lanzaSonidoCompra() { suenaUnaVez(sonidoCompra); }
void MenuController::lanzaSonidoCompraOneShot() { suenaUnaVez(sonidoCompra); }

void MenuController::lanzaSonidoLlave() {
    // An empty list would leave no valid index to draw. The range call below takes the size as its
    // upper end, which is exclusive, unlike rangeInclusive in checkSonidosAnimales.
    if (sonidosLlaves.empty()) return;
    const int indice = world().random().range(0, static_cast<int>(sonidosLlaves.size()));
    suenaUnaVez(sonidosLlaves[static_cast<std::size_t>(indice)]);
}

// --- ambience clock

float MenuController::anguloSol(int hora, int minuto, int segundo) const {
    // With the default fields 17:48:00 gives -90 + 255 + 12 = 177. A day runs from -90 at midnight
    // to just under 270, with no wrap-around, so the thresholds can be compared directly.
    return offsetAngle + hoursAngle * static_cast<float>(hora) + minuteAngle * static_cast<float>(minuto) +
           secondAngle * static_cast<float>(segundo);
}

float MenuController::checkRotacionSol() const {
    // Uses the device's clock and time zone, so changing either moves the sun. localtime_r fills
    // the local struct instead of a shared static one.
    const std::time_t ahora = std::chrono::system_clock::to_time_t(world().device().now());
    std::tm local{};
    localtime_r(&ahora, &local);
    return anguloSol(local.tm_hour, local.tm_min, local.tm_sec);
}

void MenuController::setRotacionSol() {
    if (engine::Light* sol = luzSol.get()) sol->transform().setRotation(engine::maths::euler(checkRotacionSol(), 0.0f, 0.0f));
    // The lamps are updated even when there is no sun light to turn.
    checkLuces(checkRotacionSol());
}

void MenuController::checkLuces(float a) {
    // True from midnight (-90) until just before 09:00, so one test covers both the small hours
    // and the early morning. At 14:00 the angle is 120 and the five lamps are off; at 16:00 it is
    // 150 and only the kitchen is lit.
    const bool manana = a < kLamparasMananaHasta;
    activa(luzSolDireccional, a >= kSolDesde && a <= kSolHasta);
    activa(luzColgante, manana || a > kFarolesDesde);
    activa(luzPebetero, manana || a > kFarolesDesde);
    activa(luzCocina, manana || a > kCocinaDesde);
    activa(luzVelaMisiones, manana || a > kVelasDesde);
    activa(luzVelaCanones, manana || a > kVelasDesde);
}

void MenuController::checkSonidosAnimales() {
    const float a = checkRotacionSol();
    const int k = world().random().rangeInclusive(1, 3);
    const std::array<const engine::AudioClip*, 3> gallos{&gallo1, &gallo2, &gallo3};
    const std::array<const engine::AudioClip*, 3> dias{&dia1, &dia2, &dia3};
    const std::array<const engine::AudioClip*, 3> noches{&noche1, &noche2, &noche3};
    const auto indice = static_cast<std::size_t>(k - 1);
    const bool dia = a >= kDiaAnimalesDesde && a <= kDiaAnimalesHasta;
    // Night is decided first, so the rooster can't sound before 07:00 although those angles are
    // also below its limit. 08:00 (30) picks a rooster, 12:00 (90) a day sound and 20:00 (210) a
    // night one.
    const engine::AudioClip& clip = !dia ? *noches[indice] : a <= kGalloHasta ? *gallos[indice] : *dias[indice];
    engine::AudioSource* altavoz = altavozAnimales.get();
    if (!altavoz) return;
    altavoz->clip = clip;
    altavoz->play();
    altavoz->volume = dia ? kVolumenDia : kVolumenNoche;
}

// Kept for the achievements service, which the game does not use.
void MenuController::checkLogros() {}

void MenuController::checkRotacionSolTest() {
    // The default 8:00:00 gives 30 degrees. The result lasts until the next repeat of
    // setRotacionSol, which puts the real time back within five seconds.
    const float angulo = anguloSol(horaTest, minutoTest, segundoTest);
    world().log().info("checkRotacionSolTest: " + std::to_string(angulo));
    if (engine::Light* sol = luzSol.get()) sol->transform().setRotation(engine::maths::euler(angulo, 0.0f, 0.0f));
    checkLuces(angulo);
}

// --- level key gifts

void MenuController::checkRegaloLlavesPorNivel() {
    auto& prefs = world().prefs();
    const int nivel = prefs.getInt(claves::kNivelMenu, 1);
    // The loop stops at the first level not yet reached, which is why the table must be ascending.
    // Level 12 looks at 2, 5 and 10; the default level 1 gives nothing.
    for (std::size_t i = 0; i < kNivelesRegaloLlave.size() && kNivelesRegaloLlave[i] <= nivel; ++i) {
        const std::string_view bandera = claves::clavesRegaloNivel[i];
        if (prefs.getInt(bandera, 0) != 0) continue;
        // Marked at once, so a second pass can't give the same key again. The key itself comes
        // later, and llavesPendientes_ covers the gap: onDestroy pays whatever is still owed.
        prefs.setInt(bandera, 1);
        if (engine::Animation* vuelo = animLlaveVoladoraMenu.get()) vuelo->play();
        ++llavesPendientes_;
        // Each gift schedules its own call, so a player who reaches several levels before
        // returning to the menu gets one key per call.
        invoke(&MenuController::sumaUnaLlaveConRetraso, kRetrasoLlaveRegaloSegundos);
    }
}

void MenuController::sumaUnaLlaveConRetraso() {
    // Taken off the pending count before paying, so that onDestroy does not pay this key a second
    // time.
    if (llavesPendientes_ > 0) --llavesPendientes_;
    sumaLlaves(1);
}
