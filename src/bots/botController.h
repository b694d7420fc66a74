#pragma once
// A computer-controlled ship ("bot" + index), on the root of the bot template beside its motor
// and joystick. It owns the bot's whole life in the match: the spawn with its difficulty,
// personality, hull and name; the decision tick that probes around the ship, steers, pursues
// and hands its volleys to the opponents' shot generator; the damage its hull takes with the
// fire, ice and oil afflictions; sinking, revival and re-spawn; the timed level-ups; and its
// side of the top three. Everything runs on timed calls of the bot (one table in the .cpp).
// The player's ship, the shot generator, the pools and the catalogue are held weakly: the match
// scene reloads under the persistent bots, and a call that finds them gone does nothing.
//
// Sources: botController.cpp (hooks, timers, spawn), botControllerDecision.cpp (proximity,
// decision tick, aiming, steering, pursuit, stuck check), botControllerDano.cpp (hits,
// afflictions, status tick, sinking, revival, level-ups, wake), botControllerTop.cpp (rank
// auras, health matching, names).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/MensajeEvento.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

namespace engine {
class Image;
class Physics;
class Rigidbody;
class TextLabel;
}  // namespace engine
class AlmacenGoController;
class GenerardorDisparosController;
class JugadorControlador;
class PoolObjectController;
class characterBot;
class controlBot;
class visorDanoController;

class botController : public engine::Component {
public:
    static constexpr int kNumDirecciones = 8;   // the probe directions
    static constexpr int kNumTextosDano = 3;    // floating damage labels

    // --- health
    float vidaMaxima = 100.0f;
    float vidaActual = 100.0f;
    float vidaTope = 300.0f;      // cap of both health values
    float auxVidaActual = 0.0f;   // values the last status tick saw; unseen again at every spawn and revival
    float auxVidaMaxima = 0.0f;
    bool estaVivo = true;         // false from the lethal hit until revival or re-spawn
    float posYVivo = 0.5f;        // sailing height
    float posYMuerto = -2.0f;     // height of a sunk hull
    engine::Vec3 posAntesDeMorir{0.0f};

    // --- level
    int nivelBot = 1;
    float experiencia = 0.0f;     // score of the top-five list; -1 once sunk for good
    int nivelReinicioBotAutomatico = 0;  // level at which a bot far from the player re-spawns

    // --- combat
    int danoBase = 0;             // the player's base damage at spawn
    int dano = 0;                 // damage of each bullet
    float danoTope = 160.0f;      // cap of dano when levelling
    float velocidadBala = 600.0f;
    float tiempoEntreDisparos = 3.0f;  // cool-down after a volley, s
    float auxTiempoDisparo = 3.0f;     // cool-down left, whole seconds counted down
    float distanciaRayoDisparo = 10.0f;  // length of the aiming casts, m
    float punteria = 5.0f;             // radius of the aiming casts, m
    int numBalas = 1;             // cannons per direction, 1..3
    int tipoDisparo = -1;         // volley pattern 1..4
    bool dispara = true;          // false while firing is suspended after an unstuck jump
    std::string de;               // current effect letter ("" or one letter)
    int tiempoDEMaximo = 15;      // life of an effect letter, in 1 s checks
    int auxTiempoDE = 0;

    // --- steering
    float distanciaRayo = 10.0f;  // length of the obstacle probes, m
    float tiempoCicloBot = 0.25f; // period of the decision tick, s
    engine::Vec3 posicionRayo{0.0f};
    engine::Vec3 norte{0.0f}, sur{0.0f}, este{0.0f}, oeste{0.0f};
    engine::Vec3 noroeste{0.0f}, noreste{0.0f}, suroeste{0.0f}, sureste{0.0f};
    std::vector<engine::Vec3> posiblesDirecciones;  // free directions of the wide search
    int auxTiempoDesencallando = 0;  // steering pause counter
    engine::Vec3 ultimaPosicion5s{0.0f};

    // --- pursuit
    bool esPerseguidor = false;
    bool eraPerseguidor = false;  // pursued when it sank
    bool persigueOtrosBots = false;
    std::string persecucionDestino;  // tag of the pursuit target
    int distanciaMinimaParaPersecucion = 0;
    bool jugadorDentroRadioPersecucion = false;
    int auxNumCiclosPersecucion = 0;  // pursuit checks allowed
    int auxPersecucion = 0;           // pursuit checks used

