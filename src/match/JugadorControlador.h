#pragma once
// The controller of the player's ship "Jugador": the match's start and the ship's spawn, the
// match timers and kill counter with the victory, firing and reloading, hits dealt and taken,
// afflictions, healing, kills with their experience and streaks. Death, levels, equipment
// specials, the simulated ranking and the summary are built on the same class, each in a file
// of its own (JugadorControlador*.cpp). The pools, the bots and the cannon balls call it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match/EstadoMejoras.h"
#include "match/Mejora.h"
#include "match/PatronDisparo.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

namespace engine {
class Collider;
class Animation;
class AudioSource;
class CanvasGroup;
class Image;
class Light;
class Rigidbody;
class TextLabel;
}  // namespace engine

class AlmacenGoController;
class botController;
class PoolObjectController;
class ThirdPersonCharacterCustom;
class ThirdPersonUserControlCustom;
class panerRevivirController;
class TraduccionController;
class textoMultiples;

class JugadorControlador : public engine::Component, public EstadoMejoras {
public:
    // --- tuning; of these the scene may only change danoBase, vidaMaxima, distanciaMaximaBala
    // and posCuestaSubirPos, the others keep their values
    int danoBase = 40;                           // damage of one bullet at match start; also the bots' damage
    float vidaBase = 100.0f;                     // reference of life upgrades
    float vidaMaxima = 100.0f;                   // the ship starts with this much life
    float vidaTope = 300.0f;                     // cap of the maximum life
    float velocidadJugadorBase = 8.0f;           // ship speed at start, world units per second
    float velocidadJugadorTope = 14.0f;          // cap of the ship speed; the spawn shield sails at this + 2
    float velocidadBalaBase = 550.0f;            // bullet push at start
    float velocidadBalaTope = 750.0f;
    float velocidadRecargaBase = 2.0f;           // reload at start, s
    float velocidadRecarga = 2.0f;               // current reload, s
    float velocidadRecargaTope = 1.2f;           // shortest reload upgrades reach, s
    float danoTope = 160.0f;
    float distanciaBalaBase = 17.0f;
    int distanciaMaximaBala = 17;                // current bullet range, world units
    float distanciaMaximaVueloBalaTope = 24.0f;
    int numBalas = 1;                            // parallel cannons per firing direction, 1..3
    int numBalasTope = 3;
    int tipoDisparo = 1;                         // shot pattern 1..4 (front, sides, rear, both)
    int nivelActual = 1;
    int puntosNivel1 = 10;                       // experience for level 2
    int incrementoPorNivel = 5;                  // extra experience per further level
    int maxExperiencia = 65535;
    float incrementoVidaPorNivel = 5.0f;
    int numMejoras = 15;
    int numValorMejoras = 5;
    int incrementosMejorasSegundos = 5;
    double numImagenesAMostrar = 9;              // steps of the upgrade roulette
    int auxExpNormal = 10;                       // experience of a plain kill
    int auxExpTop = 50;                          // of sinking a top-three bot
    int auxExpAfeccion = 25;                     // of a kill by fire, ice or oil
    int numAfecciones = 14;                      // fire burns this + 1 ticks
    float porcentajeVidaPorDanoFuego = 2.0f;     // percent of the maximum life per fire tick
    float tiempoMaximoAfectadoPorHielo = 5.0f;   // ice duration, timer units (0.25 a tick)
    float tiempoMaximoAfectadoPorBrea = 5.0f;    // oil duration, timer units
    float cantidadRoboVida = 0.5f;               // life per point of damage dealt while stealing life
    int skinBalaSobreescrita = -1;               // bullet skin forced by a special shot, -1 none
    float tiempoEntreMuertesMultiple = 5.0f;     // s within which kills form a streak
    bool auxCoolDownEspecial = true;             // the instant-reload passive is armed
    float tiempoMaximoFlechasVisibles = 3.0f;    // s the top-three arrows stay up
    int tiempoSoyPalomita = 6;                   // one-second shield checks after the spawn
    float posYVivo = 0.5f;                       // height of the floating ship
    float posYMuerto = -2.0f;                    // height of the sunk ship
    int posCuestaSubirPos = 4;                   // drawn again at first run
    int posicionInicialJugador = 1;              // drawn again at first run and at the spawn
    bool estaVivo = true;                        // the ship is afloat (bots, camera)

