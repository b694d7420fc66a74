#pragma once
// Loaded assets as a whole. The game asks it to release what nothing references any more
// before it loads a heavy scene. Pictures, models and sounds are not loaded from files in this
// engine (scenes draw shapes and clips are generated), so nothing can be released yet: the
// request is only counted, which is what tests read.

#include "platform/core/World.h"

namespace engine {

class Assets final : public WorldSystem {
public:
    explicit Assets(World&) {}

    // Releases every asset that no object references any more. Main thread; cheap.
    void unloadUnusedAssets() { ++unloadRequests_; }
    // How many times the release was asked for since the world was made.
    int unloadRequests() const { return unloadRequests_; }

private:
    int unloadRequests_ = 0;
};

}  // namespace engine
