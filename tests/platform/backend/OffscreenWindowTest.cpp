// The window drawn without a display (SDL's offscreen driver): what the camera and the canvas
// put where, clicks through SDL's event queue, and texts in every language of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/CarpetaTemporal.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/TextRenderer.h"
#include "platform/backend/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawing.h"
#include "platform/render/Light.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"

using namespace engine;

namespace {

// The same 16:9 shape as the 1280 × 720 canvases below, so a canvas unit is exactly half a pixel
// along both axes.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kButtonGreen{0.1f, 0.8f, 0.2f, 1.0f};

// Allows about 15 of 255 levels per channel for rounding and blending. Alpha is not compared.
bool near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
}

class OffscreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        world.device().setScreenSize(kWidth, kHeight);
        WindowOptions options;
        // With the offscreen and dummy drivers and software rendering, SDL needs no display, sound
        // device or graphics card.
        options.videoDriver = "offscreen";
        options.audioDriver = "dummy";
        options.softwareRenderer = true;
        window = &world.system<Window>();
        ASSERT_TRUE(window->open(options));
    }

    // Events are pumped before the step, so whatever a test pushes is acted on in the very next
    // frame. A press and a release meant for different frames need a call after each.
    void frame() {
        window->pumpEvents();
        world.step();
    }

    // Renders one frame into a PNG and reads it back.
    PixelImage capture(const std::string& name) {
        const auto file = folder_ / (name + ".png");
        // The capture is requested first because the frame that follows is the one that writes the
        // file.
        world.system<ScreenCapture>().capture(file);
        frame();
        auto image = PixelImage::loadPng(file);
        EXPECT_TRUE(image.has_value()) << file;
        // An assert cannot be used in a function that returns a value, so a failed load is
        // reported above and an empty image returned. Callers that index pixels should check the
        // size first.
        return image ? *image : PixelImage{};
    }

    // A camera 10 m above (3, 0, -2), looking straight down with +z up the screen.
    void addCamera() {
        GameObject& object = world.createObject("Main Camera");
        object.transform().setPosition(Vec3(3.0f, 10.0f, -2.0f));
        object.transform().setRotation(maths::euler(90.0f, 0.0f, 0.0f));
        // Half of this angle is the 30° in the pixels-per-metre sum of the drawing test; changing
        // it or the camera's height moves the expected pixels.
        object.addComponent<Camera>().fieldOfView = 60.0f;
    }

    // A red circle 2 m across at the world origin.
    void addCircle() {
        auto& shape = world.createObject("circle").addComponent<ShapeRenderer>();
        shape.shape = Shape::Circle;
        shape.size = Vec2(2.0f);
        shape.color = kRed;
    }

    // On a 1280 × 720 canvas (half the window's pixels per unit): a 200 × 100 button whose
    // top-right corner sits 40 units in from the canvas's top-right corner.
    Button& addButton(CanvasGroup** group = nullptr) {
        GameObject& canvasObject = world.createObject("Canvas");
        canvasObject.addComponent<Canvas>().referenceResolution = Vec2(1280.0f, 720.0f);
        GameObject& panel = world.createObject("panel", &canvasObject.transform());
        CanvasGroup& panelGroup = panel.addComponent<CanvasGroup>();
        if (group) *group = &panelGroup;
        GameObject& object = world.createObject("button", &panel.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setAnchorMin(Vec2(1.0f, 1.0f));
        rect.setAnchorMax(Vec2(1.0f, 1.0f));
        rect.setPivot(Vec2(1.0f, 1.0f));
        rect.setAnchoredPosition(Vec2(-40.0f, -40.0f));
        rect.setSizeDelta(Vec2(200.0f, 100.0f));
        object.addComponent<Image>().color = kButtonGreen;
        return object.addComponent<Button>();
    }

    fixtures::CarpetaTemporal folder_{"broadside-offscreen"};
    World world;
    Window* window = nullptr;
};

