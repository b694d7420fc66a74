// The bot under way: the proximity check, the decision tick (aiming, volleys, steering round
// obstacles), the pursuit check, the stuck check, the cool-downs and the level limits.
#include <array>

#include "bots/NombresBots.h"
#include "bots/botController.h"
#include "bots/controlBot.h"
#include "match/GenerardorDisparosController.h"
#include "match/JugadorControlador.h"
#include "match/MensajeEvento.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "state/StaticClass.h"

namespace {

constexpr float kDistanciaCerca = 40.0f;          // m: nearer, the bot shows, fires and pursues
constexpr float kAlturaSondas = -1.0f;            // the probe plane
constexpr float kRadioSondaAdelante = 0.5f;       // the forward probe of the steering step
constexpr float kRadioSondaNumerada = 6.0f;       // numbered probes that are spheres
constexpr float kLongitudBusquedaAmplia = 8.0f;   // first length of the wide search
constexpr float kRadioBusquedaAmplia = 3.0f;
constexpr float kLongitudMinimaBusqueda = 2.0f;   // the search halves its length while above this
constexpr float kLongitudMirarAtras = 15.0f;      // the flee test and the diagonal look
constexpr int kMaxMirarDiagonal = 5;              // p of 1..99 at or below this looks before turning
constexpr float kRadioPersecucionAdelante = 4.0f;
constexpr float kRadioPersecucion = 3.0f;
constexpr float kDistanciaAtrancado = 0.5f;       // m moved in 3 s below which the bot is stuck
constexpr float kLongitudMinimaGiro = 0.00001f;
constexpr int kSkinBalaCondicion2 = 17, kSkinBalaCondicion3 = 18;
constexpr int kAlcanceBalaBot = 20;               // range of a bot's bullets, world units
constexpr int kNumDisparoBot = -1;

// Effect letters of a volley and the effect bullet skin each takes.
struct LetraDisparo {
    const char* letra;
    int skinBala;
};
constexpr std::array<LetraDisparo, 4> kLetrasDisparo{{{"h", 1}, {"f", 2}, {"b", 3}, {"r", 0}}};

}  // namespace

// --- proximity

void botController::checkDistanciaJugador() {
    // Refreshes the flags that gate firing, the online wide search and pursuit. If the player's
    // handle is empty it returns early and they keep their last values. Exactly 40 m still counts
    // as near, while the pursuit radius itself is excluded.
    engine::GameObject* j = jugadorGO_.get();
    if (!j) return;
    const float d = glm::length(j->transform().position() - transform().position());
    jugadorCerca = d <= kDistanciaCerca;
    muestra(UiBot, jugadorCerca);
    muestra(Skin, jugadorCerca);
    jugadorDentroRadioPersecucion = jugadorCerca && d < static_cast<float>(distanciaMinimaParaPersecucion);
}

// --- decision tick

void botController::cicloBot() {
    // Under this condition every tick sets the fire letter again and refills its timer, so checkDE
    // cannot run it out between ticks.
    if (StaticClass::condicion == 1) {
        de.assign(1, 'f');  // fire shots (GCC 12 warns falsely on assigning the literal)
        auxTiempoDE = tiempoDEMaximo;
    }
    // The probe origin and the eight directions are refreshed before checkDisparo and
    // direccionBot, because both read these fields instead of the transform's axes. The diagonals
    // are plain sums, about 1.41 long, and giraHacia brings them to unit length.
    const engine::Vec3 p = transform().position();
    posicionRayo = {p.x, kAlturaSondas, p.z};
    norte = transform().forward();
    sur = -norte;
    este = transform().right();
    oeste = -este;
    noroeste = norte + oeste;
    noreste = norte + este;
    suroeste = oeste + sur;
    sureste = este + sur;
    if (jugadorCerca && auxTiempoDisparo <= 0.0f && dispara && estaVivo) checkDisparo();
    if (auxTiempoDesencallando < 0) direccionBot();
}

