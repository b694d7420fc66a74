// The casts' geometry against Bullet's own narrow phase, over many random spheres, capsules,
// boxes and convex hulls in random poses met by random rays and swept spheres.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "platform/physics/ShapeCore.h"

using engine::CoreTouch;
using engine::ShapeCore;

namespace {

// Bullet's first hit on one shape for a swept sphere. Its own ray test errs by centimetres
// on these shapes (its answers for a ray can lie that far off the surface), so a sphere of a
// millimetre stands for a ray's point.
constexpr btScalar kRayStandIn = 0.001f;  // m

struct BulletHit final : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        hit = true;
        fraction = result.m_hitFraction;
        normal = result.m_hitNormalLocal;
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
    bool hit = false;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
};

BulletHit bulletSweep(const btConvexShape& shape, const btTransform& pose, btScalar radius, const btVector3& from,
                      const btVector3& to) {
    btCollisionObject object;
    object.setCollisionShape(const_cast<btConvexShape*>(&shape));
    object.setWorldTransform(pose);
    const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    const btSphereShape probe(std::max(radius, kRayStandIn));
    BulletHit hit;
    btCollisionWorld::objectQuerySingle(&probe, start, end, &object, &shape, pose, hit, 0);
    return hit;
}

enum class Kind { Sphere, Capsule, Box, Hull, Prism };

std::unique_ptr<btConvexShape> randomShape(Kind kind, std::mt19937& random) {
    std::uniform_real_distribution<float> size(0.2f, 3.0f);
    std::uniform_int_distribution<int> axis(0, 2);
    switch (kind) {
        case Kind::Sphere:
            return std::make_unique<btSphereShape>(size(random));
        case Kind::Capsule: {
            const float radius = size(random), height = size(random) * 2.0f;
            const int along = axis(random);
            if (along == 0) return std::make_unique<btCapsuleShapeX>(radius, height);
            if (along == 2) return std::make_unique<btCapsuleShapeZ>(radius, height);
            return std::make_unique<btCapsuleShape>(radius, height);
        }
        case Kind::Box: {
            const btVector3 half(size(random), size(random), size(random));
            return std::make_unique<btBoxShape>(half);
        }
        case Kind::Hull: {  // 5 to 20 points anywhere in a box
            auto hull = std::make_unique<engine::FacedHullShape>();
            const btVector3 half(size(random), size(random), size(random));
            std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
            const int points = std::uniform_int_distribution<int>(5, 20)(random);
            for (int i = 0; i < points; ++i) hull->addPoint(half * btVector3(unit(random), unit(random), unit(random)), false);
            hull->recalcLocalAabb();
            hull->layFaces();
            return hull;
        }
        case Kind::Prism: {  // a rock of the maps: an octagon stood up
            auto hull = std::make_unique<engine::FacedHullShape>();
            const float across = size(random), along = size(random), height = size(random);
            for (int i = 0; i < 8; ++i) {
                const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / 8.0f;
                for (float y : {-height, height}) hull->addPoint(btVector3(across * std::cos(angle), y, along * std::sin(angle)), false);
            }
            hull->recalcLocalAabb();
            hull->layFaces();
            return hull;
        }
    }
    return nullptr;
}

btTransform randomPose(std::mt19937& random) {
    std::uniform_real_distribution<float> place(-2.0f, 2.0f), turn(-1.0f, 1.0f);
    btQuaternion rotation(turn(random), turn(random), turn(random), turn(random));
    rotation.normalize();
    return btTransform(rotation, btVector3(place(random), place(random), place(random)));
}

// A start round the shape and an end across it, so that many sweeps meet it and many graze it.
void randomPath(std::mt19937& random, btVector3& from, btVector3& to) {
    std::uniform_real_distribution<float> far(-8.0f, 8.0f), near(-3.0f, 3.0f);
    from = btVector3(far(random), far(random), far(random));
    to = btVector3(near(random), near(random), near(random));
    to = from + (to - from) * 2.0f;
}

// The geometry's answers for one shape at one pose: a hull's from its faces, the rest's from
// their cores.
struct Geometry {
    Geometry(const btConvexShape& of, const btTransform& at) : shape(of), pose(at), core(engine::coreOf(of, at)) {}
    const engine::FacedHullShape* hull() const {
        return shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE ? static_cast<const engine::FacedHullShape*>(&shape) : nullptr;
    }
    btScalar distance(const btVector3& point) const {
        return hull() ? engine::distanceTo(*hull(), pose, point) : engine::distanceFromWorld(core, point);
    }
    bool touch(const btVector3& from, const btVector3& path, btScalar radius, CoreTouch& touch) const {
        return hull() ? engine::firstTouch(*hull(), pose, from, path, radius, touch)
                      : engine::firstTouch(core, from, path, radius, touch);
    }
    const btConvexShape& shape;
    btTransform pose;
    ShapeCore core;
};

}  // namespace

