// broadside: the naval battle arena. Boots the first scene and runs it in a window, or
// headless for a given number of seconds of game time.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/Application.h"
#include "platform/backend/RunWindowed.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/net/ServerSettings.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

constexpr std::string_view kVersion = "broadside 0.1.0";
constexpr std::string_view kUsage =
    "usage: broadside [--headless [--seconds N]] [--data-dir DIR] [--seed N] [--screen WxH] [--language NAME]\n"
    "       broadside --help | --version\n"
    "  --headless        run without a window, frames of exactly 1/target-frame-rate s\n"
    "  --seconds N       with --headless: seconds of game time to run (default 5)\n"
    "  --data-dir DIR    where the saved game lives (default $XDG_DATA_HOME/broadside\n"
    "                    or ~/.local/share/broadside)\n"
    "  --seed N          seed of the random source (default: from the clock)\n"
    "  --screen WxH      screen size in pixels (default 1280x720)\n"
    "  --language NAME   device language by engine name, e.g. English, Spanish, Japanese\n"
    "                    (default: from the system locale)\n";

struct Options {
    bool headless = false;
    bool secondsGiven = false;
    double seconds = 5.0;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint32_t> seed;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::optional<std::string> language;
};

struct UsageError {
    std::string message;
};

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> parseScreen(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parseNumber<int>(text.substr(0, x));
    const auto height = parseNumber<int>(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) return std::nullopt;
    return std::pair{*width, *height};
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
        } else {
            throw UsageError{"unknown option: " + std::string(arg)};
        }
    }
    if (!options.headless && options.secondsGiven) throw UsageError{"--seconds goes with --headless"};
    return std::nullopt;
}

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
    // The ranking server's address, token and trusted authorities come from the environment only.
    world.system<engine::net::NetworkSettings>().ranking = engine::net::rankingSettingsFromEnvironment();
    escenas::registra(world);
}

// Both runs end alike: the components hear of the quit, then the store is saved.
int finish(engine::World& world, int exitCode) {
    world.applicationQuit();
    return world.prefs().save() ? exitCode : 1;
}

int runHeadless(engine::World& world, const Options& options) {
    world.loadSceneNow(kEscenaPrimera);
    const auto& application = world.system<engine::Application>();
    world.runFor(options.seconds, [&application] { return application.quitRequested(); });
    return finish(world, 0);
}

int runInWindow(engine::World& world) {
    world.loadSceneNow(kEscenaPrimera);
    return finish(world, engine::runWindowed(world));
}

}  // namespace

int main(int argc, char** argv) {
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
    engine::World world(engine::WorldOptions{options.seed ? *options.seed : clockSeed()});
    configure(world, options);
    return options.headless ? runHeadless(world, options) : runInWindow(world);
}
