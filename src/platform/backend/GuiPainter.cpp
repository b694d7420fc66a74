// The immediate-mode interface over the UI.
#include "platform/backend/GuiPainter.h"

#include <cmath>

#include "platform/backend/Painter.h"
#include "platform/backend/TextRenderer.h"
#include "platform/core/World.h"
#include "platform/ui/ImmediateGui.h"

namespace engine {

// Renders each text area to an image and draws it through the painter, whose cache holds it under
// the renderer's key. Areas without a size, or whose text gives no image, are skipped.
void GuiPainter::draw(World& world, Painter& painter, TextRenderer& text) {
    const ImmediateGui* gui = world.findSystem<ImmediateGui>();
    if (!gui || gui->textAreas().empty()) return;
    const float screenHeight = painter.size().y;
    for (const GuiTextArea& area : gui->textAreas()) {
        if (area.rect.width <= 0.0f || area.rect.height <= 0.0f) continue;
        TextRenderer::Request request;
        request.text = area.text;
        request.fontSize = area.style.fontSize;
        request.bold = area.style.bold;
        request.color = area.style.textColor;
        request.alignment = Alignment::UpperLeft;
        const auto rendered = text.render(request);
        if (!rendered.image) continue;
        // From the top-left corner, y down, to the painter's lower-left corner, y up.
        const float top = screenHeight - std::round(area.rect.y);
        // Whole-pixel corners keep the text sharp. On a 720-high screen, a rect at y 10 with a
        // 30-high image has its top at 710 and its corner at 680.
        const Vec2 corner(std::round(area.rect.x), top - static_cast<float>(rendered.image->height));
        const Vec2 size(static_cast<float>(rendered.image->width), static_cast<float>(rendered.image->height));
        // The clip is set before the draw and lifted after it, or later drawing would be cut to
        // this area.
        painter.setClip(Rect{Vec2(area.rect.x, top - area.rect.height), Vec2(area.rect.x + area.rect.width, top)});
        painter.drawImage(*rendered.image, rendered.key, Rect{corner, corner + size}, Color{});
        painter.setClip(std::nullopt);
    }
}

}  // namespace engine
