// The cost of the engine's frame loop and of delayed calls.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace {

class Boya : public engine::Component {
public:
    int ticks = 0;
    float drift = 0.0f;
    void start() override { invokeRepeating(&Boya::tick, 0.0f, 0.05f); }
    void update() override { drift += world().time().deltaTime(); }
    void tick() { ++ticks; }
};

// One frame of a world with N objects, each with an update and a repeating call every 0.05 s.
void FrameWithObjects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) world.createObject("boya").addComponent<Boya>();
    world.step();
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithObjects)->Arg(1000);

class Disparador : public engine::Component {
public:
    int fired = 0;
    void fire() { ++fired; }
};

// Scheduling one delayed call and running the frame in which it fires.
void DelayedCall(benchmark::State& state) {
    engine::World world;
    auto& disparador = world.createObject("canon").addComponent<Disparador>();
    for (auto _ : state) {
        disparador.invoke(&Disparador::fire, 0.0f);
        world.step();
    }
    benchmark::DoNotOptimize(disparador.fired);
}
BENCHMARK(DelayedCall);

// Scheduling and cancelling a delayed call, without a frame.
void InvokeAndCancel(benchmark::State& state) {
    engine::World world;
    auto& disparador = world.createObject("canon").addComponent<Disparador>();
    for (auto _ : state) {
        disparador.invoke(&Disparador::fire, 1.0f);
        disparador.cancelInvoke(&Disparador::fire);
    }
}
BENCHMARK(InvokeAndCancel);

}  // namespace
