// One frame of the menu with its three carousels filled (117 elements), headless: resting, and
// while the pointer drags the open cannon carousel. The budget is a 60 fps frame, 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/NombresMenu.h"
#include "platform/core/World.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

std::unique_ptr<engine::World> menuListo() {
    auto world = std::make_unique<engine::World>();
    world->device().setScreenSize(1280, 720);
    escenas::registra(*world);
    world->loadSceneNow(kEscenaPrimera);
    world->loadSceneNow(kEscenaMenu);
    world->system<engine::UiSystem>();
    world->runFor(2.0);  // past every element's first second
    return world;
}

void BM_MenuFrameResting(benchmark::State& state) {
    auto world = menuListo();
    for (auto _ : state) world->step();
}
BENCHMARK(BM_MenuFrameResting)->Unit(benchmark::kMicrosecond);

// The pointer sweeps the cannon strip back and forth, 12 pixels a frame, so the row moves and
// every element runs its centre test each frame.
void BM_MenuFrameDragging(benchmark::State& state) {
    auto world = menuListo();
    buscaObjeto::porNombre(*world, "botBalas")->getComponent<BotonesMenu>()->clickBalas();
    world->runFor(1.0);
    const engine::Vec2 centro =
        world->find("scrollSwipeBalaC")->getComponent<engine::RectTransform>()->screenRect().center();
    auto& input = world->system<engine::Input>();
    input.queuePointer(engine::PointerEvent::Kind::Down, centro);
    world->step();
    float x = 0.0f, paso = -12.0f;
    for (auto _ : state) {
        if (x < -400.0f || x > 400.0f) paso = -paso;
        x += paso;
        input.queuePointer(engine::PointerEvent::Kind::Move, centro + engine::Vec2(x, 0.0f));
        world->step();
    }
}
BENCHMARK(BM_MenuFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
