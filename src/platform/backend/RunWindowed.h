#pragma once
// The game in a window: the entry point the app calls instead of its headless loop.

#include <string>

#include "platform/backend/Window.h"

namespace engine {

struct DisplayStatus {
    bool available = false;
    std::string reason;  // why not, in a few words
};

// Whether a window can be opened here: a display is named (DISPLAY or WAYLAND_DISPLAY, or a
// driver chosen through SDL_VIDEODRIVER) and SDL reaches it with a real video driver.
DisplayStatus probeDisplay();

// Opens the window and runs frames of real time (at most 0.1 s each), paced to the device's
// target frame rate, until the window is closed, the game asks to quit (Application) or a quit
// signal comes (QuitSignals).
// Returns 0 then, 1 when the window cannot open (with a log line). The caller then ends the run
// the way it ends a headless one: applicationQuit() and saving the store.
int runWindowed(World& world, const WindowOptions& options = {});

}  // namespace engine
