/*
 * Animates a map element while it is highlighted. creaElemento has to run first, as it records the
 * two scales, finds the images and applies the locked look. setResaltado then raises the flag that
 * update tests each frame before tinting the background with pulso and moving the scale with
 * siguienteEscala. Derived classes supply their main image through imagenPrincipal.
 */
#include "menu/elementoMapaResaltable.h"

#include <algorithm>
#include <cmath>

#include "menu/ColoresMapa.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kSubidaPulsoSegundos = 0.6f;   // the pulse rises for this long, then falls as long
constexpr float kRapidezHinchado = 2.0f;       // share of the way to the highlighted scale per second
constexpr float kDistanciaLlegada2 = 1e-10f;   // squared distance at which the swell has arrived

}  // namespace

float elementoMapaResaltable::pulso(float segundos) {
    // A triangle wave: the time folded into one period, mirrored on its second half.
    const float periodo = 2.0f * kSubidaPulsoSegundos;
    // With a period of 1.2 s, 1.5 s folds to 0.3 and gives 0.3 on the rise, while 2.1 s folds to
    // 0.9 and gives 0.3 again on the fall.
    const float enPeriodo = segundos - std::floor(segundos / periodo) * periodo;
    const float p = kSubidaPulsoSegundos - std::abs(enPeriodo - kSubidaPulsoSegundos);
    return std::clamp(p, 0.0f, 1.0f);
}

engine::Vec3 elementoMapaResaltable::siguienteEscala(const engine::Vec3& actual, float deltaTime) const {
    // Each frame covers a share of the gap that is left, about 3% at 60 frames a second, so the
    // swell slows as it nears its target. The clamp keeps a frame longer than half a second from
    // overshooting.
    const engine::Vec3 escala = engine::maths::lerp(actual, escalaResaltado, std::clamp(kRapidezHinchado * deltaTime, 0.0f, 1.0f));
    const engine::Vec3 falta = escala - escalaResaltado;
    // Steps that shrink with the gap may never land exactly on the target, so being within 0.00001
    // of it counts as arrival, and the scale then jumps back to normal to begin again.
    return glm::dot(falta, falta) < kDistanciaLlegada2 ? escalaNormal : escala;
}

void elementoMapaResaltable::update() {
    if (!resaltado) return;
    // The pulse follows the shared clock, not the moment of highlighting, so highlighted elements
    // beat together.
    const float p = pulso(world().time().time());
    // Only green changes, and as the pulse peaks at 0.6 the tint goes at most 60% of the way from
    // white to pink.
    if (engine::Image* fondo = imgFondo.get())
        fondo->color = {1.0f, coloresMapa::kBlanco.g + (coloresMapa::kRosa.g - coloresMapa::kBlanco.g) * p, 1.0f, 1.0f};
    transform().setLocalScale(siguienteEscala(transform().localScale(), world().time().deltaTime()));
}

void elementoMapaResaltable::setBloqueado() {
    coloresMapa::pinta(imagenPrincipal(), coloresMapa::kBloqueado);
    coloresMapa::pinta(imgFondo, coloresMapa::kTransparente);
    resaltado = false;
}

void elementoMapaResaltable::setResaltado() {
    coloresMapa::pinta(imagenPrincipal(), coloresMapa::kBlanco);
    coloresMapa::pinta(imgFondo, coloresMapa::kBlanco);
    resaltado = true;
}

void elementoMapaResaltable::creaElemento(float factor, std::string_view nombreFondo, std::string_view nombrePrincipal) {
    // Must run at the resting scale: called in mid-swell, it would record the swollen size as the
    // normal one.
    escalaNormal = transform().localScale();
    escalaResaltado = escalaNormal * factor;
    imgFondo = imagenDeHijo(nombreFondo);
    // The accessor returns a reference, so this fills the derived class's own handle.
    imagenPrincipal() = imagenDeHijo(nombrePrincipal);
    setBloqueado();
}

engine::Handle<engine::Image> elementoMapaResaltable::imagenDeHijo(std::string_view nombre) const {
    // A child with the right name but no image is passed over and the search goes on; if none
    // fits, the handle stays empty.
    for (engine::Transform* hijo : transform().children())
        if (hijo->gameObject().name() == nombre)
            if (auto* imagen = hijo->gameObject().getComponentInChildren<engine::Image>(true))
                return imagen->handleAs<engine::Image>();
    return {};
}