TEST_F(OffscreenWindow, DrawsTheCircleWhereTheCameraPutsItAndTheButtonWhereItsRectPutsIt) {
    addCamera();
    addCircle();
    addButton();
    const PixelImage image = capture("scene");
    // The size is asserted before any pixel is read, since a failed capture comes back empty.
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    // Seen from 10 m, a metre spans (360 / 2) / tan(30°) / 10 = 31.18 pixels. The origin lies
    // 3 m left of the camera and 2 m up the screen from the centre (320, 180).
    const float perMetre = 180.0f / std::tan(glm::radians(30.0f)) / 10.0f;
    // 320 - 93.5 gives column 226, and the row below comes to 180 - 62.4, so 117.
    const int circleX = static_cast<int>(320.0f - 3.0f * perMetre);
    const int circleRow = static_cast<int>(180.0f - 2.0f * perMetre);  // rows count from the top
    const int radius = static_cast<int>(perMetre);
    EXPECT_TRUE(near(image.at(circleX, circleRow), kRed)) << "centre of the circle";
    // The radius is 31 pixels, so 7/10 of it is 21, well inside, and 13/10 is 40, well outside.
    // Staying off the rim itself keeps smoothing and rounding from deciding the result.
    EXPECT_TRUE(near(image.at(circleX + radius * 7 / 10, circleRow), kRed)) << "inside its right edge";
    EXPECT_FALSE(near(image.at(circleX + radius * 13 / 10, circleRow), kRed)) << "beyond its right edge";
    EXPECT_FALSE(near(image.at(circleX, circleRow + radius * 13 / 10), kRed)) << "below it";
    EXPECT_FALSE(near(image.at(320, 180), kRed)) << "the sea under the camera";

    // The button: canvas x 1040..1240, y 580..680 from the bottom; in pixels x 520..620,
    // rows 20..70 from the top.
    EXPECT_TRUE(near(image.at(570, 45), kButtonGreen)) << "the button's middle";
    // Three columns and two rows in from the corner at (520, 20), so a button shifted or shrunk by
    // a few pixels fails here.
    EXPECT_TRUE(near(image.at(523, 22), kButtonGreen)) << "its top-left corner";
    EXPECT_FALSE(near(image.at(515, 45), kButtonGreen)) << "left of it";
    EXPECT_FALSE(near(image.at(570, 75), kButtonGreen)) << "below it";
    EXPECT_FALSE(near(image.at(625, 45), kButtonGreen)) << "right of it";
}

// A square of land 2 m across, never changing; and a band of water across the sea that does
// not move either, so that frames can be compared pixel for pixel.
constexpr Color kLand{0.9f, 0.8f, 0.5f, 1.0f};
constexpr Color kBand{0.3f, 0.6f, 0.9f, 1.0f};
class Square final : public Drawing {
public:
    Square() { staticPicture = true; }
    void paint(DrawList& list, float) const override { list.rect(Vec2(-1.0f), Vec2(1.0f), kLand); }
};
class Band final : public Drawing {
public:
    Band() { seaSurface = true; }
    void paint(DrawList& list, float) const override { list.rect(Vec2(-50.0f, -0.5f), Vec2(50.0f, 0.5f), kBand); }
};

TEST_F(OffscreenWindow, TheKeptPictureOfTheShoreShowsWhatAFreshDrawShowsAndFollowsWhatMoves) {
    addCamera();
    GameObject& land = world.createObject("land");
    land.addComponent<Square>();
    world.createObject("water").addComponent<Band>();
    // The first two frames are drawn whole (a camera still for one frame may be about to move
    // on), the third is saved, the fourth drawn over the saved one.
    const PixelImage fresh = capture("fresh");
    const PixelImage stillOnce = capture("still once");
    const PixelImage saved = capture("saved");
    const PixelImage kept = capture("kept");
    ASSERT_EQ(fresh.rgba.size(), kept.rgba.size());
    EXPECT_TRUE(fresh.rgba == stillOnce.rgba);
    EXPECT_TRUE(fresh.rgba == saved.rgba);
    EXPECT_TRUE(fresh.rgba == kept.rgba);

    // The origin is at (226, 118) (see the circle's test); the band runs across it, under the land.
    const float perMetre = 180.0f / std::tan(glm::radians(30.0f)) / 10.0f;
    const int x = static_cast<int>(320.0f - 3.0f * perMetre), row = static_cast<int>(180.0f - 2.0f * perMetre);
    const int sideways = static_cast<int>(2.0f * perMetre);
    EXPECT_TRUE(near(kept.at(x, row), kLand)) << "the land over the band";
    EXPECT_TRUE(near(kept.at(x + sideways, row), kBand)) << "the band on the open sea";

    land.transform().setPosition(Vec3(2.0f, 0.0f, 0.0f));
    capture("moved");
    const PixelImage moved = capture("moved again");
    EXPECT_TRUE(near(moved.at(x, row), kBand)) << "the land's old place is sea again";
    EXPECT_TRUE(near(moved.at(x + sideways, row), kLand)) << "the land at its new place";
}