// Each case: where the geometry's sweep first touches, against Bullet's convex cast. Bullet
// stops within a millimetre or so of touching; paths that pass within a few millimetres of
// grazing may be told either way and are left out of the yes/no comparison. Where both meet
// the shape, the geometry's touch lies on the surface with the sphere going in, which, the
// distance from a place along a path to a convex shape being convex, makes it the first, and
// Bullet's stop lies within a few millimetres of touching.
TEST(ShapeCore, ASweepMeetsWhatBulletMeetsWhereBulletMeetsIt) {
    constexpr int kCases = 4000;
    constexpr btScalar kBulletTolerance = 0.003f;  // m: how near touching Bullet's answers stop
    constexpr btScalar kNoise = 5e-4f;             // m: the geometry's own rounding, in float
    struct Row {
        const char* name;
        Kind kind;
        bool ray;
    };
    const Row rows[] = {
        {"sphere cast at spheres", Kind::Sphere, false}, {"ray at spheres", Kind::Sphere, true},
        {"sphere cast at capsules", Kind::Capsule, false}, {"ray at capsules", Kind::Capsule, true},
        {"sphere cast at boxes", Kind::Box, false},       {"ray at boxes", Kind::Box, true},
        {"sphere cast at hulls", Kind::Hull, false},      {"ray at hulls", Kind::Hull, true},
        {"sphere cast at prisms", Kind::Prism, false},    {"ray at prisms", Kind::Prism, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::mt19937 random(1234);
        std::uniform_real_distribution<float> probeSize(0.1f, 3.0f);
        int hits = 0, misses = 0;
        for (int i = 0; i < kCases; ++i) {
            SCOPED_TRACE("case " + std::to_string(i));
            const auto shape = randomShape(row.kind, random);
            const btTransform pose = randomPose(random);
            const btScalar radius = row.ray ? 0.0f : probeSize(random);
            btVector3 from, to;
            randomPath(random, from, to);
            const Geometry geometry(*shape, pose);
            const btVector3 path = to - from;
            const btScalar length = path.length();
            const auto apart = [&](btScalar fraction) {
                return geometry.distance(from + path * fraction) - radius - shape->getMargin();
            };
            // Bullet reports nothing for a sweep that starts touching or inside.
            if (apart(0) <= kBulletTolerance) continue;
            CoreTouch touch, wider, narrower;
            const bool met = geometry.touch(from, path, radius, touch);
            const bool grazing = met != geometry.touch(from, path, radius + kBulletTolerance, wider) ||
                                 met != geometry.touch(from, path, std::max(radius - kBulletTolerance, 0.0f), narrower) ||
                                 (met && touch.fraction * length > length - kBulletTolerance);
            if (grazing) continue;
            const BulletHit bullet = bulletSweep(*shape, pose, radius, from, to);
            ASSERT_EQ(met, bullet.hit);
            if (!met) {
                ++misses;
                continue;
            }
            ++hits;
            EXPECT_NEAR(apart(touch.fraction), 0.0f, kNoise);
            EXPECT_LE(touch.normal.dot(path), 0.0f);
            EXPECT_NEAR(apart(bullet.fraction), 0.0f, kBulletTolerance);
            // Near an edge rounded by a few centimetres the normal turns fast along the path.
            EXPECT_GT(touch.normal.dot(bullet.normal.normalized()), 0.98f);
            // The touching point lies on the shape's surface, the sphere's radius from its centre.
            EXPECT_NEAR(touch.point.distance(from + path * touch.fraction), radius, kNoise);
            EXPECT_NEAR(geometry.distance(touch.point), shape->getMargin(), kNoise);
        }
        // Both answers were put to the test often.
        EXPECT_GT(hits, kCases / 8);
        EXPECT_GT(misses, kCases / 8);
    }
}

// A sweep that starts inside or touching meets the shape at once; one going away never does.
TEST(ShapeCore, ASweepFromInsideTouchesAtOnceAndOneGoingAwayNever) {
    const btSphereShape sphere(1.0f);
    const btCapsuleShapeZ capsule(1.0f, 4.0f);
    const btBoxShape box(btVector3(1.0f, 2.0f, 3.0f));
    const btConvexShape* shapes[] = {&sphere, &capsule, &box};
    for (const btConvexShape* shape : shapes) {
        SCOPED_TRACE(shape->getName());
        const btTransform pose(btQuaternion(btVector3(0, 1, 0), 0.7f), btVector3(1, 0, -2));
        const ShapeCore core = engine::coreOf(*shape, pose);
        CoreTouch touch;
        ASSERT_TRUE(engine::firstTouch(core, pose.getOrigin(), btVector3(10, 0, 0), 0.5f, touch));
        EXPECT_EQ(touch.fraction, 0.0f);
        // From 20 m off, going further off.
        const btVector3 away = pose.getOrigin() + btVector3(0, 20, 0);
        EXPECT_FALSE(engine::firstTouch(core, away, btVector3(0, 10, 0), 0.5f, touch));
        EXPECT_FALSE(engine::firstTouch(core, away, btVector3(5, 0, 0), 0.5f, touch));
    }
}
