#include "scenes/PlantillasPartida.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bots/NombresBots.h"
#include "bots/botController.h"
#include "bots/characterBot.h"
#include "bots/controlBot.h"
#include "match/BarraVidaControlador.h"
#include "match/BoxPowerUpController.h"
#include "match/NombresPartida.h"
#include "match/OndaAguaController.h"
#include "match/PatronDisparo.h"
#include "match/PlantillasBala.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EfectosBarco.h"
#include "scenes/ObjetosCombate.h"
#include "scenes/dibujos/DibujoBala.h"
#include "scenes/dibujos/DibujoBarco.h"
#include "scenes/dibujos/DibujoCaja.h"
#include "scenes/dibujos/DibujoHeroe.h"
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
// The capsule the ships' own object carries for the other ships' probes, which read the tag and
// the name of the object they meet: on the object's layer (0, which the default casts see and
// the bullets' sweep does not), a trigger so that it pushes nothing, reaching below the probe
// plane (y -1, 1.5 m under a floating ship) and enclosing the hull and keel seen from the side.
constexpr float kRadioCapsulaSondas = 2.1f;
constexpr float kLargoCapsulaSondas = 6.6f;
constexpr float kAlturaCapsulaSondas = 0.4f;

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

constexpr float kLadoCaja = 1.0f;       // m, the box and its trigger volume
constexpr float kDiametroOnda = 1.0f;   // m at scale 1

constexpr engine::Color kColorOnda{1.0f, 1.0f, 1.0f, 0.6f};

// Drawing order from above: waves under everything, then boxes, hulls, bullets.
constexpr int kOrdenOnda = 0;
constexpr int kOrdenCaja = 1;
constexpr int kOrdenCasco = 2;
constexpr int kOrdenBala = 3;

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

// --- the bot's read-outs and effects

// The shield's sparkles: they restart each time the shield blinks.
constexpr engine::Color kChispaEscudo{0.75f, 0.92f, 1.0f, 0.8f};
constexpr float kVelocidadChispaEscudo = 2.5f;  // m/s
constexpr float kLadoChispaEscudo = 0.25f;      // m

void chispasEscudo(engine::GameObject& escudo) {
    auto& particulas = escudo.addComponent<engine::ParticleSystem>();
    particulas.loop = true;
    particulas.emissionRate = 12.0f;
    particulas.durationSeconds = 1.0f;
    particulas.lifetimeSeconds = 0.8f;
    particulas.speed = kVelocidadChispaEscudo;
    particulas.sizeMetres = kLadoChispaEscudo;
    particulas.startColor = kChispaEscudo;
    particulas.endColor = {kChispaEscudo.r, kChispaEscudo.g, kChispaEscudo.b, 0.0f};
}

// The bar, the two health labels, the name and the three floating damage labels, on a
// world-space canvas that hangs over the ship: its bar controller keeps it at the bar's height
// and offset along the world's z from the ship whichever way the ship heads.
constexpr engine::Vec3 kPosicionUiBot{0.0f, BarraVidaControlador::kAlturaBarra, 3.0f};  // m from the ship
constexpr float kMetrosPorUnidadCanvasBot = 0.025f;
constexpr engine::Vec2 kTamanoCanvasBot{240.0f, 130.0f};  // canvas units
constexpr engine::Vec2 kTamanoBarra{160.0f, 24.0f};
constexpr engine::Color kFondoBarra{0.1f, 0.1f, 0.1f, 0.8f};
constexpr engine::Color kColorVerdeBarra{0.285f, 0.839f, 0.0f, 1.0f};

engine::GameObject& elementoUi(engine::World& world, engine::GameObject& padre, const char* nombre,
                               engine::Vec2 posicion, engine::Vec2 tamano) {
    engine::GameObject& objeto = world.createObject(nombre, &padre.transform());
    auto& rect = objeto.addComponent<engine::RectTransform>();
    rect.setAnchoredPosition(posicion);
    rect.setSizeDelta(tamano);
    return objeto;
}

engine::TextLabel& etiqueta(engine::World& world, engine::GameObject& padre, const char* nombre, engine::Vec2 posicion,
                            engine::Vec2 tamano, float puntos) {
    auto& texto = elementoUi(world, padre, nombre, posicion, tamano).addComponent<engine::TextLabel>();
    texto.fontSize = puntos;
    texto.bold = true;
    texto.wrap = false;
    return texto;
}

