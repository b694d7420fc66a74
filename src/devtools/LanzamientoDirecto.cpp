#include "devtools/LanzamientoDirecto.h"

#include <string>

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"
#include "state/StaticClass.h"

void LanzadorDirecto::lanza(engine::World& world, const ParametrosPartida& p) {
    if (p.barco) {
        world.prefs().setInt(claves::kBarcoSeleccionadoInt, *p.barco);
        StaticClass::skinBarco = *p.barco;
    }
    StaticClass::mapa = p.mapa;
    if (p.esOnline) {
        StaticClass::esOnline = true;
        StaticClass::noche = p.noche;
        StaticClass::mapaLibre = p.mapaLibre;
        StaticClass::condicion = p.condicion;
        StaticClass::muertes = p.muertes;
        StaticClass::girado = p.girado;
    }
    world.scenes().load(kEscenaJuego);
}

void LanzadorDirecto::update() {
    if (lanzado_ || world().scenes().activeScene() != kEscenaMenu) return;
    lanzado_ = true;
    lanza(world(), parametros);
}