// A red bar 2 m long that counts how often it is painted, of a known reach or none.
class Bar final : public Drawing {
public:
    explicit Bar(float reachMetres) : reach_(reachMetres) {}
    void paint(DrawList& list, float) const override {
        ++paints;
        list.rect(Vec2(-1.0f, -0.2f), Vec2(1.0f, 0.2f), kRed);
    }
    float reach() const override { return reach_; }
    mutable int paints = 0;

private:
    float reach_;
};

TEST_F(OffscreenWindow, ADrawingOfKnownReachIsPaintedOnlyWhileItsReachTouchesTheView) {
    addCamera();
    // The camera sees x from 3 - 10.26 to 3 + 10.26 m (see the circle's test): 13.26 m at the
    // right. The reach is taken as a ball, so the view's slanted sides let it in a little earlier.
    constexpr float kBarReach = 1.05f;  // m: its corners lie 1.02 m from its middle
    struct Case {
        const char* name;
        float x;      // m
        float reach;  // m
        bool painted;
        bool seenAtTheRightEdge;
    };
    const Case cases[] = {
        {"in the middle", 3.0f, kBarReach, true, false},
        {"a third of a metre of it in the view", 13.9f, kBarReach, true, true},
        {"its reach outside", 15.0f, kBarReach, false, false},
        {"of no known reach, outside", 15.0f, -1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = world.createObject("bar");
        object.transform().setPosition(Vec3(c.x, 0.0f, 0.0f));
        const Bar& bar = object.addComponent<Bar>(c.reach);
        const PixelImage image = capture(c.name);
        EXPECT_EQ(bar.paints > 0, c.painted);
        EXPECT_EQ(near(image.at(kWidth - 2, 118), kRed), c.seenAtTheRightEdge);
        world.destroy(object);
        frame();
    }
}

TEST_F(OffscreenWindow, AShapeSpriteOrGlowCentredOffTheScreenStillShowsWhatReachesIntoIt) {
    addCamera();
    // The right edge of the view lies at x 13.26 m (see the circle's test), at the row of z 0.
    struct Case {
        const char* name;
        float x;  // m, of the centre
        bool seen;
        void (*make)(GameObject&);
    };
    const auto circle = [](GameObject& object) {
        auto& shape = object.addComponent<ShapeRenderer>();
        shape.size = Vec2(2.0f);
        shape.color = kRed;
    };
    // A square 2 m across laid on the water and turned by 45°: a corner 1.41 m to its left.
    const auto turnedSprite = [](GameObject& object) {
        object.transform().setRotation(maths::angleAxis(45.0f, maths::kUp) * maths::euler(90.0f, 0.0f, 0.0f));
        auto& sprite = object.addComponent<SpriteRenderer>();
        sprite.size = Vec2(2.0f);
        sprite.color = kRed;
    };
    const auto lamp = [](GameObject& object) {
        auto& light = object.addComponent<Light>();
        light.type = LightType::Point;
        light.color = kRed;
        light.intensity = 4.0f;  // a glow of full alpha
        light.rangeMetres = 1.5f;
    };
    const Case cases[] = {
        {"a circle's edge", 13.9f, true, circle},
        {"a circle wholly outside", 14.4f, false, circle},
        {"a turned sprite's corner", 14.5f, true, turnedSprite},
        {"a lamp's glow", 14.4f, true, lamp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = world.createObject("reaching in");
        object.transform().setPosition(Vec3(c.x, 0.0f, 0.0f));
        c.make(object);
        EXPECT_EQ(near(capture(c.name).at(kWidth - 2, 118), kRed), c.seen);
        world.destroy(object);
        frame();
    }
}

// A press and a release through SDL's queue, at screen pixels.
struct Tap {
    const char* name;
    bool blocksRaycasts;
    bool groupInteractable;
    bool buttonInteractable;
    bool coveredByOverlay;
    bool releaseElsewhere;
    // The expected outcome; the flags before it set up the case.
    bool clicks;
};

TEST_F(OffscreenWindow, APressAndReleaseOnTheButtonClicksItOnlyWhereItTakesThePointer) {
    // Each row after the first changes a single flag of the plain tap, so a failure points at one
    // condition.
    const Tap taps[] = {
        {"plain", true, true, true, false, false, true},
        {"group blocks no raycasts", false, true, true, false, false, false},
        {"group not interactable", true, false, true, false, false, false},
        {"button not interactable", true, true, false, false, false, false},
        {"an image lies over it", true, true, true, true, false, false},
        {"released off the button", true, true, true, false, true, false},
    };
    CanvasGroup* group = nullptr;
    Button& button = addButton(&group);
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    // An overlay on a later canvas covering the whole screen, shown only for its case.
    GameObject& overlayCanvas = world.createObject("overlay");
    // The higher order puts this canvas above the button's, so its image meets the pointer first.
    overlayCanvas.addComponent<Canvas>().sortingOrder = 1;
    GameObject& cover = world.createObject("cover", &overlayCanvas.transform());
    cover.addComponent<RectTransform>().stretchToParent();
    cover.addComponent<Image>().color = Color{0.0f, 0.0f, 0.0f, 0.5f};
    frame();

    // Pointer positions count up from the bottom of the screen, unlike image rows: the centre is
    // (570, 315), which is row 45 in a capture.
    const Vec2 onButton = button.gameObject().getComponent<RectTransform>()->screenRect().center();
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.name);
        group->blocksRaycasts = tap.blocksRaycasts;
        group->interactable = tap.groupInteractable;
        button.interactable = tap.buttonInteractable;
        overlayCanvas.setActive(tap.coveredByOverlay);
        // The listener stays attached through all the cases, so the count must start again for
        // each.
        clicks = 0;
        window->pushPointer(PointerEvent::Kind::Down, onButton);
        frame();
        // The point (40, 40) is far left of the button, which begins at x 520. The press still
        // landed on the button, so this case shows that a press alone is no click.
        window->pushPointer(PointerEvent::Kind::Up, tap.releaseElsewhere ? Vec2(40.0f, 40.0f) : onButton);
        frame();
        EXPECT_EQ(clicks, tap.clicks ? 1 : 0);
    }
}

