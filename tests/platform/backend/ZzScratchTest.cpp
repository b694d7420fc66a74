/*
 * Builds one scene holding a sample of nearly everything the engine draws, and saves a picture of
 * it for a person to look at. A window without a display is opened first, then the 3D objects, the
 * text labels and a row of filled images are added to the same world. Thirty steps let the scene
 * run before the capture is asked for, and a last step follows it. The one check is that the
 * window opens; the picture itself is compared with nothing.
 */
#include <gtest/gtest.h>
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
using namespace engine;
TEST(Scratch, Look) {
    World world;
    world.device().setScreenSize(1280, 720);
    // The offscreen and dummy drivers with software rendering let this run on a machine with no
    // display, sound device or graphics card.
    WindowOptions o; o.videoDriver = "offscreen"; o.audioDriver = "dummy"; o.softwareRenderer = true;
    auto& w = world.system<Window>(); ASSERT_TRUE(w.open(o));
    // Looking along (0, -4, 7) from a height of 20, the centre of the view meets the ground after
    // five such steps, at z = -8 + 35 = 27, beyond the ship and the island.
    auto& cam = world.createObject("cam"); cam.transform().setPosition(Vec3(0, 20, -8)); cam.transform().setRotation(maths::lookRotation(Vec3(0,-4,7)));
    cam.addComponent<Camera>();
    auto& sun = world.createObject("sun"); sun.transform().setRotation(maths::euler(50, 30, 0)); sun.addComponent<Light>();
    auto& ship = world.createObject("ship"); ship.transform().setPosition(Vec3(0,0,8)); ship.transform().setRotation(maths::euler(0, 30, 0));
    auto& hull = ship.addComponent<ShapeRenderer>(); hull.shape = Shape::Capsule; hull.size = Vec2(2, 6); hull.color = Color{0.55f,0.35f,0.2f,1};
    auto& isl = world.createObject("island"); isl.transform().setPosition(Vec3(-10,0,20));
    auto& poly = isl.addComponent<ShapeRenderer>(); poly.shape = Shape::Polygon; poly.color = Color{0.9f,0.8f,0.5f,1};
    // The outline turns inward at (4, 2), so filling it takes more than a convex shape would.
    poly.polygon = {{0,0},{6,-2},{8,3},{4,2},{3,7},{-2,5}};
    auto& box = world.createObject("box"); box.transform().setPosition(Vec3(6,0,6)); auto& b = box.addComponent<ShapeRenderer>(); b.shape=Shape::Box; b.color=Color{0.9f,0.2f,0.9f,1};
    auto& fx = world.createObject("smoke"); fx.transform().setPosition(Vec3(0,1,8)); auto& ps = fx.addComponent<ParticleSystem>(); ps.emissionRate = 30; ps.speed = 3; ps.startColor = Color{0.3f,0.3f,0.3f,1};
    auto& wave = world.createObject("wave"); wave.transform().setPosition(Vec3(3,0.7f,4)); wave.transform().setRotation(maths::euler(90,0,0)); auto& sp = wave.addComponent<SpriteRenderer>(); sp.round = true; sp.size = Vec2(3); sp.color = Color{1,1,1,0.5f};
    auto& canvasObj = world.createObject("Canvas"); canvasObj.addComponent<Canvas>().referenceResolution = Vec2(1280, 720);
    // One line per script or set of accents: Latin, Cyrillic, Chinese, Japanese, Korean, Thai and
    // Arabic, the last with a number and Latin letters mixed in.
    const char* texts[] = {"Play! Coins: 1,250","Améliorer le navire : ça coûte","¿Jugar otra vez? ¡Señor!","Größe, Übung, Straße","Più veloce, perché città","Navegação: ações, você","Корабль улучшен! 25%","één, ruïne, geïnd","Łódź, źródło, żagiel","开始游戏！升级你的船","ゲームを始める！船をアップグレード","게임 시작! 배를 업그레이드","เริ่มเกม! อัปเกรดเรือของคุณ","ابدأ 50 ok"};
    // The bound is the number of entries in texts and has to change with it.
    for (int i = 0; i < 14; ++i) {
        auto& t = world.createObject("t", &canvasObj.transform());
        // Rows hang from the top left corner, 44 apart and 40 high, which leaves 4 between them.
        // The last, i = 13, spans 592 + 40 = 632 below the top, inside the 720 of the canvas.
        auto& r = t.addComponent<RectTransform>(); r.anchorMin = r.anchorMax = Vec2(0, 1); r.pivot = Vec2(0,1); r.anchoredPosition = Vec2(20, -20 - 44.0f * i); r.sizeDelta = Vec2(600, 40);
        auto& l = t.addComponent<TextLabel>(); l.text = texts[i]; l.fontSize = 28; l.alignment = Alignment::MiddleLeft;
    }
    auto& row = world.createObject("row", &canvasObj.transform());
    auto& rr = row.addComponent<RectTransform>(); rr.anchorMin = rr.anchorMax = Vec2(1, 0); rr.pivot = Vec2(1, 0); rr.anchoredPosition = Vec2(-20, 20); rr.sizeDelta = Vec2(500, 120);
    auto& g = row.addComponent<HorizontalLayoutGroup>(); g.spacing = 10; g.childAlignment = Alignment::MiddleCenter;
    row.addComponent<Image>().color = Color{0,0,0,0.3f};
    // Four items of 100 and three gaps of 10 take 430 of the row's 500, and the tallest is 110 of
    // its 120, so the centring shows both ways.
    for (int i = 0; i < 4; ++i) { auto& e = world.createObject("e", &row.transform()); e.addComponent<RectTransform>().sizeDelta = Vec2(100, 80 + 10*i);
      // The second and third images are partly filled, one around its centre and one across,
      // beside the whole first one.
      auto& im = e.addComponent<Image>(); im.color = Color{0.2f*i, 0.5f, 1 - 0.2f*i, 1}; if (i==1) {im.fillMethod = FillMethod::Radial360; im.fillAmount = 0.7f;} if (i==2) {im.fillMethod = FillMethod::Horizontal; im.fillAmount = 0.4f;}
      if (i == 3) { e.addComponent<Button>().interactable = false; auto& lab = world.createObject("lab", &e.transform()); lab.addComponent<RectTransform>().stretchToParent(); auto& tl = lab.addComponent<TextLabel>(); tl.text = "<b>OK</b> <color=#ff0000>x2</color>"; tl.richText = true; tl.fontSize = 24; }
    }
    for (int i = 0; i < 30; ++i) world.step();
    world.system<ScreenCapture>().capture("/tmp/look.png");
    // Without this step no frame would run after the capture was asked for.
    world.step();
}
