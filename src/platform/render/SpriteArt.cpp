// The sprite names the game draws by code.
#include "platform/render/SpriteArt.h"

#include <algorithm>

namespace engine {

void SpriteArt::add(std::string_view name, Painter painter, bool prefix) {
    auto same = std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& entry) { return entry.name == name && entry.prefix == prefix; });
    if (same != entries_.end()) same->painter = painter;
    else entries_.push_back({std::string(name), painter, prefix});
}

SpriteArt::Painter SpriteArt::find(std::string_view sprite) const {
    const Entry* best = nullptr;
    for (const Entry& entry : entries_) {
        if (!entry.prefix) {
            if (entry.name == sprite) return entry.painter;
        } else if (sprite.starts_with(entry.name) && (!best || entry.name.size() > best->name.size())) {
            best = &entry;
        }
    }
    return best ? best->painter : nullptr;
}

bool SpriteArt::paint(std::string_view sprite, DrawList& list, float seconds) const {
    const Painter painter = find(sprite);
    if (!painter) return false;
    painter(list, sprite, seconds);
    return true;
}

}  // namespace engine
