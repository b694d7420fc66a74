#pragma once
// The revive panel "PanelRevivir": each time it is shown it counts 5, 4, .. 0 a second apart and
// then leaves the match for the summary, unless a revive or the cancel button stops the count
// first. A won match shows it only to pass straight on to the summary.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class TextLabel;
}
class JugadorControlador;

class panerRevivirController final : public engine::Component {
public:
    static constexpr float kPrimerSegundo = 0.01f;  // s from the panel's showing to the first step
    static constexpr float kPeriodoSegundos = 1.0f; // s

    engine::Handle<engine::TextLabel> text_Contador;   // the countdown
    int tiempoContadorFijo = 6;                        // the count starts here
    int auxTiempoContador = 6;                         // the count now
    engine::Handle<JugadorControlador> jugadorScript;  // set in the scene

    void sumaSegundo();
    void cancelaContador();

protected:
    void onEnable() override;
    void onDisable() override;  // a hidden panel does not count

private:
    void saleAlResumen();
};
