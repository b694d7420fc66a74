/*
 * Decides once, at start, whether the rate button shows, from the stored answer and the stored
 * match count. Both click handlers hide the button and save the answer, which keeps it hidden on
 * later starts; only rating also opens the store page.
 */
#include "online/ValoracionController.h"

#include "online/NombresOnline.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/IdentidadAplicacion.h"

namespace {

constexpr int kSinLeer = -1;  // a missing match count or threshold

}  // namespace

void ValoracionController::start() {
    auto& prefs = world().prefs();
    const bool respondida = prefs.getInt(claves::kValoracionHecha, 0) != 0;
    // The threshold itself is enough: 5 matches against 5 passes, while a missing count (-1)
    // against 5 fails.
    const bool bastantesPartidas =
        prefs.getInt(claves::kPartidasJugadas, kSinLeer) >= prefs.getInt(claves::kPartidasParaValoracion, kSinLeer);
    if (engine::GameObject* boton = bot_Valorar.get()) boton->setActive(!respondida && bastantesPartidas);
}

void ValoracionController::clickValorar() {
    world().log().info(kLogValoraApp);
    oculta();
    // Saved before the store opens, so the answer is already kept when the player leaves the game.
    marcaRespondida();
    world().device().openUrl(urlPaginaTienda());
    oculta();
}

void ValoracionController::clickNoValorar() {
    oculta();
    marcaRespondida();
}

void ValoracionController::oculta() {
    if (engine::GameObject* boton = bot_Valorar.get()) boton->setActive(false);
}

void ValoracionController::marcaRespondida() {
    world().prefs().setInt(claves::kValoracionHecha, 1);
    world().prefs().save();
}
