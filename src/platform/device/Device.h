#pragma once
// The phone as the game sees it: screen size, the display settings the game sets,
// the device language and the local clock. Tests set all of them; the app takes the system's.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

struct DisplaySettings {
    int vSyncCount = 1;          // 0 = frames are not synchronised to the display refresh
    int targetFrameRate = -1;    // frames per second; -1 = the platform default (60)
    bool screenNeverSleeps = false;
    int resolutionWidth = 0;     // pixels; 0 = the screen's own
    int resolutionHeight = 0;
    bool fullScreen = true;
};

class Device {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr int kDefaultFrameRate = 60;

    int screenWidth() const { return screenWidth_; }    // pixels
    int screenHeight() const { return screenHeight_; }  // pixels
    void setScreenSize(int width, int height);

    DisplaySettings& display() { return display_; }
    const DisplaySettings& display() const { return display_; }
    void setResolution(int width, int height, bool fullScreen);
    // The frame rate a headless frame is timed by.
    int effectiveFrameRate() const { return display_.targetFrameRate > 0 ? display_.targetFrameRate : kDefaultFrameRate; }

    // The engine's name of the device language ("English", "Spanish", "ChineseSimplified", ...).
    const std::string& language() const { return language_; }
    void setLanguage(std::string language) { language_ = std::move(language); }

    // The local clock (an instant; the time zone comes from TZ through the C library).
    std::chrono::system_clock::time_point now() const { return clock_ ? clock_() : std::chrono::system_clock::now(); }
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The language the system reports, by the engine's names (from LANG / LC_ALL / LC_MESSAGES).
    static std::string systemLanguage();

    // Asks the system to open `url` (a store page, a web page). This build only records it and
    // writes one log line naming it; nothing is launched.
    void openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // Where openUrl writes its line; the World attaches its own log.
    void attachLog(Log* log) { log_ = log; }

private:
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    DisplaySettings display_;
    std::string language_ = "English";
    Clock clock_;
    std::vector<std::string> openedUrls_;
    Log* log_ = nullptr;
};

}  // namespace engine
