#include "devtools/LanzamientoDirecto.h"

#include <string>

#include "match/NombresPartida.h"
#include "match/conexionMaster.h"
#include "match/preparaYLanzaJuegoController.h"
#include "menu/NombresMapas.h"
#include "menu/botonesSeleccionMapaController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"
#include "state/NombresEstado.h"

namespace {

// Null both when the object is not found and when it lacks the component, so callers need one
// test.
template <class T>
T* componenteDe(engine::World& world, std::string_view nombre) {
    engine::GameObject* objeto = world.find(nombre);
    return objeto ? objeto->getComponent<T>() : nullptr;
}

// What the menu's carousels do as they close: each hands the launcher the upgrade slots of
// the stored selection of its kind.
void entregaRanuras(engine::World& world, preparaYLanzaJuegoController& lanzador) {
    const auto* almacen = componenteDe<AlmacenGoController>(world, kNombreAlmacenGo);
    if (!almacen) return;
    using Setter = void (preparaYLanzaJuegoController::*)(const std::string&, int, const std::string&, int,
                                                          const std::string&, int, const std::string&);
    const struct {
        TipoSwipe tipo;
        std::string_view clave;
        Setter entrega;
    } carruseles[] = {
        {TipoSwipe::Barco, claves::kBarcoSeleccionadoInt, &preparaYLanzaJuegoController::seteaMejoraBarco},
        {TipoSwipe::Bala, claves::kBalaSeleccionadoInt, &preparaYLanzaJuegoController::seteaMejoraBala},
        {TipoSwipe::Personaje, claves::kPersonajeSeleccionadoInt, &preparaYLanzaJuegoController::seteaMejoraPersonaje},
    };
    for (const auto& carrusel : carruseles) {
        // A selection never stored reads as element 0.
        const auto elemento = almacen->catalogoMenu(carrusel.tipo).elemento(world.prefs().getInt(carrusel.clave, 0));
        // An index with no catalogue element skips this kind only; the other kinds are still
        // handed over.
        if (!elemento) continue;
        // Each element brings three upgrades as type and value; the third also has an optional
        // second value, passed as an empty text when absent.
        const auto& r = elemento->mejoras;
        (lanzador.*carrusel.entrega)(r[0].tipo, r[0].valor, r[1].tipo, r[1].valor, r[2].tipo, r[2].valor,
                                     r[2].valor2.value_or(""));
    }
}

}  // namespace

void LanzadorDirecto::lanza(engine::World& world, const ParametrosPartida& p) {
    if (p.barco) {  // both keys of the selection, as the ship carousel's Select stores them
        world.prefs().setString(claves::kBarcoSeleccionado, std::string(claves::kPrefijoBarco) + std::to_string(*p.barco));
        world.prefs().setInt(claves::kBarcoSeleccionadoInt, *p.barco);
    }
    if (auto* lanzador = componenteDe<preparaYLanzaJuegoController>(world, kNombrePreparaYLanzaJuego))
        entregaRanuras(world, *lanzador);
    if (p.nivelCampana) {
        auto* mapas = componenteDe<botonesSeleccionMapaController>(world, kNombreBotonesSeleccionMapa);
        if (mapas)
            mapas->seleccionMapa(*p.nivelCampana);
        else
            world.log().warning("LanzadorDirecto: no campaign map \"" + std::string(kNombreBotonesSeleccionMapa) + "\"");
        return;
    }
    auto* relevo = componenteDe<conexionMaster>(world, kNombreConexionAMaster);
    if (!relevo) {
        world.log().warning("LanzadorDirecto: no launch relay \"" + std::string(kNombreConexionAMaster) + "\"");
        return;
    }
    relevo->conectaConMasterOffline(p.mapa, p.esOnline, p.noche, p.girado, p.mapaLibre, p.condicion, p.muertes);
}

void LanzadorDirecto::update() {
    if (lanzado_ || world().scenes().activeScene() != kEscenaMenu) return;
    // Set before the launch, so a launch that finds no relay or map warns once and is not tried
    // again on each frame.
    lanzado_ = true;
    lanza(world(), parametros);
}
