// The menu and the match at the window sizes a desktop gives (and a short wide one): every
// button on show lies inside the window, and wherever the shared Back button shows, a press on
// it reaches it (no panel lies over it). Each screen is written as a PNG for a person to look
// at, under screens/sizes/WxH/.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "fixtures/Avanzar.h"
#include "match/NombresPartida.h"
#include "menu/BotonesMenu.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

struct Tamano {
    int ancho, alto;
};
constexpr Tamano kTamanos[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {800, 600}, {1280, 600}};
constexpr int kFramesAlAbrir = 60;   // an overlay's fade and the camera's glide are over by then
constexpr float kSegundosHastaElHud = 2.0f;  // the ship has spawned and its HUD shows
constexpr float kToleranciaPixeles = 1.0f;
constexpr float kVisible = 0.01f;    // a group's alpha below this shows nothing

std::string nombreDe(Tamano t) { return std::to_string(t.ancho) + "x" + std::to_string(t.alto); }
void PrintTo(Tamano t, std::ostream* salida) { *salida << nombreDe(t); }

// A button a person sees and can press: active, under an overlay canvas, not faded out, not a
// cell of a scrolling strip (those pass off the edge by design).
bool aLaVista(const engine::Button& boton) {
    const engine::GameObject& objeto = boton.gameObject();
    if (!objeto.activeInHierarchy() || !boton.enabled()) return false;
    const engine::Canvas* lienzo = engine::Canvas::rootOf(objeto);
    if (!lienzo || lienzo->renderMode != engine::CanvasRenderMode::ScreenOverlay) return false;
    const auto efecto = engine::CanvasGroup::combined(objeto);
    if (efecto.alpha < kVisible || !efecto.blocksRaycasts) return false;
    for (const engine::Transform* t = objeto.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<engine::ScrollView>()) return false;
    return true;
}

class Ventana {
public:
    explicit Ventana(Tamano tamano) : tamano_(tamano) {
        world.device().setScreenSize(tamano.ancho, tamano.alto);
        world.device().setLanguage("English");
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        opciones_.videoDriver = "offscreen";
        opciones_.softwareRenderer = true;
        opciones_.sound = false;
        opciones_.width = tamano.ancho;
        opciones_.height = tamano.alto;
    }

    // Game time with the window shut (drawing on the CPU would take the test's time).
    void frames(int n) { fixtures::avanzarFrames(world, n); }

    // Draws the screen into its PNG and checks its buttons and its Back button.
    void revisa(const std::string& pantalla) {
        SCOPED_TRACE(nombreDe(tamano_) + " " + pantalla);
        ASSERT_TRUE(ventana().open(opciones_));
        const auto archivo = std::filesystem::path(BROADSIDE_SCREENS_DIR) / "sizes" / nombreDe(tamano_) / (pantalla + ".png");
        world.system<engine::ScreenCapture>().capture(archivo);
        ventana().pumpEvents();
        world.step();
        EXPECT_EQ(world.device().screenWidth(), tamano_.ancho);
        EXPECT_EQ(world.device().screenHeight(), tamano_.alto);
        int vistos = 0;
        for (const auto& objeto : world.objects())
            for (const engine::Button* boton : objeto->getComponents<engine::Button>()) {
                if (!aLaVista(*boton)) continue;
                ++vistos;
                const auto* rect = objeto->getComponent<engine::RectTransform>();
                ASSERT_NE(rect, nullptr) << objeto->name();
                const engine::Rect r = rect->screenRect();
                EXPECT_GE(r.min.x, -kToleranciaPixeles) << objeto->name();
                EXPECT_GE(r.min.y, -kToleranciaPixeles) << objeto->name();
                EXPECT_LE(r.max.x, tamano_.ancho + kToleranciaPixeles) << objeto->name();
                EXPECT_LE(r.max.y, tamano_.alto + kToleranciaPixeles) << objeto->name();
            }
        EXPECT_GT(vistos, 0);
        if (engine::GameObject* volver = world.find("botVolver"); volver && volver->activeInHierarchy()) {
            const engine::Vec2 centro = volver->getComponent<engine::RectTransform>()->screenRect().center();
            const engine::GameObject* tocado = world.system<engine::UiSystem>().raycast(centro);
            bool esVolver = false;
            for (const engine::Transform* t = tocado ? &tocado->transform() : nullptr; t; t = t->parent())
                esVolver = esVolver || &t->gameObject() == volver;
            EXPECT_TRUE(esVolver) << "a press on Back lands on " << (tocado ? tocado->name() : "nothing");
        }
        ventana().close();
    }

    BotonesMenu& botones() { return *world.findComponent<BotonesMenu>(); }
    engine::Window& ventana() { return world.system<engine::Window>(); }

    engine::World world;

private:
    Tamano tamano_;
    engine::WindowOptions opciones_;
};

class TamanosVentana : public ::testing::TestWithParam<Tamano> {};

TEST_P(TamanosVentana, EveryMenuScreenKeepsItsButtonsInTheWindowAndBackUncovered) {
    Ventana v(GetParam());
    v.world.loadSceneNow(kEscenaMenu);
    v.frames(3);
    v.botones().cierraPanelesDiaria();
    v.frames(kFramesAlAbrir);
    v.revisa("menu");
    struct Pantalla {
        const char* nombre;
        void (BotonesMenu::*abre)();
    };
    for (const Pantalla& p : {Pantalla{"ajustes", &BotonesMenu::clickAjustes}, Pantalla{"misiones", &BotonesMenu::clickMisiones},
                              Pantalla{"carruselBarco", &BotonesMenu::clickBarco},
                              Pantalla{"carruselCanones", &BotonesMenu::clickBalas},
                              Pantalla{"carruselHeroe", &BotonesMenu::clickPersonaje},
                              Pantalla{"mapa", &BotonesMenu::clickSeleccionPartida},
                              Pantalla{"mapasOffline", &BotonesMenu::clickSeleccionPartidaOffline},
                              Pantalla{"tienda", &BotonesMenu::clickTienda}, Pantalla{"ranking", &BotonesMenu::clicRanking}}) {
        (v.botones().*p.abre)();
        v.frames(kFramesAlAbrir);
        v.revisa(p.nombre);
        v.botones().clickPrincipal();
        v.frames(kFramesAlAbrir);
    }
}

TEST_P(TamanosVentana, TheMatchHudKeepsItsButtonsInTheWindow) {
    Ventana v(GetParam());
    v.frames(1);
    v.world.loadSceneNow(kEscenaJuego);
    fixtures::avanzarSegundos(v.world, kSegundosHastaElHud);
    v.revisa("partida");
}

INSTANTIATE_TEST_SUITE_P(Tamanos, TamanosVentana, ::testing::ValuesIn(kTamanos),
                         [](const auto& info) { return nombreDe(info.param); });

}  // namespace
