// Recipes by clip name, and the samples rendered from them, ahead or on demand.
#include "platform/audio/SoundBank.h"

#include "platform/audio/ClipTone.h"

namespace engine {

SoundBank::~SoundBank() {
    stopping_ = true;
    if (worker_.joinable()) worker_.join();
}

void SoundBank::add(std::string_view name, Recipe recipe) { recipes_.insert_or_assign(std::string(name), recipe); }

SoundBank::Recipe SoundBank::find(std::string_view clip) const {
    const auto found = recipes_.find(clip);
    return found == recipes_.end() ? nullptr : found->second;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> names;
    names.reserve(recipes_.size());
    for (const auto& [name, recipe] : recipes_) names.push_back(name);
    return names;
}

SoundBank::Samples SoundBank::render(const AudioClip& clip) const {
    const Recipe recipe = find(clip.name);
    return std::make_shared<const std::vector<float>>(
        recipe ? recipe(clip.name, kSampleRate) : ClipTone::synthesize(clip.name, clip.lengthSeconds, kSampleRate));
}

std::pair<std::shared_future<SoundBank::Samples>, bool> SoundBank::claim(const AudioClip& clip,
                                                                         std::promise<Samples>& promise) {
    const std::lock_guard lock(mutex_);
    if (const auto found = rendered_.find(clip.name); found != rendered_.end()) return {found->second, false};
    std::shared_future<Samples> future = promise.get_future().share();
    rendered_.emplace(clip.name, future);
    return {future, true};
}

std::shared_future<SoundBank::Samples> SoundBank::claimed(std::string_view clip) {
    const std::lock_guard lock(mutex_);
    const auto found = rendered_.find(clip);
    return found == rendered_.end() ? std::shared_future<Samples>() : found->second;
}

SoundBank::Samples SoundBank::samples(const AudioClip& clip) {
    // A clip rendered or being rendered is only looked up: no promise, no memory.
    if (const std::shared_future<Samples> known = claimed(clip.name); known.valid()) return known.get();
    std::promise<Samples> promise;
    auto [future, mine] = claim(clip, promise);
    if (mine) promise.set_value(render(clip));
    return future.get();
}

void SoundBank::prepare() {
    if (worker_.joinable()) return;
    // The worker takes its own copy of the names: recipes_ is not touched while it runs.
    worker_ = std::thread([this, clips = names()] {
        for (const std::string& name : clips) {
            if (stopping_) return;
            const AudioClip clip{name, 0.0f};
            std::promise<Samples> promise;
            if (claim(clip, promise).second) promise.set_value(render(clip));
        }
    });
}

}  // namespace engine
