/*
 * Checks what becomes of a player's name between the keyboard, the store and the ranking client.
 * The filter is tried alone first; then the real menu is loaded with a client that only records
 * the renames asked of it. Typing filters the field at once, and ending the edit trims, stores and
 * asks for a rename, unless the name already equals "nombreServer". A missing or empty name
 * becomes the translated default.
 */
#include "menu/NombreController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MundoMenu.h"
#include "online/ConexionServerCTR.h"
#include "platform/audio/Audio.h"
#include "platform/ui/InputField.h"

namespace {

// The limit of 10 counts UTF-16 units, so an accented letter takes one and an astral letter two.
// Eight digits and an astral letter make exactly 10 and stay; nine and one would make 11, and the
// letter goes whole instead of being cut in half. Of the white space, the plain space is removed
// while the tab, U+00A0 and U+3000 are kept.
TEST(NombreController, TheFilterKeepsLettersNumbersAndSpacesOfAnyScriptInTenUtf16Units) {
    struct Caso {
        const char* nombre;
        std::string tecleado, queda;
    };
    // In the malformed case the literal is split after \xFF because a hex escape takes every hex
    // digit that follows, and the A of "Ana" is one.
    const std::vector<Caso> casos{
        {"two words and a mark", "Ana Mar\u00EDa!", "AnaMar\u00EDa"},
        {"twelve letters", "ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {"exactly ten", "ABCDEFGHIJ", "ABCDEFGHIJ"},
        {"the twelve removed", "a b`c{d/e\"f'g\\h.i,j\u00B4k$l}m", "abcdefghij"},
        {"punctuation and symbols", "x-y_z@#%&*()[]<>=+~^|;:?\u00BF\u00A1", "xyz"},
        {"cyrillic", "\u0418\u0432\u0430\u043D \u041F\u0435\u0442\u0440\u043E\u0432",
         "\u0418\u0432\u0430\u043D\u041F\u0435\u0442\u0440\u043E\u0432"},
        {"han", "\u5F20\u4F1F", "\u5F20\u4F1F"},
        {"arabic letters and digits", "\u0645\u062D\u0645\u062F\u0661\u0662", "\u0645\u062D\u0645\u062F\u0661\u0662"},
        {"thai", "\u0E2A\u0E21\u0E0A\u0E32\u0E22", "\u0E2A\u0E21\u0E0A\u0E32\u0E22"},
        {"other white space stays", "a\tb\u00A0c\u3000d", "a\tb\u00A0c\u3000d"},
        {"numbers of other kinds", "\u00BD\u2163", "\u00BD\u2163"},
        {"emoji go", "Ana\U0001F600", "Ana"},
        {"a combining accent goes, a precomposed one stays", "e\u0301\u00E9", "e\u00E9"},
        {"malformed bytes go", "\xFF" "Ana\xC3", "Ana"},
        {"astral letter that fits", "12345678\U00020000", "12345678\U00020000"},
        {"astral letter one unit short goes whole", "123456789\U00020000", "123456789"},
        {"accented letters count one unit", "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9",
         "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"},
        {"five astral letters fill ten units", "\U00020000\U00020001\U00020002\U00020003\U00020004\U00020005",
         "\U00020000\U00020001\U00020002\U00020003\U00020004"},
        {"nothing left", " .,$ ", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(NombreController::filtraNombre(c.tecleado, 10), c.queda);
    }
}

// Records the renames the name field asks the ranking client for.
class ClienteQueApunta final : public ConexionServerCTR {
public:
    std::vector<std::string> cambios;
    // The base version is not called, so a rename leaves nothing but its entry here, in the order
    // asked.
    void jugadorCambiaNombre(const std::string& nombreNuevo) override { cambios.push_back(nombreNuevo); }
};

// The menu with a recording ranking client in place of the first scene's, and "nombre" /
// "nombreServer" as given ("" leaves a key missing).
struct MenuConNombre {
    // Must stay declared before mundo. Members are initialised in order, and mundo's constructor
    // runs the lambda that sets this pointer; declared after it, the nullptr here would overwrite
    // the client.
    ClienteQueApunta* cliente = nullptr;
    mundoMenu::MundoMenu mundo;

    MenuConNombre(std::string nombre, std::string nombreServer)
        : mundo([&](engine::World& w) {
              // Both objects carry the same name. With the real one switched off, a search by name
              // among active objects comes to the recording one.
              if (engine::GameObject* real = w.find("--ConexionServerCTR")) real->setActive(false);
              engine::GameObject& objeto = w.createObject("--ConexionServerCTR");
              // The menu is loaded right after this lambda and would otherwise take the new object
              // away with the old scene.
              w.keepAcrossLoads(objeto);
              cliente = &objeto.addComponent<ClienteQueApunta>();
              if (!nombre.empty()) w.prefs().setString("nombre", nombre);
              if (!nombreServer.empty()) w.prefs().setString("nombreServer", nombreServer);
          }) {
        mundo.frames(2);
        // Forgets what sounded while the menu started, so sonidos() counts from here on.
        mundo.world->system<engine::Audio>().clearPlayed();
    }
    engine::InputField& campo() { return *mundo.world->find("inputNombre")->getComponent<engine::InputField>(); }
    int sonidos() { return mundo.world->system<engine::Audio>().timesPlayed("sonidoSeleccionado"); }
    // The fallback text tells a missing key from a name stored empty.
    std::string guardado() { return mundo.prefs().getString("nombre", "<missing>"); }
};

TEST(NombreController, TheFieldShowsTheStoredNameSilentlyAndAsksNothingOfAConfirmedName) {
    MenuConNombre m("Ana", "Ana");
    EXPECT_EQ(m.campo().text(), "Ana");
    EXPECT_EQ(m.sonidos(), 0);
    EXPECT_TRUE(m.cliente->cambios.empty());
}

// With both keys missing the default is stored and shown, and since no server name matches it, one
// rename is asked for.
TEST(NombreController, AFirstRunStoresTheTranslatedDefaultAndAsksForItsRename) {
    MenuConNombre m("", "");
    EXPECT_EQ(m.guardado(), "Name");
    EXPECT_EQ(m.campo().text(), "Name");
    EXPECT_EQ(m.cliente->cambios, std::vector<std::string>{"Name"});
}

TEST(NombreController, TypingIsFilteredAtOnceWithTheSelectionSound) {
    MenuConNombre m("Ana", "Ana");
    engine::InputField& campo = m.campo();
    campo.activate();
    campo.type(" Mar\u00EDa!");
    EXPECT_EQ(campo.text(), "AnaMar\u00EDa");
    EXPECT_GE(m.sonidos(), 1);
    campo.type("Luisa");
    EXPECT_EQ(campo.text(), "AnaMar\u00EDaLu");  // ten characters
    EXPECT_EQ(m.guardado(), "Ana");             // stored only when the edit ends
    EXPECT_TRUE(m.cliente->cambios.empty());
}

TEST(NombreController, EndingAnEditStoresTheNameTrimmedSavesItAndAsksForTheRename) {
    MenuConNombre m("Ana", "Ana");
    engine::InputField& campo = m.campo();
    campo.activate();
    campo.setText("\u3000Bea\u3000");  // ideographic spaces pass the filter; only trimming takes them
    campo.deactivate();
    EXPECT_EQ(m.guardado(), "Bea");
    EXPECT_EQ(m.cliente->cambios, std::vector<std::string>{"Bea"});
    // The trimming applies to what is stored and sent; the field keeps the text as typed.
    EXPECT_EQ(campo.text(), "\u3000Bea\u3000");

    // Ending an edit that leaves the confirmed name asks for nothing more.
    m.mundo.prefs().setString("nombreServer", "Bea");
    // The field still holds the wide spaces, but trimmed it equals the confirmed name, so the
    // count of renames stays at one.
    campo.activate();
    campo.deactivate();
    EXPECT_EQ(m.cliente->cambios.size(), 1u);
}

TEST(NombreController, AnEditEndedEmptyGetsTheDefaultName) {
    MenuConNombre m("Ana", "Ana");
    engine::InputField& campo = m.campo();
    campo.activate();
    campo.setText("");
    // Counted after the field is emptied, so that only a sound made by ending the edit can raise
    // it.
    const int antes = m.sonidos();
    campo.deactivate();
    EXPECT_EQ(campo.text(), "Name");
    EXPECT_EQ(m.guardado(), "Name");
    EXPECT_EQ(m.cliente->cambios, std::vector<std::string>{"Name"});
    EXPECT_GT(m.sonidos(), antes);
}

TEST(NombreController, TheSavedNameSurvivesTheStoreBeingReopened) {
    const auto archivo = mundoMenu::archivoTemporal("broadside-nombre");
    std::filesystem::remove(archivo);
    {
        MenuConNombre m("Ana", "Ana");
        // Swaps in a store backed by a file once the menu is running, so the edit below is what
        // writes the name there. The scope then closes the world before the file is opened again.
        m.mundo.world->setPrefs(std::make_unique<engine::PreferenceStore>(archivo, m.mundo.world->log()));
        engine::InputField& campo = m.campo();
        campo.activate();
        campo.setText("Carla");
        campo.deactivate();
    }
    engine::Log log;
    engine::PreferenceStore reabierto(archivo, log);
    EXPECT_EQ(reabierto.getString("nombre"), "Carla");
}

}  // namespace
