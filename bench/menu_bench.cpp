// One frame of the menu with its three carousels filled (117 elements), headless: resting, and
// while the pointer drags the open cannon carousel. The budget is a 60 fps frame, 16.7 ms.
// Every call of operator new inside a timed frame is counted: `allocs/frame` is their mean and
// `allocs_max` the most any one frame made.
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "fixtures/CuentaAsignaciones.h"

namespace {

// Frames the drag takes to sweep from the middle to one end, to the other and back, 12 pixels a frame.
constexpr int kFramesVaivenBarrido = 4 * 400 / 12 + 4;

// Allocations of the frames a benchmark timed.
class CuentaAsignaciones {
public:
    void frame(engine::World& world) {
        const long hechas = cuentaAsignaciones::durante([&] { world.step(); });
        total_ += hechas;
        maximo_ = std::max(maximo_, hechas);
    }
    void informa(benchmark::State& state) const {
        const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["allocs/frame"] = static_cast<double>(total_) / frames;
        state.counters["allocs_max"] = static_cast<double>(maximo_);
    }

private:
    long total_ = 0;
    long maximo_ = 0;
};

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
    CuentaAsignaciones cuenta;
    for (auto _ : state) cuenta.frame(*world);
    cuenta.informa(state);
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
    const auto arrastra = [&] {
        if (x < -400.0f || x > 400.0f) paso = -paso;
        x += paso;
        input.queuePointer(engine::PointerEvent::Kind::Move, centro + engine::Vec2(x, 0.0f));
    };
    // One sweep there and back first: the demonstration shot fired before the drag goes away, and
    // every element the sweep passes has been centred once.
    for (int i = 0; i < kFramesVaivenBarrido; ++i) {
        arrastra();
        world->step();
    }
    CuentaAsignaciones cuenta;
    for (auto _ : state) {
        arrastra();
        cuenta.frame(*world);
    }
    cuenta.informa(state);
}
BENCHMARK(BM_MenuFrameDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
