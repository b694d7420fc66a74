#pragma once
// A match world for the end-of-life and level tests: the first scene (catalogue, translations,
// pools), then, in an empty scene, a bare HUD canvas with the controls the ship hides and shows, the player's ship
// "Jugador" with its real controller held still (disabled, so its start never runs and only
// what a test calls happens), and the match panels built and wired as the scene builds them.

#include <string>

#include "fixtures/Avanzar.h"
#include "match/BotonesJuegoControlador.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/ThirdPersonUserControlCustom.h"
#include "match/panerRevivirController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "scenes/Escenas.h"
#include "scenes/PanelesJuego.h"
#include "state/NombresEscenas.h"
#include "state/StaticClass.h"

namespace mundoMuerte {

inline constexpr const char* kEscenaPrueba = "pruebaMuerte";

// The real controller, with its trigger callback reachable from a test.
class JugadorExpuesto final : public JugadorControlador {
public:
    void recibeTrigger(engine::Collider& otro) { onTriggerEnter(otro); }
};

struct Mundo {
    engine::World world;
    engine::GameObject* canvas = nullptr;
    JugadorExpuesto* jugador = nullptr;
    BotonesJuegoControlador* botones = nullptr;

    explicit Mundo(int condicion = 0) {
        StaticClass::condicion = condicion;
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        fixtures::avanzarFrames(world, 1);
        world.scenes().add(kEscenaPrueba, [](engine::World&) {});  // the match's pieces are built below
        world.loadSceneNow(kEscenaPrueba);
        world.scenes().setAsyncLoadFrames(0);
        canvas = &world.createObject("canvas");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject& barco = world.createObject(std::string(kNombreJugador));
        barco.addComponent<ThirdPersonUserControlCustom>();
        jugador = &barco.addComponent<JugadorExpuesto>();
        jugador->setEnabled(false);
        jugador->canvas = canvas->handle();
        for (auto* campo : {&jugador->JoystickGO, &jugador->BotonDisparoGO, &jugador->canvasClasificacion,
                            &jugador->BarraNivelGO, &jugador->barraNivelMovil, &jugador->textoDano1,
                            &jugador->textoDano2, &jugador->textoDano3})
            *campo = world.createObject("control", &canvas->transform()).handle();
        jugador->nivelJugadorTXT = etiqueta("nivelJugadorTXT");
        jugador->altavozCanvasFin =
            world.createObject("altavozCanvasFin", &canvas->transform()).addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
        jugador->sonidoContadorFin = audio().addClip("sonidoContadorFin", 0.2f);
        world.buildDeferred([this] { panelesJuego::creaPanelesJuego(world, *canvas, *jugador); });
        botones = canvas->transform().find(kNombreBotonesJuego)->gameObject().getComponent<BotonesJuegoControlador>();
        fixtures::avanzarFrames(world, 1);  // the relay's first run
    }
    ~Mundo() { StaticClass::condicion = 0; }

    engine::Handle<engine::TextLabel> etiqueta(const char* nombre) {
        return world.createObject(nombre, &canvas->transform()).addComponent<engine::TextLabel>().handleAs<engine::TextLabel>();
    }
    engine::Audio& audio() { return world.system<engine::Audio>(); }
    engine::GameObject& objeto(std::string_view ruta) { return canvas->transform().find(ruta)->gameObject(); }
    engine::GameObject& panelRevivir() { return objeto(kNombrePanelRevivir); }
    panerRevivirController& revivir() { return *panelRevivir().getComponent<panerRevivirController>(); }
    std::string contador() { return objeto(std::string(kNombrePanelRevivir) + "/text_Contador").getComponent<engine::TextLabel>()->text; }
    bool activo(std::string_view ruta) { return objeto(ruta).activeSelf(); }
    bool controlesVisibles() {
        return jugador->JoystickGO->activeSelf() && jugador->BotonDisparoGO->activeSelf() &&
               jugador->canvasClasificacion->activeSelf() && jugador->BarraNivelGO->activeSelf();
    }
    bool controlesOcultos() {
        return !jugador->JoystickGO->activeSelf() && !jugador->BotonDisparoGO->activeSelf() &&
               !jugador->canvasClasificacion->activeSelf() && !jugador->BarraNivelGO->activeSelf();
    }
    // A tap on the button at `ruta` (refused while hidden, as a finger's would be).
    bool pulsa(std::string_view ruta) { return objeto(ruta).getComponent<engine::Button>()->click(); }
    // The button's handlers run whether or not it can be tapped (a script, a stale binding).
    void invoca(std::string_view ruta) { objeto(ruta).getComponent<engine::Button>()->onClick.invoke(); }
    int clics() { return audio().timesPlayed("sonidoMadera"); }
    void segundos(float s) { fixtures::avanzarSegundos(world, s); }
};

}  // namespace mundoMuerte
