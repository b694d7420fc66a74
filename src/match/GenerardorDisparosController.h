#pragma once
// The opponents' shot generator, on "GeneradorDisparosDummy" of the match scene. The bots own
// no muzzles: each hands its volley over as a MensajeEvento, and the generator moves its one
// muzzle rig to the bot, turns it to the bot's heading and paints the volley's groups from the
// rig's muzzles, every bullet through preparaBala of the pools. The rig keeps the last bot's
// pose between volleys; every volley sets both before painting.

#include <array>
#include <string_view>

#include "match/MensajeEvento.h"
#include "match/PatronDisparo.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class PoolObjectController;

class GenerardorDisparosController final : public engine::Component {
public:
    // --- set in the scene: the rig and its muzzles (children of the rig), by BocaCanon
    engine::Handle<engine::GameObject> transform2Canones;
    std::array<engine::Handle<engine::GameObject>, kNumBocasCanon> bocas;

    // Paints one opponent volley at once (the bots call it with balaDeBot true).
    void generaDisparo(const MensajeEvento& evento, bool balaDeBot);

    // The seven groups, painted from the rig as it stands with the volley's working values.
    // numDisparo has no effect on the volley.
    void pintaDisparoLateral1Dummy(std::string_view nombre, std::string_view de, int skin, int numDisparo, bool balaDeBot);
    void pintaDisparoFrontal1Dummy(std::string_view nombre, std::string_view de, int skin, int numDisparo, bool balaDeBot);
    void pintaDisparoTrasero1Dummy(std::string_view nombre, std::string_view de, int skin, int numDisparo, bool balaDeBot);
    void pintaDisparoLateral2Dummy(std::string_view nombre, std::string_view de, int skin, int numDisparo, bool balaDeBot);
    void pintaDisparoFrontal2Dummy(std::string_view nombre, std::string_view de, int skin, int numDisparo, bool balaDeBot);
    void pintaDisparoTrasero2Dummy(std::string_view nombre, std::string_view de, int skin, int numDisparo, bool balaDeBot);
    void pintaDisparoLateral3Dummy(std::string_view nombre, std::string_view de, int skin, int numDisparo, bool balaDeBot);

protected:
    void awake() override;

private:
    void pintaGrupo(GrupoDisparo grupo, std::string_view nombre, std::string_view de, int skin, bool balaDeBot);

    engine::Handle<PoolObjectController> poolObjectScript_;  // on "--POOLOBJECT", found when created
    // The volley being painted.
    int distanciaMaximaARecorrer_ = 0;  // range, world units
    int dano_ = 0;
    float velocidadBala_ = 0.0f;
};
