#include "platform/physics/CastIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsImpl.h"

namespace engine {
namespace {

constexpr btScalar kCellSize = 8.0f;  // m: a grid cell's side, unless the statics spread too far for
constexpr int kMaxCellsAcross = 64;   // cells along x or z at most
// Room kept for a match's colliders, so that laying the index again in play does not allocate.
constexpr std::size_t kPartsKept = 2048;
constexpr std::size_t kCellEntriesKept = 4 * kPartsKept;

}  // namespace

void CastPart::repose() {
    if (child >= 0) {
        const auto& compound = *static_cast<const btCompoundShape*>(object->getCollisionShape());
        pose = object->getWorldTransform() * compound.getChildTransform(child);
    } else {
        pose = object->getWorldTransform();
    }
    collider->shape->getAabb(pose, low, high);
    coreWorkedOut_ = false;
}

const ShapeCore& CastPart::core() const {
    if (!coreWorkedOut_) {
        core_ = coreOf(*collider->shape, pose);
        coreWorkedOut_ = true;
    }
    return core_;
}

namespace {

CastPart partFor(ColliderRecord& collider, const btCollisionObject& object, int child) {
    CastPart part;
    part.collider = &collider;
    part.object = &object;
    part.child = child;
    part.repose();
    return part;
}

// How far the part's shape reaches from its object's origin, however the object is turned.
btScalar reachOf(const CastPart& part) {
    btVector3 centre;
    btScalar radius;
    part.collider->shape->getBoundingSphere(centre, radius);
    if (part.child >= 0)
        centre = static_cast<const btCompoundShape*>(part.object->getCollisionShape())->getChildTransform(part.child)(centre);
    return centre.length() + radius;
}

int compoundRevision(const CastPart& part) {
    if (part.child < 0) return 0;
    return static_cast<const btCompoundShape*>(part.object->getCollisionShape())->getUpdateRevision();
}

}  // namespace

CastIndex::CastIndex() {
    still_.reserve(kPartsKept);
    moving_.reserve(kPartsKept);
    byX_.reserve(kPartsKept);
    seen_.reserve(kPartsKept);
    stillCells_.reserve(kPartsKept);
    found_.reserve(2 * kPartsKept);
    cellStart_.reserve(kMaxCellsAcross * kMaxCellsAcross + 1);
    filling_.reserve(kMaxCellsAcross * kMaxCellsAcross);
    cellParts_.reserve(kCellEntriesKept);
}

void CastIndex::refresh(const CastIndexStamp& now, const std::vector<BodyRecord*>& bodies,
                        const std::vector<ColliderRecord*>& ownObjects, const std::vector<ColliderRecord*>& moving) {
    const bool stillChanged =
        !laid_ || now.stillMemberships != stamp_.stillMemberships || now.staticMoves != stamp_.staticMoves;
    if (stillChanged) gatherStill(ownObjects);
    if (stillChanged || now.memberships != stamp_.memberships)
        gatherMoving(bodies, moving);
    else if (now.moves != stamp_.moves || now.steps != stamp_.steps)
        sortMoving();
    stamp_ = now;
    laid_ = true;
}

void CastIndex::gatherStill(const std::vector<ColliderRecord*>& ownObjects) {
    still_.clear();
    for (ColliderRecord* collider : ownObjects)
        if (!collider->inMoving && !collider->owner) still_.push_back(partFor(*collider, *collider->object, -1));
    layGrid();
}

void CastIndex::gatherMoving(const std::vector<BodyRecord*>& bodies, const std::vector<ColliderRecord*>& moving) {
    moving_.clear();
    const auto add = [this](ColliderRecord& collider, const btCollisionObject& object, int child) {
        Moving entry;
        entry.part = partFor(collider, object, child);
        entry.reach = reachOf(entry.part);
        entry.reachRevision = entry.posedRevision = compoundRevision(entry.part);
        entry.posedFrom = object.getWorldTransform();
        moving_.push_back(entry);
    };
    for (const BodyRecord* body : bodies) {
        if (!body->inWorld || !body->compound) continue;
        for (ColliderRecord* solid : body->solids) add(*solid, *body->body, solid->childIndex);
    }
    for (ColliderRecord* collider : moving) add(*collider, *collider->object, -1);
    byX_.clear();
    for (std::uint32_t i = 0; i < moving_.size(); ++i) byX_.push_back({btVector3(0, 0, 0), 0, i});
    sortMoving();
}

// Once per refresh: where each moving part's object is along x, and how far its parts reach
// (a part moved against its body changes its compound's revision). The parts hardly change
// places between two refreshes: an insertion sort is a walk along them.
void CastIndex::sortMoving() {
    ++refreshes_;
    farthest_ = 0;
    for (ByX& entry : byX_) {
        Moving& moving = moving_[entry.part];
        entry.origin = moving.part.object->getWorldTransform().getOrigin();
        if (const int revision = compoundRevision(moving.part); revision != moving.reachRevision) {
            moving.reach = reachOf(moving.part);
            moving.reachRevision = revision;
        }
        entry.reach = moving.reach;
        farthest_ = std::max(farthest_, moving.reach);
    }
    for (std::size_t i = 1; i < byX_.size(); ++i)
        for (std::size_t j = i; j > 0 && byX_[j].origin.x() < byX_[j - 1].origin.x(); --j) std::swap(byX_[j], byX_[j - 1]);
}

void CastIndex::posed(Moving& moving) {
    if (moving.checked == refreshes_) return;
    moving.checked = refreshes_;
    const btTransform& where = moving.part.object->getWorldTransform();
    const int revision = compoundRevision(moving.part);
    if (where == moving.posedFrom && revision == moving.posedRevision) return;
    moving.part.repose();
    moving.posedFrom = where;
    moving.posedRevision = revision;
}

void CastIndex::layGrid() {
    btVector3 low(0, 0, 0), high(0, 0, 0);
    if (!still_.empty()) {
        low = still_.front().low;
        high = still_.front().high;
    }
    for (const CastPart& part : still_) {
        low.setMin(part.low);
        high.setMax(part.high);
    }
    cellSize_ = std::max({kCellSize, (high.x() - low.x()) / kMaxCellsAcross, (high.z() - low.z()) / kMaxCellsAcross});
    gridLowX_ = low.x();
    gridLowZ_ = low.z();
    columns_ = std::clamp(static_cast<int>(std::ceil((high.x() - low.x()) / cellSize_)), 1, kMaxCellsAcross);
    rows_ = std::clamp(static_cast<int>(std::ceil((high.z() - low.z()) / cellSize_)), 1, kMaxCellsAcross);
    // Counted, then placed: each cell's parts lie together, in the order of the statics.
    cellStart_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
    stillCells_.clear();
    for (const CastPart& part : still_) stillCells_.push_back(cellsOver(part.low, part.high));
    const auto eachCell = [this](std::size_t part, auto&& visit) {
        const Cells& cells = stillCells_[part];
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) visit(row * columns_ + column);
    };
    for (std::size_t i = 0; i < still_.size(); ++i)
        eachCell(i, [this](int cell) { ++cellStart_[static_cast<std::size_t>(cell) + 1]; });
    for (std::size_t cell = 1; cell < cellStart_.size(); ++cell) cellStart_[cell] += cellStart_[cell - 1];
    cellParts_.assign(cellStart_.back(), 0);
    filling_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (std::uint32_t i = 0; i < still_.size(); ++i)
        eachCell(i, [this, i](int cell) { cellParts_[filling_[static_cast<std::size_t>(cell)]++] = i; });
    seen_.assign(still_.size(), 0);
    search_ = 0;
}

