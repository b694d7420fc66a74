// Rigid bodies, colliders, casts, contacts and triggers on the engine's physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixtures/Avanzar.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Collision;
using engine::ForceMode;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::SphereCollider;
using engine::Vec3;
using engine::World;

namespace {

// Builds small scenes in a World and checks what the engine's physics reports about them. Every
// test owns its World, so no body, collider or waiting force carries over from one test to the
// next. Two paths are checked: casts, which are asked right after objects are built, moved or
// switched and must see the change without a step, and stepping, after which velocities,
// transforms and logged callbacks are compared. Expected numbers are worked out from shape sizes
// and from kStep, so changing a helper's dimensions or the step length shifts many of them.
constexpr float kStep = 0.02f;

// Writes every contact and trigger callback its object receives, as "<event> <other collider's object>".
class ContactLog : public engine::Component {
public:
    // Keeps a reference, not a copy, so several logs can append to one vector and the order of
    // callbacks across objects becomes visible. The tests declare the vector after the World, so
    // it is destroyed first: the World's teardown must not call back into a log.
    explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}
    void onTriggerEnter(Collider& other) override { add("triggerEnter", other.gameObject()); }
    void onTriggerExit(Collider& other) override { add("triggerExit", other.gameObject()); }
    void onCollisionEnter(const Collision& c) override { add("collisionEnter", *c.gameObject); }
    void onCollisionExit(const Collision& c) override { add("collisionExit", *c.gameObject); }

private:
    // The line starts with the name of the object that received the callback, then the event and
    // the other object, as in "casco triggerEnter powerup". Tests compare whole lines, so this
    // format is part of their expectations.
    void add(const char* what, const GameObject& other) {
        lines_.push_back(gameObject().name() + " " + what + " " + other.name());
    }
    std::vector<std::string>& lines_;
};

// A ship as the match builds one: a body on the ship object and its hull capsule on a child.
GameObject& makeShip(World& world, const std::string& name, const Vec3& position, int layer = 31) {
    // The body sits on the ship while the collider sits on a child, so a cast's name() gives
    // "casco" and the ship is reached through parent(). Tests that look up "casco" rely on this
    // exact name.
    GameObject& ship = world.createObject(name);
    ship.transform().setPosition(position);
    auto& body = ship.addComponent<Rigidbody>();
    body.setUseGravity(false);
    // With rotation and Y frozen the ship can only slide in the XZ plane, which keeps its hull
    // aligned with the axes it was built on unless a test turns the transform itself.
    body.setConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    GameObject& hull = world.createObject("casco", &ship.transform());
    // The layer goes on the hull, since that is the object carrying the collider; the ship
    // object's own layer is left alone.
    hull.setLayer(layer);
    auto& capsule = hull.addComponent<CapsuleCollider>();
    capsule.setRadius(1.0f);
    // The height includes the round caps: 4 m along Z reaches 2 m either side of the centre, made
    // of a core segment from -1 to 1 plus a cap of radius 1 at each end.
    capsule.setHeight(4.0f);
    capsule.setAxis(engine::CapsuleAxis::Z);
    return ship;
}

// What the cast tests put before a sphere cast along +z, named "pieza": a 1 m sphere, a
// capsule of 1 m radius and 4 m along or across the path, a 2 m cube, or a body of two 1 m
// spheres on children, "popa" at its origin and "proa" `proaZ` ahead, listed in that order or
// the far one first.
enum class Piece { Sphere, CapsuleAlong, CapsuleAcross, Box, TwoParts, TwoPartsFarFirst };

GameObject& addPiece(World& world, Piece kind, const Vec3& at, float proaZ) {
    GameObject& piece = world.createObject("pieza");
    piece.transform().setPosition(at);
    switch (kind) {
        case Piece::Sphere:
            piece.addComponent<SphereCollider>().setRadius(1.0f);
            break;
        case Piece::CapsuleAlong:
        case Piece::CapsuleAcross: {
            auto& capsule = piece.addComponent<CapsuleCollider>();
            capsule.setRadius(1.0f);
            capsule.setHeight(4.0f);
            capsule.setAxis(kind == Piece::CapsuleAlong ? engine::CapsuleAxis::Z : engine::CapsuleAxis::X);
            break;
        }
        case Piece::Box:
            piece.addComponent<BoxCollider>().setSize(Vec3(2.0f));
            break;
        case Piece::TwoParts:
        case Piece::TwoPartsFarFirst: {
            piece.addComponent<Rigidbody>().setUseGravity(false);
            const bool nearFirst = kind == Piece::TwoParts;
            for (float z : {nearFirst ? 0.0f : proaZ, nearFirst ? proaZ : 0.0f}) {
                GameObject& part = world.createObject(z == 0.0f ? "popa" : "proa", &piece.transform());
                part.transform().setLocalPosition({0.0f, 0.0f, z});
                part.addComponent<SphereCollider>().setRadius(1.0f);
            }
            break;
        }
    }
    return piece;
}

// No Rigidbody is added, so the box is static. The size is the full extent and not the half: a box
// 1 m deep centred at z = 20 has its near face at 19.5.
GameObject& makeBox(World& world, const std::string& name, const Vec3& position, const Vec3& size, int layer = 0) {
    GameObject& box = world.createObject(name);
    box.setLayer(layer);
    box.transform().setPosition(position);
    box.addComponent<BoxCollider>().setSize(size);
    return box;
}

