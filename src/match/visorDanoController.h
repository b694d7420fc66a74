#pragma once
// A floating damage or heal number: shows a text coloured by its effect letter and hides itself.

#include <string>

#include "platform/core/Component.h"

class visorDanoController : public engine::Component {
public:
    // Shows `num` coloured by the letter `tipo`; the caller activates the object first.
    virtual void seteaDatos(const std::string& /*num*/, const std::string& /*tipo*/) {}
    virtual void desactivaObjeto() {}
};
