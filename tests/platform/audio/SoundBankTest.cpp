// The sound bank: each clip rendered once whether the worker or a first play gets to it first,
// the same samples either way, and a clip without a recipe sounding its tone.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/audio/ClipTone.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/World.h"

namespace {

std::atomic<int> rendered{0};

// A clip as long as its name, each sample the name's length: told apart by its size.
std::vector<float> byName(std::string_view clip, int) {
    ++rendered;
    return std::vector<float>(clip.size() * 100, static_cast<float>(clip.size()) / 100.0f);
}

TEST(SoundBank, EachClipIsRenderedOnceWhetherTheWorkerOrAPlayComesFirst) {
    rendered = 0;
    std::vector<std::string> names;
    {
        engine::World world;
        auto& bank = world.system<engine::SoundBank>();
        for (int i = 0; i < 40; ++i) {
            names.push_back("clip" + std::string(static_cast<std::size_t>(i % 7), 'x') + std::to_string(i));
            bank.add(names.back(), &byName);
        }
        bank.prepare();
        for (auto it = names.rbegin(); it != names.rend(); ++it) {  // from the end, to meet the worker
            SCOPED_TRACE(*it);
            const auto samples = bank.samples(engine::AudioClip{*it, 0.0f});
            ASSERT_EQ(samples->size(), it->size() * 100);
            EXPECT_EQ(samples, bank.samples(engine::AudioClip{*it, 0.0f}));  // kept, not rendered again
        }
        const auto tone = bank.samples(engine::AudioClip{"noRecipe", 0.5f});
        EXPECT_EQ(*tone, engine::ClipTone::synthesize("noRecipe", 0.5f, engine::SoundBank::kSampleRate));
    }
    EXPECT_EQ(rendered.load(), 40);
}

TEST(SoundBank, AWorldEndsWhileItsWorkerIsRendering) {
    engine::World world;
    auto& bank = world.system<engine::SoundBank>();
    for (int i = 0; i < 200; ++i) bank.add("long" + std::to_string(i), &byName);
    bank.prepare();
    bank.prepare();  // once only
}

}  // namespace
