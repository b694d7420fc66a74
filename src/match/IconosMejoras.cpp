#include "match/IconosMejoras.h"

#include <array>
#include <string>

#include "platform/ui/Image.h"
#include "state/TablaCatalogo.h"

namespace iconosMejoras {
namespace {

// Kind k at k - 1: speeds in blues, life and heal in greens, the shots in their effect's colour,
// the cannons in browns, damage red.
constexpr std::array<engine::Color, tablaCatalogo::kNumImagenesMejoras> kColores{{
    {0.20f, 0.55f, 1.00f, 1.0f},  // ship speed
    {0.45f, 0.85f, 1.00f, 1.0f},  // bullet speed
    {0.20f, 0.80f, 0.30f, 1.0f},  // more life
    {1.00f, 0.85f, 0.10f, 1.0f},  // everything
    {0.70f, 0.95f, 1.00f, 1.0f},  // ice
    {1.00f, 0.45f, 0.05f, 1.0f},  // fire
    {0.25f, 0.20f, 0.25f, 1.0f},  // oil
    {0.75f, 0.10f, 0.55f, 1.0f},  // steal life
    {0.55f, 0.40f, 1.00f, 1.0f},  // reload
    {0.60f, 1.00f, 0.55f, 1.0f},  // heal
    {0.65f, 0.45f, 0.25f, 1.0f},  // one more cannon
    {0.85f, 0.65f, 0.40f, 1.0f},  // side cannons
    {0.45f, 0.30f, 0.15f, 1.0f},  // rear cannons
    {0.90f, 0.10f, 0.10f, 1.0f},  // damage
    {0.95f, 0.95f, 0.95f, 1.0f},  // range
}};

constexpr engine::Color kGris{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kSinTinte{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

IconoMejora icono(int k) {
    if (k < 1 || k > tablaCatalogo::kNumImagenesMejoras) return {kGris, {}};
    const auto i = static_cast<std::size_t>(k - 1);
    return {kColores[i], tablaCatalogo::imagenesMejoras()[i]};
}

void pon(engine::Image& imagen, const IconoMejora& icono) {
    imagen.sprite = std::string(icono.sprite);
    imagen.color = icono.sprite.empty() ? icono.color : kSinTinte;
}

}  // namespace iconosMejoras
