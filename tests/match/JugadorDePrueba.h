#pragma once
// A recording stand-in for the player's ship controller: it keeps every hit it takes, every hit
// its bullets land and every kill credited to it, as text or kinds, for the tests to compare,
// and hands the bots spawn points from a list of its own, in order. It neither starts a match
// nor spawns: the controller's own creation, first run and frame are left out.

#include <string>
#include <vector>

#include "match/JugadorControlador.h"

class JugadorDePrueba final : public JugadorControlador {
public:
    void recibeDano(int dano, const std::string& nombreInstanciador, const std::string& de) override {
        recibidos.push_back(std::to_string(dano) + " " + nombreInstanciador + " " + de);
    }
    void impactoEnBot(const std::string& nombreColisionado, int dano, const std::string& de,
                      const std::string& nombreBala) override {
        impactos.push_back(nombreColisionado + " " + std::to_string(dano) + " " + de + " " + nombreBala);
    }
    void jugadorCausaMuerte(int tipoMuerteCausada) override { muertes.push_back(tipoMuerteCausada); }

    // The next listed point more than kDistanciaMinimaBot from the ship, at the sailing height;
    // after a whole round of the list without one, the farthest. The ship's own spot without a list.
    engine::Vec3 getPosicionRandomBot() override {
        const engine::Vec3 barco = transform().position();
        if (puntosSpawn.empty()) return barco;
        auto enAltura = [this](engine::Vec3 p) { return engine::Vec3(p.x, kAlturaBot, p.z); };
        for (std::size_t intento = 0; intento < puntosSpawn.size(); ++intento) {
            const engine::Vec3 p = enAltura(puntosSpawn[siguientePunto++ % puntosSpawn.size()]);
            if (glm::length(p - barco) > kDistanciaMinimaBot) return p;
        }
        engine::Vec3 lejano = enAltura(puntosSpawn.front());
        for (const engine::Vec3& p : puntosSpawn)
            if (glm::length(enAltura(p) - barco) > glm::length(lejano - barco)) lejano = enAltura(p);
        return lejano;
    }

    static constexpr float kDistanciaMinimaBot = 32.0f;  // m
    static constexpr float kAlturaBot = 0.5f;            // the bots' sailing height

    std::vector<std::string> recibidos;
    std::vector<std::string> impactos;
    std::vector<int> muertes;
    std::vector<engine::Vec3> puntosSpawn;
    std::size_t siguientePunto = 0;

protected:
    void awake() override {}
    void start() override {}
    void update() override {}
    void onCollisionEnter(const engine::Collision&) override {}
};
