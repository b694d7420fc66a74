#pragma once
// The menu's own rate button on "ValoracionController": shown once enough matches are played,
// until the player answers it either way; rating opens the game's page in the store app.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class MenuController;

class ValoracionController final : public engine::Component {
public:
    engine::Handle<engine::GameObject> bot_Valorar;  // the rate panel, set in the scene
    engine::Handle<MenuController> menuScript;       // set in the scene; nothing reads it

    // The panel's two answers, through the menu's buttons.
    void clickValorar();
    void clickNoValorar();
    // A scene binding's handler that does nothing.
    void recibeDiamantes() {}

protected:
    void start() override;

private:
    void oculta();
    void marcaRespondida();
};
