// The menu camera's glides between its posts.
#include "menu/CamaraMenuController.h"

#include <cmath>

#include "platform/core/World.h"

// Moves the camera toward a chosen post a share at a time. A call to one of the mueveCamaraHasta
// methods goes through empieza, which takes one step at once and leaves a single flag set; update
// then hands each flag with its post to sigue, which steps through paso until haLlegado holds and
// clears the flag. The flags hold the whole state of a glide, so choosing another post midway
// simply redirects the camera from where it stands.
void CamaraMenuController::paso(const engine::GameObject* poste) {
    if (!poste) return;
    // At 0.02 s a frame and a speed of 6, t is 0.12: the camera covers 12 % of what is left, so it
    // slows down as it nears the post.
    const float t = velocidadCamara * world().time().deltaTime();
    engine::Transform& camara = transform();
    const engine::Vec3 destino = poste->transform().position();
    const engine::Vec3 antes = camara.position();
    const engine::Vec3 despues = engine::maths::slerp(antes, destino, t);
    camara.setRotation(engine::maths::slerp(camara.rotation(), poste->transform().rotation(), t));
    // A share of the way left can fall below what a float can still move, a few millionths of a
    // metre short of the arrival tolerance: a step that gets no closer lands on the post.
    const bool avanza = glm::dot(despues - destino, despues - destino) < glm::dot(antes - destino, antes - destino);
    camara.setPosition(avanza ? despues : destino);
}

void CamaraMenuController::empieza(const engine::Handle<engine::GameObject>& poste,
                                   bool CamaraMenuController::*bandera) {
    // The first step comes before the flags change. A null post takes no step but still raises its
    // flag, which sigue lowers at the next update.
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
    // The limit on the squared distance is about 0.01 mm, and a product of 0.999999 means
    // rotations about 0.16 degrees apart; both must hold.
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