// Casts along the directions that tipoDisparo selects and fires one volley at the first bot or
// player hit. The cool-down starts only on such a hit, so a tick that finds no one leaves the bot
// ready to try again on the next.
void botController::checkDisparo() {
    const std::array<const engine::Vec3*, 4> adelante{&norte};
    const std::array<const engine::Vec3*, 4> lados{&norte, &este, &oeste};
    const std::array<const engine::Vec3*, 4> proaPopa{&norte, &sur};
    const std::array<const engine::Vec3*, 4> todas{&norte, &sur, &este, &oeste};
    const std::array<const engine::Vec3*, 4>* direcciones = nullptr;
    switch (tipoDisparo) {
        case 1: direcciones = &adelante; break;
        case 2: direcciones = &lados; break;
        case 3: direcciones = &proaPopa; break;
        case 4: direcciones = &todas; break;
        default: return;
    }
    const engine::Vec3 origen = transform().position();
    for (const engine::Vec3* direccion : *direcciones) {
        // The shorter lists leave their remaining pointers null, which marks their end.
        if (!direccion) break;
        const Sondeo s = sondea(PasoSondeo::Apuntado, origen, punteria, *direccion, distanciaRayoDisparo);
        if (s.golpe && (s.tag == kTagBot || s.tag == kTagJugador) && estaVivo) {
            auxTiempoDisparo = tiempoEntreDisparos;
            generaDisparoBot();
            return;
        }
    }
}

void botController::generaDisparoBot() {
    // Hiding before showing gives the animation a fresh activation even if it is still visible
    // from the last volley.
    muestra(animDisparo, false);
    muestra(animDisparo, true);
    if (GenerardorDisparosController* generador = generadorDisparosScript_.get()) generador->generaDisparo(mensajeDisparo(), true);
}

MensajeEvento botController::mensajeDisparo() const {
    MensajeEvento m;
    m.socketId = gameObject().name();
    const engine::Vec3 p = transform().position();
    const engine::Quat r = transform().rotation();
    m.px = p.x;
    m.pz = p.z;
    // For a turn about the vertical axis alone, the y and w parts hold the whole rotation.
    m.dy = r.y;
    m.dw = r.w;
    m.i1 = numBalas;
    m.i2 = tipoDisparo;
    m.i3 = dano;
    m.f1 = velocidadBala;
    // Conditions 2 and 3 impose their own skin and skip the effect letters below. Otherwise the
    // bot's own skin stands unless a letter replaces it: with de equal to "f", s2 gains "f" and
    // the skin becomes 2. The comparison takes the whole string, so at most one letter applies.
    m.i4 = StaticClass::condicion == 2 ? kSkinBalaCondicion2 : StaticClass::condicion == 3 ? kSkinBalaCondicion3 : skinBala;
    m.i5 = kNumDisparoBot;
    m.i6 = kAlcanceBalaBot;
    if (StaticClass::condicion != 2 && StaticClass::condicion != 3)
        for (const LetraDisparo& l : kLetrasDisparo)
            if (de == l.letra) {
                m.s2 += l.letra;
                m.i4 = l.skinBala;
            }
    return m;
}

// --- steering

void botController::direccionBot() {
    // Picks a heading from what lies ahead: a clear way goes to pasoAdelanteDespejado, a blocked
    // one to the wide search or to a single try at direction d. Where no branch turns the bot, the
    // joystick keeps its earlier direction. Both numbers are drawn before the first probe, even if
    // the branch taken ignores them.
    engine::Random& azar = world().random();
    const int d = azar.rangeInclusive(1, kNumDirecciones);
    const int p = azar.rangeInclusive(1, 99);
    const Sondeo adelante = sondea(PasoSondeo::Direccion, posicionRayo, kRadioSondaAdelante, norte, distanciaRayo);
    if (!adelante.golpe) {
        pasoAdelanteDespejado(d, p);
        return;
    }
    // The obstacle ahead is the pursuer's own target, so holding course is what closes on it.
    if (esPerseguidor && adelante.tag == persecucionDestino) return;
    if (jugadorCerca && StaticClass::esOnline) {
        direccionV2(kLongitudBusquedaAmplia);
        return;
    }
    const engine::Vec3& direccion = direccionNumerada(d);
    const Sondeo s = sondea(PasoSondeo::Direccion, posicionRayo, sondaNumeradaEsEsfera(d) ? kRadioSondaNumerada : 0.0f, direccion, distanciaRayo);
    // A blocked direction is accepted only when the obstacle is the target of a pursuer with the
    // player inside the pursuit radius.
    if (!s.golpe || (esDestino(s) && esPerseguidor && jugadorDentroRadioPersecucion)) giraHacia(direccion);
}