TEST(Physics, SphereCastReportsTheNearestColliderItsObjectAndParent) {
    World world;
    GameObject& ship = makeShip(world, "bot3", {0.0f, 2.0f, 10.0f});
    ship.setTag("bot");
    // A second ship straight behind the first gives the cast two candidates, so the result shows
    // that the nearer one wins.
    makeShip(world, "bot4", {0.0f, 2.0f, 20.0f});
    Physics& physics = world.system<Physics>();

    auto hit = physics.sphereCast({0.0f, 2.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, 30.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "casco");
    EXPECT_EQ(hit->parent(), &ship);
    EXPECT_EQ(hit->parent()->tag(), "bot");
    EXPECT_EQ(hit->rigidbody(), ship.getComponent<Rigidbody>());
    // The capsule's near cap is 2 m before the ship's centre; the sphere's surface meets it.
    EXPECT_NEAR(hit->distance, 10.0f - 2.0f - 0.5f, 0.02f);
    // The point lies on the collider's surface and the normal faces back toward the caster,
    // whereas the distance is how far the sphere's centre travelled: 7.5 m, although the surface
    // is at z = 8.
    EXPECT_NEAR(hit->point.z, 8.0f, 0.02f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 0.01f);

    // The reach limits the centre's travel. After 7 m the front of the sphere is at z = 7.5, still
    // half a metre short of the cap at 8, so nothing is met.
    EXPECT_FALSE(physics.sphereCast({0.0f, 2.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, 7.0f));
}

TEST(Physics, CastsLookPastACollidersThatContainsTheirStart) {
    World world;
    makeShip(world, "Jugador", {0.0f, 2.0f, 0.0f});
    makeShip(world, "bot0", {0.0f, 2.0f, 10.0f});
    Physics& physics = world.system<Physics>();

    // From inside the player's hull, the hull itself is not reported: the next ship is.
    auto fromInside = physics.sphereCast({0.0f, 2.0f, 0.5f}, 0.25f, {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->parent()->name(), "bot0");
    auto rayFromInside = physics.raycast({0.0f, 2.0f, 0.5f}, {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_TRUE(rayFromInside);
    EXPECT_EQ(rayFromInside->parent()->name(), "bot0");

    // A start sphere that only overlaps the hull's edge also looks past it.
    auto overlapping = physics.sphereCast({0.0f, 2.0f, 2.3f}, 0.5f, {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_TRUE(overlapping);
    EXPECT_EQ(overlapping->parent()->name(), "bot0");
    // Just clear of the hull, casting back toward it, it is met at once.
    auto clear = physics.sphereCast({0.0f, 2.0f, 2.6f}, 0.5f, {0.0f, 0.0f, -1.0f}, 1.0f);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->parent()->name(), "Jugador");
    EXPECT_NEAR(clear->distance, 0.1f, 0.02f);

    // A zero direction or a zero reach gives no hit rather than an error. The player's hull lies
    // ahead of this start along +z, its near cap at z = -2, so the degenerate input is what makes
    // these first two casts come back empty.
    EXPECT_FALSE(physics.sphereCast({0.0f, 2.0f, -5.0f}, 0.5f, Vec3(0.0f), 20.0f));
    EXPECT_FALSE(physics.raycast({0.0f, 2.0f, -5.0f}, Vec3(0.0f), 20.0f));
    EXPECT_FALSE(physics.sphereCast({0.0f, 2.0f, -5.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, 0.0f));
}

// A sphere of 0.5 m cast along +z from a little before a collider centred at z = 5: the
// collider is looked past when the start sphere dips 0.1 m into it or lies in it, and met at
// once when the start sphere is 0.1 m clear of it. A wall behind stops what looks past.
TEST(Physics, ASphereCastLooksPastExactlyTheCollidersItStartsIn) {
    constexpr float kProbe = 0.5f, kWallFace = 19.5f, kGap = 0.1f;
    struct Case {
        const char* name;
        Piece kind;
        Vec3 start;
        const char* expected;
        float distance;
    };
    // Each shape's near side is 1 m before its centre, or the start is 1.4 m (dipping in) or
    // 1.6 m (clear) from the nearest point of the shape's core. On the diagonal the start's
    // bounds overlap the sphere's even when the spheres are apart; the clear one then meets the
    // sphere when its centre comes within 1.5 m of the sphere's centre.
    const float dipped = 1.4f / std::sqrt(2.0f), clear = 1.6f / std::sqrt(2.0f);
    const Case cases[] = {
        {"sphere around the start", Piece::Sphere, {0.0f, 0.0f, 5.0f}, "pared", kWallFace - kProbe - 5.0f},
        {"sphere dipped into", Piece::Sphere, {0.0f, 0.0f, 3.6f}, "pared", kWallFace - kProbe - 3.6f},
        {"sphere just clear", Piece::Sphere, {0.0f, 0.0f, 3.4f}, "pieza", kGap},
        {"sphere dipped into on the diagonal", Piece::Sphere, {dipped, 0.0f, 5.0f - dipped}, "pared",
         kWallFace - kProbe - 5.0f + dipped},
        {"sphere just clear on the diagonal", Piece::Sphere, {clear, 0.0f, 5.0f - clear}, "pieza",
         clear - std::sqrt(1.5f * 1.5f - clear * clear)},
        {"capsule end dipped into", Piece::CapsuleAlong, {0.0f, 0.0f, 2.6f}, "pared", kWallFace - kProbe - 2.6f},
        {"capsule end just clear", Piece::CapsuleAlong, {0.0f, 0.0f, 2.4f}, "pieza", kGap},
        {"crossways capsule dipped into", Piece::CapsuleAcross, {1.0f, 0.0f, 3.6f}, "pared", kWallFace - kProbe - 3.6f},
        {"crossways capsule just clear", Piece::CapsuleAcross, {1.0f, 0.0f, 3.4f}, "pieza", kGap},
        {"box face dipped into", Piece::Box, {0.0f, 0.0f, 3.6f}, "pared", kWallFace - kProbe - 3.6f},
        {"box face just clear", Piece::Box, {0.0f, 0.0f, 3.4f}, "pieza", kGap},
        {"one part of a body around the start", Piece::TwoParts, {0.0f, 0.0f, 5.0f}, "proa", 9.0f - 1.0f - kProbe - 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        makeBox(world, "pared", {0.0f, 0.0f, 20.0f}, {10.0f, 10.0f, 1.0f});
        addPiece(world, c.kind, {0.0f, 0.0f, 5.0f}, 4.0f);
        auto hit = world.system<Physics>().sphereCast(c.start, kProbe, {0.0f, 0.0f, 1.0f}, 50.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 0.02f);
    }
}

// A sphere of 0.5 m cast along +z past a collider beside its path: a collider whose side the
// sphere passes within 5 mm of is met where the sphere first touches it, one 10 cm
// clear is passed by and the wall behind is met. Of a body's two parts the nearer is met
// whichever part the body listed first.
TEST(Physics, ASphereCastMeetsWhatItGrazesAndTheNearerPartOfABody) {
    constexpr float kProbe = 0.5f, kWallFace = 19.5f;
    struct Case {
        const char* name;
        Piece kind;
        float side;  // m off the path of the collider's core (the nearest face of a box)
        const char* expected;
        float distance;
    };
    // Touching comes 1.5 m from the core of a round piece, whose nearest core point is at z = 5
    // (z = 4 for a capsule along the path), and 0.5 m from a box, whose near edge is at z = 4;
    // a box's edges are rounded by a few centimetres, hence the wider tolerance.
    const auto metAt = [](float coreZ, float side) { return coreZ - std::sqrt(1.5f * 1.5f - side * side); };
    const Case cases[] = {
        {"sphere grazed", Piece::Sphere, 1.495f, "pieza", metAt(5.0f, 1.495f)},
        {"sphere passed", Piece::Sphere, 1.6f, "pared", kWallFace - kProbe},
        {"capsule along the path grazed", Piece::CapsuleAlong, 1.495f, "pieza", metAt(4.0f, 1.495f)},
        {"capsule along the path passed", Piece::CapsuleAlong, 1.6f, "pared", kWallFace - kProbe},
        {"capsule across the path grazed at its end", Piece::CapsuleAcross, 1.495f, "pieza", metAt(5.0f, 1.495f)},
        {"capsule across the path passed", Piece::CapsuleAcross, 1.6f, "pared", kWallFace - kProbe},
        {"box grazed", Piece::Box, 0.495f, "pieza", 4.0f - std::sqrt(kProbe * kProbe - 0.495f * 0.495f)},
        {"box passed", Piece::Box, 0.6f, "pared", kWallFace - kProbe},
        {"body listing its near part first", Piece::TwoParts, 0.0f, "popa", 5.0f - 1.0f - kProbe},
        {"body listing its far part first", Piece::TwoPartsFarFirst, 0.0f, "popa", 5.0f - 1.0f - kProbe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        makeBox(world, "pared", {0.0f, 0.0f, 20.0f}, {10.0f, 10.0f, 1.0f});
        // A capsule across the path and a cube reach 1 m to the side of their centres.
        const bool wide = c.kind == Piece::CapsuleAcross || c.kind == Piece::Box;
        addPiece(world, c.kind, {c.side + (wide ? 1.0f : 0.0f), 0.0f, 5.0f}, 6.0f);
        auto hit = world.system<Physics>().sphereCast(Vec3(0.0f), kProbe, {0.0f, 0.0f, 1.0f}, 50.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 0.05f);
    }
}

TEST(Physics, LayerMasksChooseWhatACastSees) {
    World world;
    makeBox(world, "caja", {0.0f, 0.0f, 5.0f}, Vec3(1.0f), 2);
    makeBox(world, "roca", {0.0f, 0.0f, 10.0f}, Vec3(1.0f), 0);
    // The three targets stand in line on layers 2, 0 and 31, at growing distance. The name that
    // comes back therefore tells which layers the mask let through, as the nearest visible one
    // hides the rest.
    makeShip(world, "bot1", {0.0f, 0.0f, 15.0f}, 31);
    Physics& physics = world.system<Physics>();
    const Vec3 origin(0.0f), ahead(0.0f, 0.0f, 1.0f);

    struct Case {
        const char* name;
        engine::LayerMask layers;
        const char* expected;
    };
    const Case cases[] = {
        {"default mask skips layer 2", engine::kDefaultCastLayers, "roca"},
        {"every layer", engine::kAllLayers, "caja"},
        {"layer 2 only", engine::layerBit(2), "caja"},
        {"layer 31 only", engine::layerBit(31), "casco"},
        {"no layer", 0u, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ray = physics.raycast(origin, ahead, 50.0f, c.layers);
        auto sweep = physics.sphereCast(origin, 0.3f, ahead, 50.0f, c.layers);
        // A null name marks the case that expects no hit. It has to leave the loop body here,
        // before the assertions that require one and the reads through the results.
        if (!c.expected) {
            EXPECT_FALSE(ray);
            EXPECT_FALSE(sweep);
            continue;
        }
        ASSERT_TRUE(ray);
        ASSERT_TRUE(sweep);
        EXPECT_EQ(ray->name(), c.expected);
        EXPECT_EQ(sweep->name(), c.expected);
    }
}

TEST(Physics, TriggersReportToBothObjectsAndToTheBodyOfAChildCollider) {
    World world;
    std::vector<std::string> lines;
    GameObject& ship = makeShip(world, "Jugador", {0.0f, 0.0f, 0.0f});
    ship.addComponent<ContactLog>(lines);
    // Logs sit on both the body's object and the collider's own object, to show that a child
    // collider's trigger event reaches the two of them.
    ship.transform().find("casco")->gameObject().addComponent<ContactLog>(lines);
    GameObject& box = world.createObject("powerup");
    box.setLayer(2);
    box.transform().setPosition({0.0f, 0.0f, 5.0f});
    auto& volume = box.addComponent<SphereCollider>();
    volume.setTrigger(true);
    volume.setRadius(1.0f);
    box.addComponent<ContactLog>(lines);

    // The hull ends at z = 2 and the trigger sphere begins at z = 4, so these frames must log
    // nothing.
    fixtures::avanzarFrames(world, 3);
    EXPECT_TRUE(lines.empty());

    // The hull now reaches z = 5, a metre into the trigger.
    ship.transform().setPosition({0.0f, 0.0f, 3.0f});  // placed through the transform, as the motors do
    fixtures::avanzarFrames(world, 2);
    // The order is part of the check: the collider's object first, then its body's object, then
    // the trigger's. The trigger is told about "casco", the object holding the collider, and not
    // about the ship.
    EXPECT_EQ(lines, (std::vector<std::string>{"casco triggerEnter powerup", "Jugador triggerEnter powerup",
                                               "powerup triggerEnter casco"}));
    lines.clear();
    fixtures::avanzarFrames(world, 3);
    EXPECT_TRUE(lines.empty()) << "an overlap reports its enter once";

    ship.transform().setPosition({0.0f, 0.0f, -10.0f});
    fixtures::avanzarFrames(world, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"casco triggerExit powerup", "Jugador triggerExit powerup",
                                               "powerup triggerExit casco"}));

    // Casts see triggers too.
    auto hit = world.system<Physics>().raycast({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, -1.0f}, 10.0f, engine::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "powerup");
}

TEST(Physics, ABoxThatLeavesAndComesBackInsideAShipEntersAgain) {
    World world;
    std::vector<std::string> lines;
    makeShip(world, "Jugador", {0.0f, 0.0f, 0.0f}).addComponent<ContactLog>(lines);
    GameObject& box = world.createObject("powerup");
    auto& volume = box.addComponent<BoxCollider>();
    volume.setTrigger(true);
    fixtures::avanzarFrames(world, 2);
    ASSERT_EQ(lines, (std::vector<std::string>{"Jugador triggerEnter powerup"}));

    // The power-up boxes move by switching off, moving and switching on again: leaving the
    // world ends the pair without an exit, and coming back still touching enters again.
    box.setActive(false);
    fixtures::avanzarFrames(world, 2);
    // The new place is still within the hull, 0.5 m from its axis against a radius of 1. Without
    // the switch off and on this would be one continuous overlap, with no second enter.
    box.transform().setPosition({0.5f, 0.0f, 0.5f});
    box.setActive(true);
    fixtures::avanzarFrames(world, 2);
    // Two enters with no exit between them: code that counts enters against exits must allow for
    // an object that was switched off.
    EXPECT_EQ(lines, (std::vector<std::string>{"Jugador triggerEnter powerup", "Jugador triggerEnter powerup"}));
}

// A collider of one of the shapes triggers meet in a match.
struct Shape {
    enum Kind { Sphere, Capsule, Box, Hull } kind;
    float size;  // m: a sphere's or capsule's radius, a box's or a hull's side (a hull is a cube's corners)
    engine::CapsuleAxis axis = engine::CapsuleAxis::Z;
    float height = 4.0f;  // m, a capsule's, end to end
};

Collider& addShape(GameObject& object, const Shape& shape) {
    switch (shape.kind) {
        case Shape::Sphere: {
            auto& sphere = object.addComponent<SphereCollider>();
            sphere.setRadius(shape.size);
            return sphere;
        }
        case Shape::Capsule: {
            auto& capsule = object.addComponent<CapsuleCollider>();
            capsule.setRadius(shape.size);
            capsule.setHeight(shape.height);
            capsule.setAxis(shape.axis);
            return capsule;
        }
        case Shape::Hull: {
            std::vector<Vec3> corners;
            for (int i = 0; i < 8; ++i)
                corners.push_back(Vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f) * (shape.size / 2.0f));
            auto& hull = object.addComponent<engine::ConvexHullCollider>();
            hull.setPoints(std::move(corners));
            return hull;
        }
        case Shape::Box:
            break;
    }
    auto& box = object.addComponent<BoxCollider>();
    box.setSize(Vec3(shape.size));
    return box;
}

TEST(Physics, TriggersTouchWhatLiesWithinACentimetreWhateverTheShapes) {
    // Each case lays a body's collider a gap away from a trigger at the origin: 5 mm counts as
    // touching, 2 cm does not, side on, end on, tilted or crossing.
    struct Case {
        const char* name;
        Shape trigger;
        Vec3 triggerTurn;  // degrees
        Shape other;
        Vec3 otherAt;       // m: where the other just touches the trigger
        Vec3 gapDirection;  // the way the gap opens from there
    };
    using engine::CapsuleAxis;
    constexpr float kTilt = 30.0f;  // degrees
    constexpr float kHullMargin = 0.04f;  // m
    const float tiltedEnd = 1.5f * std::cos(kTilt * 3.14159265f / 180.0f);  // x of a tilted capsule's core end
    const Case cases[] = {
        {"sphere beside a sphere", {Shape::Sphere, 1.0f}, {}, {Shape::Sphere, 1.0f}, {2.0f, 0.0f, 0.0f}, {1, 0, 0}},
        {"sphere by a capsule's side", {Shape::Sphere, 1.0f}, {}, {Shape::Capsule, 0.5f}, {1.5f, 0.0f, 1.0f}, {1, 0, 0}},
        {"sphere on a box face", {Shape::Sphere, 1.0f}, {}, {Shape::Box, 2.0f}, {0.5f, 2.0f, 0.0f}, {0, 1, 0}},
        {"capsule side on to a box", {Shape::Capsule, 0.5f}, {}, {Shape::Box, 2.0f}, {1.5f, 0.0f, 0.5f}, {1, 0, 0}},
        {"capsule end on to a box", {Shape::Capsule, 0.5f, CapsuleAxis::X}, {}, {Shape::Box, 2.0f}, {3.0f, 0.0f, 0.0f}, {1, 0, 0}},
        {"tilted capsule's end by a box", {Shape::Capsule, 0.5f, CapsuleAxis::X}, {0.0f, 0.0f, kTilt}, {Shape::Box, 4.0f},
         {tiltedEnd + 2.5f, 0.0f, 0.0f}, {1, 0, 0}},
        {"capsules crossing", {Shape::Capsule, 0.5f}, {}, {Shape::Capsule, 0.5f, CapsuleAxis::X}, {0.3f, 1.0f, -0.7f}, {0, 1, 0}},
        {"capsule's end on another's side", {Shape::Capsule, 0.5f, CapsuleAxis::X}, {}, {Shape::Capsule, 0.5f},
         {2.5f, 0.0f, 0.4f}, {1, 0, 0}},
        {"capsules side by side", {Shape::Capsule, 0.5f}, {}, {Shape::Capsule, 0.5f}, {1.0f, 0.0f, 2.0f}, {1, 0, 0}},
        {"capsules end to end", {Shape::Capsule, 0.5f}, {}, {Shape::Capsule, 0.5f}, {0.0f, 0.0f, 4.0f}, {0, 0, 1}},
        // A hull's surface lies Bullet's default margin beyond its points.
        {"capsule side on to a hull", {Shape::Capsule, 0.5f}, {}, {Shape::Hull, 2.0f}, {1.5f + kHullMargin, 0.0f, 0.5f},
         {1, 0, 0}},
        {"capsule end on to a hull", {Shape::Capsule, 0.5f, CapsuleAxis::X}, {}, {Shape::Hull, 2.0f},
         {3.0f + kHullMargin, 0.0f, 0.0f}, {1, 0, 0}},
        {"sphere on a hull's face", {Shape::Sphere, 1.0f}, {}, {Shape::Hull, 2.0f}, {0.5f, 2.0f + kHullMargin, 0.0f},
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        for (const float gap : {0.005f, 0.02f}) {
            SCOPED_TRACE(std::string(c.name) + (gap < 0.01f ? ", 5 mm" : ", 2 cm"));
            World world;
            std::vector<std::string> lines;
            GameObject& volume = world.createObject("volumen");
            volume.transform().setRotation(engine::maths::euler(c.triggerTurn));
            addShape(volume, c.trigger).setTrigger(true);
            volume.addComponent<ContactLog>(lines);
            GameObject& ship = world.createObject("barco");
            ship.transform().setPosition(c.otherAt + c.gapDirection * gap);
            auto& body = ship.addComponent<Rigidbody>();
            body.setKinematic(true);
            addShape(ship, c.other);
            fixtures::avanzarFrames(world, 2);
            EXPECT_EQ(lines, gap < 0.01f ? std::vector<std::string>{"volumen triggerEnter barco"} : std::vector<std::string>{});
        }
    }
}

// A wall 10 m down a ray along +z and a ship 20 m down it: between two casts one thing changes,
// with no step in between, and the second cast sees the world as it is then. The first cast
// comes before the change, so whatever the casts keep between them is already made.
TEST(Physics, EachCastSeesWhatChangedSinceTheLastOne) {
    struct Case {
        const char* what;
        void (*change)(World&, GameObject& wall, GameObject& ship);
        const char* met;
    };
    const Case cases[] = {
        {"the wall's collider switched off", [](World&, GameObject& w, GameObject&) { w.getComponent<BoxCollider>()->setEnabled(false); }, "casco"},
        {"the wall switched off", [](World&, GameObject& w, GameObject&) { w.setActive(false); }, "casco"},
        {"the wall destroyed", [](World& world, GameObject& w, GameObject&) { world.destroy(w); world.step(); }, "casco"},
        {"the wall moved aside", [](World&, GameObject& w, GameObject&) { w.transform().setPosition({10.0f, 0.0f, 10.0f}); }, "casco"},
        {"the wall switched off, moved aside while off and switched on", [](World& world, GameObject& w, GameObject&) {
             w.setActive(false);
             world.system<Physics>().raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 2000.0f);
             w.transform().setPosition({10.0f, 0.0f, 10.0f});
             w.setActive(true);
         }, "casco"},
        {"a buoy with a body and a sphere of its own, its body switched off, then moved in front of the wall",
         [](World& world, GameObject&, GameObject&) {
             GameObject& buoy = world.createObject("boya");
             buoy.transform().setPosition({10.0f, 0.0f, 5.0f});
             buoy.addComponent<Rigidbody>().setUseGravity(false);
             buoy.addComponent<SphereCollider>().setRadius(1.0f);
             Physics& physics = world.system<Physics>();
             physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 2000.0f);
             buoy.getComponent<Rigidbody>()->setEnabled(false);  // the sphere stays, as a static collider
             physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 2000.0f);
             buoy.transform().setPosition({0.0f, 0.0f, 5.0f});
         }, "boya"},
        {"the wall grown wider", [](World&, GameObject& w, GameObject&) {
             w.transform().setPosition({4.0f, 0.0f, 10.0f});
             w.getComponent<BoxCollider>()->setSize({10.0f, 2.0f, 2.0f});
         }, "muro"},
        {"the wall put on a layer the ray leaves out", [](World&, GameObject& w, GameObject&) { w.setLayer(engine::kIgnoreCastLayer); }, "casco"},
        {"a new wall nearer", [](World& world, GameObject&, GameObject&) { makeBox(world, "valla", {0.0f, 0.0f, 5.0f}, Vec3(2.0f)); }, "valla"},
        {"a far wall beyond a spread of others, the near one gone", [](World& world, GameObject& w, GameObject&) {
             for (float x : {-900.0f, 900.0f}) makeBox(world, "lejos", {x, 0.0f, 900.0f}, Vec3(2.0f));
             makeBox(world, "al fondo", {0.0f, 0.0f, 800.0f}, Vec3(2.0f));
             w.setActive(false);
         }, "casco"},
        {"the ship sailed in front of the wall", [](World&, GameObject&, GameObject& s) { s.transform().setPosition({0.0f, 0.0f, 5.0f}); }, "casco"},
        {"the ship's hull moved aside against the ship", [](World&, GameObject& w, GameObject& s) {
             w.setActive(false);
             s.transform().children().front()->setLocalPosition({10.0f, 0.0f, 0.0f});
         }, "nothing"},
        {"the ship's body switched off: its hull stays, as a static collider", [](World&, GameObject& w, GameObject& s) {
             w.setActive(false);
             s.getComponent<Rigidbody>()->setEnabled(false);
         }, "casco"},
        {"the ship put on a raft, seen by a cast, then the raft towed in front of the wall",
         [](World& world, GameObject&, GameObject& s) {
             GameObject& raft = world.createObject("balsa");
             s.transform().setParent(&raft.transform());
             world.system<Physics>().raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 2000.0f);
             raft.transform().setPosition({0.0f, 0.0f, -15.0f});
         }, "casco"},
        {"a bow on the ship, ahead of the wall", [](World& world, GameObject&, GameObject& s) {
             GameObject& bow = world.createObject("proa", &s.transform());
             bow.transform().setLocalPosition({0.0f, 0.0f, -15.0f});
             bow.addComponent<SphereCollider>().setRadius(1.0f);
         }, "proa"},
    };
    for (const Case& c : cases) {
        World world;
        GameObject& wall = makeBox(world, "muro", {0.0f, 0.0f, 10.0f}, Vec3(2.0f));
        GameObject& ship = makeShip(world, "barco", {0.0f, 0.0f, 20.0f});
        fixtures::avanzarFrames(world, 2);
        Physics& physics = world.system<Physics>();
        const auto met = [&](const auto& hit) { return hit ? hit->name() : std::string("nothing"); };
        ASSERT_EQ(met(physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 2000.0f)), "muro") << c.what;
        ASSERT_EQ(met(physics.sphereCast(Vec3(0.0f), 0.25f, {0.0f, 0.0f, 1.0f}, 2000.0f)), "muro") << c.what;
        c.change(world, wall, ship);
        EXPECT_EQ(met(physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 2000.0f)), c.met) << c.what << " (ray)";
        EXPECT_EQ(met(physics.sphereCast(Vec3(0.0f), 0.25f, {0.0f, 0.0f, 1.0f}, 2000.0f)), c.met) << c.what << " (sphere)";
    }
}

TEST(Physics, AStaticColliderMovedThroughItsParentsIsWhereCastsAndTriggersFindIt) {
    World world;
    std::vector<std::string> lines;
    makeShip(world, "Jugador", {0.0f, 0.0f, 0.0f}).addComponent<ContactLog>(lines);
    GameObject& map = world.createObject("mapa");
    GameObject& cube = world.createObject("cubo", &map.transform());
    cube.transform().setLocalPosition({20.0f, 0.0f, 0.0f});
    cube.addComponent<BoxCollider>().setTrigger(true);
    Physics& physics = world.system<Physics>();
    const auto hitAlongX = [&](float x) {
        const auto hit = physics.raycast({x, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f, engine::kAllLayers);
        return hit ? hit->name() : std::string("nothing");
    };
    fixtures::avanzarFrames(world, 2);
    EXPECT_EQ(hitAlongX(20.0f), "cubo");
    EXPECT_TRUE(lines.empty());

    map.transform().setPosition({-20.0f, 0.0f, 0.0f});  // the cube's parent brings it onto the ship
    EXPECT_EQ(hitAlongX(20.0f), "nothing") << "a cast between steps sees the move";
    fixtures::avanzarFrames(world, 2);
    EXPECT_EQ(lines, std::vector<std::string>{"Jugador triggerEnter cubo"});

    // Under a parent of its own, the cube moves with that one.
    GameObject& buoy = world.createObject("boya");
    cube.transform().setParent(&buoy.transform());
    fixtures::avanzarFrames(world, 2);
    buoy.transform().setPosition({-30.0f, 0.0f, 0.0f});
    EXPECT_EQ(hitAlongX(-30.0f), "cubo");
    fixtures::avanzarFrames(world, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"Jugador triggerEnter cubo", "Jugador triggerExit cubo"}));

    // While one static collider moves every frame, another that lay still is seen when it moves.
    GameObject& rock = makeBox(world, "roca", {40.0f, 0.0f, 0.0f}, Vec3(1.0f));
    for (int frame = 0; frame < 5; ++frame) {
        buoy.transform().setPosition({-30.0f, 0.0f, static_cast<float>(frame)});
        fixtures::avanzarFrames(world, 1);
    }
    rock.transform().setPosition({50.0f, 0.0f, 0.0f});
    EXPECT_EQ(hitAlongX(50.0f), "roca");
    EXPECT_EQ(hitAlongX(40.0f), "nothing");
}

// A trigger on a body's own object, off to its side as the ships' probe capsule is: casts find
// it where its object puts it after the steps carry the body along and after its object is
// turned, and it meets and leaves a trigger there.
TEST(Physics, ATriggerOnABodysObjectFollowsTheBodyWhereverItGoes) {
    World world;
    std::vector<std::string> lines;
    GameObject& ship = makeShip(world, "Jugador", {0.0f, 0.0f, 0.0f});
    auto& probe = ship.addComponent<SphereCollider>();
    probe.setTrigger(true);
    probe.setRadius(0.5f);
    probe.setCenter({0.0f, 0.0f, 3.0f});  // clear of the hull, which reaches 2 m along z
    ship.addComponent<ContactLog>(lines);
    makeBox(world, "boya", {7.0f, 0.0f, 3.0f}, {4.0f, 1.0f, 1.0f}).getComponent<BoxCollider>()->setTrigger(true);
    Physics& physics = world.system<Physics>();
    const auto hitBelow = [&](const Vec3& at) {
        const auto hit = physics.raycast(at + Vec3(0.0f, 10.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 20.0f, engine::kAllLayers);
        return hit ? hit->name() : std::string("nothing");
    };
    const auto probeAt = [&] { return ship.transform().transformPoint(probe.center()); };

    ship.getComponent<Rigidbody>()->setVelocity({5.0f, 0.0f, 0.0f});
    fixtures::avanzarSegundos(world, 0.5f);
    const Vec3 sailed = probeAt();
    ASSERT_NEAR(sailed.x, 2.5f, 0.1f);
    EXPECT_EQ(hitBelow(sailed), "Jugador");
    EXPECT_EQ(hitBelow({0.0f, 0.0f, 3.0f}), "nothing") << "the probe left where it started";
    EXPECT_TRUE(lines.empty());

    fixtures::avanzarSegundos(world, 1.0f);  // the probe sails into the buoy, the hull passes beside it
    EXPECT_EQ(lines, std::vector<std::string>{"Jugador triggerEnter boya"});

    const Vec3 before = probeAt();
    ship.transform().rotate({0.0f, 90.0f, 0.0f});  // turned through its transform, as the motors do
    const Vec3 turned = probeAt();
    ASSERT_GT(glm::distance(before, turned), 3.0f);
    EXPECT_EQ(hitBelow(turned), "Jugador") << "a cast between steps sees the turn";
    EXPECT_EQ(hitBelow(before), "boya");
    fixtures::avanzarFrames(world, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"Jugador triggerEnter boya", "Jugador triggerExit boya"}));
}

