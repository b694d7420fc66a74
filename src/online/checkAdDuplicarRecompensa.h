#pragma once
// The summary's doubling offer chooser: each time its panel opens it marks the manager's
// one-diamond doubling as on offer again, shows the free doubling button's container and hides
// the one-diamond one.

#include "online/ElectorOfertaAnuncio.h"

class checkAdDuplicarRecompensa final : public ElectorOfertaAnuncio {
public:
    void checkDisponibilidadAnuncio() override;

protected:
    void onEnable() override;
};
