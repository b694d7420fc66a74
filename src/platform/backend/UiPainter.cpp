// The UI over the world.
#include "platform/backend/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <numbers>

#include "platform/backend/Painter.h"
#include "platform/backend/TextRenderer.h"
#include "platform/core/World.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/SpriteArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kRadialStepDegrees = 6.0f;  // of a radial fill's edge
constexpr float kFocusFramePixels = 2.0f;
constexpr Color kFocusFrame{1.0f, 0.85f, 0.3f, 1.0f};

Color multiply(Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// No picture assets: a sprite is drawn as a plain rect in a hue of its own, taken from its name,
// so that different sprites tell apart and the same sprite always looks the same.
Color spriteHue(const std::string& sprite) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : sprite) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const float h = 6.0f * static_cast<float>(hash % 360u) / 360.0f;
    const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
    constexpr float kSaturation = 0.55f, kValue = 0.95f, kFloor = kValue * (1.0f - kSaturation);
    const float r[] = {1, x, 0, 0, x, 1}, g[] = {x, 1, 1, x, 0, 0}, b[] = {0, 0, x, 1, 1, x};
    const int sector = static_cast<int>(h) % 6;
    auto channel = [&](float share) { return kFloor + (kValue - kFloor) * share; };
    return Color{channel(r[sector]), channel(g[sector]), channel(b[sector]), 1.0f};
}

// The point where the ray from the rect's centre at `degrees` (clockwise from up) leaves it.
Vec2 rimPoint(const Rect& rect, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vec2 direction(std::sin(radians), std::cos(radians));
    const Vec2 half = rect.size() * 0.5f;
    const float tx = direction.x != 0.0f ? half.x / std::abs(direction.x) : 1e9f;
    const float ty = direction.y != 0.0f ? half.y / std::abs(direction.y) : 1e9f;
    return rect.center() + direction * std::min(tx, ty);
}

// A radial fill: the part of the rect swept clockwise from the top (anticlockwise from the end).
void radialFan(const Rect& rect, float amount, bool anticlockwise, std::vector<Vec2>& fan) {
    fan.clear();
    fan.push_back(rect.center());
    const float sweep = 360.0f * std::clamp(amount, 0.0f, 1.0f);
    const float sign = anticlockwise ? -1.0f : 1.0f;
    for (float degrees = 0.0f; degrees < sweep; degrees += kRadialStepDegrees) fan.push_back(rimPoint(rect, sign * degrees));
    fan.push_back(rimPoint(rect, sign * sweep));
}

// The outline of the ellipse inscribed in the rect.
void ellipse(const Rect& rect, std::vector<Vec2>& outline) {
    outline.clear();
    const Vec2 half = rect.size() * 0.5f;
    for (float degrees = 0.0f; degrees < 360.0f; degrees += kRadialStepDegrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        outline.push_back(rect.center() + Vec2(std::sin(radians) * half.x, std::cos(radians) * half.y));
    }
}

// A UI object turned about its vertical axis shows narrower about its centre: its width times
// how much of its own right-hand axis still points across the screen (a spinning badge).
Rect turnedAboutY(const Rect& rect, const GameObject& object) {
    const float across = std::abs((object.transform().rotation() * Vec3(1.0f, 0.0f, 0.0f)).x);
    if (across > 0.999f) return rect;
    const float half = rect.width() * 0.5f * across;
    const float centre = rect.center().x;
    return Rect{Vec2(centre - half, rect.min.y), Vec2(centre + half, rect.max.y)};
}

// The art's unit square -1..1 stretched over the rect.
void placeInRect(const DrawList& list, const Rect& rect, std::vector<DrawVertex>& out) {
    out.clear();
    const Vec2 centre = rect.center(), half = rect.size() * 0.5f;
    for (const DrawVertex& v : list.vertices()) out.push_back({centre + v.position * half, v.color});
}

}  // namespace

void UiPainter::draw(World& world, Painter& painter, TextRenderer& text) {
    const Frame frame{painter, text, world.findSystem<UiSystem>(), world.findSystem<SpriteArt>(), world.time().time()};
    // Two references: small enough for the walk's function to hold without memory of its own.
    UiLayout::walk(world, [this, &frame](const UiLayout::Node& node) { drawNode(node, frame); });
}

