#pragma once
// The game's one client of the ranking server, on "--ConexionServerCTR" in the first scene
// (kept across loads). It asks for the player's ranking identity, sends name changes and match
// results, asks for the two leaderboards and hands their replies to "panel_Ranking". Without a
// configured server it never opens anything and every send is dropped.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include "platform/net/ServerSettings.h"

namespace engine::net {
class SocketIoManager;
}
class RankingController;

class ConexionServerCTR : public engine::Component {
public:
    ConexionServerCTR();
    ~ConexionServerCTR() override;

    // True from the server's "connect" until a connection check finds the link not open.
    bool conectadoASocket = false;
    // The hidden error canvas below the client (its OK button calls clicOkError).
    engine::Handle<engine::GameObject> canvasError;
    // Asks the menu to show its error panel when it next starts; the hub clears it.
    bool lanzaErrorEnMenu = false;

    // Sends the result of an online match; true when it went out (an identity and an open
    // connection), false when it was dropped.
    virtual bool preparaYEnviaMensajePartidaRanking(int puntR, int killsR, int muertesR);  // virtual: tests record it
    // The match result as the server reads it: six properties in a fixed order, no spaces.
    static std::string GenerateRankingBarcosJson(int idCustom, int lvl, int punt, int kills, int muertes,
                                                 const std::string& skins);
    // Ask for the all-time and the best-match leaderboards; true when the request went out (an
    // identity and an open connection), false when it was dropped.
    virtual bool solicitaRankingTotal();  // virtual: tests answer for a server
    virtual bool solicitaRankingPartida();
    // Whether a ranking server is set at all (without one the game plays offline).
    bool hayServidor() const { return endpoint_.has_value(); }
    // Sends the player's new name; the server's confirmation stores it as the confirmed one.
    virtual void jugadorCambiaNombre(const std::string& nombreNuevo);  // virtual: tests record it
    // Leaves the match for the menu and asks the menu for its error panel.
    virtual void vuelveAMenuConError();

    // The error canvas's buttons.
    void clicOkError();
    void desactivaCanvasError();
    void activaCanvasError();
    void checkErrorMenu();

protected:
    void start() override;
    void onDestroy() override;

private:
    void conectaConSocketV2();
    void checkConexionV2();
    void onConnect();
    void emitSolicitaIdCustom();
    void onIdCustomRecibida(const std::string& id);
    void onNombreCambiadoOK();
    void onRecibeRankingTotal(const std::string& datos);
    void onRecibeRankingPartida(const std::string& datos);
    void entregaRanking(const std::string& datos, void (RankingController::*recibe)(const std::string&));
    bool abierto() const;
    bool tieneIdentidad() const;
    bool puedeEnviar() const;

    std::optional<engine::net::ServerEndpoint> endpoint_;  // checked once, reused by every rebuild
    std::unique_ptr<engine::net::SocketIoManager> manager_;
    std::string nombrePendiente_;  // the name last sent, until the server confirms it
    bool nombreEnviado_ = false;
};
