#pragma once
// The menu's 4000-coin offer chooser, on the top bar's coin block: free once a minute after the
// last free grant, otherwise for one diamond while the player has one, otherwise not offered.
// It looks again every second, so the free button comes back by itself.

#include "online/ElectorOfertaAnuncio.h"

class checkAdMonedas final : public ElectorOfertaAnuncio {
public:
    void checkDisponibilidadAnuncio() override;

protected:
    void start() override;
};
