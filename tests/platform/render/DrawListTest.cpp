// Pictures made by code: the shapes cover what they should and transforms place them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteArt.h"

namespace {

using engine::DrawList;
using engine::Vec2;

float area(const DrawList& list) {
    float total = 0.0f;
    const auto v = list.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        total += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return total;
}

TEST(DrawList, ConcaveOutlinesOfEitherWindingCoverTheirArea) {
    // An L of area 3 (three unit squares), anticlockwise and clockwise.
    const std::vector<Vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vec2> reversed(ell.rbegin(), ell.rend());
    for (const auto* outline : {&ell, &reversed}) {
        DrawList list;
        list.polygon(*outline, {1, 0, 0, 1});
        EXPECT_EQ(list.vertices().size(), 4u * 3u);
        EXPECT_NEAR(area(list), 3.0f, 1e-4f);
    }
}

TEST(DrawList, TransformsComposeInnermostFirstAndTintMultiplies) {
    DrawList list;
    list.translate({10, 0});
    list.rotate(std::numbers::pi_v<float> / 2);  // then a quarter turn anticlockwise
    list.scale({2, 2});
    list.setTint({0.5f, 1, 1, 0.5f});
    list.triangle({1, 0}, {0, 0}, {0, 1}, {1, 1, 1, 1});
    const auto v = list.vertices();
    // (1, 0) scaled to (2, 0), turned to (0, 2), moved to (10, 2).
    EXPECT_NEAR(v[0].position.x, 10.0f, 1e-5f);
    EXPECT_NEAR(v[0].position.y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(v[0].color.r, 0.5f);
    EXPECT_FLOAT_EQ(v[0].color.a, 0.5f);
    list.pop();
    list.pop();
    list.pop();
    list.pop();  // one too many: ignored
    list.triangle({1, 0}, {0, 0}, {0, 1}, {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(list.vertices()[3].position.x, 1.0f);
}

TEST(DrawList, RingsAndStrokesCoverTheirArea) {
    DrawList ring;
    ring.ring({0, 0}, 1.0f, 2.0f, {1, 1, 1, 1}, 256);
    EXPECT_NEAR(area(ring), std::numbers::pi_v<float> * 3.0f, 0.01f);
    DrawList stroke;
    stroke.line({0, 0}, {4, 0}, 0.5f, {1, 1, 1, 1});
    EXPECT_NEAR(area(stroke), 2.0f, 1e-4f);
}

TEST(DrawList, RoundShapesTakeNoMoreSidesThanTheirSizeOnTheScreenNeeds) {
    constexpr float kPi = std::numbers::pi_v<float>;
    struct Case {
        const char* name;
        float detail;  // pixels per unit
        float scale;   // pushed before the ring
        float sweep;   // radians
        int fewest, most;  // sides expected
    };
    const Case cases[] = {
        {"of unknown size: as asked", 0.0f, 1.0f, 2.0f * kPi, 48, 48},
        {"large on the screen: as asked", 500.0f, 1.0f, 2.0f * kPi, 48, 48},
        {"a few pixels across", 3.0f, 1.0f, 2.0f * kPi, DrawList::kFewestSides, 12},
        {"the same, pushed 4 times larger", 3.0f, 4.0f, 2.0f * kPi, 13, 24},
        {"a quarter of it", 3.0f, 4.0f, 0.5f * kPi, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.setDetail(c.detail);
        list.scale({c.scale, c.scale});
        list.arc({0, 0}, 0.5f, 1.0f, 0.0f, c.sweep, {1, 1, 1, 1}, 48);
        const int sides = static_cast<int>(list.vertices().size() / 6);
        EXPECT_GE(sides, c.fewest);
        EXPECT_LE(sides, c.most);
        // Where sides were left out, none strays more than the roundness inside the curve, in pixels.
        const float pixels = c.scale * c.detail, side = c.sweep / static_cast<float>(sides);
        if (sides < 48) {
            EXPECT_LE(pixels * (1.0f - std::cos(side * 0.5f)), DrawList::kRoundness * 1.01f);
        }
        list.clear();
        list.circle({0, 0}, 1.0f, {1, 1, 1, 1}, 48);
        EXPECT_EQ(list.vertices().size(), 46u * 3u) << "a cleared list knows no size";
    }
}

void paintDot(DrawList& list, std::string_view, float) { list.circle({0, 0}, 1.0f, {1, 1, 1, 1}); }
void paintSquare(DrawList& list, std::string_view, float) { list.rect({-1, -1}, {1, 1}, {1, 1, 1, 1}); }

TEST(SpriteArt, ExactNamesWinOverTheLongestPrefix) {
    engine::World world;
    auto& art = world.system<engine::SpriteArt>();
    art.add("barco", paintDot, true);
    art.add("barcoEspecial", paintSquare, true);
    art.add("barco7", paintSquare);
    EXPECT_EQ(art.find("barco3"), &paintDot);
    EXPECT_EQ(art.find("barcoEspecial2"), &paintSquare);
    EXPECT_EQ(art.find("barco7"), &paintSquare);
    EXPECT_EQ(art.find("bala1"), nullptr);
    DrawList list;
    EXPECT_FALSE(art.paint("bala1", list, 0.0f));
    EXPECT_TRUE(list.empty());
}

}  // namespace
