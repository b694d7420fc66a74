// The revive and doubling offers' choosers: each showing of their panel offers the free button
// whatever the wallet holds, and the doubling one puts the manager's one-diamond offer back.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "menu/NombresMenu.h"
#include "online/AnunciosController.h"
#include "online/checkAdDuplicarRecompensa.h"
#include "online/checkAdRevivir.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

namespace {

// A panel holding an offer's two containers, built as a scene would be: the chooser's fields
// are set before it wakes.
template <class Elector>
struct PanelOferta {
    engine::World world;
    AnunciosController* anuncios = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* gratis = nullptr;
    engine::GameObject* diamante = nullptr;

    explicit PanelOferta(int diamantes) {
        world.prefs().setInt(claves::kDiamantes, diamantes);
        world.buildDeferred([&] {
            anuncios = &world.createObject(std::string(kNombreAnunciosControlador)).addComponent<AnunciosController>();
            panel = &world.createObject("panel");
            gratis = &world.createObject("contBotonGratis", &panel->transform());
            diamante = &world.createObject("contBotonXDiamante", &panel->transform());
            auto& elige = panel->addComponent<Elector>();
            elige.contBotonGratis = gratis->handle();
            elige.contBotonXDiamante = diamante->handle();
            panel->setActive(false);
        });
    }
};

template <class Elector>
void compruebaCadaApertura(int diamantes) {
    PanelOferta<Elector> oferta(diamantes);
    for (int apertura = 0; apertura < 2; ++apertura) {
        SCOPED_TRACE(apertura);
        oferta.diamante->setActive(true);  // as a previous showing might have left it
        oferta.panel->setActive(true);
        EXPECT_TRUE(oferta.gratis->activeSelf());
        EXPECT_FALSE(oferta.diamante->activeSelf());
        oferta.panel->setActive(false);
    }
}

TEST(ElectoresOferta, TheReviveAndDoublingOffersAreFreeAtEveryShowingWithOrWithoutDiamonds) {
    for (int diamantes : {0, 3}) {
        SCOPED_TRACE(diamantes);
        compruebaCadaApertura<checkAdRevivir>(diamantes);
        compruebaCadaApertura<checkAdDuplicarRecompensa>(diamantes);
    }
}

TEST(ElectoresOferta, ShowingTheDoublingOfferPutsTheOneDiamondOfferBackOnTheManager) {
    PanelOferta<checkAdDuplicarRecompensa> oferta(1);
    oferta.anuncios->falseaRecompensaTriple();
    ASSERT_FALSE(oferta.anuncios->auxRecompensaTriplePorDiamantesDisponible);
    oferta.panel->setActive(true);
    EXPECT_TRUE(oferta.anuncios->auxRecompensaTriplePorDiamantesDisponible);
    EXPECT_FALSE(oferta.anuncios->auxRecompensaTriple);
    oferta.anuncios->falseaRecompensaTriple();
    oferta.panel->setActive(false);
    EXPECT_FALSE(oferta.anuncios->auxRecompensaTriplePorDiamantesDisponible) << "only a showing sets it";
}

}  // namespace
