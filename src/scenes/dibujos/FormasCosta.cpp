// Shore shapes.
#include "scenes/dibujos/FormasCosta.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/dibujos/Paleta.h"

namespace formasCosta {
namespace {

constexpr int kLadosRoca = 9;
constexpr float kLargoHoja = 0.55f;       // of the palm's size
constexpr float kSombraPalmera = 0.22f;   // offset of the shadow, of the palm's size
constexpr int kTablasPorMetro = 3;

Vec2 giro(Vec2 p, float radianes) {
    const float c = std::cos(radianes), s = std::sin(radianes);
    return Vec2(c * p.x - s * p.y, s * p.x + c * p.y);
}

}  // namespace

float azar(unsigned semilla, unsigned indice) {
    unsigned h = semilla * 0x9E3779B1u ^ (indice + 0x7F4A7C15u) * 0x85EBCA6Bu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

void contorno(std::vector<Vec2>& corners, Vec2 centro, Vec2 radios, int puntos, float ruido, unsigned semilla) {
    corners.clear();
    for (int i = 0; i < puntos; ++i) {
        // Each corner's offset is the mean of three neighbours' draws: bays, not spikes.
        const auto draw = [&](int k) { return azar(semilla, static_cast<unsigned>((k + puntos) % puntos)) * 2.0f - 1.0f; };
        const float desvio = (draw(i - 1) + 2.0f * draw(i) + draw(i + 1)) * 0.25f;
        const float angulo = kDosPi * static_cast<float>(i) / static_cast<float>(puntos);
        const float escala = 1.0f + ruido * desvio;
        corners.push_back(centro + Vec2(std::cos(angulo) * radios.x, std::sin(angulo) * radios.y) * escala);
    }
}

void trazo(engine::DrawList& list, std::span<const Vec2> puntos, float ancho, Color color, bool cerrado) {
    const std::size_t n = puntos.size();
    if (n < 2) return;
    for (std::size_t i = 0; i < (cerrado ? n : n - 1); ++i) {
        const Vec2 a = puntos[i], b = puntos[(i + 1) % n];
        const float largo = std::hypot(b.x - a.x, b.y - a.y);
        if (largo <= 0.0f) continue;
        const Vec2 estirado = (b - a) * (0.5f * ancho / largo);
        list.line(a - estirado, b + estirado, ancho, color);
    }
}

void relleno(engine::DrawList& list, std::span<const Vec2> corners, Color color) {
    list.polygon(corners, color);
    trazo(list, corners, kBorde, paleta::oscurece(color), true);
}

void palmera(engine::DrawList& list, Vec2 donde, float tamano, float angulo, int hojas, Color hoja, Color sombra) {
    list.circle(donde + Vec2(kSombraPalmera, -kSombraPalmera) * tamano, tamano * 0.3f, sombra, 10);
    const float largo = tamano * kLargoHoja;
    for (int i = 0; i < hojas; ++i) {
        const float a = angulo + kDosPi * static_cast<float>(i) / static_cast<float>(hojas);
        const Vec2 punta = donde + giro(Vec2(largo, 0.0f), a);
        const Vec2 lado = giro(Vec2(0.0f, largo * 0.3f), a);
        const Vec2 medio = donde + giro(Vec2(largo * 0.45f, 0.0f), a);
        const Vec2 hojaPts[4] = {donde, medio - lado, punta, medio + lado};
        list.convex(hojaPts, hoja);
        list.line(donde, punta, kBorde * 0.6f, paleta::oscurece(hoja));
    }
    list.circle(donde, tamano * 0.09f, paleta::kMaderaClara, 8);
}

void roca(engine::DrawList& list, Vec2 donde, float radio, unsigned semilla, Color color) {
    std::array<Vec2, kLadosRoca> corners;
    for (int i = 0; i < kLadosRoca; ++i) {
        const float a = kDosPi * static_cast<float>(i) / kLadosRoca;
        const float r = radio * (0.75f + 0.35f * azar(semilla, static_cast<unsigned>(i)));
        corners[static_cast<std::size_t>(i)] = donde + Vec2(std::cos(a), std::sin(a)) * r;
    }
    list.convex(corners, color);
    trazo(list, corners, kBorde, paleta::oscurece(color), true);
    list.circle(donde + Vec2(-0.3f, 0.3f) * radio, radio * 0.3f, mezcla(color, paleta::kEspuma, 0.35f), 8);
}

void caja(engine::DrawList& list, Vec2 donde, float lado, float angulo, Color madera) {
    const float m = lado * 0.5f;
    std::array<Vec2, 4> corners{Vec2(-m, -m), Vec2(m, -m), Vec2(m, m), Vec2(-m, m)};
    for (Vec2& p : corners) p = donde + giro(p, angulo);
    list.convex(corners, madera);
    const Color oscuro = paleta::oscurece(madera);
    trazo(list, corners, kBorde, oscuro, true);
    list.line(corners[0], corners[2], kBorde, oscuro);
    list.line(corners[1], corners[3], kBorde, oscuro);
}

void tablas(engine::DrawList& list, Vec2 min, Vec2 max, Color madera) {
    list.rect(min, max, paleta::oscurece(madera));
    const int n = std::max(1, static_cast<int>((max.y - min.y) * kTablasPorMetro));
    const float paso = (max.y - min.y) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float z = min.y + paso * static_cast<float>(i);
        const Color tono = mezcla(madera, paleta::kCubierta, 0.25f * azar(7u, static_cast<unsigned>(i)));
        list.rect(Vec2(min.x + kBorde, z + paso * 0.12f), Vec2(max.x - kBorde, z + paso * 0.88f), tono);
    }
}

}  // namespace formasCosta
