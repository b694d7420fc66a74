// Every sprite the game draws by code, by name.
#include "scenes/dibujos/Dibujos.h"

#include <numbers>

#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/render/SpriteArt.h"
#include "scenes/dibujos/DibujoBala.h"
#include "scenes/dibujos/DibujoBarco.h"
#include "scenes/dibujos/DibujoHeroe.h"
#include "scenes/dibujos/DibujoIconosMejora.h"
#include "scenes/dibujos/DibujoInsignias.h"
#include "scenes/dibujos/DibujoMandos.h"
#include "scenes/dibujos/DibujoObjetos.h"
#include "scenes/dibujos/DibujoOnda.h"
#include "scenes/dibujos/SkinsCatalogo.h"

namespace dibujos {
namespace {

// A selector sprite: the ship idle in port, bow toward the upper right, across the square's
// diagonal so that it fills the picture.
void pintaBarco(engine::DrawList& lista, std::string_view sprite, float segundos) {
    const auto plantilla = plantillaDeSprite(TipoSwipe::Barco, sprite);
    if (!plantilla) return;
    // From the pennant's tip behind the stern to the bow, centred that much aft of the hull's.
    constexpr float kLargoConBanderin = kLargoBarco + kLargoBanderin, kCentroConBanderin = -kLargoBanderin * 0.5f;  // m
    constexpr float kDiagonal = 2.6f;  // of the square's 2.83
    const float escala = kDiagonal / kLargoConBanderin;
    lista.rotate(-std::numbers::pi_v<float> * 0.25f);
    lista.translate({0.0f, -kCentroConBanderin * escala});
    lista.scale(engine::Vec2(escala));
    // The shadow still falls to the lower right: straight to the ship's right once it is turned.
    dibujaBarco(lista, *plantilla, EstadoBarco{.sombra = {0.14f, 0.0f}}, segundos);
    lista.pop();
    lista.pop();
    lista.pop();
}

// A cannon skin's selector sprite: the ball, large, flying to the right with its trail behind it.
void pintaBala(engine::DrawList& lista, std::string_view sprite, float segundos) {
    const auto plantilla = plantillaDeSprite(TipoSwipe::Bala, sprite);
    if (!plantilla) return;
    constexpr float kRadioEnSprite = 0.3f;  // of the unit square's half-side
    constexpr float kCentroEnSprite = 0.45f;
    constexpr float kEstelaEnSprite = 1.4f;  // how far the trail reaches behind the ball's centre
    const float escala = kRadioEnSprite / radioBala(*plantilla);
    lista.translate({kCentroEnSprite, 0.0f});
    lista.scale(engine::Vec2(escala));
    const VueloBala vuelo{.rumbo = {1.0f, 0.0f}, .estela = kEstelaEnSprite / (escala * largoEstelaBala(*plantilla))};
    dibujaBala(lista, *plantilla, {}, vuelo, segundos);
    lista.pop();
    lista.pop();
}

void pintaHeroe(engine::DrawList& lista, std::string_view sprite, float segundos) {
    if (const auto plantilla = plantillaDeSprite(TipoSwipe::Personaje, sprite)) dibujaHeroe(lista, *plantilla, segundos);
}

}  // namespace

void registra(engine::World& world) {
    engine::SpriteArt& art = world.system<engine::SpriteArt>();
    art.add(tablaCatalogo::palabra(TipoSwipe::Barco), pintaBarco, true);
    art.add(tablaCatalogo::palabra(TipoSwipe::Bala), pintaBala, true);
    art.add(tablaCatalogo::palabra(TipoSwipe::Personaje), pintaHeroe, true);
    art.add(kSpriteMoneda, [](engine::DrawList& lista, std::string_view, float) { dibujaMoneda(lista); });
    art.add(kSpriteDiamante, [](engine::DrawList& lista, std::string_view, float) { dibujaDiamante(lista); });
    art.add(kSpriteLlave, [](engine::DrawList& lista, std::string_view, float) { dibujaLlave(lista); });
    art.add(kSpriteCofre, [](engine::DrawList& lista, std::string_view, float) { dibujaCofre(lista); });
    art.add(kSpriteCajaPowerUp, [](engine::DrawList& lista, std::string_view, float s) { dibujaCajaPowerUp(lista, s); });
    for (const std::string_view icono : spritesIconosMejora())
        art.add(icono, [](engine::DrawList& lista, std::string_view sprite, float) { dibujaIconoMejora(lista, sprite); });
    art.add(kPrefijoSpriteRango, [](engine::DrawList& lista, std::string_view sprite, float) {
        dibujaInsigniaRango(lista, rangoDeSprite(sprite));
    }, true);
    art.add(kSpriteCandado, [](engine::DrawList& lista, std::string_view, float) { dibujaCandado(lista); });
    art.add(kSpriteBaseJoystick, [](engine::DrawList& lista, std::string_view, float) { dibujaBaseJoystick(lista); });
    art.add(kSpriteMandoJoystick, [](engine::DrawList& lista, std::string_view, float) { dibujaMandoJoystick(lista); });
    art.add(kSpriteBotonDisparo, [](engine::DrawList& lista, std::string_view, float) { dibujaBotonDisparo(lista); });
    art.add(kSpriteBalaDisparo, [](engine::DrawList& lista, std::string_view, float) { dibujaBalaDisparo(lista); });
    art.add(kPlantillaOndaAgua, [](engine::DrawList& lista, std::string_view, float) { dibujaOndaAgua(lista); });
}

}  // namespace dibujos
