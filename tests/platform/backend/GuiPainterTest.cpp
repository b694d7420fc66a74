// The immediate-mode interface painted in an offscreen window: texts from their rect's top-left
// corner in top-left pixels, cut off at the rect's edges, over the UI.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "fixtures/VentanaPrueba.h"
#include "platform/core/Component.h"
#include "platform/ui/ImmediateGui.h"

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// Covers x 40 to 240 and y 120 to 180, counted from the top. Three lines at size 32 need about 96
// pixels of height and twenty capital Ws far more than 200 of width, so the text overflows both
// right and bottom.
constexpr GuiRect kArea{40.0f, 120.0f, 200.0f, 60.0f};

// Draws the overlong text while enabled. The drawer is registered under the component itself, so
// onDisable must remove it with the same key.
class TextoLargo final : public Component {
public:
    void onEnable() override {
        world().system<ImmediateGui>().addDrawer(*this, [](ImmediateGui& gui) {
            gui.textArea(kArea, "WWWWWWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWWWWWWWW", GuiStyle{32.0f, true});
        });
    }
    void onDisable() override { world().system<ImmediateGui>().removeDrawer(*this); }
};

// Leaves out the dim, smoothed edges of letters.
bool blanco(const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }

struct Recuento {
    int dentro = 0;
    int fuera = 0;
};

// The right and bottom edges are exclusive: column 239 is inside, column 240 outside.
Recuento cuentaBlancos(const PixelImage& image) {
    Recuento recuento;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (!blanco(image.at(x, y))) continue;
            const bool inside = x >= kArea.x && x < kArea.x + kArea.width && y >= kArea.y && y < kArea.y + kArea.height;
            ++(inside ? recuento.dentro : recuento.fuera);
        }
    return recuento;
}

TEST(GuiPainter, ATextAreaIsPaintedFromItsTopLeftCornerAndCutOffAtItsEdges) {
    World world;
    world.device().setScreenSize(kWidth, kHeight);
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(world));
    world.createObject("texto").addComponent<TextoLargo>();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::path(::testing::TempDir()) / ("broadside-gui-" + std::to_string(::getpid()));
    const auto image = fixtures::capturaPantalla(world, folder / "gui.png");
    ASSERT_TRUE(image.has_value());
    const Recuento recuento = cuentaBlancos(*image);
    // Without this an empty picture would pass, as it has no white pixel outside either.
    EXPECT_GT(recuento.dentro, 500);
    EXPECT_EQ(recuento.fuera, 0);
    // The first letter starts at the area's corner, not at the screen's bottom.
    int primeraFila = -1;
    for (int y = 0; y < image->height && primeraFila < 0; ++y)
        for (int x = 0; x < image->width; ++x)
            if (blanco(image->at(x, y))) {
                primeraFila = y;
                break;
            }
    EXPECT_GE(primeraFila, static_cast<int>(kArea.y));
    // Half the font size is allowed for the gap above the capitals, so rows 120 to 135 pass.
    EXPECT_LT(primeraFila, static_cast<int>(kArea.y) + 16);
    std::filesystem::remove_all(folder);
}

}  // namespace
