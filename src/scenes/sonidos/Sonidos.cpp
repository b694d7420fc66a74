// Every clip the game names, with the recipe of its sound.
#include "scenes/sonidos/Sonidos.h"

#include <array>
#include <string>

#include "platform/audio/SoundBank.h"
#include "platform/core/World.h"
#include "scenes/sonidos/Musica.h"
#include "scenes/sonidos/Recetas.h"

namespace sonidos {
namespace {

using recetas::Receta;

constexpr auto kRecetas = std::to_array<Receta>({
    // the match
    {"disparoFrontalS", &recetas::canonazo},
    {"disparoTraseroS", &recetas::canonazo},
    {"anadeBalaS", &recetas::canonazo},
    {"sonidoContadorInicio", &recetas::cuentaInicio},
    {"sonidoContadorFin", &recetas::cuentaFin},
    {"sonidoRuleta", &recetas::ruleta},
    {"sonidoMejoraEspecial", &recetas::mejoraEspecial},
    {"sonidoLimiteAlcanzado", &recetas::limiteAlcanzado},
    {"sonidoMonedas", &recetas::monedas},
    // the menu (the wood click is the match's buttons' too)
    {"sonidoMadera", &recetas::madera},
    {"sonidoSeleccionado", &recetas::seleccion},
    {"sonidoTap", &recetas::tap},
    {"sonidoPlay", &recetas::bocina},
    {"sonidoAnuncioPorAnuncio", &recetas::barajado},
    {"sonidoMenuASwipe", &recetas::deslizaIda},
    {"sonidoSwipeAMenu", &recetas::deslizaVuelta},
    {"clicCompraDesactivado", &recetas::rechazo},
    {"sonidoCompra", &recetas::compra},
    {"sonidoCofreEspecial", &recetas::cofreEspecial},
    {kMusicaMenu, &musica::menu},
    {kMusicaJuego, &musica::juego},
});

// The clips of a numbered family, "impacto1".."impacto11", one recipe for all.
void familia(engine::SoundBank& banco, std::string_view raiz, int primero, int ultimo, engine::SoundBank::Recipe receta) {
    for (int n = primero; n <= ultimo; ++n) banco.add(std::string(raiz) + std::to_string(n), receta);
}

}  // namespace

void registra(engine::World& world) {
    auto& banco = world.system<engine::SoundBank>();
    for (const Receta& receta : kRecetas) banco.add(receta.clip, receta.receta);
    for (const Receta& receta : recetas::mejoras()) banco.add(receta.clip, receta.receta);
    familia(banco, "impacto", 1, 11, &recetas::golpe);
    familia(banco, "roce", 1, 3, &recetas::roce);
    familia(banco, "p", 0, 9, &recetas::chapuzon);
    familia(banco, "llave", 1, 5, &recetas::llave);
    familia(banco, "gallo", 1, 3, &recetas::gallo);
    familia(banco, "dia", 1, 3, &recetas::dia);
    familia(banco, "noche", 1, 3, &recetas::noche);
}

}  // namespace sonidos
