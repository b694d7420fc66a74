// Device settings, local-time offset and the system language by engine name.
#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/core/Log.h"

// Handles requests to open a page and works out the system language from the locale variables.
// openUrl records every request, lets isStorePage decide by exact match, and calls startOpener
// only for an accepted page when an opener program is set. The process ids of started openers
// gather in openerChildren_, which is swept before each new start and once more on destruction.
extern char** environ;

namespace engine {
namespace {

struct LanguageCode {
    std::string_view code;  // ISO 639-1, as in LANG
    std::string_view name;  // the engine's name
};

constexpr std::array kLanguageCodes{
    LanguageCode{"en", "English"},    LanguageCode{"fr", "French"},   LanguageCode{"es", "Spanish"},
    LanguageCode{"de", "German"},     LanguageCode{"it", "Italian"},  LanguageCode{"pt", "Portuguese"},
    LanguageCode{"ru", "Russian"},    LanguageCode{"nl", "Dutch"},    LanguageCode{"pl", "Polish"},
    LanguageCode{"zh", "Chinese"},    LanguageCode{"ja", "Japanese"}, LanguageCode{"ko", "Korean"},
    LanguageCode{"th", "Thai"},       LanguageCode{"ar", "Arabic"},   LanguageCode{"sv", "Swedish"},
    LanguageCode{"tr", "Turkish"},    LanguageCode{"uk", "Ukrainian"}, LanguageCode{"cs", "Czech"},
    LanguageCode{"da", "Danish"},     LanguageCode{"fi", "Finnish"},  LanguageCode{"el", "Greek"},
    LanguageCode{"he", "Hebrew"},     LanguageCode{"hu", "Hungarian"}, LanguageCode{"id", "Indonesian"},
    LanguageCode{"no", "Norwegian"},  LanguageCode{"ro", "Romanian"}, LanguageCode{"vi", "Vietnamese"},
};

}  // namespace

// Collects only openers that have already exited; one still running is neither waited for nor
// stopped.
Device::~Device() { reapOpeners(); }

bool Device::isStorePage(std::string_view url) const {
    const auto identifierCharacter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    };
    const std::string_view identifier(applicationIdentifier_);
    // An empty identifier would make the bare prefix a match, so it is refused. Characters such as
    // '&' are refused too, which keeps further query parameters out of an accepted URL.
    if (identifier.empty() || !std::all_of(identifier.begin(), identifier.end(), identifierCharacter)) return false;
    // The size test comes first, so both substr calls stay in range: the prefix has 20 characters,
    // so identifier "a.b" needs a URL of exactly 23.
    return url.size() == kStorePagePrefix.size() + identifier.size() && url.substr(0, kStorePagePrefix.size()) == kStorePagePrefix &&
           url.substr(kStorePagePrefix.size()) == identifier;
}

void Device::openUrl(std::string_view url) {
    // Recorded before the check, so openedUrls() also lists refused URLs.
    openedUrls_.emplace_back(url);
    const std::string text(url);
    if (!isStorePage(url)) {
        if (log_) log_->warning("Open URL refused, not the game's store page: " + text);
        return;
    }
    if (log_) log_->info("Open URL: " + text);
    if (!opener_.empty()) startOpener(text);
}

void Device::startOpener(const std::string& url) {
    reapOpeners();
    std::string program = opener_;
    std::string argument = url;
    // argv needs writable strings, hence the local copies; the null pointer ends the list.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror takes that result and not errno.
    if (failure != 0) {
        if (log_) log_->error("Open URL: could not start " + program + ": " + std::strerror(failure));
        return;
    }
    openerChildren_.push_back(child);
}

// Collects the openers that have exited, without waiting for the others.
void Device::reapOpeners() {
    std::erase_if(openerChildren_, [](int child) {
        int status = 0;
        // With WNOHANG, 0 means still running and keeps the entry; a process id (exited) or -1
        // (nothing to wait for) drops it.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

void Device::setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void Device::setResolution(int width, int height, bool fullScreen) {
    display_.resolutionWidth = width;
    display_.resolutionHeight = height;
    display_.fullScreen = fullScreen;
}

std::string Device::systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried; the first non-empty one
        // decides.
        if (!value || !*value) continue;
        const std::string_view locale(value);
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) break;
        // "pt_BR.UTF-8" gives "pt", hence "Portuguese". Chinese is settled by region instead:
        // "zh_TW" is traditional, "zh_CN" simplified.
        const std::string_view code = locale.substr(0, 2);
        if (code == "zh") {
            const bool traditional = locale.find("TW") != std::string_view::npos ||
                                     locale.find("HK") != std::string_view::npos;
            return traditional ? "ChineseTraditional" : "ChineseSimplified";
        }
        for (const auto& entry : kLanguageCodes)
            if (entry.code == code) return std::string(entry.name);
        return "Unknown";
    }
    return "English";
}

}  // namespace engine
