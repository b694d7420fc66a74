/*
 * Builds a settings overlay in a test world and checks the controller behind it: the language
 * choice and the music switch. Each choice is followed through the places it must agree, which are
 * the stored preference, the translation column or the audio source, and the state of the panel's
 * buttons, marks and labels. The fixture writes the preferences before it creates the translations
 * and the controller, because both choices have to be there when those start. Tests then either
 * call the controller as a button would, or change a preference directly and reopen the panel to
 * see it catch up.
 */
#include "menu/AjustesController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "state/TraduccionController.h"

namespace {

// The translation columns of the settings' languages, by the rows of AjustesController::kIdiomas.
constexpr std::array<int, AjustesController::kNumIdiomas> kColumnas{2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The settings overlay with its 14 language buttons (image and check mark each), four labels,
// the two music buttons and the menu music.
struct Ajustes {
    engine::World world;
    TraduccionController* traducciones = nullptr;
    AjustesController* ajustes = nullptr;
    engine::AudioSource* musica = nullptr;
    engine::GameObject* panel = nullptr;

    // A negative music value leaves the "musica" key unwritten, so the controller meets a missing
    // preference and not a stored -1. The language is written in every case, so "" is a stored
    // empty name.
    explicit Ajustes(std::string_view idioma, int musicaGuardada = -1) {
        world.prefs().setString("idioma", idioma);
        if (musicaGuardada >= 0) world.prefs().setInt("musica", musicaGuardada);
        traducciones = &TraduccionController::crea(world);
        // The controller is added before its handles are filled in, so the whole overlay is built
        // inside one deferred block. The music test reads the playing state straight after
        // construction, so the controller's start has to have run by the time this constructor
        // ends.
        world.buildDeferred([&] {
            engine::GameObject& raiz = world.createObject("AjustesControlador");
            musica = &world.createObject("musica", &raiz.transform()).addComponent<engine::AudioSource>();
            musica->clip = world.system<engine::Audio>().addClip("musicaMenu", 60.0f);
            musica->loop = true;
            ajustes = &raiz.addComponent<AjustesController>();
            ajustes->musica = musica->handleAs<engine::AudioSource>();
            panel = &world.createObject("panelAjustes", &raiz.transform());
            ajustes->panelAjustes = panel->handle();
            // One index ties the button, its image and its check mark to a row of kIdiomas. The
            // tests compare row numbers, so the three arrays must keep the table's order.
            for (std::size_t i = 0; i < AjustesController::kIdiomas.size(); ++i) {
                const std::string letras(AjustesController::kIdiomas[i].letras);
                engine::GameObject& b = world.createObject("bot" + letras, &panel->transform());
                ajustes->bot[i] = b.addComponent<engine::Button>().handleAs<engine::Button>();
                ajustes->imgbot[i] = world.createObject("imgbot" + letras, &b.transform()).handle();
                ajustes->checkbot[i] = world.createObject("checkbot" + letras, &b.transform()).handle();
            }
            for (auto& v : ajustes->visible)
                v = world.createObject("visible", &panel->transform()).addComponent<engine::TextLabel>()
                        .handleAs<engine::TextLabel>();
            ajustes->botMusicaSi =
                world.createObject("botMusicaSi", &panel->transform()).addComponent<engine::Button>().handleAs<engine::Button>();
            ajustes->botMusicaNo =
                world.createObject("botMusicaNo", &panel->transform()).addComponent<engine::Button>().handleAs<engine::Button>();
        });
    }

    // The rows whose check mark shows, and those whose normal image is hidden.
    std::vector<int> marcados() const {
        // Gathers every marked row instead of testing one, so comparing with a single-row vector
        // proves both that the right mark shows and that no other does.
        std::vector<int> filas;
        for (std::size_t i = 0; i < ajustes->checkbot.size(); ++i)
            if (ajustes->checkbot[i]->activeSelf()) filas.push_back(static_cast<int>(i));
        return filas;
    }
    std::vector<int> sinImagen() const {
        std::vector<int> filas;
        for (std::size_t i = 0; i < ajustes->imgbot.size(); ++i)
            if (!ajustes->imgbot[i]->activeSelf()) filas.push_back(static_cast<int>(i));
        return filas;
    }
    std::string idioma() { return world.prefs().getString("idioma"); }
    bool musicaSiPulsable() const { return ajustes->botMusicaSi->interactable; }
    bool musicaNoPulsable() const { return ajustes->botMusicaNo->interactable; }
};

TEST(AjustesController, EveryLanguageButtonStoresItsNameSwitchesTheColumnAndMarksOnlyItself) {
    // One overlay serves all the rows, so each pass also checks that the row chosen before it lost
    // its mark and got its normal image back.
    Ajustes a("English", 1);
    a.ajustes->activaAjustes();
    for (int fila = 0; fila < AjustesController::kNumIdiomas; ++fila) {
        const IdiomaAjustes& idioma = AjustesController::kIdiomas[static_cast<std::size_t>(fila)];
        SCOPED_TRACE(std::string(idioma.nombre));
        a.ajustes->cambiaIdioma(std::string(idioma.nombre));
        EXPECT_EQ(a.idioma(), idioma.nombre);
        // Row and column are different numbers for the first three languages: row 0 expects column
        // 2, row 1 column 0 and row 2 column 1. From row 3 on they coincide, so a mix-up would
        // show only in those first rows.
        EXPECT_EQ(a.traducciones->idiomaActual(), kColumnas[static_cast<std::size_t>(fila)]);
        EXPECT_EQ(a.marcados(), std::vector<int>{fila});
        EXPECT_EQ(a.sinImagen(), std::vector<int>{fila});
        for (std::size_t v = 0; v < a.ajustes->visible.size(); ++v) {
            EXPECT_EQ(a.ajustes->visible[v]->text, a.traducciones->devuelveTexto(AjustesController::kClavesVisibles[v]));
            // The expected text comes from the same translations, so two empty strings would
            // match; this rules that out.
            EXPECT_FALSE(a.ajustes->visible[v]->text.empty());
        }
    }
    // The labels really changed language: Spanish and English differ for the title.
    a.ajustes->cambiaIdioma("Spanish");
    // A copy, because the next change of language overwrites the label.
    const std::string titulo = a.ajustes->visible[0]->text;
    a.ajustes->cambiaIdioma("English");
    EXPECT_NE(a.ajustes->visible[0]->text, titulo);
}

TEST(AjustesController, OpeningMarksTheStoredLanguageWithTheChineseAliasesOnTheChButton) {
    struct Caso {
        std::string guardado, queda;
        int fila;
        int columna;
    };
    // The three Chinese names share row 9 and column 9, yet each stays stored as it was. A name
    // outside the table is replaced in the preferences by "English", which is row 1 and column 0;
    // "spanish" fails on its case alone.
    const std::vector<Caso> casos{
        {"ChineseTraditional", "ChineseTraditional", 9, 9},
        {"Chinese", "Chinese", 9, 9},
        {"ChineseSimplified", "ChineseSimplified", 9, 9},
        {"Arabic", "Arabic", 13, 13},
        {"Swedish", "English", 1, 0},
        {"", "English", 1, 0},
        {"spanish", "English", 1, 0},  // names are exact
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardado);
        Ajustes a(c.guardado);
        a.ajustes->activaAjustes();
        EXPECT_EQ(a.idioma(), c.queda);
        EXPECT_EQ(a.marcados(), std::vector<int>{c.fila});
        EXPECT_EQ(a.sinImagen(), std::vector<int>{c.fila});
        EXPECT_EQ(a.traducciones->idiomaActual(), c.columna);
    }
}

TEST(AjustesController, ReopeningClearsTheOldMarkAndRestartsThePanel) {
    Ajustes a("French");
    a.ajustes->activaAjustes();
    // Writing the preference directly bypasses cambiaIdioma, so the marks still show French until
    // the panel is opened again. Only row 11 may be left marked afterwards.
    a.world.prefs().setString("idioma", "Korean");  // changed behind the panel's back
    a.panel->setActive(false);
    a.ajustes->activaAjustes();
    EXPECT_TRUE(a.panel->activeSelf());
    EXPECT_EQ(a.marcados(), std::vector<int>{11});
    EXPECT_EQ(a.sinImagen(), std::vector<int>{11});
}

TEST(AjustesController, MusicFollowsTheStoredChoiceAndTheButtons) {
    struct Caso {
        const char* nombre;
        int guardada;
        bool suena;
    };
    for (const Caso& c : {Caso{"on", 1, true}, Caso{"off", 0, false}, Caso{"missing", -1, false}}) {
        SCOPED_TRACE(c.nombre);
        Ajustes a("English", c.guardada);
        EXPECT_EQ(a.musica->isPlaying(), c.suena);
        // The default of -1 would show through if the key were still absent, so the "missing" case
        // proves that the controller has stored 0 by now.
        EXPECT_EQ(a.world.prefs().getInt("musica", -1), c.suena ? 1 : 0);
        // The current choice is the button that cannot be pressed.
        EXPECT_EQ(a.musicaSiPulsable(), !c.suena);
        EXPECT_EQ(a.musicaNoPulsable(), c.suena);
    }

    // Starting from a stored 0 keeps the clip unplayed, so the count below goes to 1 on the first
    // activaMusica and to 2 on the second, even though the music is already playing then.
    Ajustes a("English", 0);
    auto& audio = a.world.system<engine::Audio>();
    a.ajustes->activaMusica();
    EXPECT_TRUE(a.musica->isPlaying());
    EXPECT_EQ(a.world.prefs().getInt("musica"), 1);
    EXPECT_FALSE(a.musicaSiPulsable());
    EXPECT_TRUE(a.musicaNoPulsable());
    EXPECT_EQ(audio.timesPlayed("musicaMenu"), 1);
    a.ajustes->activaMusica();  // played again from its start
    EXPECT_EQ(audio.timesPlayed("musicaMenu"), 2);

    // Stopping has to change the source, the preference and both buttons together, the mirror of
    // the checks after activaMusica.
    a.ajustes->desactivaMusica();
    EXPECT_FALSE(a.musica->isPlaying());
    EXPECT_EQ(a.world.prefs().getInt("musica"), 0);
    EXPECT_TRUE(a.musicaSiPulsable());
    EXPECT_FALSE(a.musicaNoPulsable());

    // A change made elsewhere shows when the overlay opens.
    a.world.prefs().setInt("musica", 1);
    // The buttons still reflect the 0 stored by desactivaMusica, so opening the overlay is what
    // makes them read the preference again. Only the buttons are checked here, not whether the
    // music plays.
    a.ajustes->activaAjustes();
    EXPECT_FALSE(a.musicaSiPulsable());
    EXPECT_TRUE(a.musicaNoPulsable());
}

}  // namespace
