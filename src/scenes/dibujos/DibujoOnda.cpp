// A wave's ring.
#include "scenes/dibujos/DibujoOnda.h"

#include "scenes/dibujos/Paleta.h"

namespace dibujos {
namespace {

constexpr int kLados = 36;
constexpr float kDentroEspuma = 0.78f;  // of the ring's radius, where the foam starts
constexpr float kAlfaLavado = 0.22f;

}  // namespace

void dibujaOndaAgua(engine::DrawList& lista) {
    lista.circle(engine::Vec2(0.0f), kDentroEspuma, paleta::conAlfa(paleta::kEspuma, kAlfaLavado), kLados);
    lista.ring(engine::Vec2(0.0f), kDentroEspuma, 1.0f, paleta::kEspuma, kLados);
}

}  // namespace dibujos
