#pragma once
// The launch relay on the persistent object "ConexionAMaster". Every match, whatever button
// starts it, comes through conectaConMasterOffline: it writes the match parameters into
// StaticClass and hands over to the match launcher. Despite the names it opens no connection
// and launches online matches too.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class preparaYLanzaJuegoController;

class conexionMaster final : public engine::Component {
public:
    // The launcher of "preparaYLanzaJuegoController", found when created.
    engine::Handle<preparaYLanzaJuegoController> preparaYlanzaScript;

    // Launches a match on map `mapa` (0..2). An offline launch writes only the map; an online
    // one also writes the other six parameters. Ignored whole, with one log line, while an
    // earlier launch is still on its way.
    void conectaConMasterOffline(int mapa, bool esOnline, bool noche, bool girado, bool mapaLibre, int condicion,
                                 int muertes);
    // The play button's call: logs and points StaticClass at the first map; it loads nothing.
    void conectaConMaster();

protected:
    void awake() override;
};
