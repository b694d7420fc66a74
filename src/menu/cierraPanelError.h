#pragma once
// A button of an error panel: closes the panel it sits in, or sends the player to the store
// page of the game for an update.

#include <string>

#include "platform/core/Component.h"

class cierraPanelError final : public engine::Component {
public:
    // Switches off the parent of this button's object: the panel.
    void cierraPanel();
    // Opens the game's store page.
    void actualizarapp();

    // "market://details?id=" and the application identifier.
    static std::string urlTienda();
};
