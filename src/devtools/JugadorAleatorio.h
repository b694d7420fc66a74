#pragma once
// A player without a person, for the soak: from a seed of its own it writes the input script of
// a match while the match goes (steering, firing, pausing, and whatever the panels that come up
// offer: upgrades, the revive, the summary's doublings and ways out) and plays it through the
// script player. Its draws come from its own source, so the game's draws stay the game's; the
// same seed on the same match writes the same script.

#include <cstdint>
#include <limits>

#include "devtools/GuionEntrada.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

class JugadorAleatorio {
public:
    // `salidaSegundos`: script time from which it leaves by the pause menu if the match still
    // runs (infinity: it never leaves on its own).
    JugadorAleatorio(engine::World& world, std::uint32_t semilla,
                     double salidaSegundos = std::numeric_limits<double>::infinity());

    // Call before every frame of the match: decides when a decision is due and feeds the frame.
    void alimenta();
    // Commands written so far.
    int ordenes() const { return ordenes_; }
    bool saliendo() const { return saliendo_; }

private:
    // One decision: a command drawn from what the screen offers now, weighted.
    void decide(double segundo);
    // The next step out by the pause menu, when one is within reach.
    bool sale(double segundo);
    void click(double segundo, std::string_view boton);
    void escribe(guionEntrada::Orden orden);

    engine::World& world_;
    engine::Random azar_;
    guionEntrada::Reproductor reproductor_;
    double salida_;
    double siguienteDecision_ = 0.0;  // script time, s
    bool saliendo_ = false;
    int ordenes_ = 0;
};
