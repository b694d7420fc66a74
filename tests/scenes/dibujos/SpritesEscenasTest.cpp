// Every sprite the game's scenes name is drawn by code: a name without a picture would fall
// back to a plain coloured square on the screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixtures/Avanzar.h"
#include "match/IconosMejoras.h"
#include "menu/SwipeController.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"
#include "state/TablaCatalogo.h"

namespace {

// Sprite name -> the object that first showed it.
using Sprites = std::map<std::string, std::string>;

// The sprites on every object of the world, shown or hidden.
void recogeSprites(const engine::World& world, Sprites& sprites) {
    for (const auto& objeto : world.objects())
        for (const auto& componente : objeto->components()) {
            std::string sprite;
            if (const auto* imagen = dynamic_cast<const engine::Image*>(componente.get())) sprite = imagen->sprite;
            else if (const auto* renderer = dynamic_cast<const engine::SpriteRenderer*>(componente.get())) sprite = renderer->sprite;
            if (!sprite.empty()) sprites.emplace(sprite, objeto->name());
        }
}

// The sprites the game puts on its images as it runs: the upgrade kinds' icons, the data panel's,
// every item's selector picture.
void recogeSpritesDeJuego(const engine::World& world, Sprites& sprites) {
    for (int k = 1; k <= tablaCatalogo::kNumImagenesMejoras; ++k)
        sprites.emplace(std::string(iconosMejoras::icono(k).sprite), "upgrade kind " + std::to_string(k));
    for (const auto& objeto : world.objects())
        if (const auto* swipe = objeto->getComponent<SwipeController>())
            for (const std::string* icono : {&swipe->imgVelocidadBarco, &swipe->imgVelocidadRecarga, &swipe->imgIncrementoVida,
                                             &swipe->imgDistanciaBala, &swipe->imgDano, &swipe->imgVelocidadBala,
                                             &swipe->imgExperiencia})
                sprites.emplace(*icono, objeto->name() + " data panel");
    for (const TipoSwipe tipo : {TipoSwipe::Barco, TipoSwipe::Bala, TipoSwipe::Personaje})
        for (int m = 0; m < static_cast<int>(tablaCatalogo::filas(tipo).size()); ++m)
            sprites.emplace(tablaCatalogo::nombreSpriteSelector(tipo, m), "catalogue");
}

TEST(SpritesEscenas, EverySpriteTheScenesNameIsDrawnByCode) {
    engine::World world;
    world.log().startCapture();
    escenas::registra(world);
    Sprites sprites;
    for (const auto escena : {kEscenaPrimera, kEscenaMenu, kEscenaJuego}) {
        ASSERT_TRUE(world.loadSceneNow(escena));
        fixtures::avanzarFrames(world, 2);
        Sprites enEscena;
        recogeSprites(world, enEscena);
        EXPECT_FALSE(enEscena.empty()) << escena << " shows no sprite";
        sprites.merge(enEscena);
        recogeSpritesDeJuego(world, sprites);
    }
    const auto& art = world.system<engine::SpriteArt>();
    engine::DrawList lista;
    for (const auto& [sprite, objeto] : sprites) {
        lista.clear();
        EXPECT_TRUE(art.paint(sprite, lista, 0.0f) && !lista.empty()) << sprite << " on " << objeto << " has no picture";
    }
}

}  // namespace
