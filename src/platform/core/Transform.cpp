// Transform maths and the object tree.
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {
namespace {
// Counts every pose change of every transform (main thread only).
std::uint64_t changeCounter = 0;
std::uint64_t nextVersion() { return ++changeCounter; }
// Counts the pose changes of watched transforms and of what lies above them (main thread only).
std::uint64_t watchedChangeCounter = 0;
// The same for tracked transforms, and for those tracked as Shaped.
std::uint64_t trackedChangeCounter = 0;
std::uint64_t shapedChangeCounter = 0;
// Counts every change of the tree's shape, activation and components (main thread only).
std::uint64_t treeChangeCounter = 0;
}  // namespace

std::uint64_t Transform::watchedChangeCount() { return watchedChangeCounter; }
std::uint64_t Transform::trackedChangeCount() { return trackedChangeCounter; }
std::uint64_t Transform::shapedChangeCount() { return shapedChangeCounter; }
std::uint64_t Transform::treeChangeCount() { return treeChangeCounter; }
void Transform::noteTreeChange() { ++treeChangeCounter; }

void Transform::watch() {
    watched_ = true;
    markAbove(&Transform::watchedBelow_);
}

void Transform::track(Tracking kind) {
    ++trackers_;
    markAbove(&Transform::trackedBelow_);
    if (kind != Tracking::Shaped) return;
    ++shapeTrackers_;
    markAbove(&Transform::shapeTrackedBelow_);
}

void Transform::untrack(Tracking kind) {
    if (trackers_ > 0) --trackers_;
    if (kind == Tracking::Shaped && shapeTrackers_ > 0) --shapeTrackers_;
}

void Transform::markAbove(bool Transform::*below) {
    for (Transform* t = parent_; t && !(t->*below); t = t->parent_) t->*below = true;
}

glm::mat4 Transform::localToWorld() const {
    const std::uint64_t now = version();
    if (worldVersion_ == now) return world_;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldVersion_ = now;
    return world_;
}

Vec3 Transform::position() const {
    // The parent's matrix is enough, because a transform's own rotation and scale do not move its
    // own origin.
    return parent_ ? Vec3(parent_->localToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::setPosition(const Vec3& position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    const std::uint64_t now = version();
    if (rotationVersion_ == now) return worldRotation_;
    worldRotation_ = parent_->rotation() * localRotation_;
    rotationVersion_ = now;
    return worldRotation_;
}

void Transform::setRotation(const Quat& rotation) {
    // World rotation is parent * local, so the parent's part is undone on the left; the order
    // matters, as quaternion products do not commute.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Transform::eulerAngles() const { return maths::eulerAngles(rotation()); }
void Transform::setEulerAngles(const Vec3& degrees) { setRotation(maths::euler(degrees)); }

// Multiplies the scales axis by axis and ignores rotation, so it is an approximation when a
// rotated child sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setLocalPosition(const Vec3& position) {
    localPosition_ = position;
    touch();
}

void Transform::setLocalRotation(const Quat& rotation) {
    // Repeated turns multiply quaternions and pick up rounding; normalising here keeps the stored
    // one at unit length.
    localRotation_ = glm::normalize(rotation);
    touch();
}

Vec3 Transform::localEulerAngles() const { return maths::eulerAngles(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(maths::euler(degrees)); }

void Transform::setLocalScale(const Vec3& scale) {
    localScale_ = scale;
    touch();
}

Vec3 Transform::forward() const { return rotation() * maths::kForward; }
Vec3 Transform::right() const { return rotation() * maths::kRight; }
Vec3 Transform::up() const { return rotation() * maths::kUp; }

Vec3 Transform::transformPoint(const Vec3& local) const { return Vec3(localToWorld() * glm::vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    if (const std::uint64_t now = version(); inverseVersion_ != now) {
        inverseWorld_ = glm::inverse(localToWorld());
        inverseVersion_ = now;
    }
    return Vec3(inverseWorld_ * glm::vec4(world, 1.0f));
}

Vec3 Transform::transformDirection(const Vec3& local) const { return rotation() * local; }
Vec3 Transform::inverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

void Transform::translate(const Vec3& offset, Space space) {
    // A Self offset is rotated but not scaled, so its length is in world units even under a scaled
    // parent.
    setPosition(position() + (space == Space::Self ? transformDirection(offset) : offset));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    const Quat turn = maths::euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world's axes.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = target - position();
    if (glm::length(direction) > 0.0f) setRotation(maths::lookRotation(direction, up));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    if (parent_) parent_->detachChild(*this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (watched_ || watchedBelow_) markAbove(&Transform::watchedBelow_);
    if (trackers_ > 0 || trackedBelow_) markAbove(&Transform::trackedBelow_);
    if (shapeTrackers_ > 0 || shapeTrackedBelow_) markAbove(&Transform::shapeTrackedBelow_);
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    touch();
    noteTreeChange();
    owner_->world().refreshActivation(*owner_);
    owner_->world().refreshDestroyPending(*owner_);
}

void Transform::detachChild(Transform& child) {
    children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
    noteTreeChange();
}

Transform* Transform::child(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed descent moves on to the next sibling of the same name: with two children "a",
        // "a/b" is found even if just the second one has a "b".
        if (Transform* found = c->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The walk starts at this transform itself, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setAsLastSibling() {
    if (!parent_) return;
    parent_->detachChild(*this);
    parent_->children_.push_back(this);
    noteTreeChange();
}

void Transform::touch() {
    version_ = nextVersion();
    if (watched_ || watchedBelow_) ++watchedChangeCounter;
    if (trackers_ > 0 || trackedBelow_) ++trackedChangeCounter;
    if (shapeTrackers_ > 0 || shapeTrackedBelow_) ++shapedChangeCounter;
}

std::uint64_t Transform::version() const {
    std::uint64_t v = version_;
    // The newest number on the way to the root wins. With 5 here and 3 on the parent, moving the
    // parent as change 9 makes the result 9, without touching the children.
    for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->version_);
    return v;
}

std::uint64_t Transform::versionBelow(const Transform& top) const {
    std::uint64_t v = 0;
    for (const Transform* t = this; t && t != &top; t = t->parent_) v = std::max(v, t->version_);
    return v;
}

}  // namespace engine
