// A breakwater's picture.
#include "scenes/dibujos/DibujoRompeolas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/dibujos/FormasCosta.h"
#include "scenes/dibujos/Paleta.h"

namespace {

using namespace formasCosta;
constexpr float kPasoRoca = 4.5f;    // m between the piled rocks along the wall
constexpr float kEspuma = 0.6f;      // m of foam beyond each long side
constexpr int kLadosRoca = 7;

}  // namespace

DibujoRompeolas::DibujoRompeolas() {
    staticPicture = true;
    sortingOrder = 1;
}

void DibujoRompeolas::paint(engine::DrawList& list, float) const {
    // Laid out along x; a wall running along z is the same turned a quarter.
    const bool alongZ = tamanoMetros.y > tamanoMetros.x;
    const float largo = std::max(tamanoMetros.x, tamanoMetros.y), ancho = std::min(tamanoMetros.x, tamanoMetros.y);
    if (alongZ) list.rotate(kDosPi * 0.25f);
    const Vec2 m(largo * 0.5f, ancho * 0.5f);
    list.rect(-m - Vec2(0.0f, kEspuma), m + Vec2(0.0f, kEspuma), mezcla(paleta::kMarSomero, paleta::kEspuma, 0.7f));
    list.rect(-m, m, paleta::oscurece(paleta::kRoca, 0.75f));
    const Color luz = mezcla(paleta::kRoca, paleta::kEspuma, 0.35f);
    const int rocas = static_cast<int>(largo / kPasoRoca);
    for (int i = 0; i < rocas; ++i) {
        const unsigned n = static_cast<unsigned>(i);
        const Vec2 centro(-m.x + kPasoRoca * (static_cast<float>(i) + 0.5f), (azar(semilla, n) - 0.5f) * ancho * 0.4f);
        const float radio = ancho * (0.3f + 0.15f * azar(semilla, 100u + n));
        std::array<Vec2, kLadosRoca> contorno;
        for (int k = 0; k < kLadosRoca; ++k) {
            const float a = kDosPi * static_cast<float>(k) / kLadosRoca;
            const float r = radio * (0.75f + 0.35f * azar(semilla + n, static_cast<unsigned>(k)));
            contorno[static_cast<std::size_t>(k)] = centro + Vec2(std::cos(a) * r * 1.3f, std::sin(a) * r);
        }
        list.convex(contorno, mezcla(paleta::kRoca, paleta::kMaderaOscura, 0.15f * azar(semilla, 200u + n)));
        list.circle(centro + Vec2(-0.3f, 0.3f) * radio, radio * 0.3f, luz, 6);
    }
    if (alongZ) list.pop();
}
