#pragma once
// Draws the UI over the world: every canvas in UiLayout's order, each image (its fill, the
// button tint) and text label in its rect, faded by its canvas groups, and a frame around the
// input field being edited.

#include <vector>

#include "platform/backend/TextRenderer.h"
#include "platform/core/Maths.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UiLayout.h"

namespace engine {

class Painter;
class SpriteArt;
class UiSystem;
class World;

class UiPainter {
public:
    void draw(World& world, Painter& painter, TextRenderer& text);

private:
    struct Frame {
        Painter& painter;
        TextRenderer& text;
        const UiSystem* ui;
        const SpriteArt* art;
        float seconds;
    };
    void drawNode(const UiLayout::Node& node, const Frame& frame);

    TextRenderer::Request request_;       // the texts' request, its memory kept
    std::vector<Vec2> points_;
    DrawList list_;                       // a sprite's art, in its unit square
    std::vector<DrawVertex> vertices_;    // the same placed on the screen
};

}  // namespace engine
