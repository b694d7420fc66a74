#pragma once
// A whole match as the game builds it: the first scene run once (boot, catalogue, pools), then
// "juego" with the real ship controller on "Jugador", on the map and with the match parameters
// the test sets in StaticClass before it builds the world. StaticClass's match fields go back
// to a plain offline match on map 0 when the fixture ends.

#include <functional>
#include <string>

#include "fixtures/Avanzar.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "match/ThirdPersonCharacterCustom.h"
#include "match/ThirdPersonUserControlCustom.h"
#include "platform/core/World.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"
#include "state/StaticClass.h"

namespace partidaReal {

inline constexpr double kFrame = 1.0 / 60.0;       // s, the boot's frame rate
inline constexpr double kEsperaSpawn = 1.5;        // s from the first run to the spawn

inline void restableceStaticClass() {
    StaticClass::mapa = 0;
    StaticClass::esOnline = false;
    StaticClass::noche = false;
    StaticClass::girado = false;
    StaticClass::mapaLibre = false;
    StaticClass::condicion = 0;
    StaticClass::muertes = 0;
    StaticClass::skinBala = 0;
    StaticClass::skinBarco = 0;
}

struct Partida {
    engine::World world;
    JugadorControlador* jugador = nullptr;
    double inicio = 0.0;  // game time of the match's first frame

    // `prepara` writes the match parameters (after the boot has written its own).
    explicit Partida(const std::function<void()>& prepara = {}, std::uint32_t semilla = 1)
        : world(engine::WorldOptions{semilla}) {
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        fixtures::avanzarFrames(world, 1);  // the boot and the pools' first run
        restableceStaticClass();
        if (prepara) prepara();
        world.log().startCapture();
        world.loadSceneNow(kEscenaJuego);
        jugador = world.find(kNombreJugador)->getComponent<JugadorControlador>();
        inicio = world.time().timePrecise();
    }
    ~Partida() { restableceStaticClass(); }

    // Runs frames until the match has run `segundos` since its load (the first run happens in
    // the first frame).
    void hasta(double segundos) {
        const double falta = inicio + segundos - world.time().timePrecise();
        if (falta > 0.0) world.runFor(falta);
    }
    void frames(int n) { fixtures::avanzarFrames(world, n); }
    // The match's time of the frame just run.
    double ahora() const { return world.time().timePrecise() - inicio; }

    ThirdPersonCharacterCustom& motor() { return *jugador->gameObject().getComponent<ThirdPersonCharacterCustom>(); }
    ThirdPersonUserControlCustom& lector() {
        return *jugador->gameObject().getComponent<ThirdPersonUserControlCustom>();
    }
    PoolObjectController& pool() { return *world.find(kNombrePoolObject)->getComponent<PoolObjectController>(); }
    bool visible(const engine::Handle<engine::GameObject>& objeto) const {
        return objeto && objeto->activeInHierarchy();
    }
};

}  // namespace partidaReal
