#pragma once
// Screenshot timer: while placed, a screenshot every 3 s under "ScreenShots/", numbered from 0.

#include <filesystem>

#include "platform/core/Component.h"

class FotosJuego final : public engine::Component {
public:
    std::filesystem::path carpetaRaiz;  // where "ScreenShots/" goes; empty: the working folder

    int auxPuntero = 0;  // the next screenshot's number

    // Takes one screenshot (the timer's call; also a handler for a button).
    void haceFoto();

protected:
    void start() override;

private:
    static constexpr float kPeriodoFotoSegundos = 3.0f;
};
