/*
 * Turns numbered button taps into match launches and chest prizes. The handlers check the number
 * or the saved progress first, then play the menu's sounds, and the three map handlers end in
 * lanza, the single place that calls the connection component. Campaign levels take their match
 * settings from the numbered-map table, while free and offline maps pass fixed ones. The component
 * handles are filled in awake and tested at each use, so without a menu only sounds and the
 * loading canvas are lost.
 */
#include "menu/botonesSeleccionMapaController.h"

#include <string>

#include "match/NombresPartida.h"
#include "match/conexionMaster.h"
#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMapas.h"
#include "menu/NombresMenu.h"
#include "menu/SeleccionMenuController.h"
#include "menu/cofreMapasController.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/StaticClass.h"
#include "state/TablaMapasNumerados.h"

namespace {

constexpr int kSinKills = 0;  // free and offline matches have no kill target

}  // namespace

void botonesSeleccionMapaController::awake() {
    menuScript = buscaObjeto::componente<MenuController>(world(), kNombreControladorMenu);
    conexionMasterScript = buscaObjeto::componente<conexionMaster>(world(), kNombreConexionAMaster);
    regalosScript = buscaObjeto::componente<regalosEspecialesController>(world(), kNombreRegalosEspeciales);
}

// Only a campaign tap sets the level being played, so a free-map match advances none.
void botonesSeleccionMapaController::start() { StaticClass::mapaNumeradoSeleccionado = 0; }

void botonesSeleccionMapaController::seleccionMapa(int n) {
    // Progress reads as 1 when nothing is stored, so a new player can start level 1 and is refused
    // level 2. The test comes before the table lookup and the writes to StaticClass, so a refused
    // tap changes nothing.
    if (world().prefs().getInt(claves::kMapaNumerado, 1) < n) return rechaza();
    const FilaMapaNumerado& fila = tablaMapasNumerados::fila(n);
    if (MenuController* menu = menuScript.get()) {
        menu->lanzaSonidoMadera();
        menu->activaCanvasCargando();
    }
    StaticClass::esOnline = true;
    StaticClass::mapaNumeradoSeleccionado = n;
    lanza(fila.mapa, true, fila.noche, fila.girado, false, fila.condicion, fila.muertes);
}

void botonesSeleccionMapaController::seleccionMapaLibre(int n) {
    if (n < 1 || n > kNumMapasLibres) return;
    if (MenuController* menu = menuScript.get()) {
        menu->activaCanvasCargando();
        menu->lanzaSonidoMadera();
    }
    // Buttons count free maps from 1 and the launch counts from 0: button 3 sends map 2.
    lanza(n - 1, true, false, false, true, 0, kSinKills);
}

void botonesSeleccionMapaController::seleccionMapaOffline(int n) {
    if (n < 0 || n >= kNumMapasOffline) return;
    if (MenuController* menu = menuScript.get()) {
        menu->activaCanvasCargando();
        menu->lanzaSonidoMadera();
    }
    lanza(n, false, false, false, true, 0, kSinKills);
}

void botonesSeleccionMapaController::seleccionCofre(int n) {
    if (n < 1 || n > SeleccionMenuController::kNumCofres) return;
    engine::PreferenceStore& prefs = world().prefs();
    // Chest n uses key n - 1, so chest 1 reads the first entry; the range test above has to come
    // before this index.
    const std::string_view clave = claves::clavesCofreMapa[static_cast<std::size_t>(n - 1)];
    if (prefs.getInt(claves::kMapaNumerado, 1) < SeleccionMenuController::umbralCofre(n)) return rechaza();
    if (prefs.getInt(clave, 0) != 0) return rechaza();
    if (MenuController* menu = menuScript.get()) menu->lanzaSonidoMadera();
    // The flag goes in before the gift: the gift's own wallet saves then carry it, so a chest
    // can never be paid twice by a crash or a kill right after.
    prefs.setInt(clave, 1);
    if (regalosEspecialesController* regalos = regalosScript.get())
        regalos->generaSuperCofre(n);
    else
        world().log().error("botonesSeleccionMapaController: no " + std::string(kNombreRegalosEspeciales) + " to pay chest " +
                            std::to_string(n));
    // The chest's scene object is looked up by the same text as its preference key, so renaming
    // either one alone would leave an opened chest on the map.
    if (engine::GameObject* cofre = world().find(clave))
        if (auto* c = cofre->getComponent<cofreMapasController>()) c->setDesbloqueado();
}

void botonesSeleccionMapaController::lanza(int mapa, bool esOnline, bool noche, bool girado, bool mapaLibre,
                                           int condicion, int muertes) {
    conexionMaster* conexion = conexionMasterScript.get();
    if (!conexion) {
        world().log().error("botonesSeleccionMapaController: no " + std::string(kNombreConexionAMaster) + ", no match");
        return;
    }
    // Online matches take this call too, whatever its name suggests: esOnline arrives true from
    // campaign and free maps and false from offline ones.
    conexion->conectaConMasterOffline(mapa, esOnline, noche, girado, mapaLibre, condicion, muertes);
}

void botonesSeleccionMapaController::rechaza() {
    if (MenuController* menu = menuScript.get()) menu->lanzaSonidoCompraDesactivada();
}
