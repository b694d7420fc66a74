// The screenshot takers in an offscreen window: the names each one gives, real JPEG files of the
// drawn screen, earlier files never replaced, the gift chests, the ship followed, scene loads.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "devtools/FotosJuego.h"
#include "devtools/ScreenShootCTR.h"
#include "devtools/ScreenShotInGame.h"
#include "devtools/ScreenShotsController.h"
#include "fixtures/Avanzar.h"
#include "fixtures/VentanaPrueba.h"
#include "match/JugadorDePrueba.h"
#include "menu/NombresMapas.h"
#include "menu/regalosEspecialesController.h"
#include "platform/backend/PixelImage.h"
#include "platform/core/World.h"

namespace {

// Small, so that frames are cheap to draw. Each new picture is checked against this width and
// height.
constexpr int kAncho = 320;
constexpr int kAlto = 180;

// The gift controller without its catalogue: it only counts the chests it is asked to open.
class RegalosDePrueba final : public regalosEspecialesController {
public:
    // The rarity of each chest asked for, in order, so its size is also the number of calls.
    std::vector<int> cofres;
    void generaSuperCofre(int rango) override { cofres.push_back(rango); }

protected:
    // Takes the place of the base class's awake, which therefore does not run in these tests.
    void awake() override {}
};

// A JPEG starts with the bytes FF D8 FF. The buffer starts at zero, so a missing or too short file
// gives false.
bool esJpeg(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    unsigned char cabecera[3] = {};
    entrada.read(reinterpret_cast<char*>(cabecera), 3);
    return cabecera[0] == 0xFF && cabecera[1] == 0xD8 && cabecera[2] == 0xFF;
}

// The folder is declared before the world, so the world is destroyed first and the folder is
// removed once nothing can write to it.
struct Pantalla {
    CarpetaPrueba carpeta;
    engine::World world;

