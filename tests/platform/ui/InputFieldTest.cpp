// Typing into a field through the engine's input: focus by a press, characters, Backspace over
// multi-byte characters, the character limit, and the change and end-of-edit events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {

class TypingTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.device().setScreenSize(800, 600);
        world.system<UiSystem>();  // presses and typing reach the UI through it
        GameObject& canvas = world.createObject("Canvas");
        canvas.addComponent<Canvas>().referenceResolution = Vec2(800.0f, 600.0f);
        GameObject& object = world.createObject("nombre", &canvas.transform());
        object.addComponent<RectTransform>().setSizeDelta(Vec2(300.0f, 60.0f));
        field = &object.addComponent<InputField>();
        label = &world.createObject("Text", &object.transform()).addComponent<TextLabel>();
        field->onValueChanged.addListener([this](const std::string& text) { events.push_back("changed " + text); });
        field->onEndEdit.addListener([this](const std::string& text) { events.push_back("end " + text); });
        world.step();
    }
    void tapAt(Vec2 position) {
        input().queuePointer(PointerEvent::Kind::Down, position);
        input().queuePointer(PointerEvent::Kind::Up, position);
        world.step();
    }
    void typeText(const std::string& text) {
        input().queueText(text);
        world.step();
    }
    void press(Key key) {
        input().queueKey(key, true);
        world.step();
        input().queueKey(key, false);
        world.step();
    }
    Input& input() { return world.system<Input>(); }

    World world;
    InputField* field = nullptr;
    TextLabel* label = nullptr;
    std::vector<std::string> events;
};

TEST_F(TypingTest, APressFocusesTheFieldAndReturnEndsTheEdit) {
    // Adds no event either: the list checked at the end begins with "changed Ana".
    typeText("x");
    EXPECT_EQ(field->text(), "") << "nothing is typed into a field that has no focus";
    tapAt({400.0f, 300.0f});
    ASSERT_TRUE(field->focused());
    typeText("Ana");
    typeText(" Ñ");
    EXPECT_EQ(field->text(), "Ana Ñ");
    EXPECT_EQ(label->text, "Ana Ñ");
    press(Key::Return);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(events, (std::vector<std::string>{"changed Ana", "changed Ana Ñ", "end Ana Ñ"}));
}

TEST_F(TypingTest, BackspaceRemovesOneWholeCharacterHoweverManyBytesItHas) {
    tapAt({400.0f, 300.0f});
    // In UTF-8 these characters take 1, 2, 3 and 4 bytes. The presses therefore have to remove 4,
    // 3, 2 and then 1 byte; taking one byte each time would leave broken text.
    typeText("añ船🚢");
    for (const char* expected : {"añ船", "añ", "a", ""}) {
        press(Key::Backspace);
        EXPECT_EQ(field->text(), expected);
    }
    events.clear();
    press(Key::Backspace);
    EXPECT_TRUE(events.empty()) << "Backspace on an empty field changes nothing";
}

TEST_F(TypingTest, TheLimitKeepsWholeCharactersAndRaisesNoChangeWhenNothingFits) {
    // The limit counts characters, not bytes: the four that fit below take 10 bytes.
    field->characterLimit = 4;
    tapAt({400.0f, 300.0f});
    typeText("ñ船");
    typeText("🚢ab");   // the emoji fits, "a" is the fourth, "b" is cut
    EXPECT_EQ(field->text(), "ñ船🚢a");
    events.clear();
    typeText("z");
    EXPECT_EQ(field->text(), "ñ船🚢a");
    EXPECT_TRUE(events.empty());
    // Text set by code is cut by the same limit, here from eight characters to the first four.
    field->setText("日本語のテキスト");
    EXPECT_EQ(field->text(), "日本語の");
}

TEST_F(TypingTest, APressElsewhereEndsTheEditOnceAndControlCharactersAreDropped) {
    tapAt({400.0f, 300.0f});
    // The literal is split because a hex escape takes every hex digit after it, and "\x7Fc" would
    // swallow the c. The tab and the delete character must vanish while the letters around them
    // stay.
    typeText("a\tb\x7F" "c");
    EXPECT_EQ(field->text(), "abc");
    tapAt({20.0f, 20.0f});
    // The field has already lost the focus, so this second press must not raise another "end".
    tapAt({30.0f, 30.0f});
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(events, (std::vector<std::string>{"changed abc", "end abc"}));
}

}  // namespace