TEST_F(OffscreenWindow, ArrowKeysAndWasdSetTheJoystickAxes) {
    struct Keys {
        const char* name;
        std::vector<const char*> down;
        std::vector<const char*> up;
        Vec2 axes;
    };
    // About 0.707 on each axis, so a diagonal has length 1 and is no faster than a straight
    // direction.
    const float diagonal = std::sqrt(0.5f);
    // The steps share one keyboard and keys stay down until a later step lifts them, so their
    // order matters. "Left and up" only adds Up to the Left already held, and in "W against S" the
    // S comes from the step before, D is let go, and the two opposite keys cancel to zero.
    const Keys steps[] = {
        {"left", {"Left"}, {}, {-1.0f, 0.0f}},
        {"left and up", {"Up"}, {}, {-diagonal, diagonal}},
        {"up alone", {}, {"Left"}, {0.0f, 1.0f}},
        {"all let go", {}, {"Up"}, {0.0f, 0.0f}},
        {"D", {"D"}, {}, {1.0f, 0.0f}},
        {"D and S", {"S"}, {}, {diagonal, -diagonal}},
        {"W against S", {"W"}, {"D"}, {0.0f, 0.0f}},
        {"A", {"A"}, {"W", "S"}, {-1.0f, 0.0f}},
    };
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    Joystick& joystick = world.createObject("joystick", &canvas.transform()).addComponent<Joystick>();
    for (const Keys& step : steps) {
        SCOPED_TRACE(step.name);
        for (const char* key : step.down) window->pushKey(key, true);
        for (const char* key : step.up) window->pushKey(key, false);
        frame();
        EXPECT_NEAR(joystick.horizontal(), step.axes.x, 1e-5f);
        EXPECT_NEAR(joystick.vertical(), step.axes.y, 1e-5f);
    }
    // With no key held the keys leave the axes to others (a script, the pointer).
    window->pushKey("A", false);
    // The frame that sees the last key go up sets the axes to zero, as "all let go" shows, so the
    // script's values must come after it. The two frames that follow would wipe them if idle keys
    // kept writing.
    frame();
    joystick.setAxes(0.5f, 0.25f);
    frame();
    frame();
    EXPECT_EQ(joystick.direction(), Vec2(0.5f, 0.25f));
}

