#pragma once
// The ranking-server client on the persistent object "--ConexionServerCTR". This is the part of
// it the match launch reads: whether the link to the server is up, and the way back to the
// menu with its error panel.

#include "platform/core/Component.h"

class ConexionServerCTR : public engine::Component {
public:
    bool conectadoASocket = false;  // the Socket.IO link to the ranking server is open

    // Leaves the match for "menu", which then shows its error panel.
    virtual void vuelveAMenuConError() {}
};
