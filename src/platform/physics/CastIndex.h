#pragma once
// Where the casts look: every collider a cast can meet, posed where its Bullet object is now,
// kept between casts. The static ones sit in a grid over the ground plane (they move only by
// hand, and then the index is laid anew), the moving ones (body parts, colliders following a
// body) in a list whose poses are read again whenever a transform moved or a step ran. Only
// the physics sources include this.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "platform/physics/ShapeCore.h"

namespace engine {

struct BodyRecord;
struct ColliderRecord;

// One collider as the casts see it: its shape's bounds in the world (first: a search reads
// them for every part near it, the rest only for those it keeps), its record, the Bullet object
// holding it (a body's for a part of its compound), its shape's pose in the world, and the
// shape's core there, worked out for the first cast that meets the part in that pose and kept
// for the others.
struct CastPart {
    btVector3 low, high;
    ColliderRecord* collider = nullptr;
    const btCollisionObject* object = nullptr;
    int child = -1;  // its index in the body's compound, or -1 for an object of its own
    btTransform pose;

    void repose();  // poses the shape where its object stands now
    const ShapeCore& core() const;

private:
    mutable bool coreWorkedOut_ = false;
    mutable ShapeCore core_;
};

// What the index was last laid or posed for; a reading that differs says what to redo.
struct CastIndexStamp {
    std::uint64_t stillMemberships = 0;  // static colliders of their own joined or left the Bullet world
    std::uint64_t staticMoves = 0;       // Transform::watchedChangeCount(): a static collider moved
    std::uint64_t memberships = 0;       // other colliders joined or left
    std::uint64_t moves = 0;             // Transform::shapedChangeCount(): a collider moved
    std::uint64_t steps = 0;             // physics steps run
};

class CastIndex {
public:
    CastIndex();

    // Brings the index up to what the Bullet world holds now (its poses already synced): the
    // enabled bodies, the colliders placed as objects of their own, and those of them that move.
    void refresh(const CastIndexStamp& now, const std::vector<BodyRecord*>& bodies,
                 const std::vector<ColliderRecord*>& ownObjects, const std::vector<ColliderRecord*>& moving);

    // The parts whose bounds, grown by `grow` on each axis, the segment from `from` to `to`
    // crosses, each with the fraction of the segment at which it enters them, nearest first.
    // The list is the index's own, valid until the next call.
    struct Candidate {
        const CastPart* part;
        btScalar entry;
    };
    const std::vector<Candidate>& along(const btVector3& from, const btVector3& to, const btVector3& grow);

private:
    void gatherStill(const std::vector<ColliderRecord*>& ownObjects);
    void gatherMoving(const std::vector<BodyRecord*>& bodies, const std::vector<ColliderRecord*>& moving);
    void layGrid();
    void sortMoving();
    // A search's segment: its start, its way to the end, how far bounds are grown for it, its
    // own bounds so grown, and the inverse of its way along each axis (0 where it has none).
    struct Segment {
        btVector3 from, path, grow, low, high, inverse;
    };
    void consider(const CastPart& part, const Segment& segment);
    void considerMoving(const Segment& segment);
    struct Cells {
        int firstColumn, lastColumn, firstRow, lastRow;
    };
    Cells cellsOver(const btVector3& low, const btVector3& high) const;

    CastIndexStamp stamp_;
    bool laid_ = false;
    std::vector<CastPart> still_;  // static colliders, in the grid

    // A body part or a collider that follows a body. It is posed only when a search comes near
    // its object, at most once per refresh, and only if its object moved since.
    // What a search reads of every part near it (whether it was posed this refresh, and its
    // bounds) lies in its first cache line.
    struct alignas(64) Moving {
        std::uint64_t checked = 0;  // the refresh that last saw its pose right
        btScalar reach = 0;        // m: how far its bounds lie from its object's origin, in any pose
        int reachRevision = 0;     // the compound revision `reach` was worked out at
        int posedRevision = 0;     // the compound revision it was posed at
        CastPart part;
        btTransform posedFrom;     // its object's pose it was posed from
    };
    void posed(Moving& moving);
    std::vector<Moving> moving_;
    std::uint64_t refreshes_ = 0;
    // The moving parts by their objects' x, as of the last refresh, and the farthest reach of
    // any: a search looks only at those within its own x and that reach. Each entry holds its
    // object's origin and its reach as well, so that a search passes over the parts out of its
    // way without reading them.
    struct ByX {
        btVector3 origin;
        btScalar reach;
        std::uint32_t part;
    };
    std::vector<ByX> byX_;
    btScalar farthest_ = 0;

    // The grid: square cells of cellSize_ m over x and z from the statics' lowest corner, each
    // cell's parts in cellParts_ from cellStart_[cell] to cellStart_[cell + 1].
    btScalar cellSize_ = 1, gridLowX_ = 0, gridLowZ_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellParts_;
    std::vector<std::uint32_t> filling_;  // while laying the grid, where each cell's next part goes
    std::vector<Cells> stillCells_;       // while laying the grid, the cells each static part covers
    std::vector<std::uint32_t> seen_;  // per static part, the last search that looked at it
    std::uint32_t search_ = 0;

    std::vector<Candidate> found_;
};

}  // namespace engine
