#include "devtools/JugadorAleatorio.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "match/NombresPartida.h"

namespace {

// Time between two decisions, s: quick enough to answer the 5 s revive count, slow enough to
// hold a course for a while.
constexpr float kPausaMinima = 0.3f, kPausaMaxima = 2.5f;

// The buttons it may press while a press can reach them, with their weights; the upgrade
// slots weigh most so that a level's offers are mostly taken, a revive is as likely taken as
// refused, and leaving the summary is likelier than doubling again.
struct Boton {
    std::string_view nombre;
    int peso;
};
constexpr std::array<Boton, 14> kBotones{{
    {kBotonDisparo, 6},
    {kBotonMenuJuego, 1},
    {kBotonContinuarMenuJuego, 8},
    {kBotonSalirMenuJuego, 1},
    {"Mejora1", 6},
    {"Mejora2", 6},
    {"Mejora3", 6},
    {kBotonRevivirGratis, 3},
    {kBotonRevivirXDiamante, 1},
    {kBotonCancelaRevivir, 3},
    {kBotonDuplicaGratis, 2},
    {kBotonDuplicaXDiamante, 1},
    {kBotonVueltaAlMenu, 4},
    {kBotonVolverAJugar, 1},
}};

// What it does besides the buttons.
enum class Gesto { Rumbo, Fuego, Atras, Espera };
constexpr std::array<std::pair<Gesto, int>, 4> kGestos{{
    {Gesto::Rumbo, 8},  // a new course on the joystick
    {Gesto::Fuego, 6},  // the fire key
    {Gesto::Atras, 1},  // the phone's back key
    {Gesto::Espera, 3},  // nothing: lets a count run out
}};

}  // namespace

JugadorAleatorio::JugadorAleatorio(engine::World& world, std::uint32_t semilla, double salidaSegundos)
    : world_(world), azar_(semilla), reproductor_(world, {}), salida_(salidaSegundos) {}

void JugadorAleatorio::alimenta() {
    if (!reproductor_.empezado()) reproductor_.empieza();
    const double segundo = reproductor_.segundoProximo();
    if (segundo >= siguienteDecision_) {
        decide(segundo);
        siguienteDecision_ = segundo + azar_.range(kPausaMinima, kPausaMaxima);
    }
    reproductor_.alimenta();
}

void JugadorAleatorio::decide(double segundo) {
    if (segundo >= salida_) saliendo_ = true;
    if (saliendo_ && sale(segundo)) return;
    std::array<std::string_view, kBotones.size()> alcanzables{};
    std::array<int, kBotones.size() + kGestos.size()> pesos{};
    std::size_t n = 0;
    int total = 0;
    for (const Boton& boton : kBotones)
        if (guionEntrada::alcanzable(world_, boton.nombre)) {
            alcanzables[n] = boton.nombre;
            total += pesos[n++] = boton.peso;
        }
    for (std::size_t g = 0; g < kGestos.size(); ++g) total += pesos[n + g] = kGestos[g].second;
    int tiro = azar_.range(0, total);
    std::size_t elegido = 0;
    while (tiro >= pesos[elegido]) tiro -= pesos[elegido++];
    if (elegido < n) return click(segundo, alcanzables[elegido]);

    guionEntrada::Orden orden;
    orden.segundo = segundo;
    switch (kGestos[elegido - n].first) {
        case Gesto::Rumbo:
            orden.tipo = guionEntrada::TipoOrden::Ejes;
            orden.horizontal = azar_.range(-1.0f, 1.0f);
            orden.vertical = azar_.range(-1.0f, 1.0f);
            break;
        case Gesto::Fuego:
        case Gesto::Atras:
            orden.tipo = guionEntrada::TipoOrden::Pulsa;
            orden.tecla = kGestos[elegido - n].first == Gesto::Fuego ? engine::Key::Space : engine::Key::Back;
            break;
        case Gesto::Espera: return;
    }
    escribe(std::move(orden));
}

bool JugadorAleatorio::sale(double segundo) {
    for (std::string_view paso : {kBotonSalirMenuJuego, kBotonMenuJuego})
        if (guionEntrada::alcanzable(world_, paso)) {
            click(segundo, paso);
            return true;
        }
    return false;
}

void JugadorAleatorio::click(double segundo, std::string_view boton) {
    guionEntrada::Orden orden;
    orden.segundo = segundo;
    orden.tipo = guionEntrada::TipoOrden::Click;
    orden.nombre = std::string(boton);
    escribe(std::move(orden));
}

void JugadorAleatorio::escribe(guionEntrada::Orden orden) {
    orden.linea = ++ordenes_;
    reproductor_.agrega(std::move(orden));
}
