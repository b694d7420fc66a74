// The ranking client: connection upkeep, the identity, name changes, match results and the
// leaderboard replies. Every handler swallows its failures: nothing here may stop a match.
#include "online/ConexionServerCTR.h"

#include <charconv>
#include <exception>

#include "match/JugadorControlador.h"
#include "online/NombresOnline.h"
#include "online/RankingController.h"
#include "platform/core/World.h"
#include "platform/net/SocketIoManager.h"
#include "platform/net/ServerSettings.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"

namespace {

constexpr float kPeriodoCheckConexion = 4.0f;  // s, also the first delay
constexpr int kNivelPorDefecto = 1;
constexpr int kPersonajePorDefecto = 0;
constexpr int kBarcoPorDefecto = 0;
// Differs from the other defaults: with nothing selected yet, the skins text of a result reads
// "0-0--1", the second dash of the pair being the minus sign.
constexpr int kBalaPorDefecto = -1;

// A positive decimal identity, with surrounding white space and a sign allowed; none otherwise.
std::optional<int> leeIdentidad(std::string_view texto) {
    constexpr std::string_view kBlancos = " \t\n\r\v\f";
    const auto inicio = texto.find_first_not_of(kBlancos);
    if (inicio == std::string_view::npos) return std::nullopt;
    // For " +42\n" the first kept position is 1 and the last is 3, so three characters remain:
    // "+42".
    texto = texto.substr(inicio, texto.find_last_not_of(kBlancos) - inicio + 1);
    // from_chars accepts a minus sign but not a plus, so the plus is dropped by hand.
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    int valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // The whole text must be used up, so "12a" is refused, as is a number too large for int. Zero
    // is refused too, because a stored 0 means there is no identity.
    if (error != std::errc() || fin != texto.data() + texto.size() || valor < 1) return std::nullopt;
    return valor;
}

}  // namespace

// Defined here, where SocketIoManager is a complete type, as deleting what manager_ owns requires.
ConexionServerCTR::ConexionServerCTR() = default;
ConexionServerCTR::~ConexionServerCTR() = default;

// Returns what emit reports. It is false without an identity or an open connection, and an
// exception also ends as false, so the caller never has to catch one.
bool ConexionServerCTR::preparaYEnviaMensajePartidaRanking(int puntR, int killsR, int muertesR) {
    try {
        if (!puedeEnviar()) return false;
        auto& prefs = world().prefs();
        const std::string skins = std::to_string(prefs.getInt(claves::kPersonajeSeleccionadoInt, kPersonajePorDefecto)) + "-" +
                                  std::to_string(prefs.getInt(claves::kBarcoSeleccionadoInt, kBarcoPorDefecto)) + "-" +
                                  std::to_string(prefs.getInt(claves::kBalaSeleccionadoInt, kBalaPorDefecto));
        const std::string mensaje = GenerateRankingBarcosJson(prefs.getInt(claves::kIdCustom, 0),
                                                              prefs.getInt(claves::kNivelMenu, kNivelPorDefecto), puntR,
                                                              killsR, muertesR, skins);
        return manager_->emit(kEmitEnviaPartidaRanking, mensaje);
    } catch (const std::exception&) {
        return false;
    }
}

std::string ConexionServerCTR::GenerateRankingBarcosJson(int idCustom, int lvl, int punt, int kills, int muertes,
                                                         const std::string& skins) {
    std::string cadena;
    for (const char c : skins) {
        // Compared as unsigned: where char is signed, bytes of 0x80 and above would be negative
        // and pass for control characters. They are copied unchanged instead, which keeps UTF-8
        // text whole.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            cadena += '\\';
            cadena += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            cadena += "\\u00";
            cadena += kHex[byte >> 4];
            cadena += kHex[byte & 0x0F];
        } else {
            cadena += c;
        }
    }
    return "{\"idCustom\":" + std::to_string(idCustom) + ",\"lvl\":" + std::to_string(lvl) +
           ",\"punt\":" + std::to_string(punt) + ",\"kills\":" + std::to_string(kills) +
           ",\"muertes\":" + std::to_string(muertes) + ",\"skins\":\"" + cadena + "\"}";
}

