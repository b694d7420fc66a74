// The phone services at boot: the first scene starts advertising, consent and the online
// services once per process, with whatever they answer, and the game goes on to the menu.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "fixtures/ServiciosDePrueba.h"
#include "platform/core/World.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

struct Arranque {
    engine::World world;
    fixtures::AdvertisingDePrueba* anuncios = nullptr;
    fixtures::ConsentDePrueba* consentimiento = nullptr;
    fixtures::OnlineServicesDePrueba* online = nullptr;

    Arranque(bool anunciosFallan, std::string errorOnline) {
        // Capture starts before anything can write to the log, so the checks on its contents cover
        // the whole boot.
        world.log().startCapture();
        // The doubles must be in place, with their answers set, before the first scene loads,
        // because that scene is what starts the services.
        anuncios = &fixtures::instalaDoble<fixtures::AdvertisingDePrueba>(world);
        consentimiento = &fixtures::instalaDoble<fixtures::ConsentDePrueba>(world);
        online = &fixtures::instalaDoble<fixtures::OnlineServicesDePrueba>(world);
        anuncios->fallaAlIniciar = anunciosFallan;
        online->error = std::move(errorOnline);
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
    }
};

TEST(ArranqueServicios, EachServiceStartsOncePerProcessWhateverItAnswers) {
    struct Caso {
        const char* nombre;
        bool anunciosFallan;
        std::string errorOnline;
    };
    const Caso casos[] = {
        {"everything answers", false, ""},
        {"the advertising SDK cannot start", true, ""},
        {"the online services fail", false, "services: project not configured"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Arranque arranque(caso.anunciosFallan, caso.errorOnline);
        // A second and a half of game time is enough for the first scene to hand over to the menu
        // by itself. The assertion below confirms it before the menu is loaded again.
        fixtures::avanzarSegundos(arranque.world, 1.5f);
        ASSERT_EQ(arranque.world.scenes().activeScene(), kEscenaMenu);
        arranque.world.loadSceneNow(kEscenaMenu);  // back from a match
        fixtures::avanzarFrames(arranque.world, 3);

        // The menu has now been entered twice in one world, so a count of one shows that coming
        // back does not start the service again.
        EXPECT_EQ(arranque.anuncios->inicios, 1);
        EXPECT_EQ(arranque.anuncios->avisosDeInicio, caso.anunciosFallan ? 0 : 1);
        // The optional keeps two failures apart: no value means no event arrived, while false
        // would mean it arrived off the main thread. A failed start expects no value, just as it
        // expects no start notice.
        EXPECT_EQ(arranque.anuncios->eventosEnHiloPrincipal, caso.anunciosFallan ? std::nullopt : std::optional<bool>(true));
        EXPECT_FALSE(arranque.world.log().contains("advertising SDK unavailable")) << "swallowed, not caught by the engine";
        EXPECT_EQ(arranque.consentimiento->actualizaciones, 1);
        EXPECT_EQ(arranque.online->entornos, std::vector<std::string>{"production"});
        // Unlike the advertising failure, which must leave no trace in the log, an online failure
        // has to be reported there with its own text.
        if (!caso.errorOnline.empty()) {
            EXPECT_TRUE(arranque.world.log().contains(caso.errorOnline));
        }
    }
}

}  // namespace
