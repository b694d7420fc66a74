#pragma once
// Screenshots: world.system<engine::ScreenCapture>().capture("ScreenShots/a.png") asks for the
// frame being drawn to be written to that file (folders made as needed) once it is drawn: a JPEG
// for a ".jpg" or ".jpeg" name, a PNG otherwise.
// A window writes it; headless, where nothing is drawn, the request is logged and dropped.
// Every request is remembered for tests.

#include <filesystem>
#include <vector>

#include "platform/core/World.h"

namespace engine {

class ScreenCapture final : public WorldSystem {
public:
    explicit ScreenCapture(World& world) : world_(world) {}

    void capture(std::filesystem::path file);

    // Requests not yet written; the window takes them after drawing a frame.
    std::vector<std::filesystem::path> takePending();
    // Whether a window writes the captures (it says so when it opens).
    void setWriter(bool present) { writerPresent_ = present; }
    // Every file asked for, oldest first.
    const std::vector<std::filesystem::path>& requested() const { return requested_; }

    void draw() override;

private:
    World& world_;
    bool writerPresent_ = false;
    std::vector<std::filesystem::path> pending_;
    std::vector<std::filesystem::path> requested_;
};

}  // namespace engine
