// Screenshot requests.
#include "platform/render/ScreenCapture.h"

namespace engine {

void ScreenCapture::capture(std::filesystem::path file) {
    // Copied first, because the next line moves the path away.
    requested_.push_back(file);
    pending_.push_back(std::move(file));
}

std::vector<std::filesystem::path> ScreenCapture::takePending() { return std::exchange(pending_, {}); }

void ScreenCapture::draw() {
    // With a writer present the requests stay queued until takePending collects them.
    if (writerPresent_ || pending_.empty()) return;
    for (const auto& file : pending_) world_.log().info("screen capture skipped, nothing is drawn: " + file.string());
    pending_.clear();
}

}  // namespace engine