TEST_F(OffscreenWindow, TextsInEveryLanguageOfTheGameHaveAllTheirGlyphs) {
    struct Sample {
        const char* language;
        std::string text;
    };
    const Sample samples[] = {
        {"English", "Play! Coins: 1,250 - \"Level up\""},
        {"French", "Améliorer le navire : ça coûte 50 pièces. « Œuvre »"},
        {"Spanish", "¿Jugar otra vez? ¡Señor, año nuevo! Ñandú"},
        {"German", "Schiff verbessern: Größe, Übung, Straße"},
        {"Italian", "Più veloce, perché città è già qui"},
        {"Portuguese", "Navegação: ações, coração, você está à frente"},
        {"Russian", "Корабль улучшен! Ёлка, щит, объём: 25%"},
        {"Dutch", "Schip verbeteren: één, ruïne, geïnd"},
        {"Polish", "Łódź, źródło, żagiel: zdobądź więcej złota"},
        {"Chinese", "开始游戏！升级你的船，获得金币。"},
        {"Japanese", "ゲームを始める！船をアップグレード、コイン獲得。"},
        {"Korean", "게임 시작! 배를 업그레이드하고 코인을 얻으세요."},
        {"Thai", "เริ่มเกม! อัปเกรดเรือของคุณและรับเหรียญ"},
        // In display order, as the game's translations hand Arabic to its labels.
        {"Arabic", Utf8::reverse("ابدأ اللعبة! طوّر سفينتك واحصل على 50 قطعة ذهبية.")},
    };
    TextRenderer& text = window->text();
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.language);
        // Checked apart from the ink below, because a font's placeholder box for an unknown
        // character would leave ink too.
        EXPECT_EQ(text.missingGlyphs(sample.text), 0);
        TextRenderer::Request request;
        request.text = sample.text;
        request.fontSize = 28.0f;
        const auto rendered = text.render(request);
        // Asserted because the pixels are read through this pointer next.
        ASSERT_NE(rendered.image, nullptr);
        int inked = 0;
        // Pixels are four bytes, red, green, blue, alpha, so starting at 3 and stepping by 4
        // visits the alphas. Each one more than half opaque adds one.
        for (std::size_t i = 3; i < rendered.image->rgba.size(); i += 4) inked += rendered.image->rgba[i] > 128;
        EXPECT_GT(inked, 200);  // real strokes, not an empty or tiny picture
    }
    // A character no font here has counts as missing: the check can fail.
    EXPECT_EQ(text.missingGlyphs("\U000F0000"), 1);
}

TEST_F(OffscreenWindow, ArrowKeysDriveTheFirstEnabledJoystick) {
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    Joystick& off = world.createObject("disabled", &canvas.transform()).addComponent<Joystick>();
    // The disabled joystick is created first on purpose: a search that took the first one without
    // looking at its state would drive this one and fail both checks.
    off.setEnabled(false);
    Joystick& on = world.createObject("enabled", &canvas.transform()).addComponent<Joystick>();
    window->pushKey("Right", true);
    frame();
    EXPECT_EQ(on.direction(), Vec2(1.0f, 0.0f));
    EXPECT_EQ(off.direction(), Vec2(0.0f));
}

