#include "scenes/dibujos/DibujoRayos.h"

#include "scenes/dibujos/Paleta.h"
#include "scenes/dibujos/TrazosEfecto.h"

namespace dibujos {
namespace {

constexpr int kRayos = 12;
constexpr float kGiroRayos = 0.4f;  // radians a second: the burst turns slowly
constexpr engine::Color kOro = paleta::rgb(0xF1C40F);
constexpr engine::Color kLuz = paleta::rgb(0xFFF6C8);

}  // namespace

void pintaRayosCofre(engine::DrawList& list, std::string_view, float seconds) {
    using trazos::polar;
    list.radialGradient(engine::Vec2(0.0f), 0.8f, paleta::conAlfa(kLuz, 1.0f), paleta::conAlfa(kOro, 0.0f), 24);
    for (int i = 0; i < kRayos; ++i) {
        const float a = seconds * kGiroRayos + 2.0f * trazos::kPi * static_cast<float>(i) / kRayos;
        const float ancho = i % 2 ? 0.12f : 0.2f;
        list.triangle(polar(0.25f, a - ancho), polar(i % 2 ? 0.85f : 1.0f, a), polar(0.25f, a + ancho),
                      paleta::conAlfa(i % 2 ? kLuz : kOro, 0.95f));
    }
}

}  // namespace dibujos
