#pragma once
// The kill-streak banner: shows the banner of a streak tier and hides itself.

#include "platform/core/Component.h"

class visorMuertesAnim : public engine::Component {
public:
    // Shows the banner of tier `num` (2..5); called right after the banner object was restarted.
    virtual void lanzaAnimMuerte(int /*num*/) {}
    virtual void desactivaObjeto() {}
};