    // --- current stats (upgrades change them during the match)
    int dano = 40;                  // damage of one bullet
    float velocidadJugador = 8.0f;  // the motor's speed outside the shield and ice, world units per second
    float velocidadBala = 550.0f;   // bullet speed value of the push

    // --- match state
    bool jugadorPreparado = false;  // the ship has spawned; never back to false
    int segundosJugados = 0;        // seconds since first run
    float auxDistanciaRecorrida = 0.0f;
    engine::Vec3 ultimaPosicion{0.0f};  // position at the last clock tick
    bool jugadorMoviendose = false;     // sailed 1.0 or more in the last second (pursuing bots read it)
    bool auxSoyPalomita = false;        // the spawn shield's damage cut is on
    int auxTiempoSoyPalomita = 0;       // shield checks done
    int numJugadoresEnPartida = 0;      // simulated number of players shown
    std::string text_Fijo_Jugadores;    // the translated word after it
    bool partidaGanada = false;         // the kill target was reached
    int numResureccionesAds = 0;
    engine::Vec3 posicionAntesDeMorir{0.0f};  // where the ship sank (or won); the sunk ship stays below it
    int auxAuxMuertesTotales = 0;       // kills last written into the counter
    std::vector<engine::Transform*> auxChildren;  // the spawn tree, refilled at each draw

    // --- life
    float vidaActual = 0.0f;
    float auxVidaActual = 0.0f;     // life and maximum the health display last showed
    float auxVidaMaxima = 0.0f;
    float auxCocienteVida = 0.0f;   // life / maximum at the last change
    float auxDanoRecibido = 0.0f;   // damage of the last hit taken

    // --- firing
    float NuevoDisparo = 0.0f;        // game time after which the next volley may go, s
    float auxDisparoAnterior = 0.0f;  // the reload end already signalled on the button
    bool isShoot = false;             // a fire request (button or space)
    bool canonesLateral = false;      // side cannons (upgrade)
    bool canonesTrasero = false;      // rear cannons (upgrade)

    // --- special shots: flag and seconds left per kind
    bool disparoHieloActivo = false, disparoFuegoActivo = false, disparoBreaActivo = false, disparoRoboVidaActivo = false;
    float tiempoActivoDisparoHielo = 0.0f, tiempoActivoDisparoFuego = 0.0f, tiempoActivoDisparoBrea = 0.0f,
          tiempoActivoDisparoRoboVida = 0.0f;
    bool hayDisparoEspecial = false;   // some special may be running
    int numDisparosEspecialesActivos = 0;
    std::string deMensPos;             // effect letters of the next volley, in the order h, f, b, r

    // --- afflictions taken
    bool afectadoPorDisparoEspecial = false;  // some affliction runs
    bool afectadoPorFuego = false, afectadoPorHielo = false, afectadoPorBrea = false, afectadoPorRobaVida = false;
    int auxContadorDanoFuego = 0;             // fire ticks done
    float auxTiempoAfectadoPorHielo = 0.0f;
    float auxTiempoAfectadoPorBrea = 0.0f;
    std::string ultimaAfeccionRecibida;       // "", "h", "f" or "b"
    std::string idDummyDanoPorFuegoUltimo;
    bool auxAnimMuerteLanzada = false;        // the sinking animation was started

    // --- passives, streak, ranking flags, experience
    bool cooldownEspecial = false;  // the instant-reload passive is equipped
    int auxContadorMuertes = 0;     // kills in the running streak
    int auxMultiples = 0;           // best streak of the match
    bool soyTop3 = false;
    bool isFlechasVisibles = false;
    float auxTiempoFlechasVisibles = 0.0f;
    int experiencia = 0;
    float mejoraExperiencia = 0.0f;  // percent, from the equipment

    // --- special abilities of the equipment
    std::string tipo_esp1, tipo_esp2, tipo_esp3;
    std::string valor2_esp1, valor2_esp2, valor2_esp3;

