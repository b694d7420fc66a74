// The turning log of played sounds: the newest entries, oldest first, whole names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/SoundLog.h"

using engine::PlayedSound;
using engine::SoundLog;

namespace {

std::vector<std::string> clips(const SoundLog& log) {
    std::vector<std::string> names;
    for (const PlayedSound& sound : log) names.push_back(sound.clip);
    return names;
}

TEST(SoundLog, KeepsTheNewestEntriesOldestFirstAsItTurnsOver) {
    struct Case {
        int added;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {0, {}},
        {2, {"s0", "s1"}},
        {3, {"s0", "s1", "s2"}},
        {4, {"s1", "s2", "s3"}},
        {8, {"s5", "s6", "s7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        SoundLog log(3);
        for (int i = 0; i < c.added; ++i)
            log.add("s" + std::to_string(i), "bot" + std::to_string(i), 0.5f, i % 2 == 0, i % 2 == 1, i * 0.25);
        EXPECT_EQ(clips(log), c.kept);
        ASSERT_EQ(log.size(), c.kept.size());
        if (log.empty()) continue;
        // Every field of the newest entry is its own, not a leftover of the slot's last one.
        const int newest = c.added - 1;
        EXPECT_EQ(log.back().source, "bot" + std::to_string(newest));
        EXPECT_EQ(log.back().loop, newest % 2 == 0);
        EXPECT_EQ(log.back().oneShot, newest % 2 == 1);
        EXPECT_DOUBLE_EQ(log.back().time, newest * 0.25);
        EXPECT_EQ(log.front().clip, c.kept.front());
    }
}

TEST(SoundLog, LongNamesStayWholeAndAClearedLogStartsAfresh) {
    SoundLog log(2);
    const std::string largo(300, 'x');
    log.add(largo, "Jugador", 1.0f, false, true, 0.0);
    log.add("corto", largo + "y", 1.0f, false, true, 0.0);
    log.add("otro", "bot1", 1.0f, false, true, 0.0);  // over the slot that held the long clip name
    EXPECT_EQ(clips(log), (std::vector<std::string>{"corto", "otro"}));
    EXPECT_EQ(log[0].source, largo + "y");
    EXPECT_EQ(log[1].source, "bot1");
    log.clear();
    EXPECT_TRUE(log.empty());
    log.add("tras", "bot2", 1.0f, false, true, 0.0);
    EXPECT_EQ(clips(log), std::vector<std::string>{"tras"});
}

}  // namespace
