#pragma once
// The boot component of the first scene: fills StaticClass's fixed values when created, sets the
// display when first run and then loads "menu" through the waiting routine CargaMenu.

#include "platform/core/Component.h"

class ConfiguracionController final : public engine::Component {
public:
    static constexpr int kBotsPorPartida = 25;
    static constexpr int kBalasPorTipo = 25;          // pooled player bullets per kind
    static constexpr int kBalasDummyPorSkin = 28;     // pooled opponent bullets per skin
    static constexpr int kCaracteresNombre = 10;
    static constexpr int kFotogramasPorSegundo = 60;
    static constexpr float kAspectoMaximoCuadrado = 1.6f;  // width / height of a 16:10 screen
    static constexpr float kEscalaResolucion = 0.8f;       // of the screen, on every device
    static constexpr float kEsperaInicialSegundos = 1.0f;
    static constexpr float kEsperaComprobacionSegundos = 3.0f;

    engine::Routine CargaMenu();

    void awake() override;
    void start() override;
};
