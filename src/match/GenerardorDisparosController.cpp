/*
 * Turns one volley record into pooled bullets. generaDisparo stores range, damage and speed in
 * members, poses the rig, then sends each group that patronDisparo returns through a table of
 * member pointers to a thin painter, and the painters all end in pintaGrupo. pintaGrupo takes
 * those stored values and the rig's pose as it finds them, so a painter called on its own reuses
 * what the last volley left. Without a pool or a rig no bullet is prepared.
 */
#include "match/GenerardorDisparosController.h"

#include <cmath>

#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "state/StaticClass.h"

namespace {

constexpr float kAlturaRig = 1.0f;  // the rig stands at this height; preparaBala sets the bullets' own

using Pintor = void (GenerardorDisparosController::*)(std::string_view, std::string_view, int, int, bool);
// By GrupoDisparo.
constexpr std::array<Pintor, kNumGruposDisparo> kPintores{
    &GenerardorDisparosController::pintaDisparoFrontal1Dummy, &GenerardorDisparosController::pintaDisparoFrontal2Dummy,
    &GenerardorDisparosController::pintaDisparoTrasero1Dummy, &GenerardorDisparosController::pintaDisparoTrasero2Dummy,
    &GenerardorDisparosController::pintaDisparoLateral1Dummy, &GenerardorDisparosController::pintaDisparoLateral2Dummy,
    &GenerardorDisparosController::pintaDisparoLateral3Dummy,
};

// The bot's heading from the two components it sends; a record that carries none faces +z.
engine::Quat rumbo(float dy, float dw) {
    // Scales the pair to a unit quaternion about the vertical axis. With dy 3 and dw 4 the length
    // is 5, giving w 0.8 and y 0.6, a turn of about 74 degrees.
    const float largo = std::sqrt(dy * dy + dw * dw);
    // Keeps a zero or nearly zero pair from being divided by its own length, which would yield NaN
    // or an arbitrary heading.
    if (largo < 1e-6f) return engine::maths::identity();
    return engine::Quat(dw / largo, 0.0f, dy / largo, 0.0f);
}

}  // namespace

void GenerardorDisparosController::awake() {
    if (engine::GameObject* pool = world().find(kNombrePoolObject))
        if (auto* script = pool->getComponent<PoolObjectController>())
            poolObjectScript_ = script->handleAs<PoolObjectController>();
}

void GenerardorDisparosController::generaDisparo(const MensajeEvento& evento, bool balaDeBot) {
    distanciaMaximaARecorrer_ = evento.i6;
    dano_ = evento.i3;
    velocidadBala_ = evento.f1 * StaticClass::incrementoVelBalaDummyCompensacion;
    engine::GameObject* rig = transform2Canones.get();
    if (!rig) return;
    // The muzzles are children of the rig, so the pose must be set before the loop; pintaGrupo
    // reads positions and directions from it, and posing later would fire from the previous bot's
    // place.
    rig->transform().setRotation(rumbo(evento.dy, evento.dw));
    rig->transform().setPosition({evento.px, kAlturaRig, evento.pz});
    // The group's enum value indexes kPintores, so that table must keep the enum's order.
    for (GrupoDisparo grupo : patronDisparo::grupos(evento.i2, evento.i1))
        (this->*kPintores[static_cast<std::size_t>(grupo)])(evento.socketId, evento.s2, evento.i4, evento.i5, balaDeBot);
}

void GenerardorDisparosController::pintaGrupo(GrupoDisparo grupo, std::string_view nombre, std::string_view de,
                                               int skin, bool balaDeBot) {
    PoolObjectController* pool = poolObjectScript_.get();
    engine::GameObject* rig = transform2Canones.get();
    if (!pool || !rig) return;
    for (const BocaDeGrupo& boca : patronDisparo::bocas(grupo)) {
        // A muzzle left unset costs only its own bullet; the rest of the group still fires.
        const engine::GameObject* canon = bocas[static_cast<std::size_t>(boca.boca)].get();
        if (!canon) continue;
        // The direction comes from the rig's transform and the entry's sentido, not from the
        // muzzle's own rotation.
        pool->preparaBala(DisparoBala{canon->transform().position(),
                                      patronDisparo::direccion(rig->transform(), boca.sentido), velocidadBala_,
                                      distanciaMaximaARecorrer_, dano_, skin, nombre, de, false, balaDeBot});
    }
}

// This and the six painters below share one signature so that kPintores can hold them; the unnamed
// int is the shot number.
void GenerardorDisparosController::pintaDisparoLateral1Dummy(std::string_view nombre, std::string_view de, int skin, int,
                                                         bool balaDeBot) {
    pintaGrupo(GrupoDisparo::Lateral1, nombre, de, skin, balaDeBot);
}

void GenerardorDisparosController::pintaDisparoFrontal1Dummy(std::string_view nombre, std::string_view de, int skin, int,
                                                         bool balaDeBot) {
    pintaGrupo(GrupoDisparo::Frontal1, nombre, de, skin, balaDeBot);
}

void GenerardorDisparosController::pintaDisparoTrasero1Dummy(std::string_view nombre, std::string_view de, int skin, int,
                                                         bool balaDeBot) {
    pintaGrupo(GrupoDisparo::Trasero1, nombre, de, skin, balaDeBot);
}

void GenerardorDisparosController::pintaDisparoLateral2Dummy(std::string_view nombre, std::string_view de, int skin, int,
                                                         bool balaDeBot) {
    pintaGrupo(GrupoDisparo::Lateral2, nombre, de, skin, balaDeBot);
}

void GenerardorDisparosController::pintaDisparoFrontal2Dummy(std::string_view nombre, std::string_view de, int skin, int,
                                                         bool balaDeBot) {
    pintaGrupo(GrupoDisparo::Frontal2, nombre, de, skin, balaDeBot);
}

void GenerardorDisparosController::pintaDisparoTrasero2Dummy(std::string_view nombre, std::string_view de, int skin, int,
                                                         bool balaDeBot) {
    pintaGrupo(GrupoDisparo::Trasero2, nombre, de, skin, balaDeBot);
}

void GenerardorDisparosController::pintaDisparoLateral3Dummy(std::string_view nombre, std::string_view de, int skin, int,
                                                         bool balaDeBot) {
    pintaGrupo(GrupoDisparo::Lateral3, nombre, de, skin, balaDeBot);
}