TEST(Physics, ForceModesGiveTheirSpeedsAfterOneStep) {
    struct Case {
        const char* name;
        ForceMode mode;
        float expectedSpeed;  // m/s, for 10 units on a 2 kg body
    };
    // Force and acceleration are multiplied by the step, impulse and velocity change are not;
    // force and impulse are divided by the mass, the other two are not. For 10 units on 2 kg this
    // gives 0.1, 5, 10 and 0.2 m/s.
    const Case cases[] = {
        {"force over one step", ForceMode::Force, 10.0f * kStep / 2.0f},
        {"impulse", ForceMode::Impulse, 10.0f / 2.0f},
        {"velocity change", ForceMode::VelocityChange, 10.0f},
        {"acceleration over one step", ForceMode::Acceleration, 10.0f * kStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& ball = world.createObject("bala");
        ball.transform().setPosition({0.0f, 2.0f, 0.0f});
        auto& body = ball.addComponent<Rigidbody>();
        body.setMass(2.0f);
        body.setUseGravity(false);
        ball.addComponent<SphereCollider>().setRadius(0.1f);
        body.addForce({0.0f, 0.0f, 10.0f}, c.mode);
        world.step(kStep);
        EXPECT_NEAR(body.velocity().z, c.expectedSpeed, 1e-4f);
        // The position already moves with the speed gained in this same step, so velocity is
        // updated before position: the impulse case stands at 5 * 0.02 = 0.1 m.
        EXPECT_NEAR(ball.transform().position().z, c.expectedSpeed * kStep, 1e-5f);
        // A force lasts one step; the speed then stays.
        world.step(kStep);
        EXPECT_NEAR(body.velocity().z, c.expectedSpeed, 1e-4f);
    }
}

TEST(Physics, ABodyThatLeavesTheWorldDropsTheForceItWasWaitingFor) {
    struct Case {
        const char* name;
        // Plain function pointers suffice because the lambdas capture nothing. Both take the
        // object and the body so that all the ways of leaving share one signature, and each uses
        // the one it needs.
        void (*leave)(GameObject&, Rigidbody&);
        void (*comeBack)(GameObject&, Rigidbody&);
    };
    const Case cases[] = {
        {"object switched off and on", [](GameObject& o, Rigidbody&) { o.setActive(false); },
         [](GameObject& o, Rigidbody&) { o.setActive(true); }},
        {"body disabled and enabled", [](GameObject&, Rigidbody& b) { b.setEnabled(false); },
         [](GameObject&, Rigidbody& b) { b.setEnabled(true); }},
        {"parent switched off and on", [](GameObject& o, Rigidbody&) { o.transform().parent()->gameObject().setActive(false); },
         [](GameObject& o, Rigidbody&) { o.transform().parent()->gameObject().setActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        // The parent exists in all cases, to keep the setup the same, though only the last case
        // switches it. That one shows that going inactive through a parent drops the force too.
        GameObject& folder = world.createObject("carpeta");
        GameObject& ball = world.createObject("bala", &folder.transform());
        ball.transform().setPosition({0.0f, 2.0f, 0.0f});
        auto& body = ball.addComponent<Rigidbody>();
        body.setMass(0.7f);
        body.setUseGravity(false);
        ball.addComponent<SphereCollider>().setRadius(0.1f);

        // Pushed along x, then out of the world before any step could apply the push.
        body.addForce({550.0f, 0.0f, 0.0f});
        c.leave(ball, body);
        // A step passes while the body is out, so the force must be neither applied nor saved up
        // for its return.
        world.step(kStep);
        c.comeBack(ball, body);
        // The next shot: stopped, then pushed along z. It leaves with that push alone.
        body.setVelocity(Vec3(0.0f));
        body.addForce({0.0f, 0.0f, 550.0f});
        world.step(kStep);
        EXPECT_NEAR(body.velocity().x, 0.0f, 1e-5f);
        EXPECT_NEAR(body.velocity().z, 550.0f * kStep / 0.7f, 1e-3f);
    }
}

TEST(Physics, SettingTheVelocityKeepsTheForceWaitingForTheNextStep) {
    World world;
    GameObject& ball = world.createObject("bala");
    auto& body = ball.addComponent<Rigidbody>();
    body.setMass(2.0f);
    body.setUseGravity(false);
    body.addForce({0.0f, 0.0f, 10.0f});
    // The force is added first on purpose. The new velocity replaces the current one but not the
    // pending force, so the step ends with 1 m/s along x and 10 * 0.02 / 2 = 0.1 m/s along z.
    body.setVelocity({1.0f, 0.0f, 0.0f});
    world.step(kStep);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().z, 10.0f * kStep / 2.0f, 1e-4f);
}

TEST(Physics, DragDecaysTheVelocityExponentially) {
    World world;
    GameObject& ball = world.createObject("bala");
    auto& body = ball.addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setDrag(0.5f);
    body.setVelocity({0.0f, 0.0f, 10.0f});
    for (int i = 0; i < 50; ++i) world.step(kStep);  // one second
    // The expected speed is about 6.065 m/s. The tolerance is tight enough to tell true
    // exponential decay from multiplying by 1 - 0.5 * 0.02 each step, which would end near 6.050.
    EXPECT_NEAR(body.velocity().z, 10.0f * std::exp(-0.5f), 0.01f);
}

// A body with no collider meets nothing, so the step moves it on its own: to the last bit
// where Bullet would have moved it, as it moves a body whose collider meets nothing.
TEST(Physics, ABodyWithNoColliderMovesToTheBitAsOneWhoseColliderMeetsNothing) {
    struct Case {
        const char* name;
        bool gravity;
        float drag, angularDrag;  // 1/s
        RigidbodyConstraints frozen;
        Vec3 velocity, angularVelocity, force;
    };
    using C = RigidbodyConstraints;
    const Case cases[] = {
        {"a ball: level, pushed once", false, 0.0f, 0.05f, C::FreezePositionY | C::FreezeRotation, {1.0f, 0.3f, -2.0f}, {},
         {550.0f, 0.0f, 120.0f}},
        {"falling with drag", true, 0.7f, 0.05f, C::None, {3.0f, 1.0f, 0.0f}, {}, {}},
        {"spinning", false, 0.1f, 0.4f, C::FreezePositionX, {0.5f, 0.0f, 4.0f}, {0.3f, 2.0f, -1.0f}, {0.0f, 7.0f, 9.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Flight {
            World world;
            GameObject* ball = nullptr;
            Rigidbody* body = nullptr;
        };
        Flight bare, round;
        for (Flight* f : {&bare, &round}) {
            f->ball = &f->world.createObject("bala");
            f->ball->transform().setPosition({10.3f, 2.0f, -4.7f});
            f->body = &f->ball->addComponent<Rigidbody>();
            f->body->setMass(0.7f);
            f->body->setUseGravity(c.gravity);
            f->body->setDrag(c.drag);
            f->body->setAngularDrag(c.angularDrag);
            f->body->setConstraints(c.frozen);
        }
        round.ball->addComponent<SphereCollider>().setRadius(0.2f);
        for (int step = 0; step < 30; ++step) {
            for (Flight* f : {&bare, &round}) {
                if (step == 0) {
                    f->body->setVelocity(c.velocity);
                    f->body->setAngularVelocity(c.angularVelocity);
                }
                if (step % 10 == 0) f->body->addForce(c.force);
                f->world.step(kStep);
            }
        }
        const engine::Transform& a = bare.ball->transform();
        const engine::Transform& b = round.ball->transform();
        EXPECT_GT(glm::length(a.position() - Vec3(10.3f, 2.0f, -4.7f)), 0.5f);
        EXPECT_EQ(a.position(), b.position());
        EXPECT_EQ(a.rotation(), b.rotation());
        EXPECT_EQ(bare.body->velocity(), round.body->velocity());
        EXPECT_EQ(bare.body->angularVelocity(), round.body->angularVelocity());
    }
}

TEST(Physics, PlacingAnObjectMovesItsBodyAndTheTransformFollowsTheStep) {
    World world;
    // The floor's top is at y = 0: its centre is at -0.5 and it is 1 m thick. The default box
    // collider is 1 m across, so the crate should rest with its centre at 0.5.
    makeBox(world, "suelo", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    GameObject& crate = world.createObject("caja");
    crate.transform().setPosition({0.0f, 5.0f, 0.0f});
    auto& body = crate.addComponent<Rigidbody>();
    crate.addComponent<BoxCollider>();

    world.step(kStep);
    EXPECT_NEAR(body.velocity().y, -9.81f * kStep, 1e-3f);
    EXPECT_LT(crate.transform().position().y, 5.0f);

    // Moving the transform between steps must carry the body along. If the step wrote back the
    // body's old place, x would return to 0; the bounds on y allow just the small fall of one step
    // from the new height.
    crate.transform().setPosition({3.0f, 2.0f, 0.0f});
    world.step(kStep);
    EXPECT_NEAR(crate.transform().position().x, 3.0f, 1e-4f);
    EXPECT_LT(crate.transform().position().y, 2.0f);
    EXPECT_GT(crate.transform().position().y, 1.9f);

    fixtures::avanzarSegundos(world, 2.0f);  // it comes to rest on the floor
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST(Physics, FrozenAxesKeepTheirValuesWhateverTheSolverDoes) {
    World world;
    GameObject& ship = makeShip(world, "bot0", {0.0f, 2.0f, 0.0f});
    auto& body = *ship.getComponent<Rigidbody>();
    // Gravity is switched back on so that the frozen Y axis has something to resist; without it,
    // an unchanged height would prove little.
    body.setUseGravity(true);
    // A second ship placed overlapping pushes the first sideways, never up nor around.
    makeShip(world, "bot1", {1.0f, 2.0f, 0.5f});
    fixtures::avanzarSegundos(world, 0.5f);
    EXPECT_FLOAT_EQ(ship.transform().position().y, 2.0f);
    EXPECT_FLOAT_EQ(body.velocity().y, 0.0f);
    EXPECT_LT(ship.transform().position().x, -0.01f);
    EXPECT_NEAR(engine::maths::angle(ship.transform().rotation(), engine::maths::identity()), 0.0f, 1e-3f);
}

// A ship that cannot turn keeps, over every step, the heading it was last given by hand: its
// hull lies along it for the casts, whether it was turned just before the step or long before.
TEST(Physics, AShipThatCannotTurnIsMetAlongTheHeadingItWasLastGiven) {
    World world;
    GameObject& ship = makeShip(world, "bot0", {0.0f, 0.0f, 0.0f});
    Physics& physics = world.system<Physics>();
    const auto metAbove = [&](const Vec3& at) {
        return physics.raycast(at + Vec3(0.0f, 10.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 20.0f).has_value();
    };
    const float headings[] = {0.0f, 90.0f, 90.0f, 35.0f, 0.0f};  // degrees about y, one after the other
    for (const float heading : headings) {
        SCOPED_TRACE(heading);
        ship.transform().setRotation(engine::maths::angleAxis(heading, {0.0f, 1.0f, 0.0f}));
        for (int step = 0; step < 3; ++step) {
            world.step(kStep);
            const Vec3 ahead = ship.transform().transformDirection({0.0f, 0.0f, 1.8f});
            const Vec3 abeam = ship.transform().transformDirection({1.8f, 0.0f, 0.0f});
            const Vec3 at = ship.transform().position();
            EXPECT_TRUE(metAbove(at + ahead));
            EXPECT_TRUE(metAbove(at - ahead));
            EXPECT_FALSE(metAbove(at + abeam));
        }
    }
}

TEST(Physics, AKinematicBodyGoesWhereItIsPlacedAndPushesDynamicOnes) {
    World world;
    GameObject& pusher = world.createObject("empujador");
    auto& kinematic = pusher.addComponent<Rigidbody>();
    kinematic.setKinematic(true);
    pusher.addComponent<BoxCollider>();
    // Had this taken effect, the pusher would drift 2 m beyond its placed position in each step,
    // and the check on its final z would fail.
    kinematic.addForce({0.0f, 0.0f, 100.0f}, ForceMode::VelocityChange);  // ignored
    GameObject& crate = world.createObject("caja");
    crate.transform().setPosition({0.0f, 0.0f, 1.5f});
    auto& body = crate.addComponent<Rigidbody>();
    body.setUseGravity(false);
    crate.addComponent<BoxCollider>();

    for (int i = 1; i <= 25; ++i) {
        // Placed before the step so that the step sees the motion. The faces start 0.5 m apart,
        // contact comes about halfway through the loop, and after 25 placements the pusher's front
        // face is at z = 1.5. A crate pushed ahead of it is then centred near 2.
        pusher.transform().setPosition({0.0f, 0.0f, 0.04f * i});  // 2 m/s, placed each step
        world.step(kStep);
    }
    EXPECT_NEAR(pusher.transform().position().z, 1.0f, 1e-5f) << "kinematic: not pushed back";
    EXPECT_EQ(pusher.transform().position().y, 0.0f) << "kinematic: no gravity";
    EXPECT_GT(crate.transform().position().z, 1.9f) << "the crate was pushed ahead";
    EXPECT_GT(body.velocity().z, 0.5f);
}

TEST(Physics, ContactsReportEnterAndExitOnTheBodyAndTheStaticSide) {
    World world;
    std::vector<std::string> lines;
    // The floor has no body of its own, yet its log must receive the events as well.
    makeBox(world, "suelo", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}).addComponent<ContactLog>(lines);
    GameObject& crate = world.createObject("caja");
    crate.transform().setPosition({0.0f, 1.0f, 0.0f});
    crate.addComponent<Rigidbody>();
    crate.addComponent<SphereCollider>();
    crate.addComponent<ContactLog>(lines);

    // The sphere falls half a metre, which takes about a third of a second, and then rests. The
    // single enter per side shows that a lasting contact is not reported again.
    fixtures::avanzarSegundos(world, 1.0f);
    EXPECT_EQ(lines, (std::vector<std::string>{"suelo collisionEnter caja", "caja collisionEnter suelo"}));
    lines.clear();
    // Lifting the crate well clear ends the contact, and two frames are too few for it to fall
    // back and log a new enter.
    crate.transform().setPosition({0.0f, 10.0f, 0.0f});
    fixtures::avanzarFrames(world, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"suelo collisionExit caja", "caja collisionExit suelo"}));
}

TEST(Physics, EachColliderOfABodyIsReportedForItself) {
    World world;
    GameObject& ship = world.createObject("Jugador");
    ship.addComponent<Rigidbody>().setUseGravity(false);
    for (float z : {-2.0f, 2.0f}) {
        GameObject& part = world.createObject(z < 0 ? "popa" : "proa", &ship.transform());
        part.transform().setLocalPosition({0.0f, 0.0f, z});
        part.addComponent<SphereCollider>();
    }
    // The parts are attached first and the ship is moved and turned afterwards, so the colliders
    // must follow their parent. The half turn swaps them: "proa" ends at z = 8 and "popa" at z =
    // 12.
    ship.transform().setPosition({0.0f, 0.0f, 10.0f});
    ship.transform().setEulerAngles({0.0f, 180.0f, 0.0f});  // the bow now points back toward the origin
    Physics& physics = world.system<Physics>();

    auto front = physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->name(), "proa");
    // The ray meets the bow at 8 - 0.5 = 7.5 m, the half metre being the sphere collider's default
    // radius.
    EXPECT_NEAR(front->distance, 7.5f, 1e-3f);
    auto back = physics.sphereCast({0.0f, 0.0f, 20.0f}, 0.2f, {0.0f, 0.0f, -1.0f}, 20.0f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), "popa");

    // Without its body the colliders stay where they are, as static ones.
    ship.getComponent<Rigidbody>()->setEnabled(false);
    auto still = physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->name(), "proa");
    EXPECT_EQ(still->rigidbody(), nullptr);
}

TEST(Physics, DeactivatedAndDestroyedCollidersLeaveTheWorld) {
    World world;
    GameObject& near = makeShip(world, "bot0", {0.0f, 0.0f, 5.0f});
    GameObject& far = makeShip(world, "bot1", {0.0f, 0.0f, 15.0f});
    Physics& physics = world.system<Physics>();
    // Casts afresh on each call and names the ship of the first hull met. It reads the parent
    // without a check, which holds because every collider here is a ship's child.
    auto firstMet = [&] {
        auto hit = physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 50.0f);
        return hit ? hit->parent()->name() : std::string("nothing");
    };
    EXPECT_EQ(firstMet(), "bot0");
    // No step runs between the switch and the next cast: activation changes count at once.
    near.setActive(false);
    EXPECT_EQ(firstMet(), "bot1");
    near.setActive(true);
    EXPECT_EQ(firstMet(), "bot0");
    world.destroy(near);
    // Destruction is given a frame before it is checked, unlike switching off. The reference to
    // the destroyed ship must not be used from here on.
    fixtures::avanzarFrames(world, 1);
    EXPECT_EQ(firstMet(), "bot1");
    // Disabling the collider alone is enough to hide the ship, even though its object and body
    // stay active.
    far.transform().find("casco")->gameObject().getComponent<CapsuleCollider>()->setEnabled(false);
    EXPECT_EQ(firstMet(), "nothing");
}

