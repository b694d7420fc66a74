#pragma once
// The gate between the revive offer and the summary: showing it hands straight over to the
// summary panel, whether the match was won or lost.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class JugadorControlador;

class panelTransicionRevRes final : public engine::Component {
public:
    engine::Handle<JugadorControlador> jugadorScript;  // set in the scene

protected:
    void onEnable() override;
};
