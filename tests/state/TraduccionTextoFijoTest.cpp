// The translated labels: an object named after its key shows the key's text whenever it is
// enabled, and a label that cannot translate keeps its text and says so in the log.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "state/TraduccionController.h"
#include "state/traduccionTextoFijo.h"
#include "state/traduccionTextoFijoBasico.h"

namespace {

// A label object named `clave` with a text label reading "antes" and the label component T.
template <class T>
engine::TextLabel& creaEtiqueta(engine::World& world, const std::string& clave) {
    engine::GameObject& objeto = world.createObject(clave);
    engine::TextLabel& texto = objeto.addComponent<engine::TextLabel>();
    texto.text = "antes";
    objeto.addComponent<T>();
    return texto;
}

template <class T>
class EtiquetaTraducidaTest : public ::testing::Test {};

using Etiquetas = ::testing::Types<traduccionTextoFijo, traduccionTextoFijoBasico>;
TYPED_TEST_SUITE(EtiquetaTraducidaTest, Etiquetas);

TYPED_TEST(EtiquetaTraducidaTest, TranslatesWhenEnabledOnly) {
    engine::World world;
    TraduccionController& traducciones = TraduccionController::crea(world);
    engine::TextLabel& texto = creaEtiqueta<TypeParam>(world, "text_fijo_ok");
    EXPECT_EQ(texto.text, "Ok");

    world.prefs().setString("idioma", "Korean");
    traducciones.checkeaIdioma();
    world.step();
    EXPECT_EQ(texto.text, "Ok") << "a label on screen keeps its text";

    texto.gameObject().setActive(false);
    texto.gameObject().setActive(true);
    EXPECT_EQ(texto.text, "확인");
}

TYPED_TEST(EtiquetaTraducidaTest, AnUnknownKeyEmptiesTheLabel) {
    engine::World world;
    world.log().startCapture();
    TraduccionController::crea(world);
    engine::TextLabel& texto = creaEtiqueta<TypeParam>(world, "Canvas");
    EXPECT_EQ(texto.text, "");
    EXPECT_TRUE(world.log().contains("Error diccionario/traduccion"));
}

// In a scene load every awake runs before any onEnable, so a label built before the
// controller still finds the parsed table.
TYPED_TEST(EtiquetaTraducidaTest, ALabelBuiltBeforeTheControllerInASceneTranslates) {
    engine::World world;
    world.prefs().setString("idioma", "German");
    engine::TextLabel* texto = nullptr;
    world.scenes().add("primera", [&texto](engine::World& w) {
        texto = &creaEtiqueta<TypeParam>(w, "txtFijo_Volver");
        TraduccionController::crea(w);
    });
    ASSERT_TRUE(world.loadSceneNow("primera"));
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->text, "Zurück");
}

// No controller (never created, or destroyed since) or no label: the text stays, the log says
// why, and nothing reaches the engine as an exception.
TYPED_TEST(EtiquetaTraducidaTest, WithoutItsControllerItKeepsItsTextAndLogs) {
    const bool esRica = std::is_same_v<TypeParam, traduccionTextoFijo>;
    engine::World world;
    world.log().startCapture();
    engine::TextLabel& texto = creaEtiqueta<TypeParam>(world, "text_fijo_ok");
    EXPECT_EQ(texto.text, "antes");
    // The rich-text label logs only "ERROR AQUI"; the plain one names what is missing.
    EXPECT_EQ(world.log().count("ERROR AQUI"), esRica ? 1 : 0);
    EXPECT_EQ(world.log().contains("text_fijo_ok: no se puede traducir, falta el TraduccionController"), !esRica);
    EXPECT_EQ(world.log().captured().size(), 1u);

    TraduccionController& traducciones = TraduccionController::crea(world);
    texto.gameObject().setActive(false);
    texto.gameObject().setActive(true);
    EXPECT_EQ(texto.text, "antes") << "the controller is looked for once, when the label is created";

    engine::TextLabel& otra = creaEtiqueta<TypeParam>(world, "txtCompra");
    EXPECT_EQ(otra.text, "Buy");
    world.destroy(traducciones.gameObject());
    world.step();
    otra.gameObject().setActive(false);
    otra.gameObject().setActive(true);
    EXPECT_EQ(otra.text, "Buy");
    EXPECT_EQ(world.log().count("ERROR AQUI"), esRica ? 3 : 0);
    EXPECT_FALSE(world.log().contains("exception"));
}

TYPED_TEST(EtiquetaTraducidaTest, WithoutALabelItLogsAndGoesOn) {
    engine::World world;
    TraduccionController::crea(world);
    world.log().startCapture();
    const bool esRica = std::is_same_v<TypeParam, traduccionTextoFijo>;
    world.createObject("text_fijo_ok").addComponent<TypeParam>();
    EXPECT_EQ(world.log().count("ERROR AQUI"), esRica ? 1 : 0);
    EXPECT_EQ(world.log().contains("text_fijo_ok: no se puede traducir, falta la etiqueta de texto"), !esRica);
    EXPECT_FALSE(world.log().contains("exception"));
}

}  // namespace