    // The log capture starts before a taker is placed, so the counts in the tests include the
    // lines it writes from its very first moment.
    Pantalla() {
        world.device().setScreenSize(kAncho, kAlto);
        world.log().startCapture();
        EXPECT_TRUE(fixtures::abreVentanaOffscreen(world));
    }
    // The number of frames is rounded down. The longer waits stop about half a second after a
    // picture is due, 9.5 s for one every 3 s, so a frame more or less does not change the count.
    void segundos(double s) {
        auto& ventana = world.system<engine::Window>();
        for (int frames = static_cast<int>(s * world.device().effectiveFrameRate()); frames > 0; --frames) {
            ventana.pumpEvents();
            world.step();
        }
    }
    // The name alone does not make a ship: the tests also give it to bare objects that stand for
    // bullets, and only this component tells them apart.
    JugadorDePrueba& barco() {
        engine::GameObject& objeto = world.createObject("Jugador");
        return objeto.addComponent<JugadorDePrueba>();
    }
    RegalosDePrueba& regalos() {
        return world.createObject(std::string(kNombreRegalosEspeciales)).addComponent<RegalosDePrueba>();
    }
    // Each new file is a JPEG of the whole window.
    void compruebaJpegs(const std::vector<std::string>& nombres) {
        // The assertion inside leaves only this method, so an unreadable picture ends the loop
        // while the calling test goes on.
        for (const auto& nombre : nombres) {
            SCOPED_TRACE(nombre);
            EXPECT_TRUE(esJpeg(carpeta.raiz / nombre));
            // loadPng is given a JPEG here. The header check above is what proves the format; this
            // one proves that the picture decodes and has the window's size.
            const auto imagen = engine::PixelImage::loadPng(carpeta.raiz / nombre);
            ASSERT_TRUE(imagen.has_value());
            EXPECT_EQ(imagen->width, kAncho);
            EXPECT_EQ(imagen->height, kAlto);
        }
    }
};

// The root folder is set before the next frame is stepped, so the pictures land in the test's own
// folder.
template <class T>
T& coloca(Pantalla& p) {
    T& taker = p.world.createObject("fotos").addComponent<T>();
    taker.carpetaRaiz = p.carpeta.raiz;
    return taker;
}

TEST(Fotos, EachTakerNamesItsPicturesAndStepsOverFilesAlreadyThere) {
    struct Caso {
        const char* nombre;
        std::function<void(Pantalla&)> coloca;
        double segundos;
        std::vector<std::string> yaEstan;
        std::vector<std::string> nuevas;
    };
    // The times and names follow from the period: 9.5 s at one every 3 s gives pictures at 3, 6
    // and 9 s, numbered from 0. A name already taken is stepped over without losing the picture,
    // so two pictures beside an existing GamePlay1 become 0 and 2.
    const std::vector<Caso> casos = {
        {"FotosJuego every 3 s", [](Pantalla& p) { coloca<FotosJuego>(p); }, 9.5, {},
         {"ScreenShots/0.jpg", "ScreenShots/1.jpg", "ScreenShots/2.jpg"}},
        {"FotosJuego past a taken name", [](Pantalla& p) { coloca<FotosJuego>(p); }, 6.5, {"ScreenShots/0.jpg"},
         {"ScreenShots/1.jpg", "ScreenShots/2.jpg"}},
        {"ScreenShotsController every 2 s", [](Pantalla& p) { coloca<ScreenShotsController>(p); }, 4.5,
         {"ScreenShots/GamePlay/GamePlay1.jpg"},
         {"ScreenShots/GamePlay/GamePlay0.jpg", "ScreenShots/GamePlay/GamePlay2.jpg"}},
        {"ScreenShootCTR every 3 s with its chest",
         [](Pantalla& p) {
             p.regalos();
             // The number is queued before the taker is placed, so it is there when the taker
             // draws its prefix. The name is the prefix followed by a counter: 52 and 0 give 520.
             p.world.random().queueInt(52);
             coloca<ScreenShootCTR>(p);
         },
         6.5, {"ScreenShots/nuevas/520.jpg"}, {"ScreenShots/nuevas/521.jpg", "ScreenShots/nuevas/522.jpg"}},
        {"ScreenShotInGame every 1 s",
         [](Pantalla& p) {
             p.barco();
             p.world.random().queueInt(9998);
             coloca<ScreenShotInGame>(p);
         },
         3.5, {"ScreenShots/nuevas/99981.jpg"},
         {"ScreenShots/nuevas/99980.jpg", "ScreenShots/nuevas/99982.jpg", "ScreenShots/nuevas/99983.jpg"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case has to end before the next begins: the folder's name depends on the test and
        // the process, not on the case, so all of them use the same one in turn.
        Pantalla p;
        // Plain text instead of a picture, so an overwritten file would show when it is read back.
        for (const auto& nombre : caso.yaEstan) p.carpeta.escribe(nombre, "earlier picture");
        caso.coloca(p);
        p.segundos(caso.segundos);
        std::vector<std::string> esperado = caso.yaEstan;
        esperado.insert(esperado.end(), caso.nuevas.begin(), caso.nuevas.end());
        std::sort(esperado.begin(), esperado.end());
        // The whole listing is compared, so a picture too many fails as well as one missing.
        EXPECT_EQ(p.carpeta.archivos(), esperado);
        for (const auto& nombre : caso.yaEstan) EXPECT_EQ(p.carpeta.lee(nombre), "earlier picture") << nombre;
        p.compruebaJpegs(caso.nuevas);
    }
}

TEST(Fotos, WithFourHundredSeventeenDrawnTheMatchPicturesRunOnPastTen) {
    Pantalla p;
    p.barco();
    p.world.random().queueInt(417);
    ScreenShotInGame& fotos = coloca<ScreenShotInGame>(p);
    p.segundos(12.5);  // twelve pictures, at 1 s to 12 s
    EXPECT_EQ(fotos.randomEntero, 417);
    std::vector<std::string> esperado;
    // The counter is appended without padding: the eleventh picture is 417 followed by 10.
    for (const char* n : {"4170", "4171", "4172", "4173", "4174", "4175", "4176", "4177", "4178", "4179", "41710",
                          "41711"})
        esperado.push_back(std::string("ScreenShots/nuevas/") + n + ".jpg");
    // Sorted as text to match archivos(): 4171.jpg, 41710.jpg and 41711.jpg come before 4172.jpg.
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(p.carpeta.archivos(), esperado);
    EXPECT_TRUE(p.world.random().scriptFaults().empty());
}

TEST(Fotos, EachTakerAsksForItsScreenAndItsLogLines) {
    struct Caso {
        const char* nombre;
        std::function<void(Pantalla&)> coloca;
        engine::DisplaySettings pantalla;  // resolution fields only
        const char* linea;
        int veces;
    };
    // Left at its defaults, it stands for a taker that does not touch the resolution.
    engine::DisplaySettings sinCambio;
    engine::DisplaySettings regalos;
    regalos.resolutionWidth = 3840;
    regalos.resolutionHeight = 2160;
    regalos.fullScreen = true;
    engine::DisplaySettings partida;
    partida.resolutionWidth = 2560;
    partida.resolutionHeight = 1440;
    partida.fullScreen = false;
    // The counts are for 6.5 s: two pictures at one every 3 s, three at one every 2 s and six at
    // one every second.
    const std::vector<Caso> casos = {
        {"FotosJuego", [](Pantalla& p) { coloca<FotosJuego>(p); }, sinCambio,
         "Hace foto, quitar este GAMME OBJECT *****!!!!", 2},
        {"ScreenShotsController", [](Pantalla& p) { coloca<ScreenShotsController>(p); }, sinCambio, "Capturado", 3},
        {"ScreenShootCTR", [](Pantalla& p) { p.regalos(); coloca<ScreenShootCTR>(p); }, regalos, "screen capture written", 2},
        {"ScreenShotInGame", [](Pantalla& p) { p.barco(); coloca<ScreenShotInGame>(p); }, partida, "screen capture written", 6},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Pantalla p;
        p.world.device().display().fullScreen = false;  // so that a full-screen ask shows
        caso.coloca(p);
        p.segundos(6.5);
        EXPECT_EQ(p.world.log().count(caso.linea), caso.veces);
        const auto& pantalla = p.world.device().display();
        EXPECT_EQ(pantalla.resolutionWidth, caso.pantalla.resolutionWidth);
        EXPECT_EQ(pantalla.resolutionHeight, caso.pantalla.resolutionHeight);
        // Without a resolution in the case no screen was asked for, so the full-screen flag is not
        // compared.
        if (caso.pantalla.resolutionWidth) {
            EXPECT_EQ(pantalla.fullScreen, caso.pantalla.fullScreen);
        }
    }
}

TEST(Fotos, TheGiftTakerOpensARarityThreeChestBeforeEachPictureAndWaitsForTheGifts) {
    Pantalla p;
    p.world.random().queueInt(7);
    coloca<ScreenShootCTR>(p);
    p.segundos(3.5);  // no gift controller yet: no chest, no picture
    EXPECT_TRUE(p.carpeta.archivos().empty());
    RegalosDePrueba& regalos = p.regalos();
    // The clock reaches 6.5 s, past the picture due at 6 s. It is named 70, so the turn missed at
    // 3 s used up no number.
    p.segundos(3.0);
    EXPECT_EQ(regalos.cofres, (std::vector<int>{3}));
    EXPECT_EQ(p.carpeta.archivos(), (std::vector<std::string>{"ScreenShots/nuevas/70.jpg"}));
    p.segundos(3.0);
    EXPECT_EQ(regalos.cofres, (std::vector<int>{3, 3}));
    EXPECT_EQ(p.carpeta.archivos().size(), 2u);
}

TEST(Fotos, TheMatchTakerFollowsTheShipNotABulletNamedLikeItAndStopsOnceItIsGone) {
    Pantalla p;
    // Created before the ship, so a search that took the first object of that name would find the
    // bullet.
    engine::GameObject& bala = p.world.createObject("Jugador");  // a bullet in flight carries the name
    bala.transform().setPosition(engine::Vec3(-50.0f, 2.0f, -50.0f));
    JugadorDePrueba& barco = p.barco();
    engine::GameObject& rig = p.world.createObject("rig");
    ScreenShotInGame& fotos = coloca<ScreenShotInGame>(p);
    // The rig is the object that the taker moves to the ship's position as the frames pass.
    fotos.transPadre = rig.handle();
    barco.transform().setPosition(engine::Vec3(10.0f, 0.0f, 4.0f));
    p.segundos(0.1);
    EXPECT_EQ(rig.transform().position(), engine::Vec3(10.0f, 0.0f, 4.0f));
    barco.transform().setPosition(engine::Vec3(12.0f, 0.0f, 7.0f));
    p.segundos(0.1);
    EXPECT_EQ(rig.transform().position(), engine::Vec3(12.0f, 0.0f, 7.0f));

    p.world.destroy(barco.gameObject());
    p.segundos(2.5);  // the rig stays where it was, and the pictures go on
    EXPECT_EQ(rig.transform().position(), engine::Vec3(12.0f, 0.0f, 7.0f));
    // About 2.7 s have gone by in all, which gives the pictures at 1 s and 2 s, the second well
    // after the ship was destroyed.
    EXPECT_EQ(p.carpeta.archivos().size(), 2u);
}

TEST(Fotos, TheMatchTakerWithoutAShipTakesNoPictures) {
    Pantalla p;
    p.world.createObject("Jugador");  // only a bullet of that name
    coloca<ScreenShotInGame>(p);
    p.segundos(3.5);
    EXPECT_TRUE(p.carpeta.archivos().empty());
    // The resolution is asked for even when there is no ship to photograph.
    EXPECT_EQ(p.world.device().display().resolutionWidth, 2560);
}

TEST(Fotos, TheGameplayTakerNumbersOnAcrossSceneLoads) {
    Pantalla p;
    // The scene's builder holds `p` by reference and runs only when the scene is loaded, so `p`
    // has to be alive by then.
    p.world.scenes().add("a", [&p](engine::World& w) { coloca<ScreenShotsController>(p); (void)w; });
    p.world.scenes().add("b", [](engine::World&) {});
    ASSERT_TRUE(p.world.loadSceneNow("a"));
    p.segundos(4.5);
    ASSERT_TRUE(p.world.loadSceneNow("b"));
    // Scene "b" places no taker, so the third picture can only come from the one made in "a". It
    // outlives the load with its clock and counter: pictures at 2 s and 4 s, then at 6 s of the
    // 6.5 s played.
    p.segundos(2.0);
    EXPECT_EQ(p.carpeta.archivos(),
              (std::vector<std::string>{"ScreenShots/GamePlay/GamePlay0.jpg", "ScreenShots/GamePlay/GamePlay1.jpg",
                                        "ScreenShots/GamePlay/GamePlay2.jpg"}));
}

}  // namespace
