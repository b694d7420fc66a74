// The SDL window: events in, frames and sound out.
#include "platform/backend/Window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundBank.h"
#include "platform/backend/Application.h"
#include "platform/backend/GuiPainter.h"
#include "platform/backend/Painter.h"
#include "platform/backend/ScenePainter.h"
#include "platform/backend/Speaker.h"
#include "platform/backend/TextRenderer.h"
#include "platform/backend/UiPainter.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

// SDL_InitSubSystem and SDL_QuitSubSystem get this same mask, so the counts SDL keeps per
// subsystem stay balanced. Audio is started apart from it, so failing sound does not stop the
// window.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Standard error goes nowhere for the life of the guard: the sound libraries under SDL print
// their own lines when no device is found, and the window says it in one line of its own.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

// Several SDL keys fold into one Key, such as W and the up arrow. A key without a case gives
// nullopt, and pumpEvents drops it.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_UP:
        case SDLK_w: return Key::Up;
        case SDLK_DOWN:
        case SDLK_s: return Key::Down;
        case SDLK_LEFT:
        case SDLK_a: return Key::Left;
        case SDLK_RIGHT:
        case SDLK_d: return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

// F11, or Alt+Enter: the desktop's full screen and back, never a key of the game.
bool togglesFullscreen(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    return code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
}

// While a field is being edited, only its editing keys go down: the letters of WASD and the
// space are typed text there, and Escape or an arrow must not steer or leave the game. Keys
// let go still reach it, so none stays held.
bool reachesGame(Key key, bool down, bool editingText) {
    // With a field being edited, pressing W (Key::Up) fails all four tests and is held back, while
    // releasing it passes on the first test, !down.
    return !down || !editingText || key == Key::Return || key == Key::Backspace;
}

}  // namespace

// The two "up" flags record which SDL_InitSubSystem calls succeeded, so that shutdown undoes
// exactly those.
struct Window::Impl {
    bool videoUp = false;
    bool audioUp = false;
    // Whether SDL text input was last switched on; pumpEvents compares it with Input's
    // textEntryWanted.
    bool textEntry = false;
    DisplaySettings applied;  // the display settings last given to SDL
    Painter painter;
    TextRenderer text;
    Speaker speaker;
    ScenePainter scene;
    UiPainter ui;
    GuiPainter gui;

    // Window coordinates (from the top-left, in window units) to screen pixels and back.
    Vec2 pixelsPerUnit() const {
        int w = 0, h = 0;
        SDL_Window* window = SDL_GetWindowFromID(painter.windowId());
        if (window) SDL_GetWindowSize(window, &w, &h);
        const Vec2 size = painter.size();
        // A window 800 units wide drawn at 1600 pixels gives a scale of 2. A missing window or a
        // zero size gives 1, which avoids a division by zero.
        return w > 0 && h > 0 ? Vec2(size.x / static_cast<float>(w), size.y / static_cast<float>(h)) : Vec2(1.0f);
    }
    // SDL counts y down from the top, screen pixels count up from the bottom. At scale 2 and a
    // height of 1200 pixels, window y 100 becomes 1200 - 200 = 1000.
    Vec2 toScreen(int x, int y) const {
        const Vec2 scale = pixelsPerUnit();
        return Vec2(static_cast<float>(x) * scale.x, painter.size().y - static_cast<float>(y) * scale.y);
    }
    // The inverse of toScreen, except that the casts drop fractions: at scale 2, screen x 301
    // becomes window x 150, which maps back to 300.
    SDL_Point toWindow(Vec2 screen) const {
        const Vec2 scale = pixelsPerUnit();
        return SDL_Point{static_cast<int>(screen.x / scale.x), static_cast<int>((painter.size().y - screen.y) / scale.y)};
    }
};

Window::Window(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
    // The systems the window feeds and reads, so that they exist before the first frame.
    world.system<Input>();
    world.system<UiSystem>();
    world.system<Audio>();
    world.system<SoundBank>();
    world.system<ScreenCapture>();
    world.system<Application>();
    // Made before the window, so its drawers have asked for this frame's areas when it paints.
    world.system<ImmediateGui>();
}