    // --- match counters, read by the summary and the missions
    float auxTiempoJugado = 0.0f;
    int auxMuertesTotales = 0;
    int auxMuertesTop3Causadas = 0, auxMuertesFuegoCausadas = 0, auxMuertesHieloCausadas = 0, auxMuertesBreaCausadas = 0;
    int auxImpactosCausadas = 0;
    int auxFuegosCausadas = 0, auxHielosCausadas = 0, auxBreasCausadas = 0, auxRoboVidaCausadas = 0;
    int auxNumDisparos = 0;
    int auxMuertesDobles = 0, auxMuertesTriples = 0, auxMuertesCuadruples = 0, auxMuertesQuintuples = 0;
    int auxResurecciones = 0;

    // --- the ship's objects (children of "Jugador"), set in the scene
    engine::Handle<engine::GameObject> skinBarcosGO;  // parent of the ship model
    engine::Handle<engine::Light> luzJugador;         // the ship's own light, on by night
    engine::Handle<engine::GameObject> auraEscudo;    // spawn shield aura
    engine::Handle<engine::GameObject> animDisparo;   // firing flash
    engine::Handle<engine::GameObject> animAfectadoFuego, animAfectadoHielo2, animAfectadoBrea;
    engine::Handle<engine::GameObject> animMuerteNormal, animMuerteFuego, animMuerteHielo, animMuerteBrea, animMuerteTop3;
    engine::Handle<engine::GameObject> animAuraCura;

    // --- the HUD (under `canvas`), set in the scene
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::CanvasGroup> canvas_datosJugadorUI;
    engine::Handle<engine::CanvasGroup> canvasCargando;
    engine::Handle<engine::TextLabel> contadorMuertes1, contadorMuertes2;
    engine::Handle<engine::GameObject> animContadorMuertes;
    engine::Handle<engine::TextLabel> nombreText, numjugadoresText, nivelJugadorTXT;
    engine::Handle<engine::GameObject> barraNivelMovil;
    engine::Handle<engine::Image> imgBotDisparo;
    engine::Handle<engine::Animation> animBotonDisparo;
    engine::Handle<engine::GameObject> flechaTop1, flechaTop2, flechaTop3;
    engine::Handle<engine::GameObject> panelTransicionRevivirResumen, panelResumen;
    engine::Handle<engine::GameObject> textoDano1, textoDano2, textoDano3;
    engine::Handle<engine::GameObject> disparoHieloGO, disparoFuegoGO, disparoBreaGO, disparoRobaVidaGO;
    engine::Handle<engine::Image> HealthbarImagen;
    engine::Handle<engine::TextLabel> vidaActualtxt, vidaMaximatxt;
    engine::Handle<engine::GameObject> animMuerte_GO;   // streak banner
    engine::Handle<textoMultiples> multiplesScript;      // the streak text (on this object)
    engine::Handle<engine::GameObject> JoystickGO, BotonDisparoGO, BarraNivelGO, canvasClasificacion;
    engine::Handle<engine::AudioSource> altavozCanvasInicio, altavozCanvasFin, altavozCanvasMejoras;
    engine::AudioClip sonidoContadorInicio, sonidoContadorFin;
    std::array<engine::AudioClip, 11> impactos;  // impacto1..impacto11
    std::array<engine::AudioClip, 3> roces;      // roce1..roce3

    // --- called by the cannon balls (virtual so that tests record them)
    // An opponent's cannon ball hit the player's hull: `dano` points from the ship named
    // `nombreInstanciador`, with the shot's effect letters.
    virtual void recibeDano(int dano, const std::string& nombreInstanciador, const std::string& de);
    // One of the player's cannon balls hit a bot: the hit collider's object name, the damage and
    // letters it dealt, and the name of the ball's object. Only the damage is used.
    virtual void impactoEnBot(const std::string& nombreColisionado, int dano, const std::string& de,
                              const std::string& nombreBala);

    // Leaves the match and loads the menu (the ranking client calls it when a match must be given up).
    virtual void vueltaAlMenu();

