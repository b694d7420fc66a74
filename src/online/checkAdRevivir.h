#pragma once
// The revive panel's offer chooser: the free revive is always offered, so each showing of the
// panel shows the free button's container and hides the one-diamond one.

#include "online/ElectorOfertaAnuncio.h"

class checkAdRevivir final : public ElectorOfertaAnuncio {
public:
    void checkDisponibilidadAnuncio() override;

protected:
    void onEnable() override;
};