TEST_F(OffscreenWindow, DraggingThePointerOnTheJoystickSetsItsAxes) {
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>().referenceResolution = Vec2(1280.0f, 720.0f);
    GameObject& object = world.createObject("joystick", &canvas.transform());
    auto& rect = object.addComponent<RectTransform>();
    rect.setAnchorMin(Vec2(0.0f));
    rect.setAnchorMax(Vec2(0.0f));
    rect.setPivot(Vec2(0.0f));
    rect.setAnchoredPosition(Vec2(100.0f, 100.0f));
    rect.setSizeDelta(Vec2(200.0f, 200.0f));
    object.addComponent<Image>();
    Joystick& joystick = object.addComponent<Joystick>();
    frame();
    const Rect area = rect.screenRect();
    const float radius = area.width() * 0.5f;
    window->pushPointer(PointerEvent::Kind::Down, area.center());
    frame();
    EXPECT_NEAR(glm::length(joystick.direction()), 0.0f, 1e-4f);
    window->pushPointer(PointerEvent::Kind::Move, area.center() + Vec2(radius * 0.5f, -radius * 0.25f));
    frame();
    EXPECT_NEAR(joystick.horizontal(), 0.5f, 0.02f);
    EXPECT_NEAR(joystick.vertical(), -0.25f, 0.02f);
    window->pushPointer(PointerEvent::Kind::Move, area.center() + Vec2(0.0f, radius * 3.0f));  // beyond the rim
    frame();
    EXPECT_NEAR(joystick.horizontal(), 0.0f, 0.02f);
    EXPECT_NEAR(joystick.vertical(), 1.0f, 0.02f);
}

TEST_F(OffscreenWindow, EscapeIsBackAndSpaceFiresUnlessAFieldIsBeingEdited) {
    struct Press {
        const char* key;
        Key meaning;
        bool editing;
        bool reachesGame;
    };
    // While a field is edited, the keys that would steer, fire or go back are kept from the game,
    // W and Left included, but Return and Backspace still come through.
    const Press presses[] = {
        {"Escape", Key::Back, false, true},   {"Space", Key::Space, false, true},
        {"Escape", Key::Back, true, false},   {"Space", Key::Space, true, false},
        {"W", Key::Up, true, false},          {"Left", Key::Left, true, false},
        {"Return", Key::Return, true, true},  {"Backspace", Key::Backspace, true, true},
    };
    Input& input = world.system<Input>();
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string(press.key) + (press.editing ? " while editing" : ""));
        // Set before the key goes down, since it decides whether the press is let through.
        input.textEntryWanted = press.editing;
        window->pushKey(press.key, true);
        // Pumping and reading are done by hand instead of through a frame, so the states are
        // checked straight after a single read. Pumping must come first, or the read would find
        // nothing new.
        window->pumpEvents();
        input.readInput();
        EXPECT_EQ(input.pressed(press.meaning), press.reachesGame);
        EXPECT_EQ(input.held(press.meaning), press.reachesGame);
        window->pushKey(press.key, false);
        window->pumpEvents();
        input.readInput();
        EXPECT_FALSE(input.held(press.meaning));
        // A press that was withheld gives no release either, so the game never sees a key go up
        // that it did not see go down.
        EXPECT_EQ(input.released(press.meaning), press.reachesGame);
    }
    // The last row left editing on, which would withhold both keys below.
    input.textEntryWanted = false;
    window->pushKey("Escape", true);
    window->pumpEvents();
    input.readInput();
    EXPECT_TRUE(input.backPressed());
    window->pushKey("Space", true);
    window->pumpEvents();
    input.readInput();
    EXPECT_TRUE(input.spacePressed());
    EXPECT_TRUE(input.spaceHeld());
}

// F11 and Alt+Enter go to the desktop's full screen and back, and neither reaches the game;
// Enter alone is still Return.
TEST_F(OffscreenWindow, F11AndAltEnterToggleFullScreenAndAreNoKeysOfTheGame) {
    struct Press {
        const char* key;
        bool alt;
        bool fullscreenAfter;
    };
    const Press presses[] = {{"F11", false, true}, {"F11", false, false}, {"Return", true, true},
                             {"Return", true, false}, {"Return", false, false}};
    Input& input = world.system<Input>();
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string(press.alt ? "Alt+" : "") + press.key);
        window->pushKey(press.key, true, false, press.alt);
        window->pushKey(press.key, true, true, press.alt);  // held: the repeat changes nothing
        window->pumpEvents();
        input.readInput();
        EXPECT_EQ(window->fullscreen(), press.fullscreenAfter);
        EXPECT_EQ(input.pressed(Key::Return), !press.alt && std::string(press.key) == "Return");
        window->pushKey(press.key, false, false, press.alt);
        frame();
    }
    window->close();
    WindowOptions options;
    options.videoDriver = "offscreen";
    options.softwareRenderer = true;
    options.fullscreen = true;
    ASSERT_TRUE(window->open(options));
    EXPECT_TRUE(window->fullscreen());
}

