#pragma once
// The one keeper of what a match creates in numbers, on the persistent object "--POOLOBJECT":
// the bot ships, the player's five bullet reserves, the opponents' bullet grid and the ring of
// water waves. It prepares and fires every shot (preparaBala), hands out the opponents' bullet
// skins in rotation and ranks the bots for the match's top-five list. The waves are made once
// per process; the ship controller of each match rebuilds the bots and bullets, and leaving the
// match destroys them. Every pooled object is held weakly, and the arrays are emptied whenever
// their folder is cleared, so nothing here ever refers to a destroyed object.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "match/BalaPool.h"
#include "match/RejillaBalasDummy.h"
#include "match/ReservaBalas.h"
#include "match/SkinsBalaBots.h"
#include "match/TopCincoBots.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

class AlmacenGoController;
class JugadorControlador;
class PolygonProjectileScript;
class botController;

// One shot for preparaBala.
struct DisparoBala {
    engine::Vec3 posicion{0.0f};   // start; the height is always that of the bullets in flight
    engine::Vec3 direccion{0.0f};  // heading and push direction (the muzzle's axis)
    float velocidadBala = 0.0f;    // the push: a force of direccion × velocidadBala over one step
    int distanciaMaximaARecorrer = 0;  // range, world units
    int dano = 0;
    int skinBala = 0;              // bullet template (indicePrefab)
    std::string_view nombreInst;   // the shooter's object name; the bullet takes it
    std::string_view de;           // effect letters
    bool balaDeJugador = false;    // from the player's reserves (never refused)
    bool balaDeBot = false;        // an opponent shot: the bullet reports hits on the player's ship
};

// The player's five bullet reserves.
enum class TipoBalaJugador { Normal, Fuego, Hielo, Brea, RoboVida };
inline constexpr int kNumTiposBalaJugador = 5;

class PoolObjectController final : public engine::Component {
public:
    // --- set in the scene
    std::string ondaAgua;  // wave template
    std::string botGO;     // bot ship template
    engine::Handle<engine::GameObject> carpetaOndasAgua;
    engine::Handle<engine::GameObject> carpetaBots;
    engine::Handle<engine::GameObject> carpetaBalasPersonaje;  // "--BalasPersonaje"
    engine::Handle<engine::GameObject> carpetaBalasDummys;     // "--BalasDummy"
    engine::Vec3 posicionPool{0.0f};  // where pooled objects are made and wait
    int numOndasAguaPool = 600;

    // --- match set-up and tear-down (the ship controller, leaving the match)
    // Destroys the old bots and makes the match's numBotMax bots "bot0".. from botGO, switched off.
    void instanciaBots();
    // Destroys the old player bullets and makes the five reserves of numBalasPool bullets each:
    // template skinBala, then fire (2), ice (1), oil (3) and steal life (0).
    void precargaBalas(int skinBala, JugadorControlador* jugadorScript);
    // Destroys the old opponent bullets, draws the match's skin list and rebuilds the whole grid:
    // under rule sets 1..3 only the set's skin, three times numBalasDummysPool of it; otherwise
    // the four effect templates and the drawn list, numBalasDummysPool each. Other rows stay empty.
    void precargaBalasDummys();
    void desactivaTodosLosBots();
    // Switches on bots 0 to numBotsNecesarios - 1 (each one's first spawn).
    void seteaCantidadBots(int numBotsNecesarios);
    // Switches off everything in the opponent bullet folder (bullets and their effects).
    void desactivaTodasLasBalasDummy();
    // Destroy everything in a folder (at the end of the frame) and forget it at once.
    void eliminaTodoDeCarpetaBots();
    void eliminaTodoDeCarpetaBalas();
    void eliminaTodoDeCarpetaBalasDummys();

    // --- during the match
    // Prepares and fires one bullet: a player's from its kind's reserve (the oldest is taken back
    // if need be), an opponent's from its template's row, or, when the slot at the row's cursor
    // is busy, a harmless one made outside the pool. Returns the bullet fired, or null when there
    // is none to give (a template with no bullets this match, no catalogue).
    engine::GameObject* preparaBala(const DisparoBala& disparo);
    int devuelveSkinBalaBot() { return skinsBalaBots_.devuelveSkinBalaBot(); }
    // The match's five best bots, best first (a new array each call); hides every bot's top auras.
    std::array<botController*, topCincoBots::kPuestos> devuelve5PrimerosBots();
    void resteaTopsBots();
    // Shows the next wave of the ring at (x, 0.7, z); y is not used.
    void preparaOndaAgua(float x, float y, float z);

    // --- what the pool holds
    int numBalasPool() const { return numBalasPool_; }
    int numBalasDummysPool() const { return numBalasDummysPool_; }
    int numSkinBalas() const { return numSkinBalas_; }
    const std::vector<engine::Handle<engine::GameObject>>& bots() const { return bots_; }
    const std::vector<engine::Handle<botController>>& botsScript() const { return botsScript_; }
    const ReservaBalas& reserva(TipoBalaJugador tipo) const { return reservas_[static_cast<std::size_t>(tipo)]; }
    const RejillaBalasDummy& balasDummys() const { return balasDummys_; }
    const SkinsBalaBots& skinsBalaBots() const { return skinsBalaBots_; }
    const std::vector<engine::Handle<engine::GameObject>>& ondasAgua() const { return ondasAgua_; }
    int punteroOndasAgua() const { return punteroOndasAgua_; }

protected:
    void awake() override;
    void start() override;

private:
    ReservaBalas& reservaDeSkin(int skinBala);
    // The catalogue's template of a bullet skin, or null outside the registry.
    const std::string* plantillaBala(int skinBala) const;
    // False, with one log line, for a template that was never registered.
    bool tienePlantilla(const std::string& plantilla);
    engine::GameObject* creaEnCarpeta(const std::string& plantilla, engine::GameObject* carpeta);
    BalaPool creaBalaJugador(const std::string& plantilla);
    void llenaFilaDummy(int skin, int cuantas);
    void coloca(engine::GameObject& bala, const DisparoBala& disparo);
    engine::GameObject* tomaBalaJugador(const DisparoBala& disparo, PolygonProjectileScript*& script);
    engine::GameObject* tomaBalaOponente(const DisparoBala& disparo, PolygonProjectileScript*& script);
    engine::Handle<JugadorControlador> buscaJugador();
    void destruyeHijos(engine::GameObject* carpeta);

    // Sizes, read from StaticClass and the catalogue when first run.
    int numBalasPool_ = 0;
    int numBalasDummysPool_ = 0;
    int numSkinBalas_ = 0;
    engine::Handle<AlmacenGoController> almacen_;

    // Per match: rebuilt by the creators, emptied with their folders.
    std::vector<engine::Handle<engine::GameObject>> bots_;
    std::vector<engine::Handle<botController>> botsScript_;
    std::array<ReservaBalas, kNumTiposBalaJugador> reservas_;
    RejillaBalasDummy balasDummys_;
    std::vector<engine::Handle<engine::GameObject>> hijosDummy_;  // the folder's children while they are switched off
    SkinsBalaBots skinsBalaBots_;
    engine::Handle<JugadorControlador> jugadorScript_;  // the player's ship of this match
    std::vector<float> experienciasBots_;               // scratch of devuelve5PrimerosBots

    // Per process.
    std::vector<engine::Handle<engine::GameObject>> ondasAgua_;
    int punteroOndasAgua_ = 0;
};