    // --- spawn
    bool primerSpawn = true;
    bool auxSoyPalomita = false;  // the spawn shield protects the bot
    int auxTiempoSoyPalomita = 0; // shield checks done
    int tiempoSoyPalomita = 6;    // shield length in checks
    bool datosSeteados = false;   // name and hull applied since the last spawn
    int skinBarco = -1;           // hull template (indicePrefab of a ship)
    int skinBala = -1;            // bullet skin (indicePrefab of a bullet)
    float velocidad = 0.0f;       // speed the imitating personality copies
    std::string nombre;           // display name
    const std::vector<std::string>* arrNombre = nullptr;         // offline name table
    const std::vector<std::string>* arrNombresOnline = nullptr;  // online name table

    // --- top three
    bool botEsTop1 = false, botEsTop2 = false, botEsTop3 = false;
    bool esTop3 = false;          // one of the three rank auras shows
    bool vidaTopSeteada = false;  // the health factor was drawn since the spawn
    float diferenciaVidaConJugador = 1.0f;

    // --- revival, fire, wake, proximity
    int auxNumResurecciones = 0;  // revivals since the last spawn
    int auxDanoFuegoRecibido = 0; // fire ticks done
    int numAfeccionesFuego = 14;  // fire ticks per ignition
    bool ultimoFuegoJugador = false;
    engine::Vec3 ultimaPosicionOnda{0.0f};
    bool jugadorCerca = false;    // the player is within 40 m

    // --- set in the template (children of the bot)
    engine::Handle<engine::GameObject> UiBot;   // health bar and name
    engine::Handle<engine::GameObject> Skin;    // the visible ship
    engine::Handle<engine::GameObject> canvasBot;
    engine::Handle<engine::Image> HealthBarImagen;
    engine::Handle<engine::TextLabel> vidaActualtxt;
    engine::Handle<engine::TextLabel> vidaMaximatxt;
    engine::Handle<engine::TextLabel> nombreTxt;
    std::array<engine::Handle<engine::GameObject>, kNumTextosDano> textoDano;  // textoDano1..3
    engine::Handle<engine::GameObject> animDisparo;
    engine::Handle<engine::GameObject> animAfectadoFuego, animAfectadoHielo2, animAfectadoBrea;
    engine::Handle<engine::GameObject> animMuerteFuego, animMuerteHielo, animMuerteBrea;
    engine::Handle<engine::GameObject> animMuerteTop3, animMuerteNormal;
    engine::Handle<engine::GameObject> animAuraLvlUp, animAuraCura, animAuraRevivir, animEscudo;
    engine::Handle<engine::GameObject> animAuraTop1, animAuraTop2, animAuraTop3;

    // --- called by the cannon balls, the pools and the ranking
    // One hit: `dano` points, the shot's effect letters, and whether the shot was the player's.
    virtual void recibeDano(int dano, const std::string& de, bool esJugador);
    virtual void desactivaTodasAurasTop();  // hides the three rank auras
    virtual void desactivaTodosTops();      // clears the three rank flags
    // Top-rank flag 1, 2 or 3 of the ranking's last pass; nothing else.
    virtual void setAnimacionTop1() { botEsTop1 = true; }
    virtual void setAnimacionTop2() { botEsTop2 = true; }
    virtual void setAnimacionTop3() { botEsTop3 = true; }
    // Where the bot's ship is now.
    virtual engine::Vec3 devuelvePosicion() const;

    // --- spawn (botController.cpp)
    void reseteaBot();
    void seteaNivelInicial();
    void seteaVidaInicial();
    void seteaPersonalidad();
    void seteaSkinBarco();
    void checkSoyPalomita();
    void copiaStatsJugador();
    void checkSetNombreBarco();
    void Invoke1Seg();
    void checkReinicioBotAutomatico();
    void checkAtrancadoCentro();
    void desactivaTodasLasAuras();
    void seteaPosicionY();
    void desbloqueaRigidBody();
    void bloqueaRigidBody();

    // --- sailing (botControllerDecision.cpp)
    void checkDistanciaJugador();
    void cicloBot();
    void checkDisparo();
    void generaDisparoBot();
    void direccionBot();
    void direccionV2(float longitud);
    void checkPerseguidor();
    void activaPerseguidirCooldown();
    void checkEncallado();
    void activaDisparo() { dispara = true; }
    void checkCoolDownDisparo();
    void checkDE();
    void checkNumBalasTipoDisparo();

