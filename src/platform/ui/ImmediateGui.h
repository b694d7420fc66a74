#pragma once
// The engine's immediate-mode interface: world.system<engine::ImmediateGui>(). A component that
// draws with it registers a drawer (in onEnable, and removes it in onDisable). Each time the
// interface is drawn, once a frame after the frame's destructions, every drawer whose component
// is active and enabled is called in the order they were added and asks for text areas; the
// window then paints them over the UI in the order asked, each text from its rect's top-left
// corner and cut off at the rect's edges. Rects are screen pixels from the top-left corner, y
// downwards, as immediate-mode interfaces count them. Headless nothing is painted, but the areas
// of the last drawing stay readable, for tests.
// It also keeps which of its windows has the keyboard focus (a panel that is shown takes it).

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Maths.h"
#include "platform/core/World.h"

namespace engine {

class Component;

// How a text of the interface looks.
struct GuiStyle {
    float fontSize = 13.0f;  // pixels
    bool bold = false;
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool operator==(const GuiStyle&) const = default;
};

// A rectangle of the interface, screen pixels from the top-left corner.
struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const GuiRect&) const = default;
};

struct GuiTextArea {
    GuiRect rect;
    std::string text;  // UTF-8; '\n' starts a new line
    GuiStyle style;
};

class ImmediateGui final : public WorldSystem {
public:
    using Drawer = std::function<void(ImmediateGui&)>;

    explicit ImmediateGui(World& world) : world_(world) {}

    // `drawer` is called at each drawing while `owner` is active and enabled, until it is
    // removed or `owner` is destroyed. One drawer per component: adding again replaces it.
    void addDrawer(Component& owner, Drawer drawer);
    void removeDrawer(const Component& owner);

    // Asks for a text area in this drawing; only a drawer may ask (elsewhere: a log line, nothing).
    void textArea(const GuiRect& rect, std::string_view text, const GuiStyle& style);
    // The text areas of the last drawing, in the order asked; valid until the next drawing.
    std::span<const GuiTextArea> textAreas() const { return {areas_.data(), used_}; }

    // The window with the keyboard focus, by its id; none at first and after unfocusWindow.
    void focusWindow(int windowId) { focusedWindow_ = windowId; }
    void unfocusWindow() { focusedWindow_.reset(); }
    std::optional<int> focusedWindow() const { return focusedWindow_; }

    // Runs the drawers (the window, made after this system, paints what they asked).
    void draw() override;

private:
    struct Entry {
        const Component* owner = nullptr;  // for removal; never called through
        Handle<Component> life;
        Drawer drawer;
    };

    World& world_;
    std::vector<Entry> drawers_;
    std::vector<GuiTextArea> areas_;  // kept between drawings so their texts keep their room
    std::size_t used_ = 0;
    bool drawing_ = false;
    std::optional<int> focusedWindow_;
};

}  // namespace engine