    // --- called by the bots
    // A spawn position more than 32 units from the ship, from the spawn tree.
    virtual engine::Vec3 getPosicionRandomBot();
    // A bot was sunk by the player; the kind 0..4 picks the counter and experience.
    virtual void jugadorCausaMuerte(int tipoMuerteCausada);

    // --- start, spawn and timers
    // Started at first run: after 1.5 s, the spawn.
    engine::Routine esperaPresentacionJugadoresYenviaPropia();
    void activaJugador();
    void preparaMapa();
    void checkMuertesAlcanzadas();
    void seteaMuertesAContador();
    void jugadorGanaPartida();
    void checkSoyPalomita();
    void suma1Segundo();
    void seteaPosicionY();
    void Invoke100ms();
    void activaCanvasCargando();
    void desactivaCanvasCargando();
    void desactivaCanvas();
    void desactivaDisparosEspeciales();
    void lanzaSonidoContadorInicio(int multiplicadorVolumen);
    void lanzaSonidoContadorFin(int multiplicadorVolumen);
    float getVelocidadJugador() const;
    void setVelocidadJugador(float velocidad);
    void testKillsGPS();
    void testLogueaVariablesPremios();

    // --- firing and combat
    void checkDisparo();
    void shoot();
    void checkDisparoEspecial();
    void incrementaVidaActual(float incremento);
    void checkAfectadoDisparoEspecial();
    void checkAfectadoPorDisparoEspecial();
    void compruebaAfeccionesPorDummy(const std::string& de, const std::string& socketIdDummy, bool ejecutaAnimacion);
    void checkMuerte();
    void checkVida();
    void checkColorBarraVida();
    void generaOndaAgua();
    void checkMuertesMultiples();
    void restableceMuertesMultiples();
    void seteaAuxCoolDownEspecial();
    void lanzaSonidoImpacto();
    void lanzaSonidoRoce();
    void lanzaAnimacionTextoDano(int cantidad, const std::string& tipo);
    void setAnimacionAfeccionFuego();
    void setAnimacionAfeccionHielo();
    void setAnimacionAfeccionBrea();
    void setAnimacionMuerteNormal();
    void setAnimacionMuerteFuego();
    void setAnimacionMuerteHielo();
    void setAnimacionMuerteBrea();
    void setAnimacionMuerteTop3();
    void setAnimacionCura();

    // Each paints one muzzle group of the player's volley (patronDisparo) from the ship's own
    // muzzles, along the ship's heading, with bullet template skinBalaAUsar; the ship's firing
    // calls the groups of a volley in the table's order.
    void pintaDisparoLateral1YO(int skinBalaAUsar);
    void pintaDisparoFrontal1YO(int skinBalaAUsar);
    void pintaDisparoTrasero1YO(int skinBalaAUsar);
    void pintaDisparoLateral2YO(int skinBalaAUsar);
    void pintaDisparoFrontal2YO(int skinBalaAUsar);
    void pintaDisparoTrasero2YO(int skinBalaAUsar);
    void pintaDisparoLateral3YO(int skinBalaAUsar);

    // --- death, levels, specials, ranking: filled in by their own files
    void jugadorMuere();
    void lanzaPanelRevivirConRetraso();
    void checkExperiencia();
    void activaMejoras();
    void desactivaPanelMejoras();
    void quitaTodoDePanelMejoras();
    void seteaMejorasObjetos();
    void checkMejoraEspecial(const std::string& tipo);
    void clasificacionBots();
    void movimientoNumJugadores();
    void refrescaPosicionTopsBots();
    void checkFlechasTop();
    // Steps of the 100 ms tick owned by the levels and the ranking.
    void checkPanelMejorasDisponibles();
    void checkEsTop3();

