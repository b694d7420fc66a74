// Animation clips: their curves drive the object they are on, from its own values, and a clip
// restarted by switching its object off and on plays again from its start.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-3f;

AnimationCurve curve(AnimatedProperty property, std::initializer_list<Keyframe> keys) { return {property, keys}; }

TEST(AnimationCurve, ValuesRunStraightBetweenKeysAndHoldOutsideThem) {
    const AnimationCurve pop = curve(AnimatedProperty::Scale, {{0.0f, 1.3f}, {0.15f, 1.0f}, {1.0f, 1.0f}});
    const AnimationCurve step = curve(AnimatedProperty::Alpha, {{0.5f, 0.0f}, {0.5f, 1.0f}});
    struct Case {
        const AnimationCurve* curve;
        float seconds;
        float value;
    };
    const Case cases[] = {
        {&pop, -1.0f, 1.3f}, {&pop, 0.0f, 1.3f},  {&pop, 0.075f, 1.15f}, {&pop, 0.15f, 1.0f},
        {&pop, 0.6f, 1.0f},  {&pop, 5.0f, 1.0f},  {&step, 0.2f, 0.0f},   {&step, 0.7f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->evaluate(c.seconds), c.value, kTolerance) << c.seconds;
    EXPECT_EQ(AnimationCurve{}.evaluate(0.3f), 0.0f);
}

// A flash on the water: it slides, grows, turns, reddens and fades over a second.
struct Destello {
    World world;
    GameObject& object = world.createObject("destello");
    SpriteRenderer& sprite = object.addComponent<SpriteRenderer>();
    Animation* animation = nullptr;

    Destello() {
        object.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
        object.transform().setLocalScale(Vec3(2.0f));
        sprite.color = {0.5f, 1.0f, 1.0f, 0.8f};
        object.setActive(false);
        animation = &object.addComponent<Animation>();
        animation->clips.push_back({"destello", 1.0f, false,
                                    {curve(AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 4.0f}}),
                                     curve(AnimatedProperty::Scale, {{0.0f, 1.0f}, {1.0f, 3.0f}}),
                                     curve(AnimatedProperty::RotationY, {{0.0f, 0.0f}, {1.0f, 90.0f}}),
                                     curve(AnimatedProperty::Green, {{0.0f, 1.0f}, {1.0f, 0.0f}}),
                                     curve(AnimatedProperty::Alpha, {{0.0f, 1.0f}, {1.0f, 0.0f}})}});
        object.setActive(true);
    }
    float giro() const {
        return maths::eulerAngles(object.transform().localRotation()).y;
    }
};

TEST(Animation, ItsCurvesMoveTheObjectFromItsOwnValuesAndHoldTheLastOnesAtTheEnd) {
    Destello d;
    EXPECT_TRUE(d.animation->isPlaying("destello"));
    EXPECT_NEAR(d.object.transform().localPosition().x, 1.0f, kTolerance) << "the first frame shows the start";
    d.world.runFor(0.5);
    const float t = d.animation->clipTime();
    EXPECT_NEAR(d.animation->progress(), t, kTolerance);
    EXPECT_NEAR(d.object.transform().localPosition().x, 1.0f + 4.0f * t, kTolerance);
    EXPECT_NEAR(d.object.transform().localPosition().y, 2.0f, kTolerance) << "an axis without a curve stays";
    EXPECT_NEAR(d.object.transform().localScale().z, 2.0f * (1.0f + 2.0f * t), kTolerance);
    EXPECT_NEAR(d.giro(), 90.0f * t, 0.05f);
    EXPECT_NEAR(d.sprite.color.g, 1.0f - t, kTolerance);
    EXPECT_NEAR(d.sprite.color.r, 0.5f, kTolerance) << "colour curves multiply the sprite's own colour";
    EXPECT_NEAR(d.sprite.color.a, 0.8f * (1.0f - t), kTolerance);

    d.world.runFor(0.7);
    EXPECT_FALSE(d.animation->isPlaying());
    EXPECT_EQ(d.animation->progress(), 1.0f);
    EXPECT_NEAR(d.object.transform().localPosition().x, 5.0f, kTolerance);
    EXPECT_NEAR(d.object.transform().localScale().x, 6.0f, kTolerance);
    EXPECT_NEAR(d.sprite.color.a, 0.0f, kTolerance);

    d.animation->stop();
    EXPECT_EQ(d.animation->progress(), 0.0f);
    EXPECT_NEAR(d.object.transform().localPosition().x, 1.0f, kTolerance) << "stopping puts the object back";
    EXPECT_NEAR(d.object.transform().localScale().x, 2.0f, kTolerance);
    EXPECT_NEAR(d.giro(), 0.0f, 0.05f);
    EXPECT_EQ(d.sprite.color, (Color{0.5f, 1.0f, 1.0f, 0.8f}));

    d.world.runFor(0.25);
    EXPECT_NEAR(d.object.transform().localPosition().x, 1.0f, kTolerance) << "a stopped clip stays stopped";
    ASSERT_TRUE(d.animation->play());
    d.world.runFor(0.25);
    EXPECT_GT(d.animation->clipTime(), 0.2f) << "played again, its time runs again";
    EXPECT_NEAR(d.object.transform().localPosition().x, 1.0f + 4.0f * d.animation->clipTime(), kTolerance);
}