CastIndex::Cells CastIndex::cellsOver(const btVector3& low, const btVector3& high) const {
    // The cell's index rounded down and kept within the grid; between 0 and the last one,
    // rounding down is cutting off.
    const auto cell = [this](btScalar at, btScalar from, int count) {
        const btScalar index = (at - from) / cellSize_;
        const auto last = static_cast<btScalar>(count - 1);
        return index < 0 ? 0 : index > last ? count - 1 : static_cast<int>(index);
    };
    return {cell(low.x(), gridLowX_, columns_), cell(high.x(), gridLowX_, columns_), cell(low.z(), gridLowZ_, rows_),
            cell(high.z(), gridLowZ_, rows_)};
}

const std::vector<CastIndex::Candidate>& CastIndex::along(const btVector3& from, const btVector3& to,
                                                          const btVector3& grow) {
    found_.clear();
    Segment segment{from, to - from, grow, from, from, btVector3(0, 0, 0)};
    for (int axis = 0; axis < 3; ++axis)
        if (segment.path[axis] != 0.0f) segment.inverse[axis] = 1.0f / segment.path[axis];
    segment.low.setMin(to);
    segment.high.setMax(to);
    segment.low -= grow;
    segment.high += grow;
    considerMoving(segment);
    if (!still_.empty()) {
        if (++search_ == 0) {  // the marks wrapped: none of them may pass for this search's
            std::fill(seen_.begin(), seen_.end(), 0);
            search_ = 1;
        }
        const Cells cells = cellsOver(segment.low, segment.high);
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                const std::size_t cell = static_cast<std::size_t>(row * columns_ + column);
                for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const std::uint32_t i = cellParts_[k];
                    if (seen_[i] == search_) continue;
                    seen_[i] = search_;
                    consider(still_[i], segment);
                }
            }
    }
    std::sort(found_.begin(), found_.end(), [](const Candidate& a, const Candidate& b) { return a.entry < b.entry; });
    return found_;
}

// Only the parts whose objects lie near enough the segment are posed and looked at.
void CastIndex::considerMoving(const Segment& segment) {
    const auto first = std::lower_bound(byX_.begin(), byX_.end(), segment.low.x() - farthest_,
                                        [](const ByX& entry, btScalar x) { return entry.origin.x() < x; });
    for (auto at = first; at != byX_.end() && at->origin.x() <= segment.high.x() + farthest_; ++at) {
        const btVector3 reach(at->reach, at->reach, at->reach);
        if (!TestAabbAgainstAabb2(at->origin - reach, at->origin + reach, segment.low, segment.high)) continue;
        Moving& moving = moving_[at->part];
        posed(moving);
        consider(moving.part, segment);
    }
}

// Bounds apart from the segment's own are left at once; the rest go through the slab test,
// which tells where the segment enters the grown bounds, if it meets them at all.
void CastIndex::consider(const CastPart& part, const Segment& segment) {
    if (!TestAabbAgainstAabb2(part.low, part.high, segment.low, segment.high)) return;
    const btVector3& from = segment.from;
    btScalar enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar low = part.low[axis] - segment.grow[axis], high = part.high[axis] + segment.grow[axis];
        if (segment.path[axis] == 0.0f) {
            if (from[axis] < low || from[axis] > high) return;
            continue;
        }
        const btScalar inverse = segment.inverse[axis];
        btScalar near = (low - from[axis]) * inverse, far = (high - from[axis]) * inverse;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return;
    }
    found_.push_back({&part, enter});
}

}  // namespace engine