void botController::pasoAdelanteDespejado(int d, int p) {
    // Only draws 5 and 6 leave the present course here, using the same numbering as
    // direccionNumerada. The diagonal is probed only when p is 5 or less: p = 3 turns only if it
    // is clear, while p = 40 turns without looking.
    if (d == 5 || d == 6) {
        const engine::Vec3& diagonal = d == 6 ? noreste : noroeste;
        if (!(p <= kMaxMirarDiagonal && sondea(PasoSondeo::Direccion, posicionRayo, 0.0f, diagonal, kLongitudMirarAtras).golpe))
            giraHacia(diagonal);
    }
    // The flee test: a ship right astern makes the bot turn off to one side.
    const Sondeo atras = sondea(PasoSondeo::Direccion, posicionRayo, 0.0f, sur, kLongitudMirarAtras);
    // This test comes last, so its turn replaces a diagonal chosen above. Anything hit astern
    // leads to the side probes, but only the player's name causes a turn. The north-east side is
    // tried first, then the north-west, and with both blocked the heading stays.
    if (!atras.golpe) return;
    if (!sondea(PasoSondeo::Direccion, posicionRayo, 0.0f, noreste, distanciaRayo).golpe) {
        if (atras.nombre == kNombreJugador) giraHacia(noreste);
        return;
    }
    if (sondea(PasoSondeo::Direccion, posicionRayo, 0.0f, noroeste, distanciaRayo).golpe) return;
    if (atras.nombre == kNombreJugador) giraHacia(noroeste);
}

// Probes all eight directions and prefers a target within pursuit distance over free water. If
// several directions show the target, the last one in the list wins; without one, a free direction
// is drawn at random.
void botController::direccionV2(float longitud) {
    // The list is a field shared by the recursive calls, so each pass must empty it first.
    posiblesDirecciones.clear();
    const engine::Vec3* elegida = nullptr;
    for (const engine::Vec3* direccion : {&norte, &sur, &este, &oeste, &noroeste, &suroeste, &noreste, &sureste}) {
        const Sondeo s = sondea(PasoSondeo::BusquedaAmplia, posicionRayo, kRadioBusquedaAmplia, *direccion, longitud);
        if (!s.golpe)
            posiblesDirecciones.push_back(*direccion);
        else if (esDestino(s) && s.distancia <= static_cast<float>(distanciaMinimaParaPersecucion) && esPerseguidor)
            elegida = direccion;
    }
    if (elegida) {
        giraHacia(*elegida);
    } else if (posiblesDirecciones.empty()) {
        // Starting from 8, the search retries at 4 and then stops, since 2 is not above the
        // minimum. If that pass is blocked too, the heading stays as it was.
        if (longitud * 0.5f > kLongitudMinimaBusqueda) direccionV2(longitud * 0.5f);
    } else {
        const int i = world().random().rangeInclusive(0, static_cast<int>(posiblesDirecciones.size()) - 1);
        giraHacia(posiblesDirecciones[static_cast<std::size_t>(i)]);
    }
}

// --- pursuit

void botController::checkPerseguidor() {
    // Steers a pursuer for a limited number of checks, then rests it. The count rises only on
    // checks that find a target, and a check without one leaves it unchanged.
    JugadorControlador* j = jugador();
    if (!jugadorCerca || !esPerseguidor || !j || !j->estaVivo || auxSoyPalomita) return;
    auto coincide = [this](const Sondeo& s) { return s.golpe && (esDestino(s) || (s.tag == kTagBot && persigueOtrosBots)); };
    const engine::Vec3* tomada = nullptr;
    if (coincide(sondea(PasoSondeo::Persecucion, posicionRayo, kRadioPersecucionAdelante, norte, static_cast<float>(distanciaMinimaParaPersecucion))))
        tomada = &norte;
    // There is no early exit, so a match in a later direction replaces an earlier one, including
    // the one ahead.
    for (const engine::Vec3* direccion : {&sur, &este, &oeste, &noroeste, &suroeste, &noreste, &sureste})
        if (coincide(sondea(PasoSondeo::Persecucion, posicionRayo, kRadioPersecucion, *direccion, distanciaRayo))) tomada = direccion;
    if (!tomada) return;
    if (auxPersecucion < auxNumCiclosPersecucion) {
        auxPersecucion += 1;
        if (j->jugadorMoviendose) {
            giraHacia(*tomada);
            return;
        }
    }
    // Reached when the cycles are used up or the player's ship is not moving. Clearing
    // esPerseguidor makes further checks return at once until the delayed call: 15 cycles rest 5
    // s, 29 about 9.7 s.
    auxPersecucion = 0;
    esPerseguidor = false;
    invoke(&botController::activaPerseguidirCooldown, static_cast<float>(auxNumCiclosPersecucion) / 3.0f);
}