void UiPainter::drawNode(const UiLayout::Node& node, const Frame& frame) {
    Painter& painter = frame.painter;
    const UiSystem* ui = frame.ui;
    const SpriteArt* art = frame.art;
    const float seconds = frame.seconds;
    const float alpha = node.groups.alpha;
    const Rect rect = node.placement.screenRect();
    if (alpha <= 0.0f || rect.width() <= 0.0f || rect.height() <= 0.0f) return;
    const Button* button = nullptr;
    for (const auto& component : node.object->components())
        if ((button = componentAs<Button>(component.get()))) break;
    // As Button::acceptsClicks, with the groups the walk has already combined.
    const bool clickable = button && button->isActiveAndEnabled() && button->interactable && node.groups.interactable;
    for (const auto& component : node.object->components()) {
        if (!component->enabled()) continue;
        if (const auto* image = componentAs<Image>(component.get())) {
            const Rect picture = turnedAboutY(rect, *node.object);
            const SpriteArt::Painter drawn = art && !image->sprite.empty() ? art->find(image->sprite) : nullptr;
            Color color = image->sprite.empty() || drawn ? image->color : multiply(image->color, spriteHue(image->sprite));
            if (button && !clickable) color = multiply(color, button->disabledTint);
            else if (button && ui && ui->isPressed(*button)) color = multiply(color, button->pressedTint);
            color.a *= alpha;
            if (drawn) {
                list_.clear();
                list_.setTint(color);
                drawn(list_, image->sprite, seconds);
                placeInRect(list_, picture, vertices_);
                painter.fillVertices(vertices_);
            } else if (image->elliptical) {
                ellipse(picture, points_);
                painter.fillConvex(points_, color);
            } else if (image->fillMethod == FillMethod::Radial360) {
                radialFan(picture, image->fillAmount, image->fillFromEnd, points_);
                painter.fillConvex(points_, color);  // a fan about the centre: right for any sweep
            } else {
                painter.fillRect(image->filledRect(picture), color);
            }
        } else if (const auto* label = componentAs<TextLabel>(component.get())) {
            // One request kept across frames: assigning its text reuses its memory.
            TextRenderer::Request& request = request_;
            request.text = label->text;
            request.richText = label->richText;
            request.fontSize = label->fontSize;
            request.pixelsPerPoint = node.placement.pixelsPerUnit().y;
            request.bold = label->bold;
            request.color = label->color;
            request.alignment = label->alignment;
            request.wrapWidth = label->wrap ? rect.width() : 0.0f;
            request.box = Vec2(rect.width(), rect.height());
            request.minFontSize = label->minFontSize;
            const auto rendered = frame.text.render(request);
            if (!rendered.image) continue;
            const Vec2 size(static_cast<float>(rendered.image->width), static_cast<float>(rendered.image->height));
            const Vec2 align = alignmentFactors(label->alignment);
            const Vec2 corner(std::round(rect.min.x + (rect.width() - size.x) * align.x),
                              std::round(rect.min.y + (rect.height() - size.y) * align.y));
            painter.drawImage(*rendered.image, rendered.key, Rect{corner, corner + size}, Color{1.0f, 1.0f, 1.0f, alpha});
        } else if (const auto* field = componentAs<InputField>(component.get()); field && field->focused()) {
            const float t = kFocusFramePixels;
            Color frameColor = kFocusFrame;
            frameColor.a *= alpha;
            painter.fillRect(Rect{rect.min, Vec2(rect.max.x, rect.min.y + t)}, frameColor);
            painter.fillRect(Rect{Vec2(rect.min.x, rect.max.y - t), rect.max}, frameColor);
            painter.fillRect(Rect{rect.min, Vec2(rect.min.x + t, rect.max.y)}, frameColor);
            painter.fillRect(Rect{Vec2(rect.max.x - t, rect.min.y), rect.max}, frameColor);
        }
    }
}

}  // namespace engine
