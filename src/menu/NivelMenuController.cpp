/*
 * Turns the stored experience into an account level and shows it as a number, a progress bar and
 * badges. The cost table has to be built before the first check, since both the level search and
 * the maximum come from it. Each check then finds the level, records it if it is a new high and
 * redraws the display. The recorded level is what the menu hub reads to hand out its key gifts.
 */
#include "menu/NivelMenuController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"
#include "state/InsigniaNivel.h"

void NivelMenuController::start() {
    setPuntosNiveles();
    checkNivelMenu();
}

void NivelMenuController::setPuntosNiveles() {
    // A negative maximum is treated as an empty table. Rebuilding starts from zero, so calling
    // this again does not add to the old total.
    puntosPorNivel.assign(static_cast<std::size_t>(std::max(nivelMaximo, 0)), 0);
    maxExperiencia = 0;
    for (int k = 0; k < nivelMaximo; ++k) {
        // Costs grow by a fixed step: a base of 100 and a step of 50 would give 100, 150 and 200,
        // with a maximum of 450.
        puntosPorNivel[static_cast<std::size_t>(k)] = puntosNivel + incrementoPorNivel * k;
        maxExperiencia += puntosPorNivel[static_cast<std::size_t>(k)];
    }
}

void NivelMenuController::checkNivelMenu() {
    const int experiencia = world().prefs().getInt(claves::kExperienciaMenu, 0);
    // At or above the full total the level is the last one with a full bar. This also ensures the
    // search below stops inside the table.
    if (experiencia >= maxExperiencia) {
        compruebaCambioDeNivel(nivelMaximo);
        muestraNivel(nivelMaximo, 1.0f);
        return;
    }
    // The first level whose running total the experience has not reached.
    auxSumaPuntosNivelesAnteriores = 0;
    auxSumaPuntosNivelesAnteriores2 = 0;
    int nivel = 1;
    for (; nivel <= nivelMaximo; ++nivel) {
        auxSumaPuntosNivelesAnteriores2 = auxSumaPuntosNivelesAnteriores;
        auxSumaPuntosNivelesAnteriores += puntosPorNivel[static_cast<std::size_t>(nivel - 1)];
        // The comparison is strict, so reaching a total exactly moves on to the next level. With
        // costs of 100 and 150, an experience of 100 is level 2 with an empty bar, and 120 is
        // level 2 with 20/150 filled.
        if (experiencia < auxSumaPuntosNivelesAnteriores) break;
    }
    compruebaCambioDeNivel(nivel);
    const float coste = static_cast<float>(puntosPorNivel[static_cast<std::size_t>(nivel - 1)]);
    const float hecho = static_cast<float>(experiencia - auxSumaPuntosNivelesAnteriores2) / coste;
    // A negative stored experience would give a negative share: the bar stays empty.
    muestraNivel(nivel, std::clamp(hecho, 0.0f, 1.0f));
}

void NivelMenuController::compruebaCambioDeNivel(int nivel) {
    engine::PreferenceStore& prefs = world().prefs();
    // The stored level only rises, so it keeps its value if the experience drops. The default of
    // -1 makes the first check write a level even when none was stored.
    if (prefs.getInt(claves::kNivelMenu, -1) < nivel) prefs.setInt(claves::kNivelMenu, nivel);
}

void NivelMenuController::test_sumaYCheckExperiencia() {
    engine::PreferenceStore& prefs = world().prefs();
    const int experiencia = prefs.getInt(claves::kExperienciaMenu, 0);
    // The room left is worked out before adding, because a signed overflow would be undefined
    // behaviour.
    const int tope = std::numeric_limits<int>::max() - kExperienciaTest;
    prefs.setInt(claves::kExperienciaMenu, experiencia > tope ? std::numeric_limits<int>::max()
                                                               : experiencia + kExperienciaTest);
    checkNivelMenu();
}

void NivelMenuController::muestraNivel(int nivel, float coeficiente) {
    coeficienteBarraNivelMenu = coeficiente;
    if (engine::Image* barra = barraNivelMovil.get()) barra->fillAmount = coeficiente;
    if (engine::TextLabel* texto = text_nivelMenu.get()) texto->text = std::to_string(nivel);
    // Badges are only ever switched on: the scene builds them all off.
    const InsigniasNivel insignias = insigniaNivel(nivel);
    for (int i = 0; i < insignias.cuantos; ++i) {
        // Ranks count from 1 and the badge array from 0, so rank 1 lights rango[0].
        const int r = insignias.rangos[static_cast<std::size_t>(i)];
        if (engine::GameObject* badge = rango[static_cast<std::size_t>(r - 1)].get()) badge->setActive(true);
    }
}