Window::~Window() {
    // The other systems may be gone already (they go with the world): only SDL is let go here.
    shutdown();
}

bool Window::open(const WindowOptions& options) {
    if (isOpen()) return true;
    Log& log = world_.log();
    if (!options.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    if (!options.audioDriver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.audioDriver.c_str());
    if (options.softwareRenderer) {
        // Draw into plain memory: no OpenGL or EGL library is loaded at all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        log.error(std::string("window: SDL could not start: ") + SDL_GetError());
        return false;
    }
    impl_->videoUp = true;
    Painter::Options painterOptions;
    painterOptions.title = options.title;
    painterOptions.width = options.width > 0 ? options.width : world_.device().screenWidth();
    painterOptions.height = options.height > 0 ? options.height : world_.device().screenHeight();
    painterOptions.resizable = options.resizable;
    painterOptions.software = options.softwareRenderer;
    painterOptions.vsync = world_.device().display().vSyncCount > 0;
    std::string error;
    if (!impl_->painter.open(painterOptions, error)) {
        log.error("window: cannot open: " + error);
        close();
        return false;
    }
    if (!impl_->text.open(error)) log.warning("window: texts will not show: " + error);
    if (options.fullscreen) setFullscreen(true);
    const Vec2 size = impl_->painter.size();
    world_.device().setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_StopTextInput();
    impl_->textEntry = false;

    if (options.sound) openSpeaker();
    impl_->applied = world_.device().display();
    world_.system<ScreenCapture>().setWriter(true);
    closeRequested_ = false;
    return true;
}

void Window::openSpeaker() {
    std::string error;
    bool opened = false;
    {
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
        } else {
            impl_->audioUp = true;
            opened = impl_->speaker.open(world_.system<SoundBank>(), error);
        }
    }
    if (!opened) {
        world_.log().warning("window: no sound: " + error);
        return;
    }
    world_.system<SoundBank>().prepare();  // every clip rendered ahead, off the frame
    world_.system<Audio>().setOutput(&impl_->speaker);
}

// Detaches the speaker from Audio before shutdown closes it. The lookups may find no system, hence
// the null checks.
void Window::close() {
    if (auto* audio = world_.findSystem<Audio>()) audio->setOutput(nullptr);
    if (auto* capture = world_.findSystem<ScreenCapture>()) capture->setWriter(false);
    shutdown();
}

