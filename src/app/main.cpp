// broadside: the naval battle arena. Boots the first scene and runs it in a window, or
// headless for a given number of seconds of game time; --match launches a match straight from
// the menu, and --script plays a headless run from an input script.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devtools/GuionEntrada.h"
#include "devtools/LanzamientoDirecto.h"
#include "devtools/LineaResumen.h"
#include "platform/backend/Application.h"
#include "platform/backend/QuitSignals.h"
#include "platform/backend/RunWindowed.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/net/ServerSettings.h"
#include "platform/store/DataDirectoryLock.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"

namespace {

constexpr std::string_view kVersion = "broadside 0.1.0";
constexpr std::string_view kUsage =
    "usage: broadside [--headless [--seconds N] [--script FILE] [--real-time] | --fullscreen] [--data-dir DIR]\n"
    "                 [--log-saves] [--seed N]\n"
    "                 [--screen WxH] [--language NAME] [--match MAP [--ship M] [--online [--night] [--turned] [--free-map]\n"
    "                 [--condition N] [--kills N]]] [--level N [--ship M]]\n"
    "       broadside --help | --version\n"
    "  --headless        run without a window, frames of exactly 1/target-frame-rate s\n"
    "  --fullscreen      open the window on the full screen (F11 or Alt+Enter toggles it)\n"
    "  --seconds N       with --headless: seconds of game time to run (default 5); with --match\n"
    "                    or --level, counted from the match's load\n"
    "  --script FILE     with --headless: play the input script FILE (lines TIME COMMAND ARGS)\n"
    "  --real-time       with --headless: frames wait for the real clock (a run that talks to the\n"
    "                    ranking server); frame times stay exact\n"
    "  --match MAP       once the menu has loaded, launch a match on map MAP (0..2)\n"
    "  --ship M          with --match: store ship M (0..33) as the selected ship\n"
    "  --online          with --match: an online match; it alone allows the five below\n"
    "  --night           a night match\n"
    "  --turned          the map turned a quarter turn\n"
    "  --free-map        a free-map match\n"
    "  --condition N     rule set N (0..3)\n"
    "  --kills N         kill target N (0 = none)\n"
    "  --level N         once the menu has loaded, play campaign level N (1..10) as its map marker\n"
    "                    would; refused while the saved game has not reached it\n"
    "  --data-dir DIR    where the saved game lives (default $XDG_DATA_HOME/broadside\n"
    "                    or ~/.local/share/broadside)\n"
    "  --log-saves       log what each save writes and when it is committed\n"
    "  --seed N          seed of the random source (default: from the clock)\n"
    "  --screen WxH      screen size in pixels (default 1280x720)\n"
    "  --language NAME   device language by engine name, e.g. English, Spanish, Japanese\n"
    "                    (default: from the system locale)\n"
    "controls in the window:\n"
    "  pointer           press the buttons, drag the carousels and the on-screen joystick\n"
    "  arrows or WASD    steer (the joystick)\n"
    "  Space             fire\n"
    "  Escape            back (the phone's back key); on the main screen, twice quits\n"
    "  F11, Alt+Enter    full screen and back\n";

struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool realTime = false;
    bool logSaves = false;
    bool secondsGiven = false;
    double seconds = 5.0;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint32_t> seed;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> script;
    // Empty until the first match option creates it. Its presence is what makes both kinds of run
    // add the direct launch.
    std::optional<ParametrosPartida> match;
    bool onlineOnlyFlag = false;  // one of the flags that need --online was given
    bool matchMapGiven = false;
    bool levelGiven = false;
};

// Thrown while the arguments are parsed and caught in main, which prints the message with the
// usage text and returns 2.
struct UsageError {
    std::string message;
};

// Succeeds only when the number takes up the entire text: "12" gives 12, while "12x", " 12", "+12"
// and an empty text give none. A value too large for T gives none as well, and so does "-1" for an
// unsigned T.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" as
// the height and fails. Both sides must lie in 1..16384.
std::optional<std::pair<int, int>> parseScreen(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parseNumber<int>(text.substr(0, x));
    const auto height = parseNumber<int>(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) return std::nullopt;
    return std::pair{*width, *height};
}

int parseRange(std::string_view option, std::string_view text, int lowest, int highest) {
    const auto number = parseNumber<int>(text);
    if (!number || *number < lowest || *number > highest)
        throw UsageError{"bad " + std::string(option) + " value (want " + std::to_string(lowest) + ".." +
                         std::to_string(highest) + "): " + std::string(text)};
    return *number;
}

