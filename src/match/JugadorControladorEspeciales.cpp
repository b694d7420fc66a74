// The equipment's bonuses and special abilities on the player's ship: at first run of an
// ordinary match the launch's totals become the ship's starting percentages and up to three
// specials are loaded; a special fires on its trigger with a chance of its value out of 90 and
// gives a timed shot, a heal or an instant revive, with a pop-up of the item and a chime.
#include "match/JugadorControlador.h"

#include <array>

#include "match/visorMejoraEspecialController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/StaticClass.h"

namespace {

constexpr int kCarasEspecial = 90;       // a special of value v fires on a draw of 1..90 up to v
constexpr float kCuraEspecial = 100.0f;  // life of the "vid" special

constexpr std::string_view kPasivoRecarga = "rese";
constexpr std::string_view kPasivoTriple = "trip";

// The three special slots: ship, cannon skin, hero.
constexpr int kNumEspeciales = 3;

// The selector picture of the equipped item of slot i (0 ship, 1 cannon skin, 2 hero), or ""
// when the stored selection is outside its catalogue.
std::string spriteEquipado(const AlmacenGoController* almacen, const engine::PreferenceStore& prefs, int i) {
    static constexpr std::array<std::string_view, kNumEspeciales> kClaves{
        claves::kBarcoSeleccionadoInt, claves::kBalaSeleccionadoInt, claves::kPersonajeSeleccionadoInt};
    static constexpr std::array<TipoSwipe, kNumEspeciales> kTipos{TipoSwipe::Barco, TipoSwipe::Bala, TipoSwipe::Personaje};
    if (!almacen) return "";
    const auto& sprites = almacen->catalogoMenu(kTipos[static_cast<std::size_t>(i)]).spritesMenu();
    const int indice = prefs.getInt(kClaves[static_cast<std::size_t>(i)], 0);
    if (indice < 0 || indice >= static_cast<int>(sprites.size())) return "";
    return sprites[static_cast<std::size_t>(indice)];
}

}  // namespace

void JugadorControlador::seteaMejorasObjetos() {
    mejoraDistanciaVuelo = static_cast<float>(StaticClass::disTotal);
    mejoraVelocidadJugador = static_cast<float>(StaticClass::vebTotal);
    mejoraDano = static_cast<float>(StaticClass::daTotal);
    mejoraVida = static_cast<float>(StaticClass::viTotal);
    mejoraVelocidadBala = static_cast<float>(StaticClass::vebaTotal);
    mejoraVelocidadRecarga = static_cast<float>(StaticClass::verTotal);
    mejoraExperiencia = static_cast<float>(StaticClass::expTotal);
    auxMejoraVida = auxMejoraVelocidadJugador = auxMejoraVelocidadBala = true;
    auxMejoraVelocidadRecarga = auxMejoraDano = auxMejoraDistanciaVuelo = true;
    checkMejorasConcreta();

    const std::array<bool, kNumEspeciales> hay{StaticClass::esp1, StaticClass::esp2, StaticClass::esp3};
    const std::array<const std::string*, kNumEspeciales> tipos{&StaticClass::tipo_esp1, &StaticClass::tipo_esp2,
                                                               &StaticClass::tipo_esp3};
    const std::array<int, kNumEspeciales> valores{StaticClass::valor_esp1, StaticClass::valor_esp2, StaticClass::valor_esp3};
    const std::array<const std::string*, kNumEspeciales> efectos{&StaticClass::valor2_esp1, &StaticClass::valor2_esp2,
                                                                 &StaticClass::valor2_esp3};
    const std::array<bool*, kNumEspeciales> esp{&esp1, &esp2, &esp3};
    const std::array<std::string*, kNumEspeciales> tipo{&tipo_esp1, &tipo_esp2, &tipo_esp3};
    const std::array<int*, kNumEspeciales> valor{&valor_esp1, &valor_esp2, &valor_esp3};
    const std::array<std::string*, kNumEspeciales> valor2{&valor2_esp1, &valor2_esp2, &valor2_esp3};
    for (std::size_t i = 0; i < kNumEspeciales; ++i) {
        if (!hay[i] || tipos[i]->empty() || valores[i] == 0 || efectos[i]->empty()) continue;
        *esp[i] = true;
        *tipo[i] = *tipos[i];
        *valor[i] = valores[i];
        *valor2[i] = *efectos[i];
        checkResetCooldown(*tipo[i]);
        checkMejoraTriple(*tipo[i]);
    }
}