bool ConexionServerCTR::solicitaRankingTotal() {
    return puedeEnviar() && manager_->emit(kEmitSolicitaRankingTotal, std::int64_t{world().prefs().getInt(claves::kIdCustom, 0)});
}

bool ConexionServerCTR::solicitaRankingPartida() {
    return puedeEnviar() &&
           manager_->emit(kEmitSolicitaRankingPartida, std::int64_t{world().prefs().getInt(claves::kIdCustom, 0)});
}

void ConexionServerCTR::jugadorCambiaNombre(const std::string& nombreNuevo) {
    if (!puedeEnviar()) return;
    const std::string cadena =
        std::to_string(world().prefs().getInt(claves::kIdCustom, 0)) + std::string(kSeparadorCambioNombre) + nombreNuevo;
    // The name is remembered only once emit has accepted it, so a refused send leaves nothing new
    // for onNombreCambiadoOK to store.
    if (!manager_->emit(kEmitCambioNombre, cadena)) return;
    nombrePendiente_ = nombreNuevo;
    nombreEnviado_ = true;
}

void ConexionServerCTR::vuelveAMenuConError() {
    try {
        JugadorControlador* jugador = world().findComponent<JugadorControlador>();
        if (!jugador) return;
        jugador->vueltaAlMenu();
        // Set after the ship has left, so an exception from vueltaAlMenu leaves it false.
        // checkErrorMenu reads it later to decide whether to show the panel.
        lanzaErrorEnMenu = true;
    } catch (const std::exception&) {
        // The ship could not leave: the menu is not asked for its error panel.
    }
}

void ConexionServerCTR::clicOkError() { desactivaCanvasError(); }

void ConexionServerCTR::desactivaCanvasError() {
    if (engine::GameObject* canvas = canvasError.get()) canvas->setActive(false);
}

void ConexionServerCTR::activaCanvasError() {
    // Cleared as the panel is shown, so one failure raises it once and a further checkErrorMenu
    // does nothing.
    lanzaErrorEnMenu = false;
    if (engine::GameObject* canvas = canvasError.get()) canvas->setActive(true);
}

void ConexionServerCTR::checkErrorMenu() {
    if (lanzaErrorEnMenu) activaCanvasError();
}

void ConexionServerCTR::start() {
    endpoint_ = engine::net::checkRankingSettings(world().system<engine::net::NetworkSettings>().ranking, world().log());
    // Without a server the client never connects and never checks: the game plays offline.
    if (!endpoint_) return;
    // conectaConSocketV2 dereferences endpoint_, so it may only run after the check above. The
    // repeating check is also started only past that point, which lets it reconnect without
    // testing the endpoint again.
    conectaConSocketV2();
    invokeRepeating(&ConexionServerCTR::checkConexionV2, kPeriodoCheckConexion, kPeriodoCheckConexion);
}

// The handlers registered on the manager capture this, so the manager has to go before the
// component does.
void ConexionServerCTR::onDestroy() { manager_.reset(); }

void ConexionServerCTR::conectaConSocketV2() {
    // The old manager goes first, so two connections never feed the same handlers.
    manager_.reset();
    manager_ = std::make_unique<engine::net::SocketIoManager>(world(), *endpoint_);
    manager_->on(std::string(kEventoConectado), [this] { onConnect(); });
    manager_->on(std::string(kEventoIdCustomRecibida), [this](const std::string& id) { onIdCustomRecibida(id); });
    manager_->on(std::string(kEventoNombreCambiadoOK), [this] { onNombreCambiadoOK(); });
    manager_->on(std::string(kEventoRecibeRankingTotal),
                 [this](const std::string& datos) { onRecibeRankingTotal(datos); });
    manager_->on(std::string(kEventoRecibeRankingPartida),
                 [this](const std::string& datos) { onRecibeRankingPartida(datos); });
    // Opened last, with every handler in place, so that no early event is missed. A new manager
    // knows none of the handlers, which is why a rebuild comes through this method too.
    manager_->open();
}

