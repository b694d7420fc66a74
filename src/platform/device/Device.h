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
    Device() = default;
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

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

    // The game's store page is kStorePagePrefix followed by the application's identifier, the
    // name the phone stores key it by ([A-Za-z0-9._]; the game sets it when it registers).
    static constexpr std::string_view kStorePagePrefix = "market://details?id=";
    const std::string& applicationIdentifier() const { return applicationIdentifier_; }
    void setApplicationIdentifier(std::string identifier) { applicationIdentifier_ = std::move(identifier); }

    // Asks the system to open `url`. It is recorded and logged; only the game's own store page
    // (kStorePagePrefix + the application identifier) is ever opened, anything else is refused
    // with a log line. Headless that is all; after useDesktopOpener the page goes to the
    // desktop's opener, started as a child process without a shell and not waited for (a
    // failure to start it is logged).
    void openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // A window run hands pages to `program` (looked up in PATH), given the URL as its one argument.
    void useDesktopOpener(std::string program = "xdg-open") { opener_ = std::move(program); }
    // Where openUrl writes its line; the World attaches its own log.
    void attachLog(Log* log) { log_ = log; }

private:
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    DisplaySettings display_;
    std::string language_ = "English";
    Clock clock_;
    std::vector<std::string> openedUrls_;
    std::string applicationIdentifier_;
    std::string opener_;             // empty: headless, pages are only logged
    std::vector<int> openerChildren_;  // started openers not yet reaped (process ids)
    Log* log_ = nullptr;

    bool isStorePage(std::string_view url) const;
    void startOpener(const std::string& url);
    void reapOpeners();
};

}  // namespace engine
