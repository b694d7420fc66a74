// Drawers of the immediate-mode interface and the text areas they ask for.
#include "platform/ui/ImmediateGui.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace engine {

void ImmediateGui::addDrawer(Component& owner, Drawer drawer) {
    removeDrawer(owner);
    drawers_.push_back(Entry{&owner, owner.handle(), std::move(drawer)});
}

void ImmediateGui::removeDrawer(const Component& owner) {
    for (Entry& entry : drawers_)
        if (entry.owner == &owner) {
            entry.owner = nullptr;
            entry.life.reset();
        }
    // During a drawing the walk still holds its place; it drops the removed ones at its end.
    if (!drawing_) std::erase_if(drawers_, [](const Entry& entry) { return !entry.life; });
}

void ImmediateGui::textArea(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    if (!drawing_) {
        world_.log().warning("immediate-mode interface: a text area asked for outside a drawer is dropped");
        return;
    }
    if (used_ == areas_.size()) areas_.emplace_back();
    GuiTextArea& area = areas_[used_++];
    area.rect = rect;
    area.text.assign(text);
    area.style = style;
}

void ImmediateGui::draw() {
    used_ = 0;
    drawing_ = true;
    // By index: a drawer added meanwhile is called from the next drawing on, and one removed
    // meanwhile is only marked, so no entry moves under the walk.
    const std::size_t count = drawers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* owner = drawers_[i].life.get();
        if (!owner || !owner->isActiveAndEnabled()) continue;
        const Drawer drawer = drawers_[i].drawer;  // a copy: the vector may grow under the call
        world_.guarded(*owner, "onGui", [&] { drawer(*this); });
    }
    drawing_ = false;
    std::erase_if(drawers_, [](const Entry& entry) { return !entry.life; });
}

}  // namespace engine
