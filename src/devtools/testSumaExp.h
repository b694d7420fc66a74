#pragma once
// Test buttons of the menu: experience for the account level, the store wiped, one more match
// played.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class NivelMenuController;

class testSumaExp final : public engine::Component {
public:
    engine::Handle<NivelMenuController> nivelMenuScript;  // set in the scene: the menu's level display

    // Adds 1500 to "experienciaMenu" and has the level display recompute and show the level.
    void test_sumaYCheckExperiencia();
    // Deletes every preference, first-run defaults too, and saves.
    void test_BorraPP();
    // Adds 1 to "partidasJugadas", logs the new count and saves.
    void test_10partidasJugadas();
};