// The options of a direct match launch; false for any other option.
template <class Value>
bool parseMatchOption(std::string_view arg, Value&& value, Options& options) {
    // Creates the parameters on first use, so the options may come in any order: "--ship 3 --match
    // 1" and the reverse fill the same object.
    auto match = [&]() -> ParametrosPartida& {
        if (!options.match) options.match.emplace();
        return *options.match;
    };
    // Marks that an option needing --online was seen. It cannot be refused here, because --online
    // may still follow later on the line; parseArguments checks once its loop is over.
    auto onlineOnly = [&]() -> ParametrosPartida& {
        options.onlineOnlyFlag = true;
        return match();
    };
    if (arg == "--match") {
        match().mapa = parseRange(arg, value(), 0, 2);
        options.matchMapGiven = true;
    } else if (arg == "--level") {
        match().nivelCampana = parseRange(arg, value(), 1, 10);
        options.levelGiven = true;
    } else if (arg == "--ship") {
        match().barco = parseRange(arg, value(), 0, 33);
    } else if (arg == "--online") {
        match().esOnline = true;
    } else if (arg == "--night") {
        onlineOnly().noche = true;
    } else if (arg == "--turned") {
        onlineOnly().girado = true;
    } else if (arg == "--free-map") {
        onlineOnly().mapaLibre = true;
    } else if (arg == "--condition") {
        onlineOnly().condicion = parseRange(arg, value(), 0, 3);
    } else if (arg == "--kills") {
        onlineOnly().muertes = parseRange(arg, value(), 0, 1000000);
    } else {
        // Reached without calling value(), so the argument index has not moved and the caller can
        // report the option as unknown.
        return false;
    }
    return true;
}

// Fills `options`; returns an exit code when the run should stop here (help, version).
std::optional<int> parseArguments(const std::vector<std::string_view>& args, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= args.size()) throw UsageError{std::string(arg) + " needs a value"};
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << kVersion << '\n';
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--real-time") {
            options.realTime = true;
        } else if (arg == "--log-saves") {
            options.logSaves = true;
        } else if (arg == "--seconds") {
            const std::string_view text = value();
            const auto seconds = parseNumber<double>(text);
            if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0 || *seconds > 1e7)
                throw UsageError{"bad --seconds value: " + std::string(text)};
            options.seconds = *seconds;
            options.secondsGiven = true;
        } else if (arg == "--data-dir") {
            const std::string_view text = value();
            if (text.empty()) throw UsageError{"--data-dir needs a directory"};
            options.dataDir = std::filesystem::path(text);
        } else if (arg == "--seed") {
            const std::string_view text = value();
            const auto seed = parseNumber<std::uint32_t>(text);
            if (!seed) throw UsageError{"bad --seed value: " + std::string(text)};
            options.seed = *seed;
        } else if (arg == "--screen") {
            const std::string_view text = value();
            const auto screen = parseScreen(text);
            if (!screen) throw UsageError{"bad --screen value (want WxH): " + std::string(text)};
            options.screenWidth = screen->first;
            options.screenHeight = screen->second;
        } else if (arg == "--language") {
            const std::string_view text = value();
            if (text.empty()) throw UsageError{"--language needs a name"};
            options.language = std::string(text);
        } else if (arg == "--script") {
            const std::string_view text = value();
            if (text.empty()) throw UsageError{"--script needs a file"};
            options.script = std::filesystem::path(text);
        } else if (!parseMatchOption(arg, value, options)) {
            throw UsageError{"unknown option: " + std::string(arg)};
        }
    }
    if (!options.headless && options.secondsGiven) throw UsageError{"--seconds goes with --headless"};
    if (!options.headless && options.script) throw UsageError{"--script goes with --headless"};
    if (!options.headless && options.realTime) throw UsageError{"--real-time goes with --headless"};
    if (options.headless && options.fullscreen) throw UsageError{"--fullscreen is for the window, not --headless"};
    if (options.levelGiven && (options.matchMapGiven || options.match->esOnline || options.onlineOnlyFlag))
        throw UsageError{"--level sets the whole match: it takes only --ship"};
    if (options.match && !options.matchMapGiven && !options.levelGiven)
        throw UsageError{"--ship and --online go with --match"};
    if (options.match && options.onlineOnlyFlag && !options.match->esOnline)
        throw UsageError{"--night, --turned, --free-map, --condition and --kills need --online"};
    return std::nullopt;
}

// Keeps the low 32 bits of the clock's tick count, so runs without --seed start from differing
// seeds; --seed makes a run's seed repeatable.
std::uint32_t clockSeed() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void configure(engine::World& world, const Options& options) {
    world.log().sendToStandardError();
    auto& device = world.device();
    device.setScreenSize(options.screenWidth, options.screenHeight);
    device.setLanguage(options.language ? *options.language : engine::Device::systemLanguage());
    const auto directory = engine::PreferenceStore::defaultDirectory(options.dataDir);
    world.setPrefs(std::make_unique<engine::PreferenceStore>(directory / engine::PreferenceStore::kFileName, world.log()));
    // Has to follow setPrefs, since it acts on the store installed there.
    if (options.logSaves) world.prefs().logSaves();
    // The ranking server's address, token and trusted authorities come from the environment only.
    world.system<engine::net::NetworkSettings>().ranking = engine::net::rankingSettingsFromEnvironment();
    escenas::registra(world);
}

