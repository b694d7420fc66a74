// Casts and physics steps in a match-sized sea: 25 capsule ships sailing on their motors,
// 150 static obstacles and 100 cannon balls in flight.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bots/characterBot.h"
#include "bots/controlBot.h"
#include "match/NombresPartida.h"
#include "match/PlantillasBala.h"
#include "match/PolygonProjectileScript.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kLado = 120.0f;  // m: the sea is a square this wide around the origin
constexpr int kBarcos = 25;
constexpr int kObstaculos = 150;
constexpr int kBalas = 100;
constexpr int kConsultas = 1024;  // precomputed cast origins and directions

struct Mar {
    World world;
    std::mt19937 azar{7};
    std::vector<GameObject*> balas;
    std::vector<Vec3> origenes, direcciones;

    Mar() {
        plantillasBala::registraEfectos(world.templates());
        plantillasBala::registraBalas(world.templates(), {"bala7"});
        world.createObject(std::string(kNombreCarpetaBalasDummy));
        for (int i = 0; i < kObstaculos; ++i) obstaculo(i);
        for (int i = 0; i < kBarcos; ++i) barco(i);
        for (int i = 0; i < kBalas; ++i) bala(i);
        for (int i = 0; i < kConsultas; ++i) {
            origenes.push_back(punto(2.0f));
            direcciones.push_back(rumbo());
        }
        for (int i = 0; i < 10; ++i) world.step();  // every component started, every body built
    }

    float entre(float a, float b) { return std::uniform_real_distribution<float>(a, b)(azar); }
    Vec3 punto(float y) { return {entre(-kLado / 2, kLado / 2), y, entre(-kLado / 2, kLado / 2)}; }
    Vec3 rumbo() {
        const float a = entre(0.0f, 6.2831853f);
        return {std::sin(a), 0.0f, std::cos(a)};
    }

    void obstaculo(int i) {
        GameObject& roca = world.createObject("roca" + std::to_string(i));
        roca.setLayer(i % 2 == 0 ? kCapaBarcosYBalas : 0);
        roca.transform().setPosition(punto(1.0f));
        roca.addComponent<engine::BoxCollider>().setSize({entre(1, 4), 3.0f, entre(1, 4)});
    }

    void barco(int i) {
        GameObject& ship = world.createObject("bot" + std::to_string(i));
        ship.transform().setPosition(punto(0.5f));
        ship.addComponent<engine::Rigidbody>().setUseGravity(false);
        ship.addComponent<characterBot>();
        ship.addComponent<controlBot>().direccionBotJoystick = rumbo();
        GameObject& casco = world.createObject("casco", &ship.transform());
        casco.setLayer(kCapaBarcosYBalas);
        auto& capsula = casco.addComponent<engine::CapsuleCollider>();
        capsula.setRadius(1.0f);
        capsula.setHeight(4.0f);
        capsula.setAxis(engine::CapsuleAxis::Z);
    }

    // An opponent's ball with a range longer than the benchmark, so it keeps flying.
    void bala(int i) {
        GameObject* b = world.instantiate("bala7", Vec3(0.0f), engine::maths::identity());
        auto& proyectil = *b->getComponent<PolygonProjectileScript>();
        proyectil.balaDummyPool = true;
        proyectil.nombreInstanciador = "bot" + std::to_string(i % kBarcos);
        proyectil.distanciaMaximaARecorrer = 100000;
        balas.push_back(b);
        dispara(*b);
    }

    void dispara(GameObject& b) {
        const Vec3 hacia = rumbo();
        b.setActive(false);
        b.transform().setPosition(punto(2.0f));
        b.transform().setRotation(engine::maths::lookRotation(hacia));
        b.setActive(true);
        b.getComponent<engine::Rigidbody>()->setVelocity(hacia * 17.0f);
    }

    // Keeps the sea busy: balls that hit something are fired again, every ship turns back.
    void refresca() {
        for (GameObject* b : balas)
            if (b->getComponent<PolygonProjectileScript>()->impactoContraAlgo() || !b->activeSelf()) dispara(*b);
        for (const auto& objeto : world.objects())
            if (auto* joystick = objeto->getComponent<controlBot>())
                joystick->direccionBotJoystick = -joystick->direccionBotJoystick;
    }
};

constexpr int kPasosEntreRefrescos = 50;  // one second of steps

Mar& mar() {
    static auto instancia = std::make_unique<Mar>();
    return *instancia;
}

void BM_Raycast(benchmark::State& state) {
    Mar& m = mar();
    auto& physics = m.world.system<engine::Physics>();
    int i = 0, aciertos = 0;
    for (auto _ : state) {
        const int k = i++ % kConsultas;
        aciertos += physics.raycast(m.origenes[k], m.direcciones[k], 20.0f).has_value();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit%"] = 100.0 * aciertos / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast);

// The balls' hit test: a 1 m sphere swept 0.45 m on the ships' layer.
void BM_SphereCastBulletSweep(benchmark::State& state) {
    Mar& m = mar();
    auto& physics = m.world.system<engine::Physics>();
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % kConsultas;
        benchmark::DoNotOptimize(
            physics.sphereCast(m.origenes[k], 1.0f, m.direcciones[k], 0.45f, engine::layerBit(kCapaBarcosYBalas)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SphereCastBulletSweep);

// A bot's look ahead: a 1 m sphere swept 10 m with the default layers.
void BM_SphereCastLookAhead(benchmark::State& state) {
    Mar& m = mar();
    auto& physics = m.world.system<engine::Physics>();
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % kConsultas;
        benchmark::DoNotOptimize(physics.sphereCast(m.origenes[k], 1.0f, m.direcciones[k], 10.0f));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SphereCastLookAhead);

// A whole frame holding one step, with the 100 balls' hit sweeps after the updates.
void BM_PhysicsStep(benchmark::State& state) {
    Mar& m = mar();
    int pasos = 0;
    for (auto _ : state) {
        m.world.step(engine::Time::kFixedDeltaTime);
        if (++pasos % kPasosEntreRefrescos == 0) {
            state.PauseTiming();
            m.refresca();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep);

// Only the physics system's share of a step.
void BM_PhysicsSystemStep(benchmark::State& state) {
    Mar& m = mar();
    auto& physics = m.world.system<engine::Physics>();
    int pasos = 0;
    for (auto _ : state) {
        physics.fixedStep(engine::Time::kFixedDeltaTime);
        if (++pasos % kPasosEntreRefrescos == 0) {
            state.PauseTiming();
            m.refresca();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsSystemStep);

}  // namespace
