// Scene registry and load requests (the World carries them out).
#include "platform/scene/Scenes.h"

namespace engine {

// Keeps scene builders by name and queues load requests in call order. Names are not checked when
// queued, so an unknown one waits like any other; adding a name again replaces its builder.
void Scenes::add(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Scenes::has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const SceneBuilder* Scenes::builder(std::string_view name) const {
    const auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

void Scenes::load(std::string_view name) { pending_.push_back({std::string(name), 0, nullptr}); }

std::shared_ptr<AsyncOperation> Scenes::loadAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    // Queue and caller share the operation, so either may drop it first.
    pending_.push_back({std::string(name), asyncFrames_, operation});
    return operation;
}

}  // namespace engine
