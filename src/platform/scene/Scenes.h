#pragma once
// Scenes by name: builder functions that create a scene's objects. Loading replaces every
// object not kept across loads; it happens at the end of the frame (after destructions).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

using SceneBuilder = std::function<void(World&)>;

// An asynchronous scene load; isDone() turns true once the new scene has replaced the old.
class AsyncOperation {
public:
    bool isDone() const { return done_; }

private:
    friend class Scenes;
    friend class World;
    bool done_ = false;
};

class Scenes {
public:
    void add(std::string name, SceneBuilder builder);
    bool has(std::string_view name) const;
    // Name of the scene loaded last ("" before the first).
    const std::string& activeScene() const { return active_; }

    // Loads at the end of the current frame.
    void load(std::string_view name);
    // Loads after `asyncLoadFrames()` more frames; the operation tells when it is done.
    std::shared_ptr<AsyncOperation> loadAsync(std::string_view name);
    // How many frame ends an asynchronous load takes (0 = at the end of this frame); for tests.
    void setAsyncLoadFrames(int frames) { asyncFrames_ = frames < 0 ? 0 : frames; }
    int asyncLoadFrames() const { return asyncFrames_; }

private:
    friend class World;
    struct Pending {
        std::string name;
        int framesLeft = 0;
        std::shared_ptr<AsyncOperation> operation;
    };
    const SceneBuilder* builder(std::string_view name) const;

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<Pending> pending_;
    std::string active_;
    int asyncFrames_ = 0;
};

}  // namespace engine
