#pragma once
// The application's own life: world.system<engine::Application>(). The game asks to quit here
// (the back key pressed twice); the window loop ends after the frame that asked, the same way
// as when the window is closed.

#include "platform/core/World.h"

namespace engine {

class Application final : public WorldSystem {
public:
    explicit Application(World& /*world*/) {}

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace engine
