#pragma once
// A recording stand-in for the player's ship controller: it keeps every hit it takes and every
// hit its bullets land, as text, for the tests to compare. It neither starts a match nor spawns:
// the controller's own creation, first run and frame are left out.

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
    std::vector<std::string> recibidos;
    std::vector<std::string> impactos;

protected:
    void awake() override {}
    void start() override {}
    void update() override {}
    void onCollisionEnter(const engine::Collision&) override {}
};
