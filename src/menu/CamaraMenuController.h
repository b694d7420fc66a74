#pragma once
// The menu camera on "CamaraMenu": glides between five posts of the harbour (the main view, the
// ship dock, the cannon rack, the hero and the missions table), one glide at a time, on an arc
// about the world origin, and stops by itself once it has arrived.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

class CamaraMenuController final : public engine::Component {
public:
    static constexpr float kDistanciaLlegadaCuadrada = 9.99999944e-11f;  // squared distance, m^2
    static constexpr float kProductoLlegada = 0.999999f;                 // |dot| of the rotations

    engine::Handle<engine::GameObject> posicionCamaraPrincipal, posicionCamaraBarco, posicionCamaraBalas,
        posicionCamaraPersonaje, posicionCamaraMisiones;
    bool camaraHastaPrincipal = false, camaraHastaBarco = false, camaraHastaBalas = false,
         camaraHastaPersonaje = false, camaraHastaMisiones = false;
    float velocidadCamara = 6.0f;  // share of the remaining way per second (before clamping)

    void mueveCamaraHastaPrincipal();
    void mueveCamaraHastaBarco();
    void mueveCamaraHastaBalas();
    void mueveCamaraHastaPersonaje();
    void mueveCamaraHastaMisiones();
    void todosBoolsMovimientoCamaraFalse();

    // The camera stands on the post: the same position and the same rotation (q and -q are one).
    bool haLlegado(const engine::GameObject& poste) const;
    bool enMovimiento() const;

protected:
    void update() override;

private:
    void paso(const engine::GameObject* poste);
    void empieza(const engine::Handle<engine::GameObject>& poste, bool CamaraMenuController::*bandera);
    void sigue(const engine::Handle<engine::GameObject>& poste, bool& bandera);
};
