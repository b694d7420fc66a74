#pragma once
// The button relay of the campaign map and of the offline match choice: the level markers,
// free maps, chests and offline map buttons are bound to its four handlers with their numbers.
// Every match goes out through conectaConMasterOffline of "ConexionAMaster".

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class MenuController;
class conexionMaster;
class regalosEspecialesController;

class botonesSeleccionMapaController final : public engine::Component {
public:
    static constexpr int kNumMapasLibres = 3;
    static constexpr int kNumMapasOffline = 3;

    // --- found by name when created
    engine::Handle<MenuController> menuScript;
    engine::Handle<conexionMaster> conexionMasterScript;
    engine::Handle<regalosEspecialesController> regalosScript;

    // Plays campaign level n when "mapaNumerado" has reached it; else the refusal sound.
    void seleccionMapa(int n);
    // Plays free map n (1..3) online with no kill target; other numbers do nothing.
    void seleccionMapaLibre(int n);
    // Plays map n (0..2) offline; other numbers do nothing.
    void seleccionMapaOffline(int n);
    // Opens map chest n (1..3) once its threshold is reached, only once; other numbers do nothing.
    void seleccionCofre(int n);

protected:
    void awake() override;
    void start() override;

private:
    void lanza(int mapa, bool esOnline, bool noche, bool girado, bool mapaLibre, int condicion, int muertes);
    void rechaza();
};