    // --- equipment specials, simulated ranking and what the summary reads (JugadorControladorEspeciales.cpp,
    // JugadorControladorRanking.cpp)
    bool esp1 = false, esp2 = false, esp3 = false;        // special of the ship, cannon skin, hero loaded
    int valor_esp1 = 0, valor_esp2 = 0, valor_esp3 = 0;   // its chance out of 90 and its seconds
    bool mejoraTripleActivada = false;                    // three offers per level-up
    engine::AudioClip sonidoMejoraEspecial;
    std::string visorMejoraMovil;                         // template of the special's pop-up
    engine::Handle<engine::GameObject> visorMejoraMovilContenedor;  // where pop-ups appear
    int experienciaAcumulada2seg = 0;                     // experience at the last ranking pass
    std::array<engine::Handle<botController>, 5> bot5Mejores;  // the top five of the last pass, best first
    bool hayListaTop = false;                             // a ranking pass has run
    engine::Vec3 posicionTop1{0.0f}, posicionTop2{0.0f}, posicionTop3{0.0f};  // arrow targets; zero = none
    std::array<engine::Handle<engine::TextLabel>, 5> posText;  // pos1Text..pos5Text, the list labels
    engine::Handle<engine::TextLabel> posPropiaText;      // "#" + own place
    engine::Handle<engine::GameObject> animAuraTop1, animAuraTop2, animAuraTop3;  // own top-rank rings
    int numJugadorMuere = 0;                              // times the ship sank this match
    int auxPowerUpsRecogidos = 0;                         // power-up boxes taken this match

    void checkResetCooldown(const std::string& tipo);
    void checkMejoraTriple(const std::string& tipo);
    void activaMejoraEspecial(int tiempo, const std::string& mejora);
    void lanzaVisorMejoraEspecial(const std::string& spriteElemento);
    void lanzaSonidoMejoraEspecial();
    void setAura1();
    void setAura2();
    void setAura3();
    void setAnimacionTop1();
    void setAnimacionTop2();
    void setAnimacionTop3();

    // --- death, revive, leaving the match; experience, levels and the upgrade roulette
    // (JugadorControladorMuerte.cpp, JugadorControladorNiveles.cpp). The upgrade state itself
    // comes from EstadoMejoras.
    engine::Handle<engine::GameObject> panelRevivir;  // the revive panel "PanelRevivir"
    engine::Handle<engine::GameObject> animAuraRevivir, animAuraLvlUp;  // auras on the ship
    engine::AudioClip sonidoMadera, sonidoMonedas;    // button click, coins

    float auxExperiencia = 0.0f;         // experience at the last level check
    float experienciaNivelActual = 0.0f, experienciaNivelesAnteriores = 0.0f, cocienteNivel = 0.0f;
    int auxNumMejorasDisponibles = 0;    // pending upgrade choices
    double numImagenesMostradas = 0;     // roulette steps done
    bool ruletaIniciada = false, ruletaFinalizada = false, panelMejorasVisible = false;
    static constexpr int kNumRanurasMejora = 3;
    std::array<std::optional<Mejora>, kNumRanurasMejora> mejorasVisibles;  // the offers on show, slot 1 at 0
    std::array<engine::AudioClip, kNumRanurasMejora> sonidosMejora;        // the sound of each slot's kind
    // One slot of the upgrade panel: its object, icon and two labels.
    struct RanuraMejora {
        engine::Handle<engine::GameObject> objeto;
        engine::Handle<engine::Image> imagen;
        engine::Handle<engine::TextLabel> nombre;
        engine::Handle<engine::TextLabel> valor;
    };
    std::array<RanuraMejora, kNumRanurasMejora> ranurasMejoras;
    engine::Handle<engine::CanvasGroup> canvasGroupMejoras;
    engine::Handle<engine::GameObject> barraNivelMovilFondo;
    engine::Handle<engine::GameObject> animLvlUp_GO;  // the "LEVEL UP!" banner
    std::string visorLimiteAlcanzado;                 // template of the limit pop-up
    engine::Handle<engine::GameObject> visorLimiteAlcanzadoContenedor;
    engine::Handle<engine::AudioSource> altavozJugador;
    engine::AudioClip sonidoRuleta, sonidoLimiteAlcanzado;

    // Virtual so that tests record what the reward offers ask of the ship.
    virtual void reviveJugador();
    void setAnimacionRevivir();
    void quitaAuraRevivir();
    void desconectaJugador();
    virtual void transicionRevivirASumario();
    void cierraJuegoSaleAlMenu();
    engine::Routine CargaMenu();
    void lanzaSonidoMadera(const std::string& motivo);
    void lanzaSonidoMonedas();
    // The summary or the way back to the menu has begun: nothing may sink, revive or win any more.
    bool partidaTerminada() const { return resumenIniciado_ || saliendoAlMenu_; }