void ConexionServerCTR::checkConexionV2() {
    try {
        if (abierto()) return;
        // onConnect raises this flag and this check lowers it, so a drop can go unnoticed for up
        // to one period, about 4 s. The match's connection watcher reads the flag to mark a loss.
        conectadoASocket = false;
        // A closed manager is rebuilt; any other state is left to its own reconnection.
        if (manager_ && manager_->state() == engine::net::ManagerState::Closed) {
            manager_->close();
            conectaConSocketV2();
        }
    } catch (const std::exception&) {
    }
}

void ConexionServerCTR::onConnect() {
    conectadoASocket = true;
    // Runs at each connection, also after a reconnection, but a player who already has an identity
    // does not ask for another.
    if (!tieneIdentidad()) emitSolicitaIdCustom();
}

void ConexionServerCTR::emitSolicitaIdCustom() {
    if (!abierto()) return;
    world().log().info(kLogPidiendoIdCustom);
    manager_->emit(kEmitSolicitaIdCustom);
}

void ConexionServerCTR::onIdCustomRecibida(const std::string& id) {
    const auto identidad = leeIdentidad(id);
    // Only the first good answer counts: a held identity is never replaced.
    if (!identidad || tieneIdentidad()) {
        world().log().warning(kLogIdCustomIgnorada);
        return;
    }
    auto& prefs = world().prefs();
    prefs.setInt(claves::kIdCustom, *identidad);
    // Both values are written together because tieneIdentidad wants both. With the identity alone,
    // the next connection would ask again.
    prefs.setInt(claves::kIdPedidaServer, 1);
    prefs.save();
}

void ConexionServerCTR::onNombreCambiadoOK() {
    // A confirmation counts only while a sent name is waiting. The flag is lowered below, so a
    // repeated one changes nothing.
    if (world().prefs().getInt(claves::kIdCustom, 0) == 0 || !nombreEnviado_) return;
    // The name the server took is the one we sent, whatever the player typed since.
    world().prefs().setString(claves::kNombreServer, nombrePendiente_);
    world().prefs().save();
    nombreEnviado_ = false;
}

void ConexionServerCTR::onRecibeRankingTotal(const std::string& datos) {
    entregaRanking(datos, &RankingController::recibeDatosRankingTotal);
}

void ConexionServerCTR::onRecibeRankingPartida(const std::string& datos) {
    entregaRanking(datos, &RankingController::recibeDatosRankingPartida);
}

// Shared path of both leaderboard replies; recibe is the panel's method for the kind that arrived.
void ConexionServerCTR::entregaRanking(const std::string& datos,
                                       void (RankingController::*recibe)(const std::string&)) {
    // A quick test that the reply holds a list at all; the content is left to the panel.
    if (datos.find('[') == std::string::npos) {
        world().log().warning(kLogFormatoIncorrecto);
        return;
    }
    // Replies that arrive outside the menu scene are dropped without a log entry.
    if (world().scenes().activeScene() != kEscenaMenu) return;
    try {
        engine::GameObject* panel = world().find(kNombrePanelRanking);
        RankingController* ranking = panel ? panel->getComponent<RankingController>() : nullptr;
        // Thrown to land in the catch below, so a missing panel and a failure inside the panel's
        // method end alike, as a logged warning.
        if (!ranking) throw std::runtime_error("no leaderboard panel");
        (ranking->*recibe)(datos);
    } catch (const std::exception& fallo) {
        world().log().warning(fallo.what());
    }
}

bool ConexionServerCTR::abierto() const {
    return manager_ && manager_->state() == engine::net::ManagerState::Open;
}

// Stricter than puedeEnviar, which needs only a non-zero identity: this one decides whether to ask
// the server for one and whether to accept its answer.
bool ConexionServerCTR::tieneIdentidad() const {
    const auto& prefs = world().prefs();
    return prefs.getInt(claves::kIdCustom, 0) != 0 && prefs.getInt(claves::kIdPedidaServer, 0) != 0;
}

bool ConexionServerCTR::puedeEnviar() const { return world().prefs().getInt(claves::kIdCustom, 0) != 0 && abierto(); }
