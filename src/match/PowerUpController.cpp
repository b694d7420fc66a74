/*
 * Flattens the spawn-point tree into a list, then fills the slots from it, naming each box after
 * its slot number. That name leads back to the box: generaPowerUpAleatorio parses it and moves the
 * same object, creating nothing. Before start has run there are no slots, so such a call does
 * nothing.
 */
#include "match/PowerUpController.h"

#include <charconv>

#include "match/NombresPartida.h"
#include "platform/core/World.h"

namespace {

constexpr float kAlturaCaja = -0.05f;      // boxes float just under the surface, m
constexpr float kDesvioMaximo = 4.0f;      // x and z spread around a spawn point, m
constexpr float kInclinacionMaxima = 5.0f; // spread of the look direction (c, 1, d): boxes bob at an angle

}  // namespace

void PowerUpController::start() {
    engine::GameObject* raiz = world().findWithTag(kTagRespawn);
    if (!raiz) return;
    recogeHijos(*raiz);
    numHijos_ = static_cast<int>(auxChildren_.size());
    arrPowerUps_.assign(static_cast<std::size_t>(2 * numHijos_), {});
    // With three transforms there are six slots: 0 to 2 take the first boxes, 3 and 5 the second
    // ones of transforms 0 and 2, and 4 stays empty.
    for (int i = 0; i < numHijos_; ++i) {
        creaCaja(i, i);
        if (i % 2 == 0) creaCaja(i, numHijos_ + i);
    }
}

void PowerUpController::generaPowerUpAleatorio(std::string_view name) {
    int ranura = -1;
    const auto [fin, error] = std::from_chars(name.data(), name.data() + name.size(), ranura);
    // The whole name must be a number: "3x" leaves text unread and is dropped here, while "-1"
    // parses and fails the range check.
    if (error != std::errc() || fin != name.data() + name.size()) return;
    if (ranura < 0 || ranura >= static_cast<int>(arrPowerUps_.size())) return;
    engine::GameObject* caja = arrPowerUps_[static_cast<std::size_t>(ranura)].get();
    if (!caja) return;
    caja->setActive(false);
    const int k = world().random().range(0, numHijos_);
    caja->transform().setPosition(puntoCerca(k));
    caja->setActive(true);
}

void PowerUpController::recogeHijos(engine::GameObject& raiz) {
    auxChildren_.push_back(raiz.handle());
    for (engine::Transform* hijo : raiz.transform().children())
        if (hijo->gameObject().activeSelf()) recogeHijos(hijo->gameObject());
}

void PowerUpController::creaCaja(int indiceTransform, int ranura) {
    const engine::Vec3 punto = puntoCerca(indiceTransform);
    auto& random = world().random();
    // With c = 5 and d = 0 the box looks about 11 degrees above the horizon; with both 0, straight
    // up.
    const float c = random.range(-kInclinacionMaxima, kInclinacionMaxima);
    const float d = random.range(-kInclinacionMaxima, kInclinacionMaxima);
    engine::GameObject* caja =
        world().instantiate(powerUp, punto, engine::maths::lookRotation({c, 1.0f, d}), &transform());
    if (!caja) return;
    caja->setName(std::to_string(ranura));
    caja->setLayer(kCapaPowerUps);
    arrPowerUps_[static_cast<std::size_t>(ranura)] = caja->handle();
}

engine::Vec3 PowerUpController::puntoCerca(int k) {
    auto& random = world().random();
    const float a = random.range(-kDesvioMaximo, kDesvioMaximo);
    const float b = random.range(-kDesvioMaximo, kDesvioMaximo);
    const engine::GameObject* punto = auxChildren_[static_cast<std::size_t>(k)].get();
    // If the spawn point is gone, the controller's own position serves as the centre.
    const engine::Vec3 centro = punto ? punto->transform().position() : transform().position();
    return {centro.x + a, kAlturaCaja, centro.z + b};
}
