#pragma once
// Gameplay screenshots: kept across scene loads, a screenshot every 2 s under
// "ScreenShots/GamePlay/", numbered on over the whole run.

#include <filesystem>

#include "platform/core/Component.h"

class ScreenShotsController final : public engine::Component {
public:
    std::filesystem::path carpetaRaiz;  // where "ScreenShots/" goes; empty: the working folder

    int auxContadorFoto = 0;  // the next screenshot's number

    // Takes one screenshot (the timer's call).
    void captura();

protected:
    void start() override;

private:
    static constexpr float kPeriodoFotoSegundos = 2.0f;
};
