#pragma once
// The game's window (SDL2 underneath): world.system<engine::Window>().open(options) opens it;
// from then on every frame of the world draws into it (the world from the current camera, the
// UI over it, the immediate-mode interface over both), screen captures are written from it and
// sounds play on its speaker. pumpEvents() turns the window's events into Input (pointer, keys,
// typed text), resizes into the device's screen size, minimising into the application pausing,
// closing into closeRequested(), and F11 or Alt+Enter into full screen and back.
// Of the device's display settings it follows vertical sync and screen sleep; the window keeps
// the size it was opened at whatever resolution the game asks for.
//
// With the "offscreen" video driver the same drawing runs without a display (tests); the
// push* calls then stand in for the player, sent through SDL's own event queue.
// SDL is one per process: open one window at a time.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/World.h"
#include "platform/ui/Input.h"

namespace engine {

class TextRenderer;

struct WindowOptions {
    int width = 0;               // pixels; 0 = the world device's screen size
    int height = 0;
    std::string title = "broadside";
    std::string videoDriver;     // "" = SDL's choice; "offscreen" = no display needed
    std::string audioDriver;     // "" = SDL's choice; "dummy" = mixed but not heard
    bool sound = true;           // open a speaker (the window opens without one when none is found)
    bool softwareRenderer = false;  // the CPU renderer, the same pixels on every machine
    bool resizable = true;
    bool fullscreen = false;     // opens on the desktop's full screen (F11 and Alt+Enter toggle it)
};

class Window final : public WorldSystem {
public:
    explicit Window(World& world);
    ~Window() override;

    // Opens the window (and the speaker); false with a log line when it cannot.
    bool open(const WindowOptions& options);
    void close();
    bool isOpen() const;

    // Handles the events that arrived; call once before each frame.
    void pumpEvents();
    bool closeRequested() const { return closeRequested_; }

    // Stand-ins for the player: a pointer press, move or release at screen pixels (from the
    // lower-left corner), a key by its SDL name ("Left", "W", "Escape", "Space") pressed,
    // released or repeated by the keyboard while held (`repeat`), with Alt held (`alt`), a close.
    void pushPointer(PointerEvent::Kind kind, Vec2 screenPixels);
    void pushKey(std::string_view keyName, bool down, bool repeat = false, bool alt = false);
    void pushClose();

    // The desktop's full screen (the window keeps its size to come back to); false when SDL refuses.
    bool setFullscreen(bool on);
    bool fullscreen() const;

    // The window's text renderer (fonts), while open.
    TextRenderer& text();
    // Sounds mixing on the speaker now; 0 without one.
    int soundsPlaying() const;

    void draw() override;

private:
    void openSpeaker();
    void shutdown();
    void applyDisplaySettings();

    struct Impl;
    World& world_;
    std::unique_ptr<Impl> impl_;
    bool closeRequested_ = false;
};

}  // namespace engine