TEST_F(OffscreenWindow, ClosingTheWindowAsksTheLoopToEnd) {
    frame();
    EXPECT_FALSE(window->closeRequested());
    // This only queues the request; the flag turns true once the next frame has pumped it.
    window->pushClose();
    frame();
    EXPECT_TRUE(window->closeRequested());
}

TEST_F(OffscreenWindow, AHalfFadedCanvasGroupHalvesAnImagesColour) {
    // No camera: the screen behind the UI is the plain no-camera colour.
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    // The group is on the canvas itself, while the image it fades is on a child.
    canvas.addComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& cover = world.createObject("cover", &canvas.transform());
    cover.addComponent<RectTransform>().stretchToParent();
    cover.addComponent<Image>().color = kRed;
    const PixelImage faded = capture("faded");
    // With the cover fully faded, the same window shows what lies behind it, so the background is
    // measured and not assumed.
    canvas.getComponent<CanvasGroup>()->alpha = 0.0f;
    const PixelImage behind = capture("behind");
    const Color back = behind.at(kWidth / 2, kHeight / 2);
    // Half of the red over half of the background: with a background red of 0.2 the result would
    // be 0.5 + 0.1 = 0.6.
    const Color half{0.5f + 0.5f * back.r, 0.5f * back.g, 0.5f * back.b, 1.0f};
    EXPECT_TRUE(near(faded.at(kWidth / 2, kHeight / 2), half));
    // A second point near a corner shows that the cover reaches across the whole screen.
    EXPECT_TRUE(near(faded.at(3, 3), half));
    EXPECT_FALSE(near(faded.at(kWidth / 2, kHeight / 2), kRed));
}

// A held key repeats in the keyboard's events; the game sees one press for it. Backspace alone
// repeats, so a held Backspace keeps deleting in a field.
TEST_F(OffscreenWindow, HoldingAKeyDownGivesOnePressNotOneForEachRepeat) {
    Input& input = world.system<Input>();
    // The number is how many of the four reads report a press: one for Space and Escape, and for
    // Backspace the first press plus three repeats.
    for (const auto& [name, key, pressesWhileHeld] :
         {std::tuple{"Space", Key::Space, 1}, std::tuple{"Escape", Key::Back, 1}, std::tuple{"Backspace", Key::Backspace, 4}}) {
        SCOPED_TRACE(name);
        int presses = 0;
        window->pushKey(name, true);
        for (int i = 0; i < 4; ++i) {
            // The first pass reads the real press; the other three push a repeat, marked by the
            // last argument.
            if (i > 0) window->pushKey(name, true, true);
            window->pumpEvents();
            input.readInput();
            presses += input.pressed(key) ? 1 : 0;
            // Held stays true on every read, whether or not that read counts as a press.
            EXPECT_TRUE(input.held(key));
        }
        EXPECT_EQ(presses, pressesWhileHeld);
        window->pushKey(name, false);
        window->pumpEvents();
        // The key is lifted before the next case, so no case starts with another's key down.
        input.readInput();
        EXPECT_FALSE(input.held(key));
    }
}

TEST_F(OffscreenWindow, AButtonThatTakesNoClicksIsDrawnWithItsDisabledTint) {
    Button& button = addButton();
    // The tint multiplies the image's colour: (0.1, 0.8, 0.2) becomes (0.05, 0.4, 0.1).
    button.disabledTint = Color{0.5f, 0.5f, 0.5f, 1.0f};
    // The button's middle, the same pixel as in the drawing test. The lit colour is checked too,
    // so a button that was dim all along would not pass.
    const Color lit = capture("button-enabled").at(570, 45);
    button.interactable = false;
    const Color dimmed = capture("button-disabled").at(570, 45);
    EXPECT_TRUE(near(lit, kButtonGreen));
    EXPECT_TRUE(near(dimmed, Color{kButtonGreen.r * 0.5f, kButtonGreen.g * 0.5f, kButtonGreen.b * 0.5f, 1.0f}))
        << dimmed.r << " " << dimmed.g << " " << dimmed.b;
}

}  // namespace