// A body switched off leaves its colliders as static ones, which meet no trigger; switched on
// again it takes back each of them, on its own object, on a child and further down under a part
// that holds none, and hears of the triggers they touch.
TEST(Physics, ABodySwitchedBackOnTakesBackEveryColliderOnItAndBelowIt) {
    World world;
    std::vector<std::string> lines;
    GameObject& raft = world.createObject("balsa");
    auto& body = raft.addComponent<Rigidbody>();
    body.setUseGravity(false);
    raft.addComponent<SphereCollider>().setRadius(0.5f);
    raft.addComponent<ContactLog>(lines);
    GameObject& mast = world.createObject("mastil", &raft.transform());
    mast.transform().setLocalPosition({3.0f, 0.0f, 0.0f});
    mast.addComponent<SphereCollider>().setRadius(0.5f);
    GameObject& deck = world.createObject("cubierta", &raft.transform());
    GameObject& sail = world.createObject("vela", &deck.transform());
    sail.transform().setLocalPosition({6.0f, 0.0f, 0.0f});
    sail.addComponent<SphereCollider>().setRadius(0.5f);
    body.setEnabled(false);
    fixtures::avanzarFrames(world, 2);
    for (float x : {0.0f, 3.0f, 6.0f}) {
        GameObject& buoy = world.createObject("boya" + std::to_string(static_cast<int>(x)));
        buoy.transform().setPosition({x, 0.0f, 0.8f});  // touching one part only
        auto& volume = buoy.addComponent<SphereCollider>();
        volume.setTrigger(true);
        volume.setRadius(0.5f);
    }
    fixtures::avanzarFrames(world, 2);
    EXPECT_TRUE(lines.empty()) << "static parts meet no trigger";
    body.setEnabled(true);
    fixtures::avanzarFrames(world, 2);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"balsa triggerEnter boya0", "balsa triggerEnter boya3",
                                               "balsa triggerEnter boya6"}));
}

