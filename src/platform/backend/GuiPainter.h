#pragma once
// Paints the immediate-mode interface's text areas over the UI: each text from its rect's
// top-left corner, lines left-aligned and not wrapped, cut off at the rect's edges.

namespace engine {

class Painter;
class TextRenderer;
class World;

class GuiPainter {
public:
    void draw(World& world, Painter& painter, TextRenderer& text);
};

}  // namespace engine
