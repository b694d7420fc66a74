#pragma once
// The opponents' bullet skins of one match: one of six fixed lists of nine templates is drawn
// when the opponents' bullets are made, and the bots take its skins in rotation at each spawn.

#include <array>

namespace engine { class Random; }

class SkinsBalaBots {
public:
    static constexpr int kNumListas = 6;
    static constexpr int kLongitudLista = 9;
    static constexpr int kSinSkin = -1;  // an empty entry of a list (lists 5 and 6 open with one)
    using Lista = std::array<int, kLongitudLista>;

    // List `sorteo` (1..6); an empty list for any other value.
    static Lista lista(int sorteo);

    // Draws a whole number 1..6 and takes that list as arrayRandBalas.
    int sorteaLista(engine::Random& random);
    void tomaLista(int sorteo);

    // The next skin of the rotation; an empty entry hands out the one after it instead.
    // kSinSkin only before any list was drawn.
    int devuelveSkinBalaBot();

    const Lista& arrayRandBalas() const { return arrayRandBalas_; }

private:
    int tomaEntrada();

    Lista arrayRandBalas_ = lista(0);
    int auxPunteroBalaBot_ = 0;
};
