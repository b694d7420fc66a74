// Device settings, local-time offset and the system language by engine name.
#include "platform/device/Device.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"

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

void Device::openUrl(std::string_view url) {
    openedUrls_.emplace_back(url);
    if (log_) log_->info("Open URL: " + std::string(url));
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
        if (!value || !*value) continue;
        const std::string_view locale(value);
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) break;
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
