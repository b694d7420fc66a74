// The menu camera's glides between its posts.
#include "menu/CamaraMenuController.h"

#include <cmath>

#include "platform/core/World.h"

void CamaraMenuController::paso(const engine::GameObject* poste) {
    if (!poste) return;
    const float t = velocidadCamara * world().time().deltaTime();
    engine::Transform& camara = transform();
    camara.setPosition(engine::maths::slerp(camara.position(), poste->transform().position(), t));
    camara.setRotation(engine::maths::slerp(camara.rotation(), poste->transform().rotation(), t));
}

void CamaraMenuController::empieza(const engine::Handle<engine::GameObject>& poste,
                                   bool CamaraMenuController::*bandera) {
    paso(poste.get());
    todosBoolsMovimientoCamaraFalse();
    this->*bandera = true;
}

void CamaraMenuController::mueveCamaraHastaPrincipal() {
    empieza(posicionCamaraPrincipal, &CamaraMenuController::camaraHastaPrincipal);
}
void CamaraMenuController::mueveCamaraHastaBarco() { empieza(posicionCamaraBarco, &CamaraMenuController::camaraHastaBarco); }
void CamaraMenuController::mueveCamaraHastaBalas() { empieza(posicionCamaraBalas, &CamaraMenuController::camaraHastaBalas); }
void CamaraMenuController::mueveCamaraHastaPersonaje() {
    empieza(posicionCamaraPersonaje, &CamaraMenuController::camaraHastaPersonaje);
}
void CamaraMenuController::mueveCamaraHastaMisiones() {
    empieza(posicionCamaraMisiones, &CamaraMenuController::camaraHastaMisiones);
}

void CamaraMenuController::todosBoolsMovimientoCamaraFalse() {
    camaraHastaPrincipal = camaraHastaBarco = camaraHastaBalas = camaraHastaPersonaje = camaraHastaMisiones = false;
}

bool CamaraMenuController::enMovimiento() const {
    return camaraHastaPrincipal || camaraHastaBarco || camaraHastaBalas || camaraHastaPersonaje || camaraHastaMisiones;
}

bool CamaraMenuController::haLlegado(const engine::GameObject& poste) const {
    const engine::Vec3 diferencia = transform().position() - poste.transform().position();
    const float producto = engine::maths::dot(transform().rotation(), poste.transform().rotation());
    return glm::dot(diferencia, diferencia) < kDistanciaLlegadaCuadrada && std::abs(producto) > kProductoLlegada;
}

void CamaraMenuController::sigue(const engine::Handle<engine::GameObject>& poste, bool& bandera) {
    if (!bandera) return;
    const engine::GameObject* destino = poste.get();
    if (!destino || haLlegado(*destino)) bandera = false;
    else paso(destino);
}

void CamaraMenuController::update() {
    sigue(posicionCamaraBarco, camaraHastaBarco);
    sigue(posicionCamaraPrincipal, camaraHastaPrincipal);
    sigue(posicionCamaraBalas, camaraHastaBalas);
    sigue(posicionCamaraPersonaje, camaraHastaPersonaje);
    sigue(posicionCamaraMisiones, camaraHastaMisiones);
}
