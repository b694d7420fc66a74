#pragma once
// The rating prompt on "ValoracionController". This is the part the menu buttons call.

#include "platform/core/Component.h"

class ValoracionController : public engine::Component {
public:
    virtual void clickValorar() {}
    virtual void clickNoValorar() {}
};
