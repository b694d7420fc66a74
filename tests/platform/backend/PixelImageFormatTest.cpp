// Pictures saved in the format their file name asks for, and read back with their colours.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "fixtures/VentanaPrueba.h"
#include "platform/backend/PixelImage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

enum class Formato { Png, Jpeg };

// Judges the format from the bytes on disk, not from the name: FF D8 FF opens a JPEG, and anything
// else counts as Png, so that answer really means "not a JPEG".
Formato formatoDe(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed because EXPECT_EQ lets the function go on after a short read: the bytes compared
    // below then still have a value.
    unsigned char cabecera[3] = {};
    in.read(reinterpret_cast<char*>(cabecera), 3);
    EXPECT_EQ(in.gcount(), 3) << file;
    return cabecera[0] == 0xFF && cabecera[1] == 0xD8 && cabecera[2] == 0xFF ? Formato::Jpeg : Formato::Png;
}

bool cerca(const Color& a, const Color& b, float tolerancia) {
    return std::abs(a.r - b.r) < tolerancia && std::abs(a.g - b.g) < tolerancia && std::abs(a.b - b.b) < tolerancia;
}

class PixelImageFormat : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, and does nothing if the folder was not created.
    void TearDown() override { std::filesystem::remove_all(carpeta); }
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path carpeta =
        std::filesystem::path(::testing::TempDir()) / ("broadside-formats-" + std::to_string(::getpid()));
};

// Left half orange, right half blue: a JPEG keeps both well away from their edge.
PixelImage dosColores() {
    PixelImage image(64, 32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Rows from the top, four bytes a pixel: (8, 8) starts at (8 * 64 + 8) * 4 = 2080.
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            const bool izquierda = x < image.width / 2;
            p[0] = izquierda ? 240 : 20;
            p[1] = izquierda ? 140 : 60;
            p[2] = izquierda ? 20 : 220;
            p[3] = 255;
        }
    return image;
}

TEST_F(PixelImageFormat, TheNamesExtensionChoosesTheFormatAndEitherReadsBackWithItsColours) {
    struct Caso {
        const char* nombre;
        Formato formato;
        float tolerancia;  // JPEG is lossy
    };
    // Besides both JPEG spellings, these cover capitals, folders that do not exist yet, and a name
    // with no extension, which falls to PNG.
    const std::vector<Caso> casos = {
        {"a.jpg", Formato::Jpeg, 0.06f},      {"b.JPG", Formato::Jpeg, 0.06f},
        {"c.jpeg", Formato::Jpeg, 0.06f},     {"d.png", Formato::Png, 0.002f},
        {"sub/dir/e.jpg", Formato::Jpeg, 0.06f}, {"f", Formato::Png, 0.002f},
    };
    const PixelImage original = dosColores();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto file = carpeta / caso.nombre;
        std::string error;
        ASSERT_TRUE(original.save(file, &error)) << error;
        EXPECT_EQ(formatoDe(file), caso.formato);
        // Called for the JPEG files as well, so it has to decode both formats.
        const auto leida = PixelImage::loadPng(file);
        ASSERT_TRUE(leida.has_value());
        ASSERT_EQ(leida->width, original.width);
        ASSERT_EQ(leida->height, original.height);
        // One point in each half, both 24 columns from the colour edge at x = 32, out of reach of
        // JPEG smearing.
        for (const auto& [x, y] : {std::pair{8, 8}, std::pair{56, 24}})
            EXPECT_TRUE(cerca(leida->at(x, y), original.at(x, y), caso.tolerancia)) << x << "," << y;
    }
}

TEST_F(PixelImageFormat, AJpegThatCannotBeWrittenSaysWhy) {
    // It also creates the parent folder, so the name being taken is what stops the write.
    std::filesystem::create_directories(carpeta / "ocupado.jpg");  // a folder where the file should go
    std::string error;
    EXPECT_FALSE(dosColores().save(carpeta / "ocupado.jpg", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(PixelImageFormat, AScreenCaptureToAJpegNameWritesTheDrawnFrameAsAJpeg) {
    World world;
    world.device().setScreenSize(320, 180);
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(world));
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>().referenceResolution = Vec2(320.0f, 180.0f);
    GameObject& panel = world.createObject("panel", &canvas.transform());
    auto& rect = panel.addComponent<RectTransform>();
    rect.setAnchorMin(Vec2(0.0f));
    rect.setAnchorMax(Vec2(1.0f));
    panel.addComponent<Image>().color = Color{0.9f, 0.2f, 0.2f, 1.0f};
    const auto file = carpeta / "ScreenShots" / "0.jpg";
    const auto image = fixtures::capturaPantalla(world, file);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(formatoDe(file), Formato::Jpeg);
    EXPECT_EQ(image->width, 320);
    EXPECT_TRUE(cerca(image->at(160, 90), Color{0.9f, 0.2f, 0.2f, 1.0f}, 0.06f));
}

}  // namespace