TEST(Animation, SwitchedOffAndOnItPlaysAgainFromItsStart) {
    Destello d;
    d.world.runFor(0.6);
    ASSERT_GT(d.object.transform().localPosition().x, 2.0f);
    d.object.setActive(false);
    EXPECT_FALSE(d.animation->isPlaying());
    EXPECT_NEAR(d.object.transform().localPosition().x, 1.0f, kTolerance);
    EXPECT_NEAR(d.sprite.color.a, 0.8f, kTolerance);

    d.object.setActive(true);
    EXPECT_TRUE(d.animation->isPlaying());
    EXPECT_EQ(d.animation->clipTime(), 0.0f);
    EXPECT_NEAR(d.object.transform().localPosition().x, 1.0f, kTolerance);
    d.world.runFor(0.25);
    EXPECT_NEAR(d.object.transform().localPosition().x, 1.0f + 4.0f * d.animation->clipTime(), kTolerance);
    EXPECT_LT(d.animation->clipTime(), 0.35f) << "the time restarted too";
}

// A UI number: it rises in canvas units on its rect, and its fade goes to its canvas group when
// it has one, to its image's and label's colours otherwise. What the clip does not animate is
// the game's: a colour the game sets while it plays stays when it stops.
TEST(Animation, OnTheInterfaceItMovesTheRectAndFadesTheGroupOrTheColours) {
    for (const bool grupo : {false, true}) {
        SCOPED_TRACE(grupo ? "with a group" : "without a group");
        World world;
        GameObject& canvas = world.createObject("canvas");
        canvas.addComponent<Canvas>();
        GameObject& numero = world.createObject("numero", &canvas.transform());
        numero.addComponent<RectTransform>().setAnchoredPosition({10.0f, 20.0f});
        auto& imagen = numero.addComponent<Image>();
        auto& texto = numero.addComponent<TextLabel>();
        texto.color = {1.0f, 0.5f, 0.0f, 1.0f};
        CanvasGroup* capa = grupo ? &numero.addComponent<CanvasGroup>() : nullptr;
        auto& anim = numero.addComponent<Animation>();
        anim.playAutomatically = false;
        anim.clips.push_back({"sube", 0.5f, false,
                              {curve(AnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.5f, 100.0f}}),
                               curve(AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.5f, 0.0f}})}});
        ASSERT_TRUE(anim.play());
        world.runFor(0.6);
        const RectTransform& rect = *numero.getComponent<RectTransform>();
        EXPECT_NEAR(rect.anchoredPosition().y, 120.0f, kTolerance);
        EXPECT_NEAR(rect.anchoredPosition().x, 10.0f, kTolerance);
        EXPECT_NEAR(numero.transform().localPosition().y, 0.0f, kTolerance) << "a UI object moves by its rect";
        EXPECT_NEAR(texto.color.a, grupo ? 1.0f : 0.0f, kTolerance);
        EXPECT_NEAR(imagen.color.a, grupo ? 1.0f : 0.0f, kTolerance);
        if (capa) {
            EXPECT_NEAR(capa->alpha, 0.0f, kTolerance);
        }

        texto.color.r = 0.2f;  // the game recolours it
        anim.stop();
        EXPECT_NEAR(rect.anchoredPosition().y, 20.0f, kTolerance);
        EXPECT_NEAR(texto.color.a, 1.0f, kTolerance);
        EXPECT_NEAR(texto.color.r, 0.2f, kTolerance) << "no colour curve: the game's colour stays";
        if (capa) {
            EXPECT_NEAR(capa->alpha, 1.0f, kTolerance);
        }
    }
}

// The clip's name, length and looping as before curves: a clip without curves touches nothing.
TEST(Animation, ClipsKeepTheirNamesLengthsAndLoops) {
    World world;
    GameObject& object = world.createObject("pulso");
    object.transform().setLocalScale(Vec3(3.0f));
    auto& anim = object.addComponent<Animation>();
    anim.playAutomatically = false;
    anim.clips.push_back({"una", 0.3f, false});
    anim.clips.push_back({"siempre", 0.4f, true, {curve(AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.4f, 2.0f}})}});
    EXPECT_FALSE(anim.play("ninguna"));
    ASSERT_TRUE(anim.play("una"));
    EXPECT_EQ(anim.currentClip(), "una");
    world.runFor(0.2);
    EXPECT_TRUE(anim.isPlaying("una"));
    world.runFor(0.2);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(anim.currentClip(), "");
    EXPECT_EQ(object.transform().localScale(), Vec3(3.0f));

    ASSERT_TRUE(anim.play("siempre"));
    world.runFor(1.0);
    EXPECT_TRUE(anim.isPlaying("siempre"));
    EXPECT_LT(anim.clipTime(), 0.4f);
    EXPECT_NEAR(object.transform().localScale().x, 3.0f * (1.0f + anim.clipTime() / 0.4f), kTolerance);
    EXPECT_EQ(object.transform().localScale().y, 3.0f);
}

}  // namespace
