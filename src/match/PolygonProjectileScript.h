#pragma once
// One cannon ball. It flies on its body; after every frame's updates it sweeps a sphere that
// grows during its first 0.2 s ahead of itself on the ships' layer, hands a hit to the bot or
// the player's ship it met (never to its shooter), shows its impact, keeps to its range, and
// then either parks for reuse (a ball of the pools) or retires for good (a ball made outside
// the pools, which is destroyed once its effects are over). The same component serves the
// player's balls and the opponents'; balaDeJugador and balaDummyPool tell them apart.
// It calls recibeDano of botController and recibeDano / impactoEnBot of JugadorControlador.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

class JugadorControlador;
namespace engine {
class Physics;
class Rigidbody;
struct RaycastHit;
}  // namespace engine

class PolygonProjectileScript final : public engine::Component {
public:
    // --- set by whoever fires the ball (the pools, the menu's preview shot)
    std::string de;                    // effect letters of the shot, passed on with the damage
    std::string nombreInstanciador;    // the shooter's object name ("Jugador" or "bot" + index)
    int dano = 0;                      // damage of a hit
    int distanciaMaximaARecorrer = 0;  // range, world units
    bool balaDeJugador = false;        // a ball of the player's pools (or the menu's preview shot)
    bool balaDummyPool = false;        // a ball of the opponents' pool
    engine::Handle<JugadorControlador> jugadorScript;  // the player's ship controller
    // The bullet folders, found by name when the ball is created.
    engine::Handle<engine::GameObject> carpetaBalas;
    engine::Handle<engine::GameObject> carpetaBalasDummy;

    // --- effects: template names (template data)
    std::string impactParticle;      // shown where the ball hits, its up axis along the surface normal
    std::string projectileParticle;  // travels with the ball
    std::string muzzleParticle;      // shown where the ball is fired, for 1.5 s
    std::vector<std::string> trailParticles;  // trails below the flight effect, left to fade on retiring

    // --- hit sphere
    float radMaximoNivelJugador = 1.0f;  // final radius of a player's ball, m
    float radMaximoNivelBot = 0.5f;      // final radius of any other ball, m
    float dist = 0.45f;                  // how far ahead each frame's sweep looks, m

    // Calls by name (delayed or repeating).
    void checkVelocidadRecorrida();      // the range check, every 0.2 s while active
    void desactivaMuzzle1con5f();        // hides the muzzle flash
    void desactivaBalaConRetraso();      // frees a parked ball
    void desactivaImpacto();             // hides the impact effect, if there is one
    void desactivaProjectileParticle();  // hides the flight effect

    // What the flight has come to.
    float rad() const { return rad_; }  // current radius of the hit sphere, m
    bool radAlcanzado() const { return radAlcanzado_; }
    bool impactoContraAlgo() const { return impactoContraAlgo_; }
    bool distanciaMaximaAlcanzada() const { return distanciaMaximaAlcanzada_; }
    float auxDistanciaRecorrida() const { return auxDistanciaRecorrida_; }
    bool BalaInstanciadaYaDesactivada() const { return balaInstanciadaYaDesactivada_; }
    // A pooled ball makes its copies of its effects (muzzle flash, flight effect, impact) as its
    // pool fills, so no flight of the match makes objects; any other ball makes them as it goes.
    void preparaEfectos();
    // The ball's own copies of its effects; null until made (or once destroyed).
    engine::GameObject* impactP() const { return impactP_.get(); }
    engine::GameObject* muzzle() const { return muzzle_.get(); }
    engine::GameObject* particulaVuelo() const { return particulaVuelo_.get(); }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    bool enPool() const { return balaDeJugador || balaDummyPool; }
    engine::Transform* carpetaDeEfectos() const;
    void armaControlAlcance();
    void muestraMuzzle();
    void creaCopias();
    void creceRadio();
    void fijaDireccion();
    bool esDelTirador(const engine::RaycastHit& hit) const;
    // How far along its direction the ball flew since the last sweep started, m.
    float recorridoDesdeBarrido(const engine::Vec3& aqui) const;
    void impacta(const engine::RaycastHit& hit);
    void muestraImpacto(const engine::Vec3& normal);
    void creaImpacto();
    void reparteDano(const engine::RaycastHit& hit);
    void aparcaTrasImpacto();
    void retiraFueraDePool();
    void desactivaParaSiempre(float esperaDestruccionSegundos);
    void sueltaEstelas();
    // Delayed clean-up of a ball outside the pools, after it has been switched off.
    void destruyeEstelasSueltas();
    void destruyeVuelo();
    void destruyeMuzzle();
    void terminaRetiro();

    engine::Physics* physics_ = nullptr;
    engine::Rigidbody* cuerpo_ = nullptr;  // on the same object
    engine::Handle<engine::GameObject> muzzle_;
    engine::Handle<engine::GameObject> particulaVuelo_;
    engine::Handle<engine::GameObject> impactP_;
    std::vector<engine::Handle<engine::GameObject>> estelasDeVuelo_;  // trails detached on retiring
    std::vector<engine::Handle<engine::GameObject>> estelasSueltas_;  // other "Trail" objects detached then

    // Per flight: reset at every activation.
    float rad_ = 0.35f;
    float auxTiempoPasado_ = 0.0f;  // s since activation, for the sphere's growth
    bool radAlcanzado_ = false;
    engine::Vec3 dir_{0.0f};
    engine::Vec3 inicioBarrido_{0.0f};  // where the last hit sweep started
    bool direccionSeteada_ = false;
    bool impactoContraAlgo_ = false;
    float auxDistanciaRecorrida_ = 0.0f;
    engine::Vec3 ultimaPosicion_{0.0f};
    bool distanciaMaximaAlcanzada_ = false;
    bool moviendoAPool_ = false;
    // Per ball object.
    bool primeraBala_ = true;  // not run yet
    bool impactoSeteado_ = false;
    bool balaInstanciadaYaDesactivada_ = false;
};
