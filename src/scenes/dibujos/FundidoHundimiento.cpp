#include "scenes/dibujos/FundidoHundimiento.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/dibujos/DibujoEfecto.h"
#include "scenes/dibujos/Momento.h"

namespace dibujos {
namespace {

// The name and bar go a little after the hull starts listing and are gone before it is.
constexpr float kDesdeFundido = 0.15f, kHastaFundido = 0.6f;  // of the sinking

}  // namespace

void FundidoHundimiento::start() {
    if (auto* g = gameObject().getComponent<engine::CanvasGroup>()) grupo_ = g->handleAs<engine::CanvasGroup>();
    const engine::GameObject* b = barco.get();
    if (!b) return;
    std::size_t n = 0;
    for (const engine::Transform* hijo : b->transform().children()) {
        const auto* dibujo = hijo->gameObject().getComponent<DibujoEfecto>();
        auto* animacion = hijo->gameObject().getComponent<engine::Animation>();
        if (n < hundimientos_.size() && dibujo && animacion && esHundimiento(dibujo->efecto))
            hundimientos_[n++] = animacion->handleAs<engine::Animation>();
    }
}

void FundidoHundimiento::lateUpdate() {
    engine::CanvasGroup* g = grupo_.get();
    if (!g) return;
    float hundido = 0.0f;
    for (const auto& h : hundimientos_)
        if (const engine::Animation* a = h.get(); a && a->gameObject().activeSelf()) hundido = std::max(hundido, a->progress());
    g->alpha = 1.0f - tiempo::tramo(hundido, kDesdeFundido, kHastaFundido);
}

}  // namespace dibujos