TEST(Physics, ShapeChangesApplyToTheNextCast) {
    World world;
    GameObject& rock = makeBox(world, "roca", {0.0f, 0.0f, 10.0f}, Vec3(1.0f));
    Physics& physics = world.system<Physics>();
    ASSERT_TRUE(physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f));
    EXPECT_NEAR(physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f)->distance, 9.5f, 1e-3f);
    // The depth grows from 1 to 4 m around the same centre, which brings the near face from 9.5 to
    // 8. There is no step in between, so the cast itself must see the new shape.
    rock.getComponent<BoxCollider>()->setSize({1.0f, 1.0f, 4.0f});
    EXPECT_NEAR(physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f)->distance, 8.0f, 1e-3f);
    // Shifted by 3 m the box covers x from 2.5 to 3.5, and the ray along x = 0 misses it.
    rock.getComponent<BoxCollider>()->setCenter({3.0f, 0.0f, 0.0f});
    EXPECT_FALSE(physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f));

    GameObject& hullObject = world.createObject("casco");
    hullObject.transform().setPosition({0.0f, 0.0f, 5.0f});
    auto& hull = hullObject.addComponent<engine::ConvexHullCollider>();
    // Four points form a tetrahedron whose base lies at local z = -1 and faces the ray. With the
    // object at z = 5 the ray enters that base at z = 4.
    hull.setPoints({{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}});
    auto hit = physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "casco");
    EXPECT_NEAR(hit->distance, 4.0f, 0.05f);
}

