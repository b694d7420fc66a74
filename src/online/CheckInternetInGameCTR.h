#pragma once
// The match's connection watcher on "contSinInternet": remembers whether the ranking client was
// ever found disconnected during this match, so the summary sends no result for it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class ConexionServerCTR;

class CheckInternetInGameCTR final : public engine::Component {
public:
    // Set at the first check that finds the client disconnected; never cleared in the match.
    bool hayPerdidaDeConexion = false;

    void checkConexion();
    // Stops the checks and marks the loss.
    void noHayConexion();

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    engine::Handle<ConexionServerCTR> conexionServerScript_;
};
