#include "scenes/PlantillasPartida.h"

#include <array>
#include <string>
#include <vector>

#include "bots/characterBot.h"
#include "bots/controlBot.h"
#include "match/BoxPowerUpController.h"
#include "match/NombresPartida.h"
#include "match/OndaAguaController.h"
#include "match/PatronDisparo.h"
#include "match/PlantillasBala.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "state/TablaCatalogo.h"

namespace plantillasPartida {
namespace {

// Every hull is a capsule along z, 1.8 m wide and 4.4 m long, on a child of the ship (the
// bullets' hit test reads the ship's name from the collider's parent).
constexpr float kAnchoCasco = 1.8f;
constexpr float kLargoCasco = 4.4f;
constexpr float kMasaBarco = 1000.0f;  // kg; bots are moved through their transforms by their motor
// Ships float at 0.5 m and the bullets fly at 2 m: the hull's collider is raised 1.5 m so that
// the bullets meet it at its widest. A second capsule, the keel, sits at the water line, where
// the power-up boxes float (-0.05 m), so that a ship sailing over a box touches it.
constexpr float kAlturaCasco = 1.5f;
constexpr float kAlturaQuilla = 0.0f;

// Muzzles sit just outside the hull, so a volley leaves clear of it: bow and stern guns 0.2 m
// past the ends (the outer pair 0.45 m to the sides and 0.1 m further in, following the hull's
// curve), broadside guns 0.3 m past the sides, 0.7 m apart along the hull.
constexpr float kProa = kLargoCasco / 2.0f + 0.2f;
constexpr float kCostado = kAnchoCasco / 2.0f + 0.3f;
constexpr float kLadoProa = 0.45f;
constexpr float kPasoCostado = 0.7f;

// Local position of each muzzle, by BocaCanon: right broadside front to back, left broadside
// front to back, bow right/centre/left, stern right/centre/left.
constexpr std::array<engine::Vec3, kNumBocasCanon> kPosicionesBocas{{
    {kCostado, 0, 2 * kPasoCostado},  {kCostado, 0, kPasoCostado},  {kCostado, 0, 0},
    {kCostado, 0, -kPasoCostado},     {kCostado, 0, -2 * kPasoCostado},
    {-kCostado, 0, 2 * kPasoCostado}, {-kCostado, 0, kPasoCostado}, {-kCostado, 0, 0},
    {-kCostado, 0, -kPasoCostado},    {-kCostado, 0, -2 * kPasoCostado},
    {kLadoProa, 0, kProa - 0.1f},     {0, 0, kProa},                {-kLadoProa, 0, kProa - 0.1f},
    {kLadoProa, 0, -kProa + 0.1f},    {0, 0, -kProa},               {-kLadoProa, 0, -kProa + 0.1f},
}};

constexpr float kDiametroBala = 0.35f;  // m, as drawn
constexpr float kLadoCaja = 1.0f;       // m, the box and its trigger volume
constexpr float kDiametroOnda = 1.0f;   // m at scale 1

constexpr engine::Color kColorCascoBot{0.55f, 0.35f, 0.2f, 1.0f};
constexpr engine::Color kColorBala{0.1f, 0.1f, 0.1f, 1.0f};
constexpr engine::Color kColorCaja{0.95f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kColorOnda{1.0f, 1.0f, 1.0f, 0.6f};

// Drawing order from above: waves under everything, then boxes, hulls, bullets.
constexpr int kOrdenOnda = 0;
constexpr int kOrdenCaja = 1;
constexpr int kOrdenCasco = 2;
constexpr int kOrdenBala = 3;

engine::ShapeRenderer& forma(engine::GameObject& objeto, engine::Shape shape, engine::Vec2 size, engine::Color color,
                             int orden) {
    auto& renderer = objeto.addComponent<engine::ShapeRenderer>();
    renderer.shape = shape;
    renderer.size = size;
    renderer.color = color;
    renderer.sortingOrder = orden;
    return renderer;
}

engine::GameObject& construyeOnda(engine::World& world) {
    engine::GameObject& onda = world.createObject(std::string(kPlantillaOndaAgua));
    auto& sprite = onda.addComponent<engine::SpriteRenderer>();
    sprite.sprite = std::string(kPlantillaOndaAgua);
    sprite.color = kColorOnda;
    sprite.size = {kDiametroOnda, kDiametroOnda};
    sprite.round = true;
    sprite.sortingOrder = kOrdenOnda;
    onda.addComponent<OndaAguaController>();
    return onda;
}

// What the pools need of a bot: a body with the bots' motor and joystick, the hull holder and a
// hull collider on the ships' layer. The bot's controller is added on top of this; the template
// is stored switched off, so a bot wakes only when the match enables it (its first spawn).
engine::GameObject& construyeBot(engine::World& world) {
    engine::GameObject& bot = world.createObject(std::string(kPlantillaBot));
    bot.setActive(false);
    auto& cuerpo = bot.addComponent<engine::Rigidbody>();
    cuerpo.setMass(kMasaBarco);
    cuerpo.setUseGravity(false);
    bot.addComponent<characterBot>();
    bot.addComponent<controlBot>();
    world.createObject(std::string(kNombreSkinsBarcos), &bot.transform());
    agregaCasco(world, bot, kColorCascoBot);
    return bot;
}

engine::GameObject& construyeCaja(engine::World& world) {
    engine::GameObject& caja = world.createObject(std::string(kPlantillaCajaPowerUp));
    caja.setTag(std::string(kTagPowerUp));
    caja.setLayer(kCapaPowerUps);
    auto& volumen = caja.addComponent<engine::BoxCollider>();
    volumen.setSize(engine::Vec3(kLadoCaja));
    volumen.setTrigger(true);
    caja.addComponent<BoxPowerUpController>();
    forma(caja, engine::Shape::Box, {kLadoCaja, kLadoCaja}, kColorCaja, kOrdenCaja);
    return caja;
}

// The cannon balls of the bullet registry, each with its look from above.
void registraBalas(engine::Templates& plantillas) {
    for (int p = 0; p < tablaCatalogo::numPlantillas(TipoSwipe::Bala); ++p) {
        std::string nombre = tablaCatalogo::nombrePlantilla(TipoSwipe::Bala, p);
        plantillas.add(nombre, [nombre](engine::World& world) -> engine::GameObject& {
            engine::GameObject& bala = plantillasBala::construyeBala(world, nombre);
            forma(bala, engine::Shape::Circle, {kDiametroBala, kDiametroBala}, kColorBala, kOrdenBala);
            return bala;
        });
    }
}

}  // namespace

namespace {

engine::GameObject& capsulaCasco(engine::World& world, engine::GameObject& barco, std::string_view nombre, float altura) {
    engine::GameObject& parte = world.createObject(std::string(nombre), &barco.transform());
    parte.setLayer(kCapaBarcosYBalas);
    parte.transform().setLocalPosition({0.0f, altura, 0.0f});
    auto& capsula = parte.addComponent<engine::CapsuleCollider>();
    capsula.setRadius(kAnchoCasco / 2.0f);
    capsula.setHeight(kLargoCasco);
    capsula.setAxis(engine::CapsuleAxis::Z);
    return parte;
}

}  // namespace

engine::GameObject& agregaCasco(engine::World& world, engine::GameObject& barco, const engine::Color& color) {
    engine::GameObject& casco = capsulaCasco(world, barco, kNombreCasco, kAlturaCasco);
    forma(casco, engine::Shape::Capsule, {kAnchoCasco, kLargoCasco}, color, kOrdenCasco);
    capsulaCasco(world, barco, kNombreQuilla, kAlturaQuilla);
    return casco;
}

engine::GameObject& construyeCanones(engine::World& world) {
    engine::GameObject& rig = world.createObject(std::string(kNombreRigCanones));
    for (int b = 0; b < kNumBocasCanon; ++b) {
        const auto boca = static_cast<BocaCanon>(b);
        engine::GameObject& canon = world.createObject(std::string(patronDisparo::nombreBoca(boca)), &rig.transform());
        canon.transform().setLocalPosition(kPosicionesBocas[static_cast<std::size_t>(b)]);
    }
    return rig;
}

void registra(engine::World& world) {
    engine::Templates& plantillas = world.templates();
    plantillasBala::registraEfectos(plantillas);
    registraBalas(plantillas);
    plantillas.add(std::string(kPlantillaOndaAgua), construyeOnda);
    plantillas.add(std::string(kPlantillaBot), construyeBot);
    plantillas.add(std::string(kPlantillaCanones), construyeCanones);
    plantillas.add(std::string(kPlantillaCajaPowerUp), construyeCaja);
}

}  // namespace plantillasPartida