// A hull whose faces enclose it is met by plane geometry; a flat one, or one of more points than
// that is worth, by Bullet's narrow phase: a ray and a sphere along +z meet each where its near
// side (at z = 4, its margin of 4 cm before it) stands.
TEST(Physics, CastsMeetAConvexHullWhateverItsPoints) {
    constexpr float kMargin = 0.04f, kProbe = 0.5f;
    std::vector<Vec3> ball{{0, 0, -1}, {0, 0, 1}};  // 60 points on a sphere of 1 m, both poles among them
    for (int i = 1; i < 59; ++i) {
        const float z = -1.0f + 2.0f * static_cast<float>(i) / 59.0f, turn = 2.4f * static_cast<float>(i);
        const float across = std::sqrt(1.0f - z * z);
        ball.push_back({across * std::cos(turn), across * std::sin(turn), z});
    }
    struct Case {
        const char* name;
        std::vector<Vec3> points;
    };
    const Case cases[] = {
        {"a cube", {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}},
        {"a flat square", {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}},
        {"a ball of many points", ball},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& rock = world.createObject("roca");
        rock.transform().setPosition({0.0f, 0.0f, 5.0f});
        rock.addComponent<engine::ConvexHullCollider>().setPoints(c.points);
        Physics& physics = world.system<Physics>();
        const auto ray = physics.raycast(Vec3(0.0f), {0.0f, 0.0f, 1.0f}, 20.0f);
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->distance, 4.0f - kMargin, 0.01f);
        const auto sphere = physics.sphereCast(Vec3(0.0f), kProbe, {0.0f, 0.0f, 1.0f}, 20.0f);
        ASSERT_TRUE(sphere);
        EXPECT_NEAR(sphere->distance, 4.0f - kMargin - kProbe, 0.01f);
        EXPECT_FALSE(physics.raycast({3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 20.0f));
    }
}

