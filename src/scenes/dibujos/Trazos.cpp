// The drawings' shared strokes.
#include "scenes/dibujos/Trazos.h"

#include <algorithm>
#include <cmath>

#include "scenes/dibujos/Paleta.h"

namespace dibujos {
namespace {

constexpr float kAlfaSombra = 0.28f;
constexpr float kMaxInglete = 2.5f;  // a sharp corner's offset is capped at this many distances

float areaConSigno(std::span<const engine::Vec2> p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const engine::Vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

engine::Vec2 normalIzquierda(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = b - a;
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    return l > 0.0f ? engine::Vec2(-d.y, d.x) / l : engine::Vec2(0.0f);
}

}  // namespace

Contorno dilata(std::span<const engine::Vec2> entrada, float distancia) {
    Contorno salida;
    const std::size_t n = entrada.size();
    // Anticlockwise outlines have their outside on the right of each edge.
    const float lado = areaConSigno(entrada) >= 0.0f ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec2 previo = entrada[(i + n - 1) % n], p = entrada[i], siguiente = entrada[(i + 1) % n];
        const engine::Vec2 n1 = normalIzquierda(previo, p), n2 = normalIzquierda(p, siguiente);
        engine::Vec2 media = n1 + n2;
        const float largo = std::sqrt(media.x * media.x + media.y * media.y);
        if (largo < 1e-5f) media = n1;
        else media /= largo;
        const float coseno = std::max(media.x * n1.x + media.y * n1.y, 1.0f / kMaxInglete);
        salida.add(p + media * (lado * distancia / coseno));
    }
    return salida;
}

Contorno escala(std::span<const engine::Vec2> entrada, engine::Vec2 centro, engine::Vec2 factor) {
    Contorno salida;
    for (const engine::Vec2& p : entrada) salida.add(centro + (p - centro) * factor);
    return salida;
}

void relleno(engine::DrawList& lista, std::span<const engine::Vec2> contorno, engine::Color color, float borde) {
    if (borde > 0.0f) lista.polygon(dilata(contorno, borde).span(), paleta::oscurece(color));
    lista.polygon(contorno, color);
}

void sombra(engine::DrawList& lista, std::span<const engine::Vec2> contorno, engine::Vec2 desfase) {
    lista.translate(desfase);
    lista.polygon(contorno, engine::Color{0.0f, 0.0f, 0.0f, kAlfaSombra});
    lista.pop();
}

void banda(engine::DrawList& lista, std::span<const engine::Vec2> contorno, float ancho, engine::Color color) {
    const Contorno dentro = dilata(contorno, -ancho);
    const std::size_t n = contorno.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        lista.triangle(contorno[i], contorno[j], dentro.puntos[j], color);
        lista.triangle(contorno[i], dentro.puntos[j], dentro.puntos[i], color);
    }
}

void disco(engine::DrawList& lista, engine::Vec2 centro, float radio, engine::Color color, float borde, int lados) {
    if (borde > 0.0f) lista.circle(centro, radio + borde, paleta::oscurece(color), lados);
    lista.circle(centro, radio, color, lados);
}

void degradado(engine::DrawList& lista, engine::Vec2 a, engine::Vec2 b, float ancho, engine::Color desde,
               engine::Color hasta) {
    const engine::Vec2 d = b - a;
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    if (l <= 0.0f) return;
    const engine::Vec2 lado = engine::Vec2(-d.y, d.x) * (0.5f * ancho / l);
    lista.triangle({a - lado, desde}, {b - lado, hasta}, {b + lado, hasta});
    lista.triangle({a - lado, desde}, {b + lado, hasta}, {a + lado, desde});
}

engine::Color mezcla(engine::Color a, engine::Color b, float t) {
    return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float suave(float desde, float hasta, float x) {
    const float t = std::clamp((x - desde) / (hasta - desde), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace dibujos
