// The menu camera's glides: they arrive and stop, a new one replaces the running one, and the
// same rotation written as q or -q counts as arrived.
#include <gtest/gtest.h>

#include "MundoMenu.h"
#include "menu/CamaraMenuController.h"

namespace {

using mundoMenu::MundoMenu;

CamaraMenuController& camara(MundoMenu& mundo) {
    return *mundo.world->find(kNombreCamaraMenu)->getComponent<CamaraMenuController>();
}

// The cases share one camera, so from the second on each glide starts where the one before it
// ended.
TEST(CamaraMenuController, EveryGlideArrivesAndStops) {
    MundoMenu mundo;
    mundo.frames(1);
    CamaraMenuController& c = camara(mundo);
    struct Caso {
        const char* nombre;
        // Pointers to members pair the method that starts a glide with the post where it should
        // end, so one loop body covers them all.
        void (CamaraMenuController::*mueve)();
        engine::Handle<engine::GameObject> CamaraMenuController::*poste;
    };
    const Caso casos[] = {
        {"ship", &CamaraMenuController::mueveCamaraHastaBarco, &CamaraMenuController::posicionCamaraBarco},
        {"cannons", &CamaraMenuController::mueveCamaraHastaBalas, &CamaraMenuController::posicionCamaraBalas},
        {"hero", &CamaraMenuController::mueveCamaraHastaPersonaje, &CamaraMenuController::posicionCamaraPersonaje},
        {"missions", &CamaraMenuController::mueveCamaraHastaMisiones, &CamaraMenuController::posicionCamaraMisiones},
        {"main", &CamaraMenuController::mueveCamaraHastaPrincipal, &CamaraMenuController::posicionCamaraPrincipal},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        (c.*caso.mueve)();
        EXPECT_TRUE(c.enMovimiento());
        int frames = 0;
        // The cap turns a glide that never arrives into a failed check instead of a test that
        // hangs.
        while (c.enMovimiento() && frames < 1200) {
            mundo.frames(1);
            ++frames;
        }
        EXPECT_LT(frames, 1200) << "the glide never ended";
        const engine::GameObject& poste = *(c.*caso.poste);
        EXPECT_TRUE(c.haLlegado(poste));
        const engine::Vec3 parada = c.transform().position();
        mundo.frames(5);
        EXPECT_EQ(c.transform().position(), parada);  // no step after arriving
    }
}

TEST(CamaraMenuController, ASecondGlideTurnsFromWhereverTheCameraIs) {
    MundoMenu mundo;
    mundo.frames(1);
    CamaraMenuController& c = camara(mundo);
    c.mueveCamaraHastaBarco();
    mundo.frames(10);
    const engine::Vec3 aMedias = c.transform().position();
    c.mueveCamaraHastaBalas();
    EXPECT_FALSE(c.camaraHastaBarco);
    EXPECT_TRUE(c.camaraHastaBalas);
    // No frame has run since the position was noted, so starting a glide already moves the camera
    // by a first step.
    EXPECT_NE(c.transform().position(), aMedias);
    mundo.frames(600);
    EXPECT_TRUE(c.haLlegado(*c.posicionCamaraBalas));
}

TEST(CamaraMenuController, TheSameRotationWithTheOtherSignCountsAsArrived) {
    MundoMenu mundo;
    mundo.frames(1);
    CamaraMenuController& c = camara(mundo);
    engine::GameObject& poste = *c.posicionCamaraMisiones;
    // The camera is put exactly on the post, which leaves the sign of the rotation as the one
    // thing that could keep it from arriving.
    c.transform().setPosition(poste.transform().position());
    const engine::Quat q = poste.transform().rotation();
    c.transform().setRotation(-q);  // dot -1: one rotation
    // If the transform had changed the sign when storing it, the rest would prove nothing, so the
    // test stops here in that case.
    ASSERT_LT(engine::maths::dot(c.transform().rotation(), q), 0.0f);
    // The flag is set directly because starting the glide through its method would take a step at
    // once and could alter the prepared rotation.
    c.camaraHastaMisiones = true;
    mundo.frames(1);
    EXPECT_FALSE(c.camaraHastaMisiones);
}

}  // namespace
