#include "online/checkAdMonedas.h"

#include <chrono>

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/fechaBinaria.h"

namespace {

constexpr auto kEsperaMonedasGratis = std::chrono::minutes(1);  // between two free grants
constexpr float kPeriodoComprobacionSegundos = 1.0f;

}  // namespace

void checkAdMonedas::start() {
    checkDisponibilidadAnuncio();
    invokeRepeating(&checkAdMonedas::checkDisponibilidadAnuncio, kPeriodoComprobacionSegundos,
                    kPeriodoComprobacionSegundos);
}

void checkAdMonedas::checkDisponibilidadAnuncio() {
    auto& prefs = world().prefs();
    const auto ultimoGratis = fechaBinaria::decodifica(prefs.getStringView(claves::kUltimoAd4000Gratis, ""));
    if (ultimoGratis + kEsperaMonedasGratis < world().device().now())
        muestra(true, false);
    else if (prefs.getInt(claves::kDiamantes, 0) > 0)
        muestra(false, true);
    else
        muestra(false, false);
}
