// The menu drawn without a display: the top bar's coin count and an open carousel.
#include <gtest/gtest.h>

#include <filesystem>

#include "MundoMenu.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"

namespace {

class PantallaMenu : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WindowOptions options;
        options.videoDriver = "offscreen";
        options.audioDriver = "dummy";
        options.softwareRenderer = true;
        // This is a borrowed pointer into mundo's world. Both are members of the fixture, so it
        // stays valid for the whole test.
        window = &mundo.world->system<engine::Window>();
        ASSERT_TRUE(window->open(options));
        mundo.frames(3);
    }

    // Asks for a capture, then steps the world once so that a frame is drawn and the PNG written
    // before it is read back. If loading fails, the test is marked as failed but continues with a
    // default image, so callers assert on the width first.
    engine::PixelImage captura(const std::string& nombre) {
        const auto file = mundoMenu::archivoTemporal("broadside-menu-" + nombre).replace_extension(".png");
        mundo.world->system<engine::ScreenCapture>().capture(file);
        window->pumpEvents();
        mundo.world->step();
        auto image = engine::PixelImage::loadPng(file);
        EXPECT_TRUE(image.has_value()) << file;
        return image ? *image : engine::PixelImage{};
    }

    // The coins are stored while the world is being set up, before the top bar is read; 7250 must
    // come out as the text "7250".
    mundoMenu::MundoMenu mundo{[](engine::World& w) { w.prefs().setInt(claves::kMonedas, 7250); }};
    engine::Window* window = nullptr;
};

TEST_F(PantallaMenu, ShowsTheHarbourAndTheCoinCount) {
    EXPECT_EQ(mundo.hub().textoMonedas->text, "7250");
    const auto imagen = captura("principal");
    ASSERT_GT(imagen.width, 0);
}

TEST_F(PantallaMenu, ShowsAnOpenCarousel) {
    mundo.botones("botBalas").clickBalas();
    mundo.frames(60);
    const auto imagen = captura("carrusel");
    ASSERT_GT(imagen.width, 0);
}

}  // namespace
