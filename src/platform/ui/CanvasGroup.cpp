// Combining canvas groups down the object tree.
#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/ui/Canvas.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::step(const Effect& above, const GameObject& object) {
    const auto* group = object.getComponent<CanvasGroup>();
    if (!group || !group->enabled()) return above;
    const Effect base = group->ignoreParentGroups ? Effect{} : above;
    return Effect{base.alpha * maths::clamp01(group->alpha), base.interactable && group->interactable,
                  base.blocksRaycasts && group->blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::combined(const GameObject& object) {
    // Up to the root canvas's object, as the layout walks: what lies above a canvas is no UI.
    const Canvas* root = Canvas::rootOf(object);
    std::vector<const GameObject*> path;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        path.push_back(&t->gameObject());
        if (root && &t->gameObject() == &root->gameObject()) break;
    }
    Effect effect;
    for (auto it = path.rbegin(); it != path.rend(); ++it) effect = step(effect, **it);
    return effect;
}

}  // namespace engine