void JugadorControlador::checkResetCooldown(const std::string& tipo) {
    if (tipo == kPasivoRecarga) cooldownEspecial = true;
}

void JugadorControlador::checkMejoraTriple(const std::string& tipo) {
    if (tipo == kPasivoTriple) mejoraTripleActivada = true;
}

// Each loaded special with this trigger draws on its own, in slot order: two can fire on one event.
void JugadorControlador::checkMejoraEspecial(const std::string& tipo) {
    const std::array<bool, kNumEspeciales> esp{esp1, esp2, esp3};
    const std::array<const std::string*, kNumEspeciales> tipos{&tipo_esp1, &tipo_esp2, &tipo_esp3};
    const std::array<int, kNumEspeciales> valores{valor_esp1, valor_esp2, valor_esp3};
    const std::array<const std::string*, kNumEspeciales> efectos{&valor2_esp1, &valor2_esp2, &valor2_esp3};
    for (std::size_t i = 0; i < kNumEspeciales; ++i) {
        if (!esp[i] || *tipos[i] != tipo) continue;
        if (world().random().rangeInclusive(1, kCarasEspecial) > valores[i]) continue;
        // Copies: the effect may revive the ship, and nothing below may read a field it changed.
        const int valor = valores[i];
        const std::string efecto = *efectos[i];
        activaMejoraEspecial(valor, efecto);
        lanzaVisorMejoraEspecial(spriteEquipado(almacenScript_.get(), world().prefs(), static_cast<int>(i)));
        lanzaSonidoMejoraEspecial();
    }
}

void JugadorControlador::activaMejoraEspecial(int tiempo, const std::string& mejora) {
    struct Disparo {
        std::string_view codigo;
        float EstadoMejoras::*segundos;
        bool EstadoMejoras::*pendiente;
    };
    static constexpr Disparo kDisparos[] = {
        {"fue", &EstadoMejoras::mejoraFuego, &EstadoMejoras::auxMejoraFuego},
        {"hie", &EstadoMejoras::mejoraHielo, &EstadoMejoras::auxMejoraHielo},
        {"bre", &EstadoMejoras::mejoraBrea, &EstadoMejoras::auxMejoraBrea},
        {"rob", &EstadoMejoras::mejoraRobaVida, &EstadoMejoras::auxMejoraRobaVida},
    };
    for (const Disparo& d : kDisparos) {
        if (mejora != d.codigo) continue;
        this->*d.segundos += static_cast<float>(tiempo);
        this->*d.pendiente = true;
        hayDisparoEspecial = true;
        checkMejorasConcreta();
        return;
    }
    if (mejora == "vid") {
        incrementaVidaActual(kCuraEspecial);
    } else if (mejora == "rev") {
        cancelInvoke(&JugadorControlador::lanzaPanelRevivirConRetraso);
        reviveJugador();
    }
}

void JugadorControlador::lanzaVisorMejoraEspecial(const std::string& spriteElemento) {
    engine::GameObject* contenedor = visorMejoraMovilContenedor.get();
    if (!contenedor || visorMejoraMovil.empty()) return;
    engine::GameObject* visor = world().instantiate(visorMejoraMovil, contenedor->transform().position(),
                                                    engine::maths::identity(), &contenedor->transform());
    visorMejoraEspecialController* script = visor ? visor->getComponent<visorMejoraEspecialController>() : nullptr;
    if (!script) return;
    script->seteaImagen(spriteElemento);
    script->hayMovimiento = true;
}

void JugadorControlador::lanzaSonidoMejoraEspecial() {
    engine::AudioSource* altavoz = altavozCanvasMejoras.get();
    if (!altavoz) return;
    altavoz->clip = sonidoMejoraEspecial;
    altavoz->play();
}
