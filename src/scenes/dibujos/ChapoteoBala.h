#pragma once
// On a cannon ball: the splash it leaves when it falls short. A ball that reaches its range
// without hitting anything is parked out of sight at once, so the splash is an effect object of
// its own, made with the ball, always on and drawing nothing until its clip plays where the ball
// went in (so a miss switches nothing on).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class PolygonProjectileScript;

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace dibujos {

class ChapoteoBala final : public engine::Component {
public:
    static constexpr float kDuracionSegundos = 0.9f;

    // Makes the splash's own object; called as the ball is built, so that a pool filled up
    // front makes every splash before the match runs.
    void preparaChapoteo(engine::World& world);

protected:
    void start() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Handle<engine::GameObject> chapoteo_;
    const PolygonProjectileScript* proyectil_ = nullptr;
    bool mostrado_ = false;  // this flight's splash has been shown
};

}  // namespace dibujos
