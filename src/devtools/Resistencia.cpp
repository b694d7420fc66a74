#include "devtools/Resistencia.h"

#include <iostream>
#include <map>
#include <optional>
#include <string_view>

#include "devtools/JugadorAleatorio.h"
#include "devtools/LineaResumen.h"
#include "platform/core/Random.h"
#include "state/NombresEscenas.h"

namespace resistencia {
namespace {

// Game time each wait may take before it counts as a hang, s.
constexpr double kCargaMaxima = 60.0;   // the boot to the menu, a launch to the match
constexpr double kFinMaximo = 90.0;     // from the player's leaving to the menu or the next match
// Game time at the menu before its objects are counted: its opening delays have run by then, s.
constexpr double kAsientoMenu = 2.0;
// A match's summary line is refreshed this often while it runs, s.
constexpr double kCadaResumen = 1.0;
// One match in this many is left soon after the start, the rest only at their longest.
constexpr int kUnaDeSalidaTemprana = 5;
constexpr float kSalidaTempranaMinima = 5.0f, kSalidaTempranaMaxima = 20.0f;  // s
constexpr int kUltimoBarco = 33;
constexpr int kMaximoMuertes = 5;  // kill targets drawn 1..this, or none

// The seeds of the variants and of the players, apart from the world's own.
std::uint32_t semillaVariantes(std::uint32_t semilla) { return semilla * 2654435761u + 1u; }
std::uint32_t semillaJugador(std::uint32_t semilla, int partida) {
    return (semilla ^ 0x9e3779b9u) * 2246822519u + static_cast<std::uint32_t>(partida) * 3266489917u;
}

ParametrosPartida sortea(engine::Random& azar) {
    ParametrosPartida p;
    p.mapa = azar.rangeInclusive(0, 2);
    p.barco = azar.rangeInclusive(0, kUltimoBarco);
    p.esOnline = azar.range(0, 2) == 1;
    if (!p.esOnline) return p;
    p.noche = azar.range(0, 2) == 1;
    p.girado = azar.range(0, 2) == 1;
    p.mapaLibre = azar.range(0, 4) == 0;
    p.condicion = azar.rangeInclusive(0, 3);
    p.muertes = azar.range(0, 2) == 0 ? 0 : azar.rangeInclusive(1, kMaximoMuertes);
    return p;
}

// How long the player of a match plays before it leaves, s.
double salida(engine::Random& azar, const Opciones& opciones) {
    if (azar.range(0, kUnaDeSalidaTemprana) == 0) return azar.range(kSalidaTempranaMinima, kSalidaTempranaMaxima);
    return opciones.segundosMaximos;
}

// What the soak hears from the log: error lines, and each load of the match scene.
struct Escucha {
    std::vector<std::string> errores;
    int cargasJuego = 0;
};

void escucha(engine::World& world, Escucha& escucha) {
    const std::string cargaJuego = "scene \"" + std::string(kEscenaJuego) + "\" loaded";
    world.log().setSink([&escucha, cargaJuego](engine::LogLevel nivel, std::string_view linea) {
        const char* marca = nivel == engine::LogLevel::Error ? "error: " : nivel == engine::LogLevel::Warning ? "warning: " : "";
        std::cerr << marca << linea << '\n';
        if (nivel == engine::LogLevel::Error) escucha.errores.emplace_back(linea);
        if (linea == cargaJuego) ++escucha.cargasJuego;
    });
}

bool en(engine::World& world, std::string_view escena) { return world.scenes().activeScene() == escena; }

class Soak {
public:
    Soak(engine::World& world, const Opciones& opciones, std::ostream& informe)
        : world_(world), opciones_(opciones), informe_(informe), variantes_(semillaVariantes(opciones.semilla)) {
        escucha(world_, escucha_);
    }

    std::vector<std::string> juega() {
        world_.loadSceneNow(kEscenaPrimera);
        if (!espera(kEscenaMenu, kCargaMaxima)) return termina("the menu did not load");
        bool enJuego = false;  // the last match went on to the next through "play again"
        for (int partida = 1; partida <= opciones_.partidas && fallos_.empty(); ++partida) {
            if (!enJuego && !lanza(partida)) break;
            enJuego = juegaPartida(partida);
        }
        if (enJuego && fallos_.empty()) {
            // The last match ran into one more: leave it at once.
            JugadorAleatorio jugador(world_, semillaJugador(opciones_.semilla, 0), 0.0);
            if (!juegaHasta(jugador, kFinMaximo)) falla("the last match, left at once, did not end");
        }
        if (fallos_.empty() && en(world_, kEscenaMenu)) cuentaMenu("after the last match", true);
        return termina("");
    }

private:
    // Counts the menu's objects, then launches the next variant; false on a fault.
    bool lanza(int partida) {
        cuentaMenu("before match " + std::to_string(partida), partida > 1);
        const ParametrosPartida variante = sortea(variantes_);
        informe_ << "match " << partida << ": " << describe(variante) << '\n';
        const int cargas = escucha_.cargasJuego;
        LanzadorDirecto::lanza(world_, variante);
        world_.runFor(kCargaMaxima, [&] { return escucha_.cargasJuego > cargas; });
        if (escucha_.cargasJuego == cargas) falla("match " + std::to_string(partida) + " did not load");
        return fallos_.empty();
    }

