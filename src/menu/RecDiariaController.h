#pragma once
// The daily reward on "RecompensaDiaria". This is the part the menu buttons call.

#include "platform/core/Component.h"

class RecDiariaController : public engine::Component {
public:
    virtual void recogeRecompensaDiaria() {}
    virtual void cierraPanelesDiaria() {}
};
