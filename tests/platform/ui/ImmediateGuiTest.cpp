// The immediate-mode interface headless: which drawers are asked at each drawing, what they asked
// for, and the window focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/ui/ImmediateGui.h"

using namespace engine;

namespace {

// Asks for one text area naming itself while it is drawn; can remove itself from inside.
class Rotulo final : public Component {
public:
    std::string texto;
    GuiRect rect{40.0f, 120.0f, 900.0f, 200.0f};
    bool quitarseAlDibujar = false;

    // The drawer captures this and is registered under the component, so onDisable can take it out
    // again. It reads rect and texto at each drawing, and a changed field therefore shows at the
    // next step without registering again.
    void onEnable() override {
        world().system<ImmediateGui>().addDrawer(*this, [this](ImmediateGui& gui) {
            gui.textArea(rect, texto, GuiStyle{32.0f, true});
            // Removes the drawer while the gui is still calling it, after its area has been asked
            // for, so that this last area should still appear.
            if (quitarseAlDibujar) gui.removeDrawer(*this);
        });
    }
    void onDisable() override { world().system<ImmediateGui>().removeDrawer(*this); }
};

// Keeps the order in which the areas were asked for, so the tests can compare order and content at
// once.
std::vector<std::string> textosDibujados(const ImmediateGui& gui) {
    std::vector<std::string> textos;
    for (const auto& area : gui.textAreas()) textos.push_back(area.text);
    return textos;
}

class ImmediateGuiTest : public ::testing::Test {
protected:
    Rotulo& rotulo(const std::string& texto) {
        // Setting texto after addComponent is soon enough, because the drawer reads it only when a
        // step draws.
        auto& component = world.createObject(texto).addComponent<Rotulo>();
        component.texto = texto;
        return component;
    }

    World world;
    // Initialised from world, so it must stay declared after it: members are built in the order of
    // their declaration.
    ImmediateGui& gui = world.system<ImmediateGui>();
};

TEST_F(ImmediateGuiTest, EachDrawingHoldsTheAreasItsDrawersAskedForInTheirOrder) {
    rotulo("primero");
    Rotulo& segundo = rotulo("segundo");
    segundo.rect = GuiRect{1.0f, 2.0f, 3.0f, 4.0f};
    world.step();
    ASSERT_EQ(textosDibujados(gui), (std::vector<std::string>{"primero", "segundo"}));
    EXPECT_EQ(gui.textAreas()[0].rect, (GuiRect{40.0f, 120.0f, 900.0f, 200.0f}));
    EXPECT_EQ(gui.textAreas()[0].style, (GuiStyle{32.0f, true}));
    EXPECT_EQ(gui.textAreas()[1].rect, (GuiRect{1.0f, 2.0f, 3.0f, 4.0f}));

    // Only the field changes here. One area per drawer is expected again, so the areas of the
    // drawing before must not pile up.
    segundo.texto = "cambiado";
    world.step();
    EXPECT_EQ(textosDibujados(gui), (std::vector<std::string>{"primero", "cambiado"}));
}

TEST_F(ImmediateGuiTest, OnlyDrawersWhoseComponentIsActiveAndEnabledAreAsked) {
    // The change is made between two drawings, the first of which has already shown the component.
    struct Caso {
        const char* nombre;
        void (*cambia)(World&, Rotulo&);
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos = {
        {"left alone", [](World&, Rotulo&) {}, {"otro", "rotulo"}},
        {"disabled", [](World&, Rotulo& r) { r.setEnabled(false); }, {"otro"}},
        {"object inactive", [](World&, Rotulo& r) { r.gameObject().setActive(false); }, {"otro"}},
        {"destroyed", [](World& w, Rotulo& r) { w.destroy(r.gameObject()); }, {"otro"}},
        {"disabled and enabled again", [](World&, Rotulo& r) { r.setEnabled(false); r.setEnabled(true); }, {"otro", "rotulo"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case gets a world of its own, so a destroyed or disabled component cannot affect
        // the next one.
        World mundo;
        auto crea = [&](const char* texto) -> Rotulo& {
            auto& r = mundo.createObject(texto).addComponent<Rotulo>();
            r.texto = texto;
            return r;
        };
        crea("otro");
        Rotulo& r = crea("rotulo");
        mundo.step();
        // After this call r must not be used, since one of the cases destroys its object.
        caso.cambia(mundo, r);
        mundo.step();
        mundo.step();  // after the destruction's frame too
        EXPECT_EQ(textosDibujados(mundo.system<ImmediateGui>()), caso.esperado);
    }
}

TEST_F(ImmediateGuiTest, ADrawerThatRemovesItselfStillDrawsThatOnceAndTheOthersGoOn) {
    // The drawer that leaves is the first of two, so taking it out during the drawing must not
    // make the gui skip the one after it.
    rotulo("se va").quitarseAlDibujar = true;
    rotulo("se queda");
    world.step();
    EXPECT_EQ(textosDibujados(gui), (std::vector<std::string>{"se va", "se queda"}));
    world.step();
    EXPECT_EQ(textosDibujados(gui), (std::vector<std::string>{"se queda"}));
}

TEST_F(ImmediateGuiTest, ATextAreaAskedForOutsideADrawerIsDroppedWithALogLine) {
    // Capture starts before the request, so the line is caught whether it is written at the call
    // or during the step.
    world.log().startCapture();
    gui.textArea(GuiRect{0.0f, 0.0f, 10.0f, 10.0f}, "fuera", GuiStyle{});
    world.step();
    EXPECT_TRUE(gui.textAreas().empty());
    EXPECT_TRUE(world.log().contains("outside a drawer"));
}

// Focusing window 3 while 1 has the focus needs no unfocus between them, and a single
// unfocusWindow() then leaves none: window 1 does not come back.
TEST_F(ImmediateGuiTest, TheFocusedWindowIsSetReplacedAndCleared) {
    EXPECT_FALSE(gui.focusedWindow().has_value());
    gui.focusWindow(1);
    EXPECT_EQ(gui.focusedWindow(), 1);
    gui.focusWindow(3);
    EXPECT_EQ(gui.focusedWindow(), 3);
    gui.unfocusWindow();
    EXPECT_FALSE(gui.focusedWindow().has_value());
}

}  // namespace