    // --- life (botControllerDano.cpp)
    void lanzaAnimacionTextoDano(const std::string& cantidad, const std::string& tipo);
    void checkAnimacionDERecibido(const std::string& letras, bool esJugador);
    void checkDanoFuego();
    void desactivaHielo();
    void restableceJoystick();
    void Invoke100ms();
    void checkColorBarraVida();
    void BotMuere();
    void reviveBot();
    void checkLvlUp();
    void generaOndaAgua();
    void quitaAuraRevivir();
    void setAnimacionAfeccionFuego();
    void setAnimacionAfeccionHielo();
    void setAnimacionAfeccionBrea();
    void setAnimacionMuerteTop3();
    void setAnimacionMuerteFuego();
    void setAnimacionMuerteHielo();
    void setAnimacionMuerteBrea();
    void setAnimacionMuerteNormal();
    void setAnimacionLvlUp();
    void setAnimacionCura();
    void setAnimacionRevivir();

    // --- top three and names (botControllerTop.cpp)
    void checkAurasActivasTop();
    void checkVidaTopsAcordeJugador();
    void seteaVidaTop5();
    void checkEsTop3();
    void seteaNombre();

    // The volley generaDisparoBot hands to the shot generator, as the bot stands now.
    MensajeEvento mensajeDisparo() const;

    // Casts made by this bot since it was created, by the step that made them and by kind.
    enum class PasoSondeo { Apuntado, Direccion, BusquedaAmplia, Persecucion };
    static constexpr int kNumPasosSondeo = 4;
    struct CuentaSondeos {
        std::array<std::uint64_t, kNumPasosSondeo> rayos{};
        std::array<std::uint64_t, kNumPasosSondeo> esferas{};
    };
    const CuentaSondeos& cuentaSondeos() const { return cuentaSondeos_; }

    // The current references, or null when their objects are gone (tests read them too).
    JugadorControlador* jugador() const { return jugadorScript_.get(); }
    engine::GameObject* hullActual() const { return skinBarcoInstanciada_.get(); }
    controlBot* joystick() const { return controlBotScript_; }
    characterBot* motor() const { return characterBotScript_; }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // One probe of the decision tick: a ray (radius 0) or sphere cast from `origen`.
    struct Sondeo {
        bool golpe = false;
        std::string_view tag;
        std::string_view nombre;
        float distancia = 0.0f;
    };
    Sondeo sondea(PasoSondeo paso, const engine::Vec3& origen, float radio, const engine::Vec3& direccion, float longitud);
    const engine::Vec3& direccionNumerada(int numero) const;
    bool sondaNumeradaEsEsfera(int numero) const;
    void giraHacia(const engine::Vec3& v);
    bool esDestino(const Sondeo& sondeo) const;
    void pasoAdelanteDespejado(int d, int p);

    struct GananciaNivel {
        int a;
        int b;
    };
    GananciaNivel ganaNivel();
    void buscaReferenciasPartida();
    void cancelaAlReaparecer();
    void arrancaFilasDeSpawn();
    void aplicaDificultad();
    void programaLvlUp(int minimo, int maximo, int extra);
    void ocultaTextosDano();
    void reproduce(const engine::Handle<engine::GameObject>& efecto);
    void muestra(const engine::Handle<engine::GameObject>& objeto, bool visible);
    void creditaMuerte(int tipoMuerte);
    void olvidaVidaVista();
    engine::Routine reviveBotRestrasado();

    // Same object, or the world: live as long as the bot.
    engine::Physics* physics_ = nullptr;  // the probes' casts, found at the first probe
    engine::Rigidbody* rb_ = nullptr;
    controlBot* controlBotScript_ = nullptr;
    characterBot* characterBotScript_ = nullptr;
    engine::Handle<engine::GameObject> skinBarcosGO_;  // the hull holder "---Skins Barcos"
    // Elsewhere: weak.
    engine::Handle<JugadorControlador> jugadorScript_;
    engine::Handle<engine::GameObject> jugadorGO_;
    engine::Handle<GenerardorDisparosController> generadorDisparosScript_;
    engine::Handle<PoolObjectController> poolObjectScript_;
    engine::Handle<AlmacenGoController> almacenGOScript_;
    engine::Handle<engine::GameObject> skinBarcoInstanciada_;

    // Per life: cleared at every spawn and revival.
    bool hundido_ = false;  // BotMuere ran for this life
    engine::RoutineId reviviendo_ = 0;  // the waiting routine after a revival

    CuentaSondeos cuentaSondeos_;
};