// Speaker, text and painter close while SDL is still running, and must accept a close without a
// successful open, as after a failed start. Clearing the flags at the end lets the destructor call
// this again after close() without quitting a subsystem twice.
void Window::shutdown() {
    impl_->speaker.close();
    impl_->text.close();
    impl_->painter.close();
    if (impl_->audioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (impl_->videoUp) SDL_QuitSubSystem(kSubsystems);
    // The last user of SDL in the process lets go of its global state too.
    if ((impl_->audioUp || impl_->videoUp) && SDL_WasInit(0) == 0) SDL_Quit();
    impl_->audioUp = impl_->videoUp = false;
}

// The painter alone decides this, so a window without fonts or sound still counts as open.
bool Window::isOpen() const { return impl_->painter.isOpen(); }

TextRenderer& Window::text() { return impl_->text; }

int Window::soundsPlaying() const { return impl_->speaker.voiceCount(); }

void Window::pumpEvents() {
    if (!isOpen()) return;
    Input& input = world_.system<Input>();
    const std::uint32_t id = impl_->painter.windowId();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.windowID != id) break;
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closeRequested_ = true;
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    const Vec2 size = impl_->painter.size();
                    world_.device().setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    world_.applicationPause(true);
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    world_.applicationPause(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.windowID != id || event.button.button != SDL_BUTTON_LEFT) break;
                input.queuePointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                   impl_->toScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.windowID == id)
                    input.queuePointer(PointerEvent::Kind::Move, impl_->toScreen(event.motion.x, event.motion.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (togglesFullscreen(event.key)) {
                    if (event.type == SDL_KEYDOWN && !event.key.repeat) setFullscreen(!fullscreen());
                    break;
                }
                if (const auto key = keyOf(event.key.keysym.sym);
                    key && (!event.key.repeat || *key == Key::Backspace) &&
                    reachesGame(*key, event.type == SDL_KEYDOWN, input.textEntryWanted))
                    input.queueKey(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: input.queueText(event.text.text); break;
            default: break;
        }
    }
    if (input.textEntryWanted != impl_->textEntry) {
        impl_->textEntry = input.textEntryWanted;
        if (impl_->textEntry) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
}

// Input sees nothing until pumpEvents reads the event. The point is converted to whole window
// units here and back to pixels there, so it can shift by a fraction of a unit.
void Window::pushPointer(PointerEvent::Kind kind, Vec2 screenPixels) {
    if (!isOpen()) return;
    const SDL_Point at = impl_->toWindow(screenPixels);
    SDL_Event event{};
    if (kind == PointerEvent::Kind::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = impl_->painter.windowId();
        event.motion.x = at.x;
        event.motion.y = at.y;
        event.motion.state = world_.system<Input>().pointerHeld() ? SDL_BUTTON_LMASK : 0;
    } else {
        const bool down = kind == PointerEvent::Kind::Down;
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = impl_->painter.windowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = at.x;
        event.button.y = at.y;
    }
    SDL_PushEvent(&event);
}

void Window::pushKey(std::string_view keyName, bool down, bool repeat, bool alt) {
    if (!isOpen()) return;
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(keyName).c_str());
    if (code == SDLK_UNKNOWN) {
        world_.log().warning("window: no key named \"" + std::string(keyName) + "\"");
        return;
    }
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = impl_->painter.windowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    event.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&event);
}

bool Window::setFullscreen(bool on) {
    SDL_Window* window = SDL_GetWindowFromID(impl_->painter.windowId());
    if (!window) return false;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        world_.log().warning(std::string("window: no full screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Window::fullscreen() const {
    SDL_Window* window = SDL_GetWindowFromID(impl_->painter.windowId());
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// The close request shows only after pumpEvents has read this event.
void Window::pushClose() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void Window::applyDisplaySettings() {
    // The window keeps the size it was opened at: a phone's render resolution means nothing here.
    const DisplaySettings& wanted = world_.device().display();
    DisplaySettings& applied = impl_->applied;
    // The count serves as on or off: going from 1 to 2 just asks for vsync on again.
    if (wanted.vSyncCount != applied.vSyncCount) impl_->painter.setVsync(wanted.vSyncCount > 0);
    if (wanted.screenNeverSleeps != applied.screenNeverSleeps) {
        if (wanted.screenNeverSleeps) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    applied = wanted;
}

// The order of the three drawers is the stacking order: the scene lies at the bottom, the UI over
// it and the immediate GUI on top.
void Window::draw() {
    if (!isOpen()) return;
    applyDisplaySettings();
    impl_->scene.draw(world_, impl_->painter);
    impl_->ui.draw(world_, impl_->painter, impl_->text);
    impl_->gui.draw(world_, impl_->painter, impl_->text);
    for (const auto& file : world_.system<ScreenCapture>().takePending()) {
        std::string error;
        // Read after all drawing but before present(), since the contents of SDL's back buffer are
        // not guaranteed once it has been presented.
        const auto pixels = impl_->painter.readPixels();
        // The failure message comes from save when there were pixels to write, and from SDL when
        // reading them failed.
        if (pixels && pixels->save(file, &error)) world_.log().info("screen capture written: " + file.string());
        else world_.log().error("screen capture failed: " + file.string() + ": " + (pixels ? error : SDL_GetError()));
    }
    impl_->painter.present();
    impl_->painter.endFrame();
    // Pictures from TextRenderer::render are valid only until this call, so it has to follow both
    // drawers that use them and the presenting of the frame.
    impl_->text.endFrame();
}

}  // namespace engine