void construyeUiBot(engine::World& world, engine::GameObject& bot, botController& controlador) {
    engine::GameObject& ui = world.createObject(std::string(kNombreUiBot), &bot.transform());
    ui.transform().setLocalPosition(kPosicionUiBot);
    ui.addComponent<BarraVidaControlador>();
    controlador.UiBot = ui.handle();
    engine::GameObject& canvas = world.createObject(std::string(kNombreCanvasBot), &ui.transform());
    auto& lienzo = canvas.addComponent<engine::Canvas>();
    lienzo.renderMode = engine::CanvasRenderMode::WorldSpace;
    lienzo.worldUnitsPerCanvasUnit = kMetrosPorUnidadCanvasBot;
    canvas.addComponent<engine::RectTransform>().setSizeDelta(kTamanoCanvasBot);
    controlador.canvasBot = canvas.handle();
    efectosBarco::fundeConHundimiento(canvas, bot);

    elementoUi(world, canvas, "HealthBarFondo", {0.0f, 0.0f}, kTamanoBarra).addComponent<engine::Image>().color = kFondoBarra;
    auto& barra = elementoUi(world, canvas, "HealthBarImagen", {0.0f, 0.0f}, kTamanoBarra).addComponent<engine::Image>();
    barra.fillMethod = engine::FillMethod::Horizontal;
    barra.color = kColorVerdeBarra;
    controlador.HealthBarImagen = barra.handleAs<engine::Image>();
    controlador.vidaActualtxt = etiqueta(world, canvas, "vidaActualtxt", {-40.0f, 0.0f}, {70.0f, 24.0f}, 20.0f).handleAs<engine::TextLabel>();
    controlador.vidaMaximatxt = etiqueta(world, canvas, "vidaMaximatxt", {40.0f, 0.0f}, {70.0f, 24.0f}, 20.0f).handleAs<engine::TextLabel>();
    controlador.nombreTxt = etiqueta(world, canvas, "nombreTxt", {0.0f, 30.0f}, {240.0f, 30.0f}, 24.0f).handleAs<engine::TextLabel>();
    for (int i = 0; i < botController::kNumTextosDano; ++i) {
        const std::string nombre = std::string(kNombreVisorDano) + std::to_string(i + 1);
        controlador.textoDano[static_cast<std::size_t>(i)] =
            objetosCombate::construyeNumero(world, canvas.transform(), nombre, {-60.0f + 60.0f * i, 60.0f}, {70.0f, 32.0f}, 26.0f)
                .handle();
    }
}

// The bot's look and read-outs, its effects and its colliders. Only the hull copy under "Skin"
// draws the ship; the hit collider "casco" stays a direct child of the root, outside "Skin" and
// "UiBot" (the bullets read the ship's name from its parent) and draws nothing. The template is
// stored switched off, so a bot wakes only when the match enables it (its first spawn).
engine::GameObject& construyeBot(engine::World& world) {
    engine::GameObject& bot = world.createObject(std::string(kPlantillaBot));
    bot.setActive(false);
    bot.setTag(std::string(kTagBot));
    auto& cuerpo = bot.addComponent<engine::Rigidbody>();
    cuerpo.setMass(kMasaBarco);
    cuerpo.setUseGravity(false);
    bot.addComponent<characterBot>();
    bot.addComponent<controlBot>();
    auto& controlador = bot.addComponent<botController>();

    engine::GameObject& skin = world.createObject(std::string(kNombreSkinBot), &bot.transform());
    world.createObject(std::string(kNombreSkinsBarcos), &skin.transform());
    controlador.Skin = skin.handle();
    agregaCasco(world, bot);
    construyeUiBot(world, bot, controlador);

    const std::pair<engine::Handle<engine::GameObject>*, const char*> efectos[] = {
        {&controlador.animDisparo, "animDisparo"},
        {&controlador.animAfectadoFuego, "animAfectadoFuego"},
        {&controlador.animAfectadoHielo2, "animAfectadoHielo2"},
        {&controlador.animAfectadoBrea, "animAfectadoBrea"},
        {&controlador.animMuerteFuego, "animMuerteFuego"},
        {&controlador.animMuerteHielo, "animMuerteHielo"},
        {&controlador.animMuerteBrea, "animMuerteBrea"},
        {&controlador.animMuerteTop3, "animMuerteTop3"},
        {&controlador.animMuerteNormal, "animMuerteNormal"},
        {&controlador.animAuraLvlUp, "animAuraLvlUp"},
        {&controlador.animAuraCura, "animAuraCura"},
        {&controlador.animAuraRevivir, "animAuraRevivir"},
        {&controlador.animEscudo, "animEscudo"},
        {&controlador.animAuraTop1, "animAuraTop1"},
        {&controlador.animAuraTop2, "animAuraTop2"},
        {&controlador.animAuraTop3, "animAuraTop3"},
    };
    for (const auto& [destino, nombre] : efectos)
        if (engine::GameObject* efecto = efectosBarco::construye(world, bot, nombre)) *destino = efecto->handle();
    if (engine::GameObject* escudo = controlador.animEscudo.get()) chispasEscudo(*escudo);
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
    auto& dibujo = caja.addComponent<DibujoCaja>();
    dibujo.lado = kLadoCaja;
    dibujo.sortingOrder = kOrdenCaja;
    return caja;
}