// Both runs end alike: the components hear of the quit, then the store is saved.
int finish(engine::World& world, int exitCode) {
    // The save comes second so that what components store while quitting is still written.
    world.applicationQuit();
    // A failed save turns even an exit code of 0 into 1.
    return world.prefs().save() ? exitCode : 1;
}

// Game time the boot may take to reach the menu and launch the match before the run gives up.
constexpr double kSecondsToLoadTheMatch = 60.0;

// Puts an object in the first scene that launches the match once the menu is there. It has to be
// kept across loads, or the change from the first scene to the menu would destroy it before it
// could act.
void addDirectLaunch(engine::World& world, const ParametrosPartida& parameters) {
    engine::GameObject& launcher = world.createObject("LanzadorDirecto");
    world.keepAcrossLoads(launcher);
    launcher.addComponent<LanzadorDirecto>().parametros = parameters;
}

int runHeadless(engine::World& world, const Options& options, std::vector<guionEntrada::Orden> script) {
    world.loadSceneNow(kEscenaPrimera);
    const auto& application = world.system<engine::Application>();
    guionEntrada::Reproductor player(world, std::move(script));
    auto quit = [&application] { return application.quitRequested() || engine::quitSignalled(); };
    if (options.match) {
        addDirectLaunch(world, *options.match);
        world.runFor(kSecondsToLoadTheMatch,
                     [&] { return quit() || world.scenes().activeScene() == kEscenaJuego; });
        if (world.scenes().activeScene() != kEscenaJuego) {
            std::cerr << "broadside: the match did not load\n";
            return finish(world, 1);
        }
    }
    const double start = world.time().timePrecise();
    const auto realStart = std::chrono::steady_clock::now();
    player.empieza();
    player.alimenta();
    world.runFor(options.seconds, [&] {
        player.alimenta();
        if (options.realTime)
            std::this_thread::sleep_until(realStart + std::chrono::duration<double>(world.time().timePrecise() - start));
        return quit();
    });
    if (options.match) std::cout << lineaResumen::describe(world, world.time().timePrecise() - start) << std::endl;
    return finish(world, 0);
}

int runInWindow(engine::World& world, const Options& options) {
    world.loadSceneNow(kEscenaPrimera);
    if (options.match) addDirectLaunch(world, *options.match);
    engine::WindowOptions window;
    window.fullscreen = options.fullscreen;
    const int exitCode = engine::runWindowed(world, window);
    if (options.match && world.scenes().activeScene() == kEscenaJuego)
        std::cout << lineaResumen::describe(world, world.time().timePrecise()) << std::endl;
    return finish(world, exitCode);
}

}  // namespace

int main(int argc, char** argv) {
    engine::catchQuitSignals();
    Options options;
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        if (const auto exitCode = parseArguments(args, options)) return *exitCode;
    } catch (const UsageError& error) {
        std::cerr << "broadside: " << error.message << '\n' << kUsage;
        return 2;
    }
    if (!options.headless) {
        if (const auto display = engine::probeDisplay(); !display.available) {
            std::cerr << "broadside: cannot open a window (" << display.reason << "); run with --headless\n";
            return 1;
        }
    }
    std::vector<guionEntrada::Orden> script;
    if (options.script) {
        guionEntrada::Lectura read = guionEntrada::leeArchivo(*options.script);
        if (!read.error.empty()) {
            std::cerr << "broadside: " << read.error << '\n';
            return 2;
        }
        script = std::move(read.ordenes);
    }
    // Held until the store has closed: a second copy on the same saved game is refused.
    const auto dataDirectory = engine::PreferenceStore::defaultDirectory(options.dataDir);
    const engine::DataDirectoryLock lock(dataDirectory);
    if (lock.state() == engine::DataDirectoryLock::State::Taken) {
        std::cerr << "broadside: another copy of the game is running on the saved game in " << dataDirectory.string()
                  << "; close it first\n";
        return 1;
    }
    engine::World world(engine::WorldOptions{options.seed ? *options.seed : clockSeed()});
    configure(world, options);
    if (world.prefs().newerVersion()) {
        std::cerr << "broadside: the saved game " << world.prefs().file().string()
                  << " comes from a newer version of broadside; this one cannot play it and leaves it untouched\n";
        return 1;
    }
    if (options.levelGiven) {
        const int nivel = *options.match->nivelCampana, abierto = world.prefs().getInt(claves::kMapaNumerado, 1);
        if (abierto < nivel) {
            std::cerr << "broadside: campaign level " << nivel << " is not open yet (the saved game has reached level "
                      << abierto << ")\n";
            return 2;
        }
    }
    return options.headless ? runHeadless(world, options, std::move(script)) : runInWindow(world, options);
}
