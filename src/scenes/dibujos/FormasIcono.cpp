// The UI icons' shared shapes.
#include "scenes/dibujos/FormasIcono.h"

#include <cmath>
#include <numbers>

#include "scenes/dibujos/Paleta.h"

namespace dibujos::formasIcono {
namespace {

using engine::Color;
using engine::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kBrillo{1.0f, 1.0f, 1.0f, 0.45f};
constexpr int kLadosInsignia = 32;
constexpr int kPuntosCorazon = 28;
constexpr int kPuntosGota = 20;

float largo(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void insignia(engine::DrawList& lista, Color color) {
    lista.circle(kDesfaseSombra, kRadioInsignia + kBorde, kSombra, kLadosInsignia);
    disco(lista, Vec2(0.0f), kRadioInsignia, color, kBorde, kLadosInsignia);
    lista.arc(Vec2(0.0f), kRadioInsignia - 0.13f, kRadioInsignia - 0.06f, kPi * 0.58f, kPi * 0.4f, kBrillo, 10);
}

Contorno corazon(Vec2 centro, float alto) {
    // The classic heart curve, 29 units from its point to its lobes' tops and 32 wide.
    Contorno forma;
    const float escala = alto / 29.0f;
    for (int i = 0; i < kPuntosCorazon; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / kPuntosCorazon;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        forma.add(centro + Vec2(x, y + 2.5f) * escala);
    }
    return forma;
}

Contorno estrella(Vec2 centro, float radioFuera, float radioDentro, int puntas, float giro) {
    Contorno forma;
    for (int i = 0; i < 2 * puntas; ++i) {
        const float a = giro + kPi * static_cast<float>(i) / static_cast<float>(puntas);
        forma.add(centro + Vec2(std::cos(a), std::sin(a)) * (i % 2 ? radioDentro : radioFuera));
    }
    return forma;
}

Contorno flecha(Vec2 desde, Vec2 hasta, float ancho, float punta) {
    const Vec2 d = hasta - desde;
    const float l = largo(d);
    const Vec2 eje = l > 0.0f ? d / l : Vec2(1.0f, 0.0f);
    const Vec2 lado(-eje.y, eje.x);
    const Vec2 cuello = hasta - eje * punta;
    Contorno forma;
    for (const Vec2 p : {desde - lado * (ancho * 0.5f), cuello - lado * (ancho * 0.5f), cuello - lado * ancho, hasta,
                         cuello + lado * ancho, cuello + lado * (ancho * 0.5f), desde + lado * (ancho * 0.5f)})
        forma.add(p);
    return forma;
}

Contorno gota(Vec2 centro, float alto) {
    // A round foot of radius r and two straight sides meeting `alto` above the foot's bottom.
    const float r = alto * 0.36f;
    const Vec2 pico = centro + Vec2(0.0f, alto - r);
    const float angulo = std::asin(r / (alto - r));  // where the sides leave the circle tangentially
    Contorno forma;
    forma.add(pico);
    const float desde = kPi * 0.5f + (kPi * 0.5f - angulo), hasta = kPi * 0.5f - (kPi * 0.5f - angulo) + 2.0f * kPi;
    for (int i = 0; i <= kPuntosGota; ++i) {
        const float a = desde + (hasta - desde) * static_cast<float>(i) / kPuntosGota;
        forma.add(centro + Vec2(std::cos(a), std::sin(a)) * r);
    }
    return forma;
}

void silueta(engine::DrawList& lista, std::span<const Vec2> forma, Color color, Color contorno, float borde) {
    lista.polygon(dilata(forma, borde).span(), contorno);
    lista.polygon(forma, color);
}

void trazo(engine::DrawList& lista, Vec2 a, Vec2 b, float ancho, Color color, Color contorno, float borde) {
    const Vec2 d = b - a;
    const float l = largo(d);
    const Vec2 alarga = l > 0.0f ? d * (borde / l) : Vec2(0.0f);
    lista.line(a - alarga, b + alarga, ancho + 2.0f * borde, contorno);
    lista.line(a, b, ancho, color);
}

}  // namespace dibujos::formasIcono
