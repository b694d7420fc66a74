// The window's frame loop.
#include "platform/backend/RunWindowed.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/backend/Application.h"
#include "platform/backend/QuitSignals.h"

namespace engine {
namespace {

// Checks whether a window can be shown, and runs the world in one until the window is closed or
// the application asks to quit. Each pass handles events, steps the world once by the measured
// time, and sleeps until the next frame is due. The exit check follows the events, so a quit asked
// for during a step ends the loop on the next pass.
constexpr double kMaxFrameSeconds = 0.1;  // a stall (a dragged window) is not caught up beyond this

// A variable set to nothing counts as unset.
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

DisplayStatus probeDisplay() {
    const bool driverChosen = named("SDL_VIDEODRIVER");
    if (!driverChosen && !named("DISPLAY") && !named("WAYLAND_DISPLAY"))
        return {false, "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {false, std::string("no display: ") + SDL_GetError()};
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers put nothing on a screen, so they count only when SDL_VIDEODRIVER is set.
    const bool standIn = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    const bool screens = SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (standIn && !driverChosen) return {false, "no display: only SDL's offscreen driver could start"};
    if (!screens) return {false, "no display: SDL found no screen"};
    return {true, {}};
}

int runWindowed(World& world, const WindowOptions& options) {
    using Clock = std::chrono::steady_clock;
    Window& window = world.system<Window>();
    if (!window.open(options)) return 1;
    world.device().useDesktopOpener();  // a person is at the screen: store pages go to the desktop
    const Application& application = world.system<Application>();
    Clock::time_point last = Clock::now();
    Clock::time_point nextFrame = last;
    bool first = true;
    while (true) {
        window.pumpEvents();
        if (window.closeRequested() || application.quitRequested() || quitSignalled()) break;
        const auto period = std::chrono::duration<double>(1.0 / world.device().effectiveFrameRate());
        const Clock::time_point now = Clock::now();
        const double elapsed = first ? period.count() : std::chrono::duration<double>(now - last).count();
        first = false;
        last = now;
        world.step(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)));
        // Sleep to the next frame's start; after a stall, start counting again from now.
        nextFrame += std::chrono::duration_cast<Clock::duration>(period);
        const Clock::time_point after = Clock::now();
        if (nextFrame < after - std::chrono::duration_cast<Clock::duration>(period)) nextFrame = after;
        std::this_thread::sleep_until(nextFrame);
    }
    window.close();
    return 0;
}

}  // namespace engine
