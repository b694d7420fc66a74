// The match's connection watcher: one check at the start, then every 2 s until the first loss.
#include "online/CheckInternetInGameCTR.h"

#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "platform/core/World.h"

namespace {
constexpr float kPeriodoCheckConexion = 2.0f;  // s, also the delay of the first repeat
}

void CheckInternetInGameCTR::awake() {
    if (engine::GameObject* objeto = world().find(kNombreConexionServerCTR))
        if (auto* conexion = objeto->getComponent<ConexionServerCTR>())
            conexionServerScript_ = conexion->handleAs<ConexionServerCTR>();
}

void CheckInternetInGameCTR::start() {
    checkConexion();
    if (!hayPerdidaDeConexion)
        invokeRepeating(&CheckInternetInGameCTR::checkConexion, kPeriodoCheckConexion, kPeriodoCheckConexion);
}

void CheckInternetInGameCTR::onDisable() { cancelInvoke(); }

void CheckInternetInGameCTR::checkConexion() {
    const ConexionServerCTR* conexion = conexionServerScript_.get();
    if (conexion && conexion->conectadoASocket) return;
    noHayConexion();
}

void CheckInternetInGameCTR::noHayConexion() {
    cancelInvoke();
    hayPerdidaDeConexion = true;
}