// The cannon balls of the bullet registry, each with its look from above.
void registraBalas(engine::Templates& plantillas) {
    for (int p = 0; p < tablaCatalogo::numPlantillas(TipoSwipe::Bala); ++p) {
        std::string nombre = tablaCatalogo::nombrePlantilla(TipoSwipe::Bala, p);
        plantillas.add(nombre, [nombre, p](engine::World& world) -> engine::GameObject& {
            engine::GameObject& bala = plantillasBala::construyeBala(world, nombre);
            auto& dibujo = bala.addComponent<DibujoBala>();
            dibujo.plantilla = p;
            dibujo.sortingOrder = kOrdenBala;
            efectosBarco::agregaChapoteo(world, bala);
            return bala;
        });
    }
}

// The ship models the player's ship, the bots and the ship carousel show: each its skin's
// drawing, which reads the state of the ship it hangs under.
void registraBarcos(engine::Templates& plantillas) {
    for (int p = 0; p < tablaCatalogo::numPlantillas(TipoSwipe::Barco); ++p) {
        std::string nombre = tablaCatalogo::nombrePlantilla(TipoSwipe::Barco, p);
        plantillas.add(nombre, [nombre, p](engine::World& world) -> engine::GameObject& {
            engine::GameObject& modelo = world.createObject(nombre);
            auto& dibujo = modelo.addComponent<DibujoBarco>();
            dibujo.skin = p;
            dibujo.sortingOrder = kOrdenCasco;
            return modelo;
        });
    }
}

// The hero models of the hero carousel: the captain's portrait on the model's "Base", leaning
// back to face the carousel's camera, which looks down on the quay from 16 m up and 12 m in front.
constexpr std::string_view kNombreBaseHeroe = "Base";  // the part the carousel shows on its hero layer
constexpr float kInclinacionRetrato = 0.6435f;  // rad from lying flat: atan(12 / 16)
constexpr float kAlturaRetrato = 1.0f;          // m above the model's foot

void registraHeroes(engine::Templates& plantillas) {
    for (int p = 0; p < tablaCatalogo::numPlantillas(TipoSwipe::Personaje); ++p) {
        std::string nombre = tablaCatalogo::nombrePlantilla(TipoSwipe::Personaje, p);
        plantillas.add(nombre, [nombre, p](engine::World& world) -> engine::GameObject& {
            engine::GameObject& modelo = world.createObject(nombre);
            engine::GameObject& base = world.createObject(std::string(kNombreBaseHeroe), &modelo.transform());
            base.transform().setLocalPosition({0.0f, kAlturaRetrato, 0.0f});
            // Seen from the model's front: its x across the portrait toward the viewer's right
            // (the model's -x), its z up the face, leaning back toward the model's +z.
            const float c = std::cos(kInclinacionRetrato), s = std::sin(kInclinacionRetrato);
            const glm::mat3 ejes(engine::Vec3(-1.0f, 0.0f, 0.0f), engine::Vec3(0.0f, s, c), engine::Vec3(0.0f, c, -s));
            base.transform().setLocalRotation(glm::quat_cast(ejes));
            auto& dibujo = base.addComponent<DibujoHeroe>();
            dibujo.heroe = p;
            dibujo.sortingOrder = kOrdenCasco;
            return modelo;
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

engine::GameObject& agregaCasco(engine::World& world, engine::GameObject& barco) {
    engine::GameObject& casco = capsulaCasco(world, barco, kNombreCasco, kAlturaCasco);
    capsulaCasco(world, barco, kNombreQuilla, kAlturaQuilla);
    auto& sondas = barco.addComponent<engine::CapsuleCollider>();
    sondas.setRadius(kRadioCapsulaSondas);
    sondas.setHeight(kLargoCapsulaSondas);
    sondas.setAxis(engine::CapsuleAxis::Z);
    sondas.setCenter({0.0f, kAlturaCapsulaSondas, 0.0f});
    sondas.setTrigger(true);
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
    efectosBarco::registraEfectosBala(plantillas);
    registraBalas(plantillas);
    registraBarcos(plantillas);
    registraHeroes(plantillas);
    plantillas.add(std::string(kPlantillaOndaAgua), construyeOnda);
    plantillas.add(std::string(kPlantillaBot), construyeBot);
    plantillas.add(std::string(kPlantillaCanones), construyeCanones);
    plantillas.add(std::string(kPlantillaCajaPowerUp), construyeCaja);
}

}  // namespace plantillasPartida
