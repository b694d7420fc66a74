// Experience, levels, the power-up pick-up and the upgrade roulette on the real ship controller
// and the panel as the match builds it; every draw scripted in the order the game makes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/IconosMejoras.h"
#include "match/MundoMuerte.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"
#include "state/TablaCatalogo.h"

using mundoMuerte::Mundo;

namespace {

TEST(JugadorControladorNiveles, OneCheckClimbsEveryLevelTheExperienceReaches) {
    Mundo m;
    m.jugador->vidaActual = 60.0f;
    m.jugador->experiencia = 45;  // levels 2, 3 and 4 at once
    m.jugador->checkExperiencia();
    EXPECT_EQ(m.jugador->nivelActual, 4);
    EXPECT_EQ(m.jugador->auxNumMejorasDisponibles, 3);
    // Each of the three levels adds 5 to the maximum as well as to the current life, so 100
    // becomes 115.
    EXPECT_FLOAT_EQ(m.jugador->vidaMaxima, 115.0f);
    EXPECT_FLOAT_EQ(m.jugador->vidaActual, 75.0f);  // three heals of 5
    EXPECT_EQ(m.jugador->nivelJugadorTXT->text, "4");
    EXPECT_TRUE(m.jugador->animLvlUp_GO->activeSelf());
    // 45 is exactly where level 4 begins, so there is no progress to show. The bar behind it is
    // either 0 or full: 0 here, and 1 as soon as there is some progress.
    EXPECT_FLOAT_EQ(m.jugador->barraNivelMovil->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(m.jugador->barraNivelMovilFondo->transform().localScale().x, 0.0f);

    m.jugador->experiencia = 50;  // 5 of level 4's 25
    m.jugador->checkExperiencia();
    EXPECT_EQ(m.jugador->nivelActual, 4);
    EXPECT_FLOAT_EQ(m.jugador->barraNivelMovil->transform().localScale().x, 0.2f);
    EXPECT_FLOAT_EQ(m.jugador->barraNivelMovilFondo->transform().localScale().x, 1.0f);
    m.segundos(1.1f);
    EXPECT_FALSE(m.jugador->animLvlUp_GO->activeSelf()) << "the banner goes after a second";
}

TEST(JugadorControladorNiveles, ExperienceOverTheCapComesBackToItAtTheNextCheck) {
    Mundo m;
    m.jugador->experiencia = 65534 + 3;
    m.jugador->checkExperiencia();
    // The level is worked out from the value over the cap; putting the experience back at the
    // second check does not lower it.
    EXPECT_EQ(m.jugador->nivelActual, 161);
    m.jugador->checkExperiencia();
    EXPECT_EQ(m.jugador->experiencia, 65535);
    EXPECT_EQ(m.jugador->nivelActual, 161);
}

TEST(JugadorControladorNiveles, APowerUpGivesExperienceWithItsBonusAndASound) {
    struct Caso {
        const char* nombre;
        const char* tag;
        float bonus;
        int antes, despues, recogidas;
    };
    // A pick-up is worth 2 and the bonus is cut to a whole number: 30 % gives 2.6, counted as 2,
    // and 50 % gives 3. Near the cap 65534 + 3 would be 65537 and is held at 65535 at once,
    // without waiting for the next check.
    const Caso casos[] = {
        {"plain", "powerup", 0.0f, 0, 2, 1},
        {"30 % is still 2", "powerup", 30.0f, 0, 2, 1},
        {"50 % gives 3", "powerup", 50.0f, 0, 3, 1},
        {"next to the cap", "powerup", 50.0f, 65534, 65535, 1},
        {"another tag", "Untagged", 0.0f, 0, 0, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Mundo m;
        engine::GameObject& caja = m.world.createObject("caja");
        caja.setTag(caso.tag);
        auto& collider = caja.addComponent<engine::SphereCollider>();
        m.jugador->mejoraExperiencia = caso.bonus;
        m.jugador->experiencia = caso.antes;
        // The draw picks the sound. It is queued for the wrong tag too, where nothing takes it, so
        // the check below looks for script faults and not for an empty script.
        m.world.random().queueInt(8);
        m.jugador->recibeTrigger(collider);
        EXPECT_EQ(m.jugador->experiencia, caso.despues);
        EXPECT_EQ(m.jugador->auxPowerUpsRecogidos, caso.recogidas);
        EXPECT_EQ(m.audio().timesPlayed(tablaCatalogo::nombreSonidoPowerUp(8)), caso.recogidas);
        EXPECT_TRUE(m.world.random().scriptFaults().empty());
    }
}

std::string spriteRanura(Mundo& m, int ranura) {
    return m.jugador->ranurasMejoras[static_cast<std::size_t>(ranura)].imagen->sprite;
}

TEST(JugadorControladorNiveles, TheRouletteSpinsNineTimesThenShowsTheOffers) {
    for (bool triple : {false, true}) {
        SCOPED_TRACE(triple ? "three offers" : "two offers");
        Mundo m;
        m.jugador->mejoraTripleActivada = triple;
        m.jugador->activaMejoras();
        m.jugador->desactivaPanelMejoras();
        m.jugador->auxNumMejorasDisponibles = 1;
        engine::CanvasGroup& panel = *m.jugador->canvasGroupMejoras;
        for (int paso = 1; paso <= 9; ++paso) {
            SCOPED_TRACE(paso);
            const int k1 = paso, k2 = 16 - paso, k3 = (paso % 15) + 1;
            m.world.random().queueInt(k1);
            m.world.random().queueInt(k2);
            if (triple) m.world.random().queueInt(k3);
            m.jugador->pasoRuletaMejoras();
            EXPECT_EQ(panel.alpha, 1.0f);
            EXPECT_FALSE(panel.interactable) << "no tap during the spin";
            EXPECT_EQ(spriteRanura(m, 0), iconosMejoras::icono(k1).sprite);
            EXPECT_EQ(spriteRanura(m, 1), iconosMejoras::icono(k2).sprite);
            if (triple) {
                EXPECT_EQ(spriteRanura(m, 2), iconosMejoras::icono(k3).sprite);
            }
            EXPECT_TRUE(m.jugador->ranurasMejoras[0].nombre->text.empty());
            EXPECT_TRUE(m.world.random().scriptEmpty());
        }
        EXPECT_EQ(m.audio().timesPlayed("sonidoRuleta"), 1);
        EXPECT_FALSE(m.jugador->panelMejorasVisible);

        for (int draw : triple ? std::vector<int>{1, 6, 3, 2, 14, 5} : std::vector<int>{1, 6, 3, 2}) m.world.random().queueInt(draw);
        m.jugador->pasoRuletaMejoras();
        EXPECT_TRUE(m.jugador->panelMejorasVisible);
        EXPECT_TRUE(panel.interactable && panel.blocksRaycasts);
        EXPECT_TRUE(m.world.random().scriptEmpty());
        EXPECT_EQ(m.jugador->ranurasMejoras[0].valor->text, "+15%");
        EXPECT_EQ(m.jugador->ranurasMejoras[1].valor->text, "10 seg");
        EXPECT_EQ(spriteRanura(m, 0), iconosMejoras::icono(1).sprite);
        EXPECT_EQ(spriteRanura(m, 1), iconosMejoras::icono(6).sprite);
        EXPECT_EQ(m.jugador->ranurasMejoras[2].objeto->activeSelf(), triple);
        EXPECT_EQ(m.jugador->ranurasMejoras[2].valor->text, triple ? "+25%" : "");
        m.jugador->pasoRuletaMejoras();  // the offers stay until one is taken
        EXPECT_TRUE(m.world.random().scriptEmpty());
        EXPECT_TRUE(m.jugador->panelMejorasVisible);
    }
}

// Opens the panel on offers (k1, n1) and (k2, n2) without the spin.
void muestraOfertas(Mundo& m, int k1, int n1, int k2, int n2, int pendientes = 1) {
    // Setting ruletaFinalizada makes the next step go straight to the offers. Four draws are
    // queued, both kinds before both sizes, so the triple passive must be off. The ASSERT leaves
    // just this helper; the calling test goes on after a failure.
    m.jugador->auxNumMejorasDisponibles = pendientes;
    m.world.random().queueInt(k1);
    m.world.random().queueInt(k2);
    m.world.random().queueInt(n1);
    m.world.random().queueInt(n2);
    m.jugador->ruletaFinalizada = true;
    m.jugador->pasoRuletaMejoras();
    ASSERT_TRUE(m.jugador->panelMejorasVisible);
}

TEST(JugadorControladorNiveles, TakingAnOfferAppliesItPlaysItsSoundAndUsesTheChoice) {
    Mundo m;
    muestraOfertas(m, 14, 3, 1, 1, 2);
    // The click goes through the panel's own button, so it also checks that the button is wired to
    // the first slot.
    m.objeto(std::string(kNombrePanelMejoras) + "/Mejora1").getComponent<engine::Button>()->click();
    // Kind 14 with size 3 is worth 15 %, so a damage of 40 becomes 46.
    EXPECT_EQ(m.jugador->dano, 46);
    EXPECT_EQ(m.audio().timesPlayed("danoS"), 1);
    // Two choices were pending and one is left, yet the panel closes and its texts are cleared:
    // the next choice needs offers of its own.
    EXPECT_EQ(m.jugador->auxNumMejorasDisponibles, 1);
    EXPECT_FALSE(m.jugador->panelMejorasVisible);
    EXPECT_EQ(m.jugador->canvasGroupMejoras->alpha, 0.0f);
    EXPECT_TRUE(m.jugador->ranurasMejoras[0].nombre->text.empty());
    EXPECT_TRUE(m.jugador->ranurasMejoras[1].valor->text.empty());
}

TEST(JugadorControladorNiveles, ACappedChoiceShowsThePopUpInsteadAndIsUsedUp) {
    Mundo m;
    m.jugador->canonesLateral = true;
    muestraOfertas(m, 12, 2, 3, 2);
    m.jugador->eligeMejora1();
    EXPECT_EQ(m.audio().timesPlayed("sonidoLimiteAlcanzado"), 1);
    EXPECT_EQ(m.audio().timesPlayed("disparoFrontalS"), 0) << "no kind sound for a capped choice";
    EXPECT_EQ(m.jugador->auxNumMejorasDisponibles, 0);
    engine::Transform& contenedor = m.jugador->visorLimiteAlcanzadoContenedor->transform();
    ASSERT_EQ(contenedor.childCount(), 1);
    engine::GameObject& visor = contenedor.child(0)->gameObject();
    EXPECT_EQ(visor.getComponent<engine::Image>()->sprite, iconosMejoras::icono(12).sprite);
    fixtures::avanzarFrames(m.world, 2);
    EXPECT_FLOAT_EQ(visor.transform().localScale().x, 1.2f);
    m.segundos(4.1f);
    EXPECT_EQ(contenedor.childCount(), 0) << "the pop-up goes after four seconds";
}

TEST(JugadorControladorNiveles, UnderRuleSetTwoAnIceChoiceSoundsButNoIceShotStarts) {
    Mundo m(2);
    muestraOfertas(m, 5, 2, 6, 2);
    m.jugador->eligeMejora1();
    EXPECT_EQ(m.audio().timesPlayed("hieloS"), 1);
    EXPECT_FALSE(m.jugador->disparoHieloActivo);
    // The choice is still recorded, and size 2 gives the value 10; just the flag that starts the
    // ice shot stays off.
    EXPECT_TRUE(m.jugador->auxMejoraHielo);
    EXPECT_FLOAT_EQ(m.jugador->mejoraHielo, 10.0f);
}

TEST(JugadorControladorNiveles, ATapTakesNothingWithoutAnOfferInItsSlot) {
    Mundo m;
    m.jugador->auxNumMejorasDisponibles = 1;
    m.world.random().queueInt(1);
    m.world.random().queueInt(1);
    // One step draws two icons and ends in mid-spin. The slots show icons but hold no offer, so
    // the three taps must leave the pending choice and the speed as they were.
    m.jugador->pasoRuletaMejoras();  // spinning: nothing on offer yet
    for (auto elige : {&JugadorControlador::eligeMejora1, &JugadorControlador::eligeMejora2,
                       &JugadorControlador::eligeMejora3})
        (m.jugador->*elige)();
    EXPECT_EQ(m.jugador->auxNumMejorasDisponibles, 1);
    EXPECT_FLOAT_EQ(m.jugador->mejoraVelocidadJugador, 0.0f);

    Mundo n;
    muestraOfertas(n, 1, 1, 1, 1);
    n.jugador->eligeMejora3();  // the third slot is hidden without the passive
    EXPECT_TRUE(n.jugador->panelMejorasVisible);
    n.jugador->auxNumMejorasDisponibles = 0;  // a choice taken another way meanwhile
    // This take goes through although no choice is pending: it applies the offer, and the counter
    // stops at 0.
    n.jugador->eligeMejora2();
    EXPECT_EQ(n.jugador->auxNumMejorasDisponibles, 0) << "never below 0";
    n.jugador->eligeMejora1();  // the offers went with the first take
    // 4.0 is what a single offer of kind 1 and size 1 gives, so of the three taps just the second
    // slot's had an effect.
    EXPECT_FLOAT_EQ(n.jugador->mejoraVelocidadJugador, 4.0f);
}

}  // namespace
