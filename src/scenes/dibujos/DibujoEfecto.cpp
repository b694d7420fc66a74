// Effect pictures driven by their object's animation.
#include "scenes/dibujos/DibujoEfecto.h"

#include <array>

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animation.h"

namespace dibujos {
namespace {

constexpr std::array<PintorEfecto, kNumEfectos> kPintores{
    pintaDisparo, pintaFogonazo, pintaImpacto, pintaChapoteo, pintaFuego, pintaHielo, pintaBrea,
    pintaCura, pintaLvlUp, pintaRevivir, pintaEscudo, pintaTop1, pintaTop2, pintaTop3,
    pintaMuerteNormal, pintaMuerteFuego, pintaMuerteHielo, pintaMuerteBrea, pintaMuerteTop3,
};

// The picture of the ship a sinking object hangs under: the sinking draws that hull at the sea's
// surface while the ship itself lies under it.
std::optional<CascoHundido> cascoDelBarco(const engine::GameObject& efecto) {
    const engine::Transform* barco = efecto.transform().parent();
    const DibujoBarco* dibujo = barco ? barco->gameObject().getComponentInChildren<DibujoBarco>() : nullptr;
    if (!dibujo) return std::nullopt;
    return CascoHundido{dibujo->skin, dibujo->estado()};
}

}  // namespace

PintorEfecto pintor(Efecto efecto) { return kPintores[static_cast<std::size_t>(efecto)]; }

void DibujoEfecto::paint(engine::DrawList& list, float seconds) const {
    const auto* animacion = gameObject().getComponent<engine::Animation>();
    if (!animacion || !animacion->isPlaying() || animacion->clips.empty()) return;
    const float duracion = animacion->clips.front().lengthSeconds;
    const std::optional<CascoHundido> casco = esHundimiento(efecto) ? cascoDelBarco(gameObject()) : std::nullopt;
    const Momento momento{animacion->progress() * duracion, duracion, seconds, casco ? &*casco : nullptr};
    pintor(efecto)(list, momento);
}

}  // namespace dibujos
