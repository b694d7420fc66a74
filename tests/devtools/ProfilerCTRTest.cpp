// The memory overlay: the counters' lines it asks the immediate-mode interface for while it is
// enabled, their values following the process, and the overlay as it is painted.
#include "devtools/ProfilerCTR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "fixtures/Avanzar.h"
#include "fixtures/VentanaPrueba.h"
#include "platform/core/World.h"
#include "platform/ui/ImmediateGui.h"

namespace {

// 64 bits wide, like the counters' values, which are compared in bytes.
constexpr std::int64_t kMiB = 1024 * 1024;

// The overlay's value of a counter in its last drawing; -1 when its line is not there.
std::int64_t valorDe(const engine::ImmediateGui& gui, const std::string& contador) {
    // Exactly one text area is expected, so an overlay drawn twice also gives -1.
    if (gui.textAreas().size() != 1) return -1;
    std::smatch m;
    const std::string& texto = gui.textAreas()[0].text;
    // The name has to start a line and the number has to end it. The value is in the second group,
    // as the first one holds the start of the line: "System Used Memory: 123" gives 123.
    if (!std::regex_search(texto, m, std::regex("(^|\n)" + contador + ": ([0-9]+)\n"))) return -1;
    return std::stoll(m[2]);
}

TEST(ProfilerCTR, DrawsTheProcessCountersInWhiteBoldAtItsPlaceWithoutAGarbageCollectorLine) {
    engine::World world;
    world.createObject("profiler").addComponent<ProfilerCTR>();
    // The text area exists only after a frame has run.
    world.step();
    const auto& gui = world.system<engine::ImmediateGui>();
    ASSERT_EQ(gui.textAreas().size(), 1u);
    const engine::GuiTextArea& area = gui.textAreas()[0];
    EXPECT_EQ(area.rect, (engine::GuiRect{40.0f, 120.0f, 900.0f, 200.0f}));
    EXPECT_EQ(area.style, (engine::GuiStyle{32.0f, true, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}}));
    // regex_match has to cover the whole text, so a third line, or the two in another order, would
    // fail.
    EXPECT_TRUE(std::regex_match(area.text, std::regex("Total Reserved Memory: [0-9]+\nSystem Used Memory: [0-9]+\n")))
        << area.text;
    // Checks the unit as well: a process of 20 MiB counted in KiB would show 20480, far below the
    // 1048576 asked for here.
    EXPECT_GT(valorDe(gui, "System Used Memory"), kMiB);
}

TEST(ProfilerCTR, OnlyWhileEnabled) {
    engine::World world;
    ProfilerCTR& profiler = world.createObject("profiler").addComponent<ProfilerCTR>();
    const auto& gui = world.system<engine::ImmediateGui>();
    world.step();
    // The text of the frame before has to be gone after the next step, and the recorder is
    // released as well, not just hidden.
    profiler.setEnabled(false);
    world.step();
    EXPECT_TRUE(gui.textAreas().empty());
    EXPECT_FALSE(profiler.systemUsedMemoryRecorder.valid());
    // Enabling it again has to start the recorder afresh, or the line would have no value above 0.
    profiler.setEnabled(true);
    world.step();
    EXPECT_EQ(gui.textAreas().size(), 1u);
    EXPECT_GT(valorDe(gui, "System Used Memory"), 0);
}

TEST(ProfilerCTR, TheCountersFollowWhatTheProcessTakes) {
    engine::World world;
    world.createObject("profiler").addComponent<ProfilerCTR>();
    const auto& gui = world.system<engine::ImmediateGui>();
    world.step();
    const std::int64_t residenteAntes = valorDe(gui, "System Used Memory");
    const std::int64_t reservadoAntes = valorDe(gui, "Total Reserved Memory");
    // The checks ask for 48 of these 64 MiB, which leaves room for memory that the process gives
    // back elsewhere between the two readings.
    constexpr std::size_t kBloque = 64 * kMiB;
    std::vector<char> bloque(kBloque);
    std::memset(bloque.data(), 1, bloque.size());  // touched, so it is resident
    world.step();
    EXPECT_GE(valorDe(gui, "System Used Memory") - residenteAntes, 48 * kMiB);
#if defined(__SANITIZE_ADDRESS__)
    (void)reservadoAntes;  // the sanitizer's allocator stands in for the C heap, whose counter stays still
#else
    EXPECT_GE(valorDe(gui, "Total Reserved Memory") - reservadoAntes, 48 * kMiB);
#endif
    // Reading the block after the measurements keeps it in use until then.
    EXPECT_EQ(bloque[kBloque - 1], 1);
}

TEST(ProfilerCTR, TheOverlayIsPaintedWhiteFromItsCornerDown) {
    CarpetaPrueba carpeta;
    engine::World world;
    // Wide and tall enough for the whole text area, which runs to column 940 and row 320.
    world.device().setScreenSize(1280, 720);
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(world));
    world.createObject("profiler").addComponent<ProfilerCTR>();
    world.step();  // the first frame builds the text the second one paints
    const auto imagen = fixtures::capturaPantalla(world, carpeta.raiz / "profiler.png");
    ASSERT_TRUE(imagen.has_value());
    // -1 means that no white row has been found yet, while the first column starts at the width so
    // that any pixel found lowers it.
    int dentro = 0, fuera = 0, primeraFila = -1, primeraColumna = imagen->width;
    for (int y = 0; y < imagen->height; ++y)
        for (int x = 0; x < imagen->width; ++x) {
            const engine::Color c = imagen->at(x, y);
            // Only nearly white pixels count, so the softer edges of the letters are left out.
            if (c.r < 0.9f || c.g < 0.9f || c.b < 0.9f) continue;
            const bool enArea = x >= 40 && x < 940 && y >= 120 && y < 320;
            ++(enArea ? dentro : fuera);
            // Rows are read from the top, so the first hit is the highest one. The leftmost column
            // can turn up in any row and needs the minimum.
            if (primeraFila < 0) primeraFila = y;
            primeraColumna = std::min(primeraColumna, x);
        }
    // This also guards the row check below, which a first row of -1 would pass if nothing had been
    // painted.
    EXPECT_GT(dentro, 2000);
    EXPECT_EQ(fuera, 0);
    // The text has to start within 16 pixels of the area's top and 8 of its left side, which shows
    // that it is laid out from that corner and not centred.
    EXPECT_LT(primeraFila, 120 + 16);
    EXPECT_LT(primeraColumna, 40 + 8);
}

}  // namespace
