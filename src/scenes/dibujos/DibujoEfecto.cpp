// Effect pictures driven by their object's animation.
#include "scenes/dibujos/DibujoEfecto.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/render/Animation.h"

namespace dibujos {
namespace {

constexpr std::array<PintorEfecto, kNumEfectos> kPintores{
    pintaDisparo, pintaFogonazo, pintaImpacto, pintaChapoteo, pintaFuego, pintaHielo, pintaBrea,
    pintaCura, pintaLvlUp, pintaRevivir, pintaEscudo, pintaTop1, pintaTop2, pintaTop3,
    pintaMuerteNormal, pintaMuerteFuego, pintaMuerteHielo, pintaMuerteBrea, pintaMuerteTop3,
};

}  // namespace

PintorEfecto pintor(Efecto efecto) { return kPintores[static_cast<std::size_t>(efecto)]; }

void DibujoEfecto::paint(engine::DrawList& list, float seconds) const {
    const auto* animacion = gameObject().getComponent<engine::Animation>();
    if (!animacion || !animacion->isPlaying() || animacion->clips.empty()) return;
    const float duracion = animacion->clips.front().lengthSeconds;
    const Momento momento{animacion->progress() * duracion, duracion, seconds};
    pintor(efecto)(list, momento);
}

}  // namespace dibujos
