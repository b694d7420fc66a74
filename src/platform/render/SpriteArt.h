#pragma once
// Pictures for sprite names: the game registers a painter per sprite name (or per name prefix,
// as "barco" for "barco0".."barco33"); the window then draws an Image or a SpriteRenderer whose
// sprite has one as that picture, in the unit square -1..1 (x right, y up) stretched over the
// image's rect, instead of a plain coloured rect. A sprite without a painter keeps its plain rect.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"

namespace engine {

class SpriteArt final : public WorldSystem {
public:
    // `sprite` is the full name drawn; `seconds` the world's time, for pictures that move.
    using Painter = void (*)(DrawList& list, std::string_view sprite, float seconds);

    explicit SpriteArt(World&) {}

    // Registers `painter` for the sprite `name`, or for every sprite starting with it when
    // `prefix`. A later registration of the same name replaces the earlier one.
    void add(std::string_view name, Painter painter, bool prefix = false);
    // The painter for `sprite`: an exact name first, else the longest registered prefix; null if none.
    Painter find(std::string_view sprite) const;
    // Paints `sprite` into `list` (not cleared); false when it has no painter.
    bool paint(std::string_view sprite, DrawList& list, float seconds) const;

private:
    struct Entry {
        std::string name;
        Painter painter = nullptr;
        bool prefix = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
