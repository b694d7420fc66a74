// broadside-soak: the soak of one seed, headless: several whole matches in one process, played
// by a random player (see devtools/Resistencia.h). Exit 0 when it passed; 1 with one
// "soak: FAIL ..." line per fault; 2 for a bad option. scripts/soak runs many seeds at once.
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/Resistencia.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 720;  // the game's own default screen, px
constexpr std::string_view kUsage =
    "usage: broadside-soak --seed N [--matches M] [--max-seconds S] [--data-dir DIR] [--plan]\n"
    "  --seed N          the seed of the world, the variants and the players\n"
    "  --matches M       matches in the one process (default 3)\n"
    "  --max-seconds S   game time a match is played at most before the player leaves (default 45)\n"
    "  --data-dir DIR    where the saved game lives (default: in memory only)\n"
    "  --plan            only print the variants the seed launches\n";

// The text must be a number from end to end; an empty text gives none, which is how a missing
// value is caught below.
template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// seedGiven is kept apart because 0 is a valid seed, so the seed's value cannot show that --seed
// was left out.
struct Arguments {
    resistencia::Opciones opciones;
    std::optional<std::filesystem::path> dataDir;
    bool seedGiven = false;
    bool plan = false;
};

// The parsed arguments, or none after printing why not.
std::optional<Arguments> parse(const std::vector<std::string_view>& args) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Only looks ahead: the index moves on at the end of the loop body, which --plan skips
        // because it takes no value. At the end of the line the view is empty, and the options
        // below refuse an empty value, so a missing value and a bad one share a message.
        const std::string_view value = i + 1 < args.size() ? args[i + 1] : std::string_view();
        bool good = true;
        if (arg == "--plan") {
            parsed.plan = true;
            continue;
        } else if (arg == "--seed") {
            const auto seed = number<std::uint32_t>(value);
            good = seed.has_value();
            // A failed parse stores 0 here, which goes no further because the test of good below
            // returns.
            parsed.opciones.semilla = seed.value_or(0);
            parsed.seedGiven = true;
        } else if (arg == "--matches") {
            const auto matches = number<int>(value);
            good = matches && *matches >= 1 && *matches <= 1000;
            parsed.opciones.partidas = matches.value_or(0);
        } else if (arg == "--max-seconds") {
            const auto seconds = number<double>(value);
            // These comparisons are false for nan, so it is refused along with inf, without a
            // separate finite test.
            good = seconds && *seconds > 0.0 && *seconds <= 3600.0;
            parsed.opciones.segundosMaximos = seconds.value_or(0.0);
        } else if (arg == "--data-dir") {
            good = !value.empty();
            parsed.dataDir = std::filesystem::path(value);
        } else {
            std::cerr << "broadside-soak: unknown option: " << arg << '\n' << kUsage;
            return std::nullopt;
        }
        if (!good) {
            std::cerr << "broadside-soak: bad " << arg << " value: " << value << '\n' << kUsage;
            return std::nullopt;
        }
        ++i;
    }
    if (!parsed.seedGiven) {
        std::cerr << "broadside-soak: --seed is needed\n" << kUsage;
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!parsed) return 2;
    const resistencia::Opciones& opciones = parsed->opciones;
    // Answered before a world is built, so listing the variants loads no scene and opens no store.
    if (parsed->plan) {
        for (const ParametrosPartida& variante : resistencia::plan(opciones)) std::cout << resistencia::describe(variante) << '\n';
        return 0;
    }
    engine::World world(engine::WorldOptions{opciones.semilla});
    world.log().sendToStandardError();
    // Screen and language are fixed, not taken from the machine, so a seed meets the same
    // conditions wherever it runs.
    world.device().setScreenSize(kScreenWidth, kScreenHeight);
    world.device().setLanguage("English");
    // Without --data-dir the store is given no path, so a soak leaves the player's saved game
    // alone.
    if (parsed->dataDir)
        world.setPrefs(std::make_unique<engine::PreferenceStore>(*parsed->dataDir / engine::PreferenceStore::kFileName,
                                                                 world.log()));
    else
        world.setPrefs(std::make_unique<engine::PreferenceStore>());
    escenas::registra(world);
    // Faults are collected and printed after the quit and the save, next to a possible failed
    // save, so the FAIL lines stand together just above the verdict.
    const std::vector<std::string> faults = resistencia::juega(world, opciones, std::cout);
    world.applicationQuit();
    const bool saved = world.prefs().save();
    if (!saved) std::cout << "soak: FAIL the store did not save\n";
    for (const std::string& fault : faults) std::cout << "soak: FAIL " << fault << '\n';
    // A store that did not save fails the soak even when the matches showed no fault.
    const bool passed = faults.empty() && saved;
    std::cout << "soak seed " << opciones.semilla << ": " << (passed ? "pass" : "FAIL") << std::endl;
    return passed ? 0 : 1;
}
