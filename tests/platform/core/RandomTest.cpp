/*
 * Checks the ranges that random draws keep to, and that results queued by a test are handed out
 * before the seeded ones.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomTest, InclusiveDrawReachesBothEndsAndNothingOutside) {
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int draw = random.rangeInclusive(3, 6);
        ASSERT_GE(draw, 3);
        ASSERT_LE(draw, 6);
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(random.rangeInclusive(5, 5), 5);
    // With the bounds reversed, the first one is returned.
    EXPECT_EQ(random.rangeInclusive(5, 2), 5);
}

TEST(RandomTest, InclusiveDrawIsTheExclusiveOneWithTheTopMovedUp) {
    // Replays recorded before the inclusive draw existed must keep their draws.
    engine::Random a(11), b(11);
    // Equal seeds give equal draws only while both methods consume the source alike.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(a.rangeInclusive(-4, 9), b.range(-4, 10));
}

TEST(RandomTest, ScriptedResultsComeFirstInOrderThenTheSeededSource) {
    engine::Random scripted(3), plain(3);
    scripted.queueInt(5);
    scripted.queueInt(0);
    scripted.queueFloat(0.25f);
    EXPECT_EQ(scripted.rangeInclusive(1, 5), 5);
    EXPECT_FLOAT_EQ(scripted.value(), 0.25f);  // floats and integers keep separate queues
    EXPECT_EQ(scripted.range(0, 3), 0);
    EXPECT_TRUE(scripted.scriptEmpty());
    EXPECT_TRUE(scripted.scriptFaults().empty());
    // Matching the first draw of an untouched twin shows that the scripted results used up nothing
    // from the seeded source.
    EXPECT_EQ(scripted.range(0, 1000), plain.range(0, 1000));
}

TEST(RandomTest, AScriptedResultOutsideItsRangeIsClampedAndReported) {
    engine::Random random;
    random.queueInt(6);   // range(0, 6) never gives 6
    random.queueFloat(2.0f);
    EXPECT_EQ(random.range(0, 6), 5);
    // The float range includes its top, so 2.0 is clamped to 1.5 itself, whereas the integer above
    // stops one short of 6.
    EXPECT_FLOAT_EQ(random.range(0.0f, 1.5f), 1.5f);
    ASSERT_EQ(random.scriptFaults().size(), 2u);
    EXPECT_EQ(random.scriptFaults()[0], "6 outside 0..5");
}

}  // namespace
