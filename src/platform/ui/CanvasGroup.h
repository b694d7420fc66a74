#pragma once
// Fades and locks a whole branch of the UI: its alpha multiplies the alpha of everything below
// it, and everything below takes no presses while it does not block raycasts and reacts to
// none while it is not interactable. Groups below a group combine with it unless they ignore
// their parents' groups. A disabled group has no effect.

#include "platform/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;           // 0..1
    bool interactable = true;     // buttons and fields below react to the pointer
    bool blocksRaycasts = true;   // what lies below takes pointer presses at all
    bool ignoreParentGroups = false;

    // What the groups above an object do to it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The effect on `object`, given `above`, the effect on its parent.
    static Effect step(const Effect& above, const GameObject& object);
    // The effect of every group at or above `object`, up to and including its root canvas's
    // object (the groups the UI layout applies to it).
    static Effect combined(const GameObject& object);
};

}  // namespace engine