void botController::activaPerseguidirCooldown() {
    esPerseguidor = true;
    // The new limit sets both the length of the next pursuit and the rest after it.
    auxNumCiclosPersecucion = world().random().rangeInclusive(15, 29);
}

// --- stuck check, cool-downs, level limits

void botController::checkEncallado() {
    if (glm::length(transform().position() - ultimaPosicion5s) < kDistanciaAtrancado) {
        if (JugadorControlador* j = jugador()) transform().setPosition(j->getPosicionRandomBot());
        // Firing pauses for 2 s even when there is no player object to supply a new position.
        dispara = false;
        invoke(&botController::activaDisparo, 2.0f);
    }
    // Read after the possible move, so the next check measures from where the bot was put.
    ultimaPosicion5s = transform().position();
}

void botController::checkCoolDownDisparo() {
    // The two counters end differently: steering needs a value below 0, firing accepts 0. A shot
    // cool-down of 2.5 is over after three calls, at -0.5.
    auxTiempoDesencallando -= 1;
    auxTiempoDisparo -= 1.0f;
}

void botController::checkDE() {
    auxTiempoDE -= 1;
    // A timer of 3 clears the effect on the fourth call, when it reaches -1.
    if (auxTiempoDE < 0) de.clear();
}

void botController::checkNumBalasTipoDisparo() {
    // Lowers bullets and firing pattern to what the level allows and never raises them. With 3
    // bullets and pattern 4, level 4 is cut to 2 and 2, level 2 to 1 and 1.
    const int L = nivelBot;
    if (numBalas == 3 && L <= 4)
        numBalas = L >= 3 ? 2 : 1;
    else if (numBalas == 2 && L <= 2)
        numBalas = 1;
    if (tipoDisparo == 4 && L <= 5)
        tipoDisparo = L >= 3 ? 2 : 1;
    else if ((tipoDisparo == 2 || tipoDisparo == 3) && L <= 2)
        tipoDisparo = 1;
}

// --- probes

botController::Sondeo botController::sondea(PasoSondeo paso, const engine::Vec3& origen, float radio,
                                            const engine::Vec3& direccion, float longitud) {
    auto& cuenta = radio > 0.0f ? cuentaSondeos_.esferas : cuentaSondeos_.rayos;
    ++cuenta[static_cast<std::size_t>(paso)];
    Sondeo resultado;
    if (!physics_) physics_ = &world().system<engine::Physics>();
    const auto hit = physics_->sphereCast(origen, radio, direccion, longitud);
    if (!hit) return resultado;
    resultado.golpe = true;
    resultado.tag = hit->tag();
    resultado.nombre = hit->name();
    resultado.distancia = hit->distance;
    return resultado;
}

// Numbers start at 1 and must not exceed kNumDirecciones, as the index is not checked. The
// reference points to a field, so its value changes when cicloBot next refreshes the directions.
const engine::Vec3& botController::direccionNumerada(int numero) const {
    const std::array<const engine::Vec3*, kNumDirecciones> porNumero{&norte, &sur, &este, &oeste,
                                                                     &noroeste, &noreste, &suroeste, &sureste};
    return *porNumero[static_cast<std::size_t>(numero - 1)];
}

// Probes 2, 7 and 8 (backward, and the two backward diagonals) are rays; the rest spheres.
bool botController::sondaNumeradaEsEsfera(int numero) const { return numero != 2 && numero != 7 && numero != 8; }

bool botController::esDestino(const Sondeo& sondeo) const { return sondeo.golpe && sondeo.tag == persecucionDestino; }

// Only stores the wish; controlBot passes it to the motor on its physics steps. A vector too short
// to normalise becomes zero, which avoids a division by zero.
void botController::giraHacia(const engine::Vec3& v) {
    if (!controlBotScript_) return;
    const float largo = glm::length(v);
    controlBotScript_->direccionBotJoystick = largo > kLongitudMinimaGiro ? v / largo : engine::Vec3(0.0f);
}