TEST(Physics, ContinuousDetectionStopsAFastBallAtAThinWall) {
    // The discrete run is the control: it shows that the ball really is fast enough to miss the
    // wall, so that the continuous run proves something.
    for (auto mode : {engine::CollisionDetection::Discrete, engine::CollisionDetection::Continuous}) {
        World world;
        makeBox(world, "muro", {0.0f, 0.0f, 5.0f}, {10.0f, 10.0f, 0.1f});
        GameObject& ball = world.createObject("bala");
        auto& body = ball.addComponent<Rigidbody>();
        body.setUseGravity(false);
        body.setCollisionDetection(mode);
        ball.addComponent<SphereCollider>().setRadius(0.1f);
        // Stepping from z = 0 the ball stands at 4 and then at 8, and it touches the wall, which
        // spans 4.95 to 5.05, at neither place. Comparing end positions alone would miss the
        // crossing.
        body.setVelocity({0.0f, 0.0f, 200.0f});  // 4 m per step
        fixtures::avanzarFrames(world, 6);
        const bool through = ball.transform().position().z > 5.0f;
        EXPECT_EQ(through, mode == engine::CollisionDetection::Discrete);
    }
}

// A cannon ball is a body with no collider: it flies, meets nothing, and takes no part in the
// pairs of what it passes; given a collider it meets things, and it can lose it again.
TEST(Physics, ABodyWithoutAColliderFliesThroughEverythingUntilItGetsOne) {
    World world;
    std::vector<std::string> lines;
    GameObject& box = world.createObject("powerup");
    box.transform().setPosition({0.0f, 0.0f, 2.0f});
    auto& volume = box.addComponent<SphereCollider>();
    volume.setTrigger(true);
    volume.setRadius(1.0f);
    box.addComponent<ContactLog>(lines);
    GameObject& ball = world.createObject("bala");
    auto& body = ball.addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({0.0f, 0.0f, 5.0f});
    fixtures::avanzarFrames(world, 30);  // 0.5 s: through the box and 0.5 m past it
    EXPECT_TRUE(lines.empty());
    EXPECT_NEAR(ball.transform().position().z, 2.5f, 0.05f);

    body.setVelocity({0.0f, 0.0f, -5.0f});
    auto& shell = ball.addComponent<SphereCollider>();
    shell.setRadius(0.1f);
    fixtures::avanzarFrames(world, 6);
    EXPECT_EQ(lines, (std::vector<std::string>{"powerup triggerEnter bala"}));
    auto hit = world.system<Physics>().raycast({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, engine::kAllLayers);
    ASSERT_TRUE(hit);

    // Without it again (a disabled collider reports no exit) the ball leaves unseen; back with
    // it, the ball comes in again.
    lines.clear();
    shell.setEnabled(false);
    fixtures::avanzarFrames(world, 45);
    EXPECT_TRUE(lines.empty());
    ASSERT_LT(ball.transform().position().z, -1.2f);
    shell.setEnabled(true);
    body.setVelocity({0.0f, 0.0f, 5.0f});
    fixtures::avanzarFrames(world, 36);
    EXPECT_EQ(lines, (std::vector<std::string>{"powerup triggerEnter bala"}));
    world.destroy(ball);
    fixtures::avanzarFrames(world, 2);
}

TEST(Physics, WorldsAndScenesEndWithLiveBodiesAndColliders) {
    // Held by pointer so the test can choose the moment the World ends, while its bodies and
    // colliders are still live.
    auto world = std::make_unique<World>();
    world->scenes().add("mar", [](World& w) {
        for (int i = 0; i < 5; ++i) makeShip(w, "bot" + std::to_string(i), {i * 5.0f, 0.0f, 0.0f});
        GameObject& parked = makeShip(w, "aparcado", {0.0f, 0.0f, 40.0f});
        // An inactive ship is included so that the scene change and the teardown also meet a body
        // and a collider that are out of the physics world.
        parked.setActive(false);
    });
    ASSERT_TRUE(world->loadSceneNow("mar"));
    fixtures::avanzarFrames(*world, 3);
    ASSERT_TRUE(world->loadSceneNow("mar"));  // replaces every object
    // Looks along the row of ships after the reload. The first one met must be the new scene's
    // "bot0", which shows that the rebuilt colliders answer casts before any frame has run.
    auto hit = world->system<Physics>().raycast({-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->parent()->name(), "bot0");
    fixtures::avanzarFrames(*world, 3);
    world.reset();  // frees everything without callbacks
}

}  // namespace