    // The first count after a match is the mark: the pools and caches a match fills first
    // are in it, and no later visit may hold more.
    void cuentaMenu(const std::string& cuando, bool trasPartida) {
        world_.runFor(kAsientoMenu);
        const std::size_t objetos = world_.objects().size();
        informe_ << "menu " << cuando << ": " << objetos << " objects\n";
        if (!trasPartida) return;
        if (!marcaMenu_) {
            marcaMenu_ = objetos;
            nombresMarca_ = cuentaNombres();
        } else if (objetos > *marcaMenu_) {
            falla("the menu holds " + std::to_string(objetos) + " objects " + cuando + ", " +
                  std::to_string(*marcaMenu_) + " after the first match; more of: " + sobrantes());
        }
    }

    std::map<std::string, int> cuentaNombres() const {
        std::map<std::string, int> nombres;
        for (const auto& objeto : world_.objects()) ++nombres[objeto->name()];
        return nombres;
    }

    // The names that have more objects than at the mark, with how many more.
    std::string sobrantes() const {
        std::string lista;
        for (const auto& [nombre, cuantos] : cuentaNombres()) {
            const auto antes = nombresMarca_.find(nombre);
            const int extra = cuantos - (antes == nombresMarca_.end() ? 0 : antes->second);
            if (extra > 0) lista += (lista.empty() ? "\"" : ", \"") + nombre + "\" +" + std::to_string(extra);
        }
        return lista;
    }

    // Plays the loaded match to its end; true when it ended in the next match.
    bool juegaPartida(int partida) {
        engine::Random azar(semillaJugador(opciones_.semilla, partida));
        const double sale = salida(azar, opciones_);
        JugadorAleatorio jugador(world_, semillaJugador(opciones_.semilla, partida) + 1u, sale);
        const int cargas = escucha_.cargasJuego;
        const bool termino = juegaHasta(jugador, sale + kFinMaximo);
        informe_ << "match " << partida << " " << (jugador.saliendo() ? "left" : "ended") << " after "
                 << jugador.ordenes() << " commands; last seen: " << ultimoResumen_ << '\n';
        if (!termino) falla("match " + std::to_string(partida) + " did not end");
        return escucha_.cargasJuego > cargas;
    }

    // Feeds the player until the menu or another match loads; false when neither came in time.
    bool juegaHasta(JugadorAleatorio& jugador, double segundos) {
        const int cargas = escucha_.cargasJuego;
        const double inicio = world_.time().timePrecise();
        double resumen = inicio;
        auto termino = [&] { return en(world_, kEscenaMenu) || escucha_.cargasJuego > cargas; };
        jugador.alimenta();
        world_.runFor(segundos, [&] {
            if (termino()) return true;
            // Taken while the match is whole: the way out by the pause menu clears the bots first.
            if (!jugador.saliendo() && world_.time().timePrecise() >= resumen) {
                ultimoResumen_ = lineaResumen::describe(world_, world_.time().timePrecise() - inicio);
                resumen += kCadaResumen;
            }
            jugador.alimenta();
            return false;
        });
        return termino();
    }

    bool espera(std::string_view escena, double segundos) {
        world_.runFor(segundos, [&] { return en(world_, escena); });
        return en(world_, escena);
    }

    void falla(std::string fallo) { fallos_.push_back(std::move(fallo)); }

    std::vector<std::string> termina(std::string fallo) {
        if (!fallo.empty()) falla(std::move(fallo));
        for (const std::string& error : escucha_.errores) falla("error line: " + error);
        world_.log().sendToStandardError();
        return fallos_;
    }

    engine::World& world_;
    const Opciones& opciones_;
    std::ostream& informe_;
    engine::Random variantes_;
    Escucha escucha_;
    std::optional<std::size_t> marcaMenu_;
    std::map<std::string, int> nombresMarca_;
    std::string ultimoResumen_ = "nothing";
    std::vector<std::string> fallos_;
};

}  // namespace

std::vector<ParametrosPartida> plan(const Opciones& opciones) {
    engine::Random azar(semillaVariantes(opciones.semilla));
    std::vector<ParametrosPartida> variantes;
    for (int i = 0; i < opciones.partidas; ++i) variantes.push_back(sortea(azar));
    return variantes;
}

std::string describe(const ParametrosPartida& v) {
    std::string texto = "map " + std::to_string(v.mapa) + (v.esOnline ? " online" : " offline");
    if (v.esOnline) {
        texto += v.noche ? " night" : " day";
        if (v.girado) texto += " turned";
        if (v.mapaLibre) texto += " free-map";
        texto += " condition " + std::to_string(v.condicion) + " kills " + std::to_string(v.muertes);
    }
    if (v.barco) texto += " ship " + std::to_string(*v.barco);
    return texto;
}

std::vector<std::string> juega(engine::World& world, const Opciones& opciones, std::ostream& informe) {
    return Soak(world, opciones, informe).juega();
}

}  // namespace resistencia
