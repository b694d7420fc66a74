#include "scenes/EfectosBarco.h"

#include <array>
#include <string>

#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/dibujos/ApuntaNormal.h"
#include "scenes/dibujos/ChapoteoBala.h"
#include "scenes/dibujos/DibujoEfecto.h"
#include "scenes/dibujos/FundidoHundimiento.h"

namespace efectosBarco {
namespace {

using dibujos::Efecto;

// Drawing order from above: auras and slicks under the hull, a sinking hull where the hull is,
// what burns or freezes on it over it.
constexpr int kOrdenBajoCasco = 1;
constexpr int kOrdenCasco = 2;
constexpr int kOrdenSobreCasco = 4;
// A sunk ship lies 2 m under the sea; its sinking is drawn at the surface.
constexpr float kAlturaHundimiento = 2.0f;  // m above the ship's origin

struct Fila {
    std::string_view nombre;
    Efecto efecto;
    float segundos;  // the clip's length
    bool bucle;      // shown for as long as its object is on
    int orden;
    bool brilla;     // its own light: as bright at night
};
constexpr float kSegundosHundimiento = 2.5f;
constexpr std::array<Fila, 17> kEfectos{{
    {"animDisparo", Efecto::Disparo, 0.3f, false, kOrdenSobreCasco, false},
    {"animAfectadoFuego", Efecto::Fuego, 2.25f, false, kOrdenSobreCasco, true},  // fourteen ticks of 0.15 s after the hit
    {"animAfectadoHielo2", Efecto::Hielo, 3.0f, false, kOrdenSobreCasco, false},
    {"animAfectadoBrea", Efecto::Brea, 3.0f, false, kOrdenBajoCasco, false},
    {"animMuerteNormal", Efecto::MuerteNormal, kSegundosHundimiento, false, kOrdenCasco, false},
    {"animMuerteFuego", Efecto::MuerteFuego, kSegundosHundimiento, false, kOrdenCasco, false},
    {"animMuerteHielo", Efecto::MuerteHielo, kSegundosHundimiento, false, kOrdenCasco, false},
    {"animMuerteBrea", Efecto::MuerteBrea, kSegundosHundimiento, false, kOrdenCasco, false},
    {"animMuerteTop3", Efecto::MuerteTop3, kSegundosHundimiento, false, kOrdenCasco, false},
    {"animAuraCura", Efecto::Cura, 0.8f, false, kOrdenSobreCasco, true},
    {"animAuraLvlUp", Efecto::LvlUp, 1.0f, false, kOrdenBajoCasco, true},
    {"animAuraRevivir", Efecto::Revivir, 5.0f, false, kOrdenBajoCasco, true},
    {"animEscudo", Efecto::Escudo, 1.0f, true, kOrdenBajoCasco, true},
    {"auraEscudo", Efecto::Escudo, 1.0f, true, kOrdenBajoCasco, true},
    {"animAuraTop1", Efecto::Top1, 2.0f, true, kOrdenBajoCasco, true},
    {"animAuraTop2", Efecto::Top2, 2.0f, true, kOrdenBajoCasco, true},
    {"animAuraTop3", Efecto::Top3, 2.0f, true, kOrdenBajoCasco, true},
}};

constexpr float kSegundosFogonazo = 0.9f;  // the flash and its smoke
constexpr float kSegundosImpacto = 0.6f;

const Fila* fila(std::string_view nombre) {
    for (const Fila& f : kEfectos)
        if (f.nombre == nombre) return &f;
    return nullptr;
}

// The clip and the picture of an effect object: enabling the object plays it from its start.
void anima(engine::GameObject& objeto, std::string nombre, Efecto efecto, float segundos, bool bucle, int orden,
           bool brilla) {
    objeto.addComponent<engine::Animation>().clips.push_back({std::move(nombre), segundos, bucle});
    auto& dibujo = objeto.addComponent<dibujos::DibujoEfecto>();
    dibujo.efecto = efecto;
    dibujo.sortingOrder = orden;
    dibujo.glows = brilla;
}

}  // namespace

engine::GameObject* construye(engine::World& world, engine::GameObject& barco, std::string_view nombre) {
    const Fila* f = fila(nombre);
    if (!f) return nullptr;
    engine::GameObject& objeto = world.createObject(std::string(nombre), &barco.transform());
    objeto.setActive(false);
    if (dibujos::esHundimiento(f->efecto)) objeto.transform().setLocalPosition({0.0f, kAlturaHundimiento, 0.0f});
    anima(objeto, std::string(nombre), f->efecto, f->segundos, f->bucle, f->orden, f->brilla);
    return &objeto;
}

void fundeConHundimiento(engine::GameObject& canvas, engine::GameObject& barco) {
    if (!canvas.getComponent<engine::CanvasGroup>()) canvas.addComponent<engine::CanvasGroup>();
    canvas.addComponent<dibujos::FundidoHundimiento>().barco = barco.handle();
}

void registraEfectosBala(engine::Templates& plantillas) {
    plantillas.add(std::string(kPlantillaFogonazoBala), [](engine::World& world) -> engine::GameObject& {
        engine::GameObject& fogonazo = world.createObject(std::string(kPlantillaFogonazoBala));
        anima(fogonazo, std::string(kPlantillaFogonazoBala), Efecto::Fogonazo, kSegundosFogonazo, false, kOrdenSobreCasco, true);
        return fogonazo;
    });
    plantillas.add(std::string(kPlantillaImpactoBala), [](engine::World& world) -> engine::GameObject& {
        engine::GameObject& impacto = world.createObject(std::string(kPlantillaImpactoBala));
        engine::GameObject& astillas = world.createObject("astillas", &impacto.transform());
        astillas.addComponent<dibujos::ApuntaNormal>();
        anima(astillas, "astillas", Efecto::Impacto, kSegundosImpacto, false, kOrdenSobreCasco, true);
        return impacto;
    });
}

void agregaChapoteo(engine::World& world, engine::GameObject& bala) {
    bala.addComponent<dibujos::ChapoteoBala>().preparaChapoteo(world);
}

}  // namespace efectosBarco
