// The canvas groups an element feels: those from it up to its root canvas, as the layout applies.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiLayout.h"

using namespace engine;

namespace {

TEST(CanvasGroup, AnElementFeelsTheGroupsUpToItsRootCanvasAsTheLayoutDoes) {
    struct Case {
        const char* name;
        bool onHolder;  // a locked, faded group on a plain object holding the canvas
        bool onCanvas;  // one on the canvas's own object
        float alpha;
        bool interactable;
    };
    const Case cases[] = {
        {"none", false, false, 1.0f, true},
        {"above the canvas", true, false, 1.0f, true},
        {"on the canvas", false, true, 0.5f, false},
        {"both", true, true, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& holder = world.createObject("holder");
        GameObject& canvas = world.createObject("Canvas", &holder.transform());
        canvas.addComponent<Canvas>();
        GameObject& button = world.createObject("button", &canvas.transform());
        for (auto [object, wanted] : {std::pair{&holder, c.onHolder}, std::pair{&canvas, c.onCanvas}}) {
            if (!wanted) continue;
            auto& group = object->addComponent<CanvasGroup>();
            group.alpha = 0.5f;
            group.interactable = false;
        }
        const CanvasGroup::Effect effect = CanvasGroup::combined(button);
        EXPECT_FLOAT_EQ(effect.alpha, c.alpha);
        EXPECT_EQ(effect.interactable, c.interactable);
        bool laidOut = false;
        UiLayout::walk(world, [&](const UiLayout::Node& node) {
            if (node.object != &button) return;
            laidOut = true;
            EXPECT_FLOAT_EQ(node.groups.alpha, effect.alpha);
            EXPECT_EQ(node.groups.interactable, effect.interactable);
        });
        EXPECT_TRUE(laidOut);
    }
}

// A group that ignores its parents' groups starts afresh: what lies below it feels only it and
// the groups between, never a faded, locked panel above.
TEST(CanvasGroup, AGroupThatIgnoresItsParentsStartsAfresh) {
    World world;
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& panel = world.createObject("panel", &canvas.transform());
    auto& locked = panel.addComponent<CanvasGroup>();
    locked.alpha = 0.2f;
    locked.interactable = false;
    locked.blocksRaycasts = false;
    GameObject& popup = world.createObject("popup", &panel.transform());
    auto& own = popup.addComponent<CanvasGroup>();
    own.alpha = 0.5f;
    GameObject& button = world.createObject("button", &popup.transform());

    own.ignoreParentGroups = true;
    CanvasGroup::Effect effect = CanvasGroup::combined(button);
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    EXPECT_TRUE(effect.interactable);
    EXPECT_TRUE(effect.blocksRaycasts);

    own.ignoreParentGroups = false;
    effect = CanvasGroup::combined(button);
    EXPECT_FLOAT_EQ(effect.alpha, 0.1f);
    EXPECT_FALSE(effect.interactable);
    EXPECT_FALSE(effect.blocksRaycasts);
}

}  // namespace
