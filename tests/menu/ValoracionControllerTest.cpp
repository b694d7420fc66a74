// The menu's rate panel: shown by the match count until answered, and both answers through its
// buttons, written to the saved game.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "MundoMenu.h"
#include "menu/BuscaObjeto.h"
#include "online/NombresOnline.h"
#include "platform/ui/Button.h"
#include "state/ClavesPreferencias.h"
#include "state/IdentidadAplicacion.h"

namespace {

using mundoMenu::MundoMenu;

struct Claves {
    std::optional<int> hecha, partidas, umbral;  // none: the key is missing
};

// An empty optional deletes its key, so the case really runs with the key missing.
void siembra(engine::PreferenceStore& prefs, const Claves& claves) {
    auto pon = [&](std::string_view clave, std::optional<int> valor) {
        if (valor)
            prefs.setInt(clave, *valor);
        else
            prefs.deleteKey(clave);
    };
    pon(claves::kValoracionHecha, claves.hecha);
    pon(claves::kPartidasJugadas, claves.partidas);
    pon(claves::kPartidasParaValoracion, claves.umbral);
}

// The lookup result is dereferenced unchecked, so the object has to be found even in the cases
// where it is hidden.
bool panelVisible(MundoMenu& mundo) { return buscaObjeto::porNombre(*mundo.world, kNombreBotValorar)->activeSelf(); }

TEST(ValoracionController, ThePanelShowsOnceEnoughMatchesArePlayedUntilAnswered) {
    struct Caso {
        const char* nombre;
        Claves claves;
        bool visible;
    };
    // Each row gives the answer mark, the matches played and the threshold. With the threshold
    // missing even zero matches are enough, so its absence has to act as a limit of zero or less.
    const Caso casos[] = {
        {"fresh install", {0, std::nullopt, 5}, false},
        {"4 of 5 matches", {0, 4, 5}, false},
        {"5 of 5 matches", {0, 5, 5}, true},
        {"40 of 5 matches", {0, 40, 5}, true},
        {"answered, 40 of 5", {1, 40, 5}, false},
        {"any non-zero answer mark", {2, 40, 5}, false},
        {"no answer key, 5 of 5", {std::nullopt, 5, 5}, true},
        {"no threshold key, no matches", {0, 0, std::nullopt}, true},
        {"threshold lowered to 2 with 3 matches", {0, 3, 2}, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The keys are seeded by the setup callback, ahead of the first frame, which is when the
        // panel's state is decided.
        MundoMenu mundo([&](engine::World& w) { siembra(w.prefs(), caso.claves); });
        mundo.frames(1);
        EXPECT_EQ(panelVisible(mundo), caso.visible);
    }
}

class RespuestaValoracion : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override { std::filesystem::remove(archivo); }
    std::filesystem::path archivo = mundoMenu::archivoTemporal("broadside-valoracion");
};

// Either answer hides the panel for good and is saved at once; only rating opens the store page.
TEST_P(RespuestaValoracion, AnAnswerHidesThePanelForGood) {
    const bool valora = GetParam();
    // A file left by an interrupted run would otherwise be loaded with its old answer.
    std::filesystem::remove(archivo);
    auto mundo = std::make_unique<MundoMenu>([&](engine::World& w) {
        // The file-backed store has to go in before the seeding; the other way round, the values
        // would land in the store being replaced.
        w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
        siembra(w.prefs(), {0, 7, 5});
    });
    mundo->frames(1);
    ASSERT_TRUE(panelVisible(*mundo));
    auto* boton = mundo->world->find(valora ? "botValorar" : "botNoValorar")->getComponent<engine::Button>();
    ASSERT_TRUE(boton->click());
    EXPECT_FALSE(panelVisible(*mundo));
    {
        // A second store reads the file while the menu is still alive, so a 1 here can only have
        // come from disk. The default of 0 makes a missing key fail.
        engine::Log log;
        EXPECT_EQ(engine::PreferenceStore(archivo, log).getInt(claves::kValoracionHecha, 0), 1) << "saved before the next crash";
    }
    const auto& urls = mundo->world->device().openedUrls();
    if (valora) {
        // Stops the test here if the list is empty, since front() on an empty vector is undefined.
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_EQ(urls.front(), urlPaginaTienda());
        EXPECT_TRUE(mundo->world->log().contains(kLogValoraApp));
        EXPECT_TRUE(mundo->world->log().contains("Open URL: " + urlPaginaTienda()));
    } else {
        EXPECT_TRUE(urls.empty());
    }

    // 50 matches against a threshold of 5 would show the panel on their own, so only the stored
    // answer can keep it hidden after the reload.
    mundo->world->prefs().setInt(claves::kPartidasJugadas, 50);  // more matches, a new menu start
    mundo->world->loadSceneNow(kEscenaMenu);
    mundo->frames(1);
    EXPECT_FALSE(panelVisible(*mundo));
}

INSTANTIATE_TEST_SUITE_P(BothAnswers, RespuestaValoracion, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Rate" : "Decline"; });

}  // namespace