    void eligeMejora1();
    void eligeMejora2();
    void eligeMejora3();
    Mejora DevuelveMejoraRandom(int random1, int random2, int numMejoraPedida);
    void checkMejorasConcreta();
    bool procesaMejora(const Mejora& mejora);
    bool limiteAlcanzado(const Mejora& mejora);
    void mejoraBarco(int incremento);
    void activaPanelMejoras();
    void mejorasNoInteractable();
    void lanzaPanelMejoras();
    void pasoRuletaMejoras();  // steps 2 and 3 of the 100 ms tick
    void cambiaImagenSelectorRuleta();
    void seteaImagenesMejoras(int img1, int img2);
    void seteaImagenMejoraTres(int img);
    void seteaMejoras(const Mejora& mejora1, const Mejora& mejora2);
    void seteaMejoraTres(const Mejora& mejora3);
    void lanzaSonidoRuleta();
    void lanzaSonidoLimiteAlcanzado();
    void lanzaVisorLimiteAlcanzado(int tipoMejora);
    void setAnimacionLvlUp();
    // For the apply: the limit pop-up of kind k.
    void avisaLimiteAlcanzado(int tipoMejora) { lanzaVisorLimiteAlcanzado(tipoMejora); }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;  // the power-up pick-up

    // The pools of "--POOLOBJECT", found on first use.
    PoolObjectController* poolParaDisparos();
    // The motor's and the joystick reader's components on this object (null before awake).
    ThirdPersonCharacterCustom* motor() const { return m_Character_; }
    ThirdPersonUserControlCustom* lectorJoystick() const { return m_UserControl_; }

private:
    // The spawn tree's transforms into auxChildren (the tree's own first); false without a tree.
    bool listaPuntosSpawn();
    engine::Transform* puntoSpawn(int indice) const;
    void colocaEnSpawn(const engine::Transform& punto);
    void iniciaCanvasYContadores();
    void sumaMuertePorTipo(int tipoMuerteCausada);
    void bajaFuego();
    void bajaHielo();
    void bajaBrea();
    void fijaVelocidadMotor(float velocidad);
    void reiniciaObjeto(const engine::Handle<engine::GameObject>& objeto);
    // Shows own top-rank ring n (1..3) and hides the others; 0 hides all three.
    void muestraAuraTop(int n);

    void pintaGrupoYO(GrupoDisparo grupo, int skinBalaAUsar);
    // The ship's muzzle of that name (anywhere below the ship), or null.
    engine::Transform* bocaCanon(BocaCanon boca);

    std::array<engine::Handle<engine::GameObject>, kNumBocasCanon> bocasCanon_;  // found on first use
    engine::Handle<PoolObjectController> poolObjectScript_;                      // on "--POOLOBJECT"
    engine::Handle<AlmacenGoController> almacenScript_;
    engine::Handle<TraduccionController> traduccionScript_;
    engine::Handle<engine::Light> luzDieccionalMapa_;
    engine::Rigidbody* m_Rigidbody_ = nullptr;
    ThirdPersonCharacterCustom* m_Character_ = nullptr;
    ThirdPersonUserControlCustom* m_UserControl_ = nullptr;
    engine::Vec3 ultimaOndaAgua_{0.0f};  // where the last wave of the trail was laid

    // --- death and levels
    void eligeMejora(int ranura);  // 1..3
    void subeNivel();
    void calculaNivel();  // experienciaNivelActual, experienciaNivelesAnteriores, cocienteNivel
    void actualizaBarraNivel();
    void muestraControles(bool visibles);  // joystick, fire button, ranking, level bar
    void suenaEnPanel(const engine::AudioClip& clip);
    panerRevivirController* revivirScript() const;
    bool resumenIniciado_ = false;   // desconectaJugador ran
    bool saliendoAlMenu_ = false;    // vueltaAlMenu ran
};
