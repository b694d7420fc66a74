#pragma once
// Position, rotation and scale of an object, relative to its parent, and the object tree.
// Every object has exactly one Transform, owned by its GameObject.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // World space.
    Vec3 position() const;
    void setPosition(const Vec3& position);
    Quat rotation() const;
    void setRotation(const Quat& rotation);
    Vec3 eulerAngles() const;  // degrees
    void setEulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;

    // Relative to the parent.
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& position);
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& rotation);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& scale);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    // Directions are rotated only (scale does not apply).
    Vec3 transformDirection(const Vec3& local) const;
    Vec3 inverseTransformDirection(const Vec3& world) const;

    void translate(const Vec3& offset, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    // Turns so that forward points at `target`.
    void lookAt(const Vec3& target, const Vec3& up = maths::kUp);

    // The tree. Reparenting keeps the world pose when `worldPositionStays`.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    // Direct child by name; "a/b" walks down the path. Inactive children are found too.
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    // Moves this transform to the end of its parent's children: the UI draws it over its siblings.
    void setAsLastSibling();

    // Kept until this transform or an ancestor moves.
    glm::mat4 localToWorld() const;

    // Changes whenever this transform or an ancestor moves; lets other systems skip unchanged poses.
    std::uint64_t version() const;
    // Changes whenever this transform or an ancestor below `top` moves, that is whenever its pose
    // against `top` may have changed (`top` itself, and what is above it, do not count).
    std::uint64_t versionBelow(const Transform& top) const;
    // Marks this transform as tracked by one more holder: while any holder tracks it, its moves
    // grow trackedChangeCount(); those of every transform above it (whatever it is later put
    // under) go on counting once it has been tracked. untrack() ends one holder's tracking. A
    // holder that gives the transform a shape (a collider, unlike a body) tracks it as Shaped:
    // its moves, and those above it, grow shapedChangeCount() as well.
    enum class Tracking : std::uint8_t { Plain, Shaped };
    void track(Tracking kind);
    void untrack(Tracking kind);
    // How many holders track this transform now, and whether one below it is (or was) tracked.
    std::uint32_t trackers() const { return trackers_; }
    bool trackedBelow() const { return trackedBelow_; }
    // Grows whenever a tracked transform or one above it moves; equal readings mean no tracked
    // pose changed between them, however much else moved.
    static std::uint64_t trackedChangeCount();
    // The same for the transforms tracked as Shaped: equal readings mean no shape moved, however
    // many transforms tracked only plainly did (a cannon ball's, which has no collider in flight).
    static std::uint64_t shapedChangeCount();
    // Marks this transform as watched: from now on its moves, and those of every transform above
    // it (whatever it is later put under), grow watchedChangeCount(). unwatch() stops counting
    // this transform's own moves; those above it, and those of a transform that has watched ones
    // below it, go on counting.
    void watch();
    void unwatch() { watched_ = false; }
    // Grows whenever a watched transform or one above it moves; equal readings mean no watched
    // pose changed between them. Cheaper than comparing the versions of many transforms.
    static std::uint64_t watchedChangeCount();
    // Grows whenever any object anywhere is activated or deactivated, gains a component or has one
    // enabled or disabled, or changes parent or place among its siblings: equal readings mean the
    // tree is shaped as it was (a UI layout keeps what it worked out from it until then).
    static std::uint64_t treeChangeCount();

private:
    friend class Component;
    friend class GameObject;
    friend class World;
    void detachChild(Transform& child);
    void touch();
    // Sets `below` (watchedBelow_, trackedBelow_ or shapeTrackedBelow_) on the transforms above this one.
    void markAbove(bool Transform::*below);
    static void noteTreeChange();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    std::uint64_t version_ = 0;
    bool watched_ = false;       // this transform is watched
    bool watchedBelow_ = false;  // a transform below this one is (or was) watched
    std::uint32_t trackers_ = 0;  // holders tracking this transform
    bool trackedBelow_ = false;  // a transform below this one is tracked
    std::uint32_t shapeTrackers_ = 0;  // those of them that track it as Shaped
    bool shapeTrackedBelow_ = false;   // a transform below this one is tracked as Shaped
    // The world matrix and rotation as last worked out, and the version they were worked out at.
    static constexpr std::uint64_t kNotWorkedOut = UINT64_MAX;
    mutable glm::mat4 world_{1.0f};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t worldVersion_ = kNotWorkedOut;
    mutable std::uint64_t rotationVersion_ = kNotWorkedOut;
    // The inverse of the world matrix (placing a child in world space needs its parent's), the same way.
    mutable glm::mat4 inverseWorld_{1.0f};
    mutable std::uint64_t inverseVersion_ = kNotWorkedOut;
};

}  // namespace engine
