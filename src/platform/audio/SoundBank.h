#pragma once
// The sounds of clips: the game registers a recipe per clip name; a clip's samples are rendered
// from its recipe once and kept for the life of the world, either ahead on a worker thread
// (prepare(), when a speaker opens) or at the first time they are asked for. A clip with no
// recipe sounds its tone (ClipTone). Called from the main thread; the recipes run on either
// thread, so they must only compute. The samples handed out never change or move.

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"

namespace engine {

class SoundBank final : public WorldSystem {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;
    // Mono samples in -1..1 at `sampleRate` for the clip `clip` (the full name asked for).
    using Recipe = std::vector<float> (*)(std::string_view clip, int sampleRate);

    static constexpr int kSampleRate = 44100;  // per second: every clip is rendered at this rate

    explicit SoundBank(World&) {}
    ~SoundBank() override;

    // Registers `recipe` for the clip `name`; a later one for the same name replaces it (a
    // sound already rendered stays). Register before prepare().
    void add(std::string_view name, Recipe recipe);
    // The recipe for `clip`; null if none.
    Recipe find(std::string_view clip) const;
    // Every clip name with a recipe, in name order.
    std::vector<std::string> names() const;

    // Starts rendering every registered clip on a worker thread, so that playing one later
    // does not stall a frame; once only.
    void prepare();
    // The clip's samples; never null. Rendered now when the worker has not reached it yet,
    // waited for when the worker is on it.
    Samples samples(const AudioClip& clip);

private:
    // The clip's entry if it has one (not valid otherwise).
    std::shared_future<Samples> claimed(std::string_view clip);
    // The clip's entry, and whether the caller made it (and must render it).
    std::pair<std::shared_future<Samples>, bool> claim(const AudioClip& clip, std::promise<Samples>& promise);
    Samples render(const AudioClip& clip) const;

    std::map<std::string, Recipe, std::less<>> recipes_;
    std::mutex mutex_;  // guards rendered_
    std::map<std::string, std::shared_future<Samples>, std::less<>> rendered_;
    std::thread worker_;
    std::atomic<bool> stopping_{false};
};

}  // namespace engine
