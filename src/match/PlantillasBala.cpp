#include "match/PlantillasBala.h"

#include "match/NombresPartida.h"
#include "match/PolygonProjectileScript.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace plantillasBala {
namespace {

// The ball's body. A shot pushes it once with a force of velocidadBala newtons over one
// 0.02 s physics step, so it leaves at v = velocidadBala × 0.02 / kMasaBala m/s. The values
// given run from 380 (the slowest bots) through 550 (the player's start) to 750 (the cap of
// the player's upgrades, which imitating bots copy), so with 0.7 kg the balls fly at 10.9,
// 15.7 and 21.4 m/s, about as fast as the ships (8 to 16 m/s) and mostly faster.
// The hit test sweeps once per frame from where the previous sweep started to 0.45 m ahead of
// the ball, so consecutive sweeps always join up, at any frame length and however fast a hull
// sails at the ball. The mass only has to keep a ball's flight in one frame (at most 21.4 m/s
// over the eight steps a stalled frame may hold, 3.4 m) below the jump that counts as being
// placed elsewhere (5 m).
constexpr float kMasaBala = 0.7f;  // kg
// No drag: the ball keeps its speed, so its flight ends at its range, never by slowing down.
constexpr float kArrastreBala = 0.0f;  // 1/s

engine::GameObject& objetoSimple(engine::World& world, std::string_view nombre) {
    return world.createObject(std::string(nombre));
}

}  // namespace

void registraEfectos(engine::Templates& plantillas) {
    plantillas.add(std::string(kPlantillaFogonazoBala),
                   [](engine::World& world) -> engine::GameObject& { return objetoSimple(world, kPlantillaFogonazoBala); });
    plantillas.add(std::string(kPlantillaImpactoBala),
                   [](engine::World& world) -> engine::GameObject& { return objetoSimple(world, kPlantillaImpactoBala); });
    plantillas.add(std::string(kPlantillaVueloBala), [](engine::World& world) -> engine::GameObject& {
        engine::GameObject& vuelo = objetoSimple(world, kPlantillaVueloBala);
        world.createObject(std::string(kNombreEstelaVueloBala), &vuelo.transform());
        return vuelo;
    });
}

void registraBalas(engine::Templates& plantillas, const std::vector<std::string>& nombres) {
    for (const std::string& nombre : nombres)
        plantillas.add(nombre, [nombre](engine::World& world) -> engine::GameObject& {
            return construyeBala(world, nombre);
        });
}

// The ball carries no collider: its hits come from its sweep, so it neither pushes the ships
// nor meets other balls.
engine::GameObject& construyeBala(engine::World& world, const std::string& nombre) {
    engine::GameObject& bala = world.createObject(nombre);
    bala.setLayer(kCapaBarcosYBalas);
    auto& cuerpo = bala.addComponent<engine::Rigidbody>();
    cuerpo.setMass(kMasaBala);
    cuerpo.setDrag(kArrastreBala);
    cuerpo.setUseGravity(false);  // balls fly level at their firing height
    cuerpo.setConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    auto& proyectil = bala.addComponent<PolygonProjectileScript>();
    proyectil.muzzleParticle = kPlantillaFogonazoBala;
    proyectil.impactParticle = kPlantillaImpactoBala;
    proyectil.projectileParticle = kPlantillaVueloBala;
    proyectil.trailParticles = {std::string(kNombreEstelaVueloBala)};
    return bala;
}

}  // namespace plantillasBala
