#pragma once
// Gift screenshots for the store page: full screen at 3840 x 2160, every 3 s a rarity-3 super
// chest opens on "RegalosEspeciales" (its items and coins credited) and the screen is taken
// under "ScreenShots/nuevas/", named by a number drawn once and the count run together.

#include <filesystem>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class regalosEspecialesController;

class ScreenShootCTR final : public engine::Component {
public:
    std::filesystem::path carpetaRaiz;  // where "ScreenShots/" goes; empty: the working folder

    int randomEntero = 0;  // 1..9998, drawn when first run
    int auxPuntero = 0;    // the next screenshot's count
    engine::Handle<regalosEspecialesController> regalosScript;  // found again at each screenshot

    // Opens the chest and takes its screenshot (the timer's call); without the gift controller
    // it does neither, and the next call tries again.
    void HaceFoto();

protected:
    void start() override;

private:
    static constexpr int kAnchoPantalla = 3840;  // pixels
    static constexpr int kAltoPantalla = 2160;
    static constexpr float kPeriodoFotoSegundos = 3.0f;
    static constexpr int kRangoCofre = 3;
};
