#pragma once
// What the reward offers' choosers share: the offer's two button containers, the manager found
// by name, and both containers hidden when the chooser is created. Each chooser decides in
// checkDisponibilidadAnuncio which container shows.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class AnunciosController;

class ElectorOfertaAnuncio : public engine::Component {
public:
    engine::Handle<engine::GameObject> contBotonXDiamante;  // the one-diamond button's container
    engine::Handle<engine::GameObject> contBotonGratis;     // the free button's container
    engine::Handle<AnunciosController> anunciosScript;      // "AnunciosControlador", found when created

    virtual void checkDisponibilidadAnuncio() = 0;

protected:
    void awake() override;
    // Shows the free container, the one-diamond container, either or neither.
    void muestra(bool gratis, bool diamante);
};
