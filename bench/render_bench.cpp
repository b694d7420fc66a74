// The cost of drawing one frame of the world into an offscreen window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"

namespace {

using engine::Shape;
using engine::Vec2;
using engine::Vec3;

// A twelve-pointed star: a concave outline like an island's coast.
std::vector<Vec2> star(float outer, float inner) {
    constexpr int kPoints = 12;
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * kPoints; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        const float radius = i % 2 == 0 ? outer : inner;
        corners.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return corners;
}

// 1000 small shapes (circles, boxes, capsules and concave stars) in a 40 × 40 grid seen from
// 60 m above; one frame, sea and sky included, on the CPU renderer.
void FrameWithShapes(benchmark::State& state) {
    engine::World world;
    world.device().setScreenSize(640, 360);
    engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.sound = false;
    options.softwareRenderer = true;
    if (!world.system<engine::Window>().open(options)) {
        state.SkipWithError("no offscreen window");
        return;
    }
    engine::GameObject& eye = world.createObject("Main Camera");
    eye.transform().setPosition(Vec3(0.0f, 60.0f, 0.0f));
    eye.transform().setRotation(engine::maths::euler(90.0f, 0.0f, 0.0f));
    eye.addComponent<engine::Camera>();
    const Shape kinds[4] = {Shape::Circle, Shape::Box, Shape::Capsule, Shape::Polygon};
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = world.createObject("shape");
        object.transform().setPosition(Vec3(static_cast<float>(i % 40 - 20) * 2.5f, 0.0f,
                                            static_cast<float>(i / 40 - 12) * 2.5f));
        auto& shape = object.addComponent<engine::ShapeRenderer>();
        shape.shape = kinds[i % 4];
        shape.size = Vec2(0.8f, 1.6f);
        if (shape.shape == Shape::Polygon) shape.polygon = star(1.0f, 0.5f);
    }
    world.step();
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithShapes)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
