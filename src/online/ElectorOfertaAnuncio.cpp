/*
 * Creation looks up the advert manager by name and then hides both containers through muestra,
 * which derived choosers call again to show one; an empty container handle is skipped.
 */
#include "online/ElectorOfertaAnuncio.h"

#include "menu/BuscaObjeto.h"
#include "menu/NombresMenu.h"
#include "online/AnunciosController.h"

namespace {

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

}  // namespace

void ElectorOfertaAnuncio::awake() {
    anunciosScript = buscaObjeto::componente<AnunciosController>(world(), kNombreAnunciosControlador);
    muestra(false, false);
}

void ElectorOfertaAnuncio::muestra(bool gratis, bool diamante) {
    activa(contBotonGratis, gratis);
    activa(contBotonXDiamante, diamante);
}
