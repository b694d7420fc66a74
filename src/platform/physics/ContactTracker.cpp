// Enter and exit callbacks from the pairs touching after each physics step.
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

// The objects a collider reports to: its own, and its body's when that is another object.
template <class F>
void forRecipients(const Collider& collider, Rigidbody* body, F&& send) {
    GameObject& own = collider.gameObject();
    send(own);
    if (body && &body->gameObject() != &own) send(body->gameObject());
}

}  // namespace

void ContactTracker::beginStep() { current_.clear(); }

void ContactTracker::add(const Touch& touch) {
    // The older collider's side hears of the pair first, whichever order Bullet found it in.
    if (touch.idA < touch.idB) {
        current_.push_back({pairKey(touch.idA, touch.idB), static_cast<std::uint32_t>(current_.size()), touch});
        return;
    }
    Touch swapped{touch.idB, touch.idA, touch.b, touch.a, touch.bodyB, touch.bodyA, touch.trigger,
                  touch.pointOnB, touch.pointOnA, -touch.normalOnB};
    current_.push_back({pairKey(touch.idA, touch.idB), static_cast<std::uint32_t>(current_.size()), swapped});
}

void ContactTracker::deliver(World& world) {
    // In place (a stable sort would take a buffer every step): by pair, then by when it was found.
    std::sort(current_.begin(), current_.end(),
              [](const Keyed& x, const Keyed& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Keyed& x, const Keyed& y) { return x.key == y.key; }),
                   current_.end());
    events_.clear();
    // Both lists are sorted: one merge finds the pairs that began and the ones that ended.
    auto now = current_.begin();
    auto before = previous_.begin();
    while (now != current_.end() || before != previous_.end()) {
        if (before == previous_.end() || (now != current_.end() && now->key < before->key)) {
            queue(true, (now++)->touch);
        } else if (now == current_.end() || before->key < now->key) {
            queue(false, (before++)->touch);
        } else {
            ++now;
            ++before;
        }
    }
    previous_.swap(current_);
    for (const Event& event : events_) send(world, event);
    events_.clear();
}

void ContactTracker::forget(std::uint32_t colliderId) {
    std::erase_if(previous_, [&](const Keyed& k) { return k.touch.idA == colliderId || k.touch.idB == colliderId; });
}

void ContactTracker::queue(bool enter, const Touch& t) {
    Event fromA{enter, t.trigger, t.a->handleAs<Collider>(), t.b->handleAs<Collider>(), {}, {}, t.pointOnB,
                t.normalOnB};
    Event fromB{enter, t.trigger, t.b->handleAs<Collider>(), t.a->handleAs<Collider>(), {}, {}, t.pointOnA,
                -t.normalOnB};
    if (t.bodyA) fromA.selfBody = fromB.otherBody = t.bodyA->handleAs<Rigidbody>();
    if (t.bodyB) fromB.selfBody = fromA.otherBody = t.bodyB->handleAs<Rigidbody>();
    events_.push_back(fromA);
    events_.push_back(fromB);
}

void ContactTracker::send(World& world, const Event& event) {
    Collider* self = event.self.get();
    Collider* other = event.other.get();
    // An earlier callback of this step may have taken either collider out of the world.
    if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
    Rigidbody* selfBody = event.selfBody.get();
    const bool enter = event.enter;
    // The callbacks capture at most two words, so std::function keeps them without allocating.
    if (event.trigger) {
        const char* what = enter ? "onTriggerEnter" : "onTriggerExit";
        forRecipients(*self, selfBody, [&](GameObject& object) {
            world.sendToComponents(object, what, [other, enter](Component& c) {
                enter ? c.onTriggerEnter(*other) : c.onTriggerExit(*other);
            });
        });
        return;
    }
    const Collision collision{other, event.otherBody.get(), &other->gameObject(), event.point, event.normal};
    const Collision* seen = &collision;
    const char* what = enter ? "onCollisionEnter" : "onCollisionExit";
    forRecipients(*self, selfBody, [&](GameObject& object) {
        world.sendToComponents(object, what, [seen, enter](Component& c) {
            enter ? c.onCollisionEnter(*seen) : c.onCollisionExit(*seen);
        });
    });
}

}  // namespace engine
