#pragma once
// The match launcher on the persistent object "preparaYLanzaJuegoController". It keeps the
// upgrade slots of the equipped ship, cannon skin and hero between launches (the carousels hand
// them over when they close), and at each launch writes into StaticClass the skins the match
// shows, the summed basic upgrades and up to three special abilities, then loads "juego" after a
// short wait. The routine runs on this persistent object, so a launch from inside "juego" (play
// again) reloads the match.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine { class AsyncOperation; }
class AlmacenGoController;
class ConexionServerCTR;

class preparaYLanzaJuegoController final : public engine::Component {
public:
    static constexpr float kEsperaOnlineSegundos = 3.0f;   // an online match is presented after this wait
    static constexpr float kEsperaOfflineSegundos = 1.0f;
    // Logged when a launch comes while an earlier one is still waiting or loading.
    static constexpr std::string_view kAvisoLanzamientoIgnorado = "Partida ya en camino: se ignora otro lanzamiento";

    // --- upgrade slots of the equipped items: the only state kept from one launch to the next.
    // Slots 1 and 2 hold a basic code and its percentage; slot 3 a trigger or passive code, its
    // value and its effect code.
    std::string mejoraPersonaje1_tipo;
    int mejoraPersonaje1_valor = 0;
    std::string mejoraPersonaje2_tipo;
    int mejoraPersonaje2_valor = 0;
    std::string mejoraPersonaje3_tipo;
    int mejoraPersonaje3_valor = 0;
    std::string mejoraPersonaje3_valor2;

    std::string mejoraBarco1_tipo;
    int mejoraBarco1_valor = 0;
    std::string mejoraBarco2_tipo;
    int mejoraBarco2_valor = 0;
    std::string mejoraBarco3_tipo;
    int mejoraBarco3_valor = 0;
    std::string mejoraBarco3_valor2;

    std::string mejoraBala1_tipo;
    int mejoraBala1_valor = 0;
    std::string mejoraBala2_tipo;
    int mejoraBala2_valor = 0;
    std::string mejoraBala3_tipo;
    int mejoraBala3_valor = 0;
    std::string mejoraBala3_valor2;

    // --- working sums and specials, rebuilt at every launch
    int vebaTotal = 0, viTotal = 0, daTotal = 0, vebTotal = 0, verTotal = 0, expTotal = 0, disTotal = 0;
    bool esp1 = false, esp2 = false, esp3 = false;  // special of the ship, the cannon skin, the hero
    std::string tipo_esp1, tipo_esp2, tipo_esp3;
    int valor_esp1 = 0, valor_esp2 = 0, valor_esp3 = 0;
    std::string valor2_esp1, valor2_esp2, valor2_esp3;

    engine::Handle<AlmacenGoController> almacenScript;  // "--ALMACENGO", taken when created

    // Prepares StaticClass and starts the wait and load of "juego". While an earlier launch is
    // still waiting or loading, the call is ignored whole (one log line).
    void iniciaJuego(bool esOnline);
    // True from a launch until its load of "juego" is done.
    bool lanzamientoPendiente() const;

    // The three slots of the equipped item; `tipo3`, `valor3`, `valor3b` go to slot 3.
    void seteaMejoraBarco(const std::string& tipo1, int valor1, const std::string& tipo2, int valor2,
                          const std::string& tipo3, int valor3, const std::string& valor3b);
    void seteaMejoraBala(const std::string& tipo1, int valor1, const std::string& tipo2, int valor2,
                         const std::string& tipo3, int valor3, const std::string& valor3b);
    void seteaMejoraPersonaje(const std::string& tipo1, int valor1, const std::string& tipo2, int valor2,
                              const std::string& tipo3, int valor3, const std::string& valor3b);

protected:
    void awake() override;
    void onDisable() override;

private:
    // The fields of one of the three specials, 1 to 3.
    struct EspecialCampos {
        bool& esp;
        std::string& tipo;
        int& valor;
        std::string& valor2;
        void fija(const std::string& tipoNuevo, int valorNuevo, const std::string& valor2Nuevo);
        void borra();
    };
    // The seven fields of an item's three slots, and the values a carousel hands over.
    struct Ranuras {
        std::string& tipo1;
        int& valor1;
        std::string& tipo2;
        int& valor2;
        std::string& tipo3;
        int& valor3;
        std::string& valor3b;
    };
    struct RanurasDadas {
        const std::string& tipo1;
        int valor1;
        const std::string& tipo2;
        int valor2;
        const std::string& tipo3;
        int valor3;
        const std::string& valor3b;
    };
    EspecialCampos especial(int n);
    static void guardaRanuras(Ranuras destino, RanurasDadas dadas);

    // The steps of iniciaJuego, in their order.
    void reiniciaVariables();
    void seteaObjetosAStatic();
    void hidrataMejoras();
    void preparaSetMejoraIndividual(std::string_view tipo, int valor);
    void seteaMejorasAStatic();
    void fusionaEspeciales();
    void eligeCarga(bool esOnline, ConexionServerCTR* conexion, bool enJuego, bool enMenu);
    void muestraError(ConexionServerCTR* conexion, bool enJuego, bool enMenu);

    engine::Routine CargaJuego();
    engine::Routine CargaJuegoRapido();
    engine::Routine esperaYCarga(float segundos);

    bool esperando_ = false;                           // a launch's wait is running
    std::shared_ptr<engine::AsyncOperation> carga_;    // the last load of "juego"
};
