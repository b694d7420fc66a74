#pragma once
// Remembers which pairs of colliders touched after the last physics step and turns the
// changes into enter and exit callbacks. The physics system reports this step's pairs, then
// delivers; the callbacks run only after every pair has been compared, so a callback that
// deactivates or destroys objects cannot disturb the comparison. Pairs are delivered in the
// order of their colliders' ids, the side of the collider that entered the world first first.
// Internal to the physics system; the game never uses it.

#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

class ContactTracker {
public:
    // One touching pair. Ids are the physics world's collider ids (never reused).
    struct Touch {
        std::uint32_t idA = 0, idB = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        Rigidbody* bodyA = nullptr;  // the body each collider moves with, or null
        Rigidbody* bodyB = nullptr;
        bool trigger = false;  // either collider is a trigger
        Vec3 pointOnA{0.0f}, pointOnB{0.0f};
        Vec3 normalOnB{0.0f};  // from b toward a
    };

    // Starts collecting the pairs of a new step.
    void beginStep();
    // A touching pair of this step; the same pair may be reported more than once.
    void add(const Touch& touch);
    // Compares this step's pairs with the last step's and calls the callbacks of the changes.
    void deliver(World& world);
    // Drops the remembered pairs of a collider leaving the world; no exit is called.
    void forget(std::uint32_t colliderId);

private:
    struct Keyed {
        std::uint64_t key;
        std::uint32_t order;  // when Bullet found it this step: the first of a pair is kept
        Touch touch;
    };
    struct Event {
        bool enter;
        bool trigger;
        Handle<Collider> self, other;
        Handle<Rigidbody> selfBody, otherBody;
        Vec3 point, normal;  // on the other collider; from the other toward self
    };

    void queue(bool enter, const Touch& touch);
    static void send(World& world, const Event& event);

    std::vector<Keyed> current_;   // this step's pairs, sorted by key once complete
    std::vector<Keyed> previous_;  // the last step's pairs, sorted by key
    std::vector<Event> events_;
};

}  // namespace engine
