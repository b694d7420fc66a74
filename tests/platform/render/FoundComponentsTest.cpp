// The current camera and the scene's light are asked every drawn frame from a list kept between
// frames: each answer must still follow what was added, switched, moved or destroyed since.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

using namespace engine;

namespace {

struct Scene {
    World world;
    GameObject& eye = world.createObject("eye");
    Camera& camera = eye.addComponent<Camera>();
    GameObject& sunObject = world.createObject("sun");
    Light& sun = sunObject.addComponent<Light>();

    Scene() {
        sun.color = Color{0.5f, 0.5f, 0.5f, 1.0f};
        sunObject.transform().setRotation(maths::euler(90.0f, 0.0f, 0.0f));  // straight down
        world.step();
    }
    std::string cameraName() {
        const Camera* current = Camera::current(world);
        return current ? current->gameObject().name() : "none";
    }
    float lightRed() { return Light::sceneLight(world).r; }
};

constexpr float kSunUp = Light::kAmbient + 0.5f;  // the scene's red with the sun overhead

TEST(FoundComponents, TheCurrentCameraFollowsCamerasAddedSwitchedAndDestroyedAfterItWasAsked) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        const char* camera;
    };
    const Case cases[] = {
        {"a deeper camera added",
         [](Scene& s) { s.world.createObject("deep").addComponent<Camera>().depth = 1; }, "deep"},
        {"a deeper camera added switched off",
         [](Scene& s) { s.world.createObject("deep").addComponent<Camera>().setEnabled(false); }, "eye"},
        {"a shallower one made deeper",
         [](Scene& s) {
             Camera& other = s.world.createObject("other").addComponent<Camera>();
             other.depth = -1;
             s.cameraName();
             other.depth = 2;
         },
         "other"},
        {"its object put away", [](Scene& s) { s.eye.setActive(false); }, "none"},
        {"its object being destroyed", [](Scene& s) { s.world.destroy(s.eye); }, "none"},
        {"its object destroyed, another left",
         [](Scene& s) {
             s.world.createObject("spare").addComponent<Camera>();
             s.cameraName();
             s.world.destroy(s.eye);
             s.world.step();
         },
         "spare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        ASSERT_EQ(scene.cameraName(), "eye");
        c.change(scene);
        EXPECT_EQ(scene.cameraName(), c.camera);
    }
}

TEST(FoundComponents, TheSceneLightFollowsSunsAddedSwitchedTurnedAndDestroyedAfterItWasAsked) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        float red;
    };
    const Case cases[] = {
        {"the sun set on the horizon",
         [](Scene& s) { s.sunObject.transform().setRotation(maths::euler(0.0f, 0.0f, 0.0f)); }, Light::kAmbient},
        {"the sun switched off", [](Scene& s) { s.sun.setEnabled(false); }, Light::kAmbient},
        {"the sun put away", [](Scene& s) { s.sunObject.setActive(false); }, Light::kAmbient},
        {"the sun made a lamp", [](Scene& s) { s.sun.type = LightType::Point; }, 1.0f},
        {"the sun destroyed",
         [](Scene& s) {
             s.world.destroy(s.sunObject);
             s.world.step();
         },
         1.0f},
        {"a second sun added",
         [](Scene& s) {
             GameObject& second = s.world.createObject("second");
             second.transform().setRotation(maths::euler(90.0f, 0.0f, 0.0f));
             second.addComponent<Light>().color = Color{0.1f, 0.1f, 0.1f, 1.0f};
         },
         kSunUp + 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        ASSERT_FLOAT_EQ(scene.lightRed(), kSunUp);
        c.change(scene);
        EXPECT_NEAR(scene.lightRed(), c.red, 1e-5f);
    }
}

TEST(FoundComponents, TwoWorldsAskedInTurnEachGetTheirOwnCameraAndLight) {
    Scene day;
    Scene night;
    night.eye.setName("night eye");
    night.sun.setEnabled(false);
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(day.cameraName(), "eye");
        EXPECT_FLOAT_EQ(day.lightRed(), kSunUp);
        EXPECT_EQ(night.cameraName(), "night eye");
        EXPECT_FLOAT_EQ(night.lightRed(), Light::kAmbient);
    }
}

}  // namespace
