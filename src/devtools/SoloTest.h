#pragma once
// Template check: a button makes the catalogue's hero template 30 or ship template 33 appear
// for half a second, to see that it builds and how it looks.

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class AlmacenGoController;

class SoloTest final : public engine::Component {
public:
    engine::Handle<engine::GameObject> spawnBarco;  // set in the scene: where the ship appears, its parent

    engine::Handle<AlmacenGoController> almacenScript;  // "--ALMACENGO", found when first run
    engine::Handle<engine::GameObject> personaje;       // the last test objects made
    engine::Handle<engine::GameObject> barco;

    // The hero at (0, 1, 0), looking along the world's up axis.
    void instanciaPersonaje();
    // The ship at spawnBarco's place and turn, as its child.
    void instanciaBarco();

protected:
    void start() override;

private:
    static constexpr int kIndicePersonaje = 30;  // in the catalogue's hero registry
    static constexpr int kIndiceBarco = 33;      // in its ship registry
    static constexpr float kVidaSegundos = 0.5f;

    // The template at `indice` of `registro` (named `que` in the log) built where asked and
    // destroyed kVidaSegundos later; null (with a log line) without a catalogue or such an entry.
    engine::GameObject* instancia(const std::vector<std::string>* registro, const char* que, int indice,
                                  const engine::Vec3& posicion, const engine::Quat& giro, engine::Transform* padre);
    // Destroys the oldest object still waiting (every wait is as long, so the oldest is due).
    void destruyeSiguiente();

    // Made and not yet destroyed, oldest first. A delayed call rather than a routine, so a
    // test object goes on time even while this component's object is switched off.
    std::deque<engine::Handle<engine::GameObject>> porDestruir_;
};
