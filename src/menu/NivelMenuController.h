#pragma once
// The account level of the main screen: turns "experienciaMenu" into a level 1..99, shows it
// as a number, a progress bar and the rank badges of insigniaNivel, and raises "nivelMenu"
// (which the bots, the level key gifts and the ranking client read). Computed once per menu start.

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

class NivelMenuController final : public engine::Component {
public:
    static constexpr int kNumRangos = 12;
    static constexpr int kExperienciaTest = 1500;  // what the developer hook adds

    // --- the level curve: level k costs puntosNivel + incrementoPorNivel x (k - 1)
    int puntosNivel = 2500;
    int incrementoPorNivel = 250;
    int nivelMaximo = 99;

    // --- scene references
    engine::Handle<engine::Image> barraNivelMovil;  // the level bar, a horizontal fill
    engine::Handle<engine::TextLabel> text_nivelMenu;
    std::array<engine::Handle<engine::GameObject>, kNumRangos> rango;  // badges 1..12 (rango[0] is rango1)

    // --- computed
    std::vector<int> puntosPorNivel;  // cost of each level, nivelMaximo entries
    int maxExperiencia = 0;           // experience that finishes the last level
    float coeficienteBarraNivelMenu = 0.0f;  // share of the current level done, 0..1
    int auxSumaPuntosNivelesAnteriores = 0;   // experience needed to finish the level found
    int auxSumaPuntosNivelesAnteriores2 = 0;  // experience needed to finish the level before it

    // Fills puntosPorNivel and maxExperiencia from the curve.
    void setPuntosNiveles();
    // Recomputes and shows the level from "experienciaMenu".
    void checkNivelMenu();
    // Stores `nivel` under "nivelMenu" when it is higher than what is there; never lowers it.
    void compruebaCambioDeNivel(int nivel);
    // Developer hook: adds experience (without saving) and recomputes.
    void test_sumaYCheckExperiencia();

protected:
    void start() override;

private:
    void muestraNivel(int nivel, float coeficiente);
};
