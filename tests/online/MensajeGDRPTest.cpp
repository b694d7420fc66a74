// The consent flow against a scripted consent package: each place it can stop, and the form
// shown again for as long as consent is still required after a dismissal.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "fixtures/ServiciosDePrueba.h"
#include "online/MensajeGDRP.h"
#include "platform/core/World.h"

namespace {

// Runs the consent component once for each row of a table and counts how far it got. A Guion is
// copied into the consent double before the component is created, so the flow finds its script in
// place when it starts. After a few frames the double's counters, the form the component kept and
// the captured log are compared with the row's Recorrido. Each row gets its own World, so no count
// or log line carries over.
struct Guion {
    std::string errorAlActualizar, errorAlCargar, errorAlCerrar;  // "" for a step that succeeds
    bool formularioDisponible = true;
    int requeridoVeces = 0;
};

// What a run leaves behind: the loads and showings counted by the double, and whether _consentForm
// is set at the end.
struct Recorrido {
    int cargas, muestras;
    bool formularioGuardado;
    std::string errorEnElLog;  // "" for none
};

TEST(MensajeGDRP, EachEndOfTheConsentLoop) {
    struct Caso {
        const char* nombre;
        Guion guion;
        Recorrido esperado;
    };
    // Without errors, a form required n times is shown n times and loaded n + 1 times, since each
    // dismissal loads it again and the last load finds nothing more to ask: 3 gives 4 loads and 3
    // showings. A failed dismissal ends the loop but keeps the form already loaded.
    const Caso casos[] = {
        {"not required: loaded, never shown", {"", "", "", true, 0}, {1, 0, true, ""}},
        {"required once: shown, then loaded again and left", {"", "", "", true, 1}, {2, 1, true, ""}},
        {"required three times", {"", "", "", true, 3}, {4, 3, true, ""}},
        {"no form available", {"", "", "", false, 2}, {0, 0, false, ""}},
        {"the update fails", {"consent info: network down", "", "", true, 2},
         {0, 0, false, "consent info: network down"}},
        {"the load fails", {"", "form: not found", "", true, 2}, {1, 0, false, "form: not found"}},
        {"the dismissal fails: not loaded again", {"", "", "form: closed badly", true, 2},
         {1, 1, true, "form: closed badly"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        engine::World world;
        world.log().startCapture();
        auto& paquete = fixtures::instalaDoble<fixtures::ConsentDePrueba>(world);
        paquete.errorAlActualizar = caso.guion.errorAlActualizar;
        paquete.errorAlCargar = caso.guion.errorAlCargar;
        paquete.errorAlCerrar = caso.guion.errorAlCerrar;
        paquete.formularioDisponible = caso.guion.formularioDisponible;
        paquete.requeridoVeces = caso.guion.requeridoVeces;
        auto& mensaje = world.createObject("MensajeGDRP").addComponent<MensajeGDRP>();
        fixtures::avanzarFrames(world, 3);

        EXPECT_EQ(paquete.actualizaciones, 1);
        // The optional must hold false; one never set would compare unequal, so this proves that
        // the component states the age flag itself.
        EXPECT_EQ(paquete.menorDeEdad, std::optional<bool>(false));
        EXPECT_EQ(paquete.cargas, caso.esperado.cargas);
        EXPECT_EQ(paquete.muestras, caso.esperado.muestras);
        EXPECT_EQ(mensaje._consentForm != nullptr, caso.esperado.formularioGuardado);
        // A row without an error demands an entirely empty log, not just one free of that error.
        if (caso.esperado.errorEnElLog.empty())
            EXPECT_TRUE(world.log().captured().empty());
        else
            EXPECT_TRUE(world.log().contains(caso.esperado.errorEnElLog));
    }
}

// No double is installed here, so the World's own consent package answers. The form must be kept
// and the log stay empty.
TEST(MensajeGDRP, TheDesktopPackageLoadsTheFormWithoutShowingIt) {
    engine::World world;
    world.log().startCapture();
    auto& mensaje = world.createObject("MensajeGDRP").addComponent<MensajeGDRP>();
    fixtures::avanzarFrames(world, 2);
    EXPECT_NE(mensaje._consentForm, nullptr);
    EXPECT_TRUE(world.log().captured().empty());
}

}  // namespace
