// The leaderboard tab buttons.
#include "online/pasarelaBotonesRanking.h"

#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "online/NombresOnline.h"
#include "online/RankingController.h"
#include "platform/core/World.h"

namespace {
// Looked up again on each click, so no reference to the panel is held between clicks. Null when
// the object or its component isn't found.
RankingController* panel(engine::World& world) {
    engine::GameObject* objeto = world.find(kNombrePanelRanking);
    return objeto ? objeto->getComponent<RankingController>() : nullptr;
}
}  // namespace

// The menu controller only supplies the click sound: if it isn't found here, the handle stays
// empty and both tabs still open, silently.
void pasarelaBotonesRanking::start() {
    if (engine::GameObject* menu = world().find(kNombreControladorMenu))
        if (auto* controlador = menu->getComponent<MenuController>())
            menuController_ = controlador->handleAs<MenuController>();
}

// The sound comes first and doesn't depend on the panel being found.
void pasarelaBotonesRanking::clicTodas() {
    if (MenuController* menu = menuController_.get()) menu->lanzaSonidoMadera();
    if (RankingController* ranking = panel(world())) ranking->clicRankingTotal();
}

void pasarelaBotonesRanking::clicMejor() {
    if (MenuController* menu = menuController_.get()) menu->lanzaSonidoMadera();
    if (RankingController* ranking = panel(world())) ranking->clicRankingPartida();
}
