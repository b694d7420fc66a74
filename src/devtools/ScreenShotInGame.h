#pragma once
// Match screenshots: windowed at 2560 x 1440, every 1 s the screen is taken under
// "ScreenShots/nuevas/", named by a number drawn once and the count run together; each frame the
// camera rig `transPadre` is moved to the player's ship while the ship is afloat.

#include <filesystem>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class ScreenShotInGame final : public engine::Component {
public:
    std::filesystem::path carpetaRaiz;  // where "ScreenShots/" goes; empty: the working folder

    engine::Handle<engine::GameObject> transPadre;  // set in the scene: the rig that follows the ship

    int randomEntero = 0;  // 1..9998, drawn when first run
    int auxPuntero = 0;    // the next screenshot's count
    engine::Handle<engine::GameObject> transJugador;  // the player's ship, found when first run

    // Takes one screenshot (the timer's call).
    void HaceFoto();

protected:
    // Without a ship when first run it starts no timer and takes no screenshot.
    void start() override;
    void update() override;

private:
    static constexpr int kAnchoPantalla = 2560;  // pixels
    static constexpr int kAltoPantalla = 1440;
    static constexpr float kPeriodoFotoSegundos = 1.0f;
};
