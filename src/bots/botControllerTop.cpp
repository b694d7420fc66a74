// The bot's side of the top three: rank flags and auras, the health matching of a leading bot
// to the player's ship in online matches, and the display name.
#include <algorithm>

#include "bots/botController.h"
#include "match/JugadorControlador.h"
#include "platform/core/World.h"
#include "platform/ui/TextLabel.h"
#include "state/StaticClass.h"

namespace {

constexpr float kVidaMatchMin = 100.0f, kVidaMatchMax = 500.0f;  // a matched maximum stays in this
constexpr float kFactorVidaMin = 0.7f, kFactorVidaMax = 1.3f;     // of the player's maximum
constexpr int kTipoDisparoTop = 4;                                 // all directions

}  // namespace

void botController::desactivaTodosTops() { botEsTop1 = botEsTop2 = botEsTop3 = false; }

void botController::desactivaTodasAurasTop() {
    muestra(animAuraTop1, false);
    muestra(animAuraTop2, false);
    muestra(animAuraTop3, false);
}

void botController::checkAurasActivasTop() {
    if (!jugadorCerca || !(botEsTop1 || botEsTop2 || botEsTop3)) {
        desactivaTodasAurasTop();
        return;
    }
    // With several flags the last one in this order wins.
    const std::array<std::pair<bool, const engine::Handle<engine::GameObject>*>, 3> auras{
        {{botEsTop1, &animAuraTop1}, {botEsTop2, &animAuraTop2}, {botEsTop3, &animAuraTop3}}};
    for (const auto& [marcado, aura] : auras) {
        if (!marcado) continue;
        for (const auto& [otroMarcado, otra] : auras) muestra(*otra, otra == aura);
    }
}

void botController::checkEsTop3() {
    esTop3 = false;
    for (const auto* aura : {&animAuraTop1, &animAuraTop2, &animAuraTop3})
        if (const engine::GameObject* o = aura->get(); o && o->activeSelf()) esTop3 = true;
}

void botController::checkVidaTopsAcordeJugador() {
    if (esTop3) seteaVidaTop5();
}

void botController::seteaVidaTop5() {
    const float m0 = vidaMaxima;
    if (vidaTopSeteada) {
        if (const JugadorControlador* j = jugador()) vidaMaxima = j->vidaMaxima * diferenciaVidaConJugador;
    } else {
        diferenciaVidaConJugador = world().random().range(kFactorVidaMin, kFactorVidaMax);
        vidaTopSeteada = true;
        tipoDisparo = kTipoDisparoTop;
    }
    vidaMaxima = std::clamp(vidaMaxima, kVidaMatchMin, kVidaMatchMax);
    if (m0 < vidaMaxima) vidaActual += vidaMaxima - m0;
}

void botController::seteaNombre() {
    const std::vector<std::string>* tabla = StaticClass::esOnline ? arrNombresOnline : arrNombre;
    if (!tabla || tabla->size() < 3) return;
    // The first and the last entry are never drawn.
    const int i = world().random().rangeInclusive(1, static_cast<int>(tabla->size()) - 2);
    nombre = (*tabla)[static_cast<std::size_t>(i)];
    if (engine::TextLabel* t = nombreTxt.get()) t->text = nombre;
}
