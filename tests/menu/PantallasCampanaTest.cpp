// The campaign map, the offline choice, the settings and the main screen's level and name,
// drawn without a display: what a player sees and taps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "MundoMenu.h"
#include "menu/NivelMenuController.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"

namespace {

constexpr int kAncho = 1280;  // the canvas's reference width: one canvas unit is one pixel
constexpr int kAlto = 720;

bool cerca(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
}

class PantallasCampana : public ::testing::Test {
protected:
    void abre(int mapaNumerado, int experiencia) {
        mundo = std::make_unique<mundoMenu::MundoMenu>(
            [=](engine::World& w) {
                w.prefs().setInt("mapaNumerado", mapaNumerado);
                w.prefs().setInt("experienciaMenu", experiencia);
                w.prefs().setString("nombre", "Ana");
            },
            kAncho, kAlto);
        engine::WindowOptions options;
        options.videoDriver = "offscreen";
        options.audioDriver = "dummy";
        options.softwareRenderer = true;
        window = &mundo->world->system<engine::Window>();
        ASSERT_TRUE(window->open(options));
        mundo->frames(3);
    }

    engine::PixelImage captura(const std::string& nombre) {
        // Named after the process: other checkouts may run this same test at the same time.
        const auto file = std::filesystem::path(::testing::TempDir()) / "broadside-campana" /
                          (nombre + "-" + std::to_string(getpid()) + ".png");
        mundo->world->system<engine::ScreenCapture>().capture(file);
        window->pumpEvents();
        mundo->world->step();
        auto image = engine::PixelImage::loadPng(file);
        std::filesystem::remove(file);
        EXPECT_TRUE(image.has_value()) << file << ": " << [&] {
            std::string lineas;
            for (const auto& l : mundo->world->log().captured())
                if (l.find("capture") != std::string::npos) lineas += l + "\n";
            return lineas;
        }();
        return image ? *image : engine::PixelImage{};
    }

    void pulsa(std::string_view boton) {
        auto* objeto = mundo->world->find(boton);
        ASSERT_NE(objeto, nullptr) << boton;
        EXPECT_TRUE(objeto->getComponent<engine::Button>()->click()) << boton;
        mundo->frames(40);
    }

    std::unique_ptr<mundoMenu::MundoMenu> mundo;
    engine::Window* window = nullptr;
};

const engine::Color kBlanco{1, 1, 1, 1};
const engine::Color kGris{0.3f, 0.3f, 0.3f, 1};

TEST_F(PantallasCampana, TheMapShowsOpenLevelsWhiteLockedOnesGreyAndTheNextOnePulsing) {
    abre(5, 0);
    pulsa("botMapa");
    const auto imagen = captura("mapas");
    ASSERT_EQ(imagen.width, kAncho);
    // Pixels beside each marker's number: levels 1 and 4 open, 6 and 10 locked.
    EXPECT_TRUE(cerca(imagen.at(250, 270), kBlanco));
    EXPECT_TRUE(cerca(imagen.at(880, 270), kBlanco));
    EXPECT_TRUE(cerca(imagen.at(1090, 445), kGris));
    EXPECT_TRUE(cerca(imagen.at(250, 445), kGris));
    // Level 5's ring pulses between white and pink: red and blue full, green down to 0.4.
    const engine::Color anillo = imagen.at(1060 + 56, 270);
    EXPECT_GT(anillo.r, 0.95f);
    EXPECT_GT(anillo.b, 0.95f);
    EXPECT_GE(anillo.g, 0.35f);
    // The route to level 5 is drawn in full, the one on to level 6 faint.
    EXPECT_TRUE(cerca(imagen.at(955, 270), kBlanco));
    EXPECT_LT(imagen.at(1060, 360).r, 0.6f);
    // Chest 1 (open from level 4) white, chest 2 still grey; the free maps white.
    EXPECT_TRUE(cerca(imagen.at(790, 600), kBlanco));
    EXPECT_TRUE(cerca(imagen.at(960, 600), kGris));
    EXPECT_TRUE(cerca(imagen.at(80, 600), kBlanco));
}

TEST_F(PantallasCampana, TheMainScreenShowsLevelBarBadgesAndName) {
    abre(1, 190000);  // level 31, 6250 of its 10000 done
    const auto imagen = captura("principal");
    ASSERT_EQ(imagen.width, kAncho);
    EXPECT_EQ(mundo->world->find("text_nivelMenu")->getComponent<engine::TextLabel>()->text, "31");
    const auto& nivel = *mundo->world->find("nivelMenu")->getComponent<NivelMenuController>();
    for (int r = 1; r <= NivelMenuController::kNumRangos; ++r) {
        SCOPED_TRACE("rango" + std::to_string(r));
        EXPECT_EQ(nivel.rango[static_cast<std::size_t>(r - 1)]->activeSelf(), r == 6 || r == 7);
    }
    // The bar fills from its left edge to 62.5 % of its width.
    const engine::Color lleno = imagen.at(540, 137), vacio = imagen.at(760, 137);
    EXPECT_GT(lleno.g, 0.4f);
    EXPECT_LT(vacio.g, 0.15f);
    EXPECT_EQ(mundo->world->find("inputNombre")->getComponent<engine::InputField>()->text(), "Ana");
}

TEST_F(PantallasCampana, OfflineChoiceAndSettingsDrawTheirButtons) {
    abre(11, 0);
    pulsa("botSeleccionOffline");
    const auto offline = captura("offline");
    for (int x : {360, 640, 920}) EXPECT_GT(offline.at(x, 440).r + offline.at(x, 440).g + offline.at(x, 440).b, 1.0f);
    pulsa("botVolverOffline");
    pulsa("botAjustes");
    const auto ajustes = captura("ajustes");
    // The current language's button shows its green tick face, the others their wood.
    const engine::Color en = ajustes.at(320, 355), es = ajustes.at(180, 355);
    EXPECT_GT(en.g, en.r);
    EXPECT_GT(es.r, es.g);
    // With the music on, its "yes" button is the greyed one.
    const engine::Color si = ajustes.at(500, 625), no = ajustes.at(780, 625);
    EXPECT_LT(si.r + si.g + si.b, no.r + no.g + no.b);
}

}  // namespace
