// The cannon ball: flight, the growing hit sweep, shooter exclusion, hit routing, range,
// parking and retiring, against recording ship controllers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bots/botController.h"
#include "match/BotInerte.h"
#include "fixtures/Avanzar.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "match/PlantillasBala.h"
#include "match/PolygonProjectileScript.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

// Fires cannon balls in a small sea and checks what they hit, whom they tell and when they go
// away. A test builds a sea, places ships, fires a shot and steps the world until a condition or a
// time is reached; the recording controllers then hold what the ball reported. The shot's kind
// decides the ball's folder and flags, and with them the receivers and the way it retires. Times
// are read from the world's clock, so a shot must be set up completely before the next step.
constexpr float kVelocidadBala = 550.0f;  // the player's starting bullet speed
// 550 × 0.02 / 0.7 is about 15.7 m/s, or 0.26 m per frame of 1/60 s. The time and distance limits
// below are derived from it, so it must follow the step and the ball's mass.
constexpr float kRapidez = kVelocidadBala * 0.02f / 0.7f;  // m/s the push gives a 0.7 kg ball
constexpr float kAlturaBalas = 2.0f;

// The defaulted comparison lets a test compare whole lists of hits, so an extra hit fails just as
// a missing one does.
struct Golpe {
    int dano;
    std::string de;
    bool balaDeJugador;
    bool operator==(const Golpe&) const = default;
};

// Keeps every damage call in order instead of acting on it, so a ship survives any number of hits
// and a test can count them.
class BotGrabador final : public BotInerte {
public:
    void recibeDano(int dano, const std::string& de, bool balaDeJugador) override {
        golpes.push_back({dano, de, balaDeJugador});
    }
    std::vector<Golpe> golpes;
};

// The first two are pooled balls, told apart by their folder and flags; the third has no folder
// and keeps the flags of its template.
enum class Tipo { Jugador, Dummy, FueraDePool };

// One shot, with defaults for a player's ball flying along +z. Tests override fields by designated
// initialisers, which must follow the order of declaration, so moving a field here can break them.
struct Tiro {
    Tipo tipo = Tipo::Jugador;
    std::string tirador = "Jugador";
    // The height is ignored: dispara puts the ball at kAlturaBalas, level with the hulls.
    Vec3 desde{0.0f};
    Vec3 hacia{0.0f, 0.0f, 1.0f};
    // A force, not a speed: it acts for one physics step on the ball's mass.
    float velocidadBala = kVelocidadBala;
    int alcance = 20;
    int dano = 40;
    std::string de = "h";
    bool empuje = true;  // push the body
};

// A match sea: the bullet folders, the ball templates and the player's ship (far away unless
// a test places it); ships carry their hull capsule on a child, on the ships' layer.
struct Mar {
    // The world owns every object; the pointers below are borrowed and hold while their objects
    // are not destroyed.
    World world;
    GameObject* carpetaJugador = nullptr;
    GameObject* carpetaDummy = nullptr;
    GameObject* barcoJugador = nullptr;
    JugadorDePrueba* jugador = nullptr;

    // The templates have to be registered before the first dispara instantiates them. The player's
    // ship waits at x = -50, out of the way of shots along +z or +x from the origin.
    Mar() {
        carpetaJugador = &world.createObject(std::string(kNombreCarpetaBalasPersonaje));
        carpetaDummy = &world.createObject(std::string(kNombreCarpetaBalasDummy));
        plantillasBala::registraEfectos(world.templates());
        plantillasBala::registraBalas(world.templates(), {"bala7"});
        barcoJugador = &barco("Jugador", {-50.0f, kAlturaBalas, 0.0f});
        jugador = &barcoJugador->addComponent<JugadorDePrueba>();
    }

    // The hull is a child because a hit needs a collider with a parent, and its name "casco" is
    // what the player's controller records. The capsule lies along z with its tips 2 m from the
    // centre, so a ship at z = 10 is met at z = 8. Frozen and without gravity, the body stays
    // where the test puts it.
    GameObject& barco(const std::string& nombre, const Vec3& donde, bool conControlador = true) {
        GameObject& ship = world.createObject(nombre);
        ship.transform().setPosition(donde);
        auto& cuerpo = ship.addComponent<engine::Rigidbody>();
        cuerpo.setUseGravity(false);
        cuerpo.setConstraints(engine::RigidbodyConstraints::FreezeAll);
        GameObject& casco = world.createObject("casco", &ship.transform());
        casco.setLayer(kCapaBarcosYBalas);
        auto& capsula = casco.addComponent<engine::CapsuleCollider>();
        capsula.setRadius(1.0f);
        capsula.setHeight(4.0f);
        capsula.setAxis(engine::CapsuleAxis::Z);
        // True when the name begins with "bot"; the player's ship gets its controller in the
        // constructor instead.
        if (conControlador && nombre.find("bot") == 0) ship.addComponent<BotGrabador>();
        return ship;
    }

    // The name must begin with "bot", or no recorder is added and the dereference has nothing to
    // point at.
    BotGrabador& bot(const std::string& nombre, const Vec3& donde) {
        return *barco(nombre, donde).getComponent<BotGrabador>();
    }

    // Fires one ball as the pools do: a pooled ball is made inactive in its folder and then
    // placed, activated, pushed and given the shot; a ball outside the pools is made where it flies.
    PolygonProjectileScript& dispara(const Tiro& tiro) {
        const Vec3 inicio(tiro.desde.x, kAlturaBalas, tiro.desde.z);
        const engine::Quat giro = engine::maths::lookRotation(tiro.hacia);
        GameObject* bala = nullptr;
        if (tiro.tipo == Tipo::FueraDePool) {
            bala = world.instantiate("bala7", inicio, giro);
        } else {
            GameObject& carpeta = tiro.tipo == Tipo::Jugador ? *carpetaJugador : *carpetaDummy;
            bala = world.instantiate("bala7", Vec3(0.0f), engine::maths::identity(), &carpeta.transform());
            bala->setActive(false);
            auto& p = *bala->getComponent<PolygonProjectileScript>();
            // Flags and folder are written while the ball is inactive, so they are in place when
            // activation starts the flight.
            p.balaDeJugador = tiro.tipo == Tipo::Jugador;
            p.balaDummyPool = tiro.tipo == Tipo::Dummy;
            p.carpetaBalas = carpetaJugador->handle();
            bala->transform().setPosition(inicio);
            bala->transform().setRotation(giro);
            bala->setActive(true);
        }
        auto& proyectil = *bala->getComponent<PolygonProjectileScript>();
        // Pushed after activation. The shot's data follows below, which is in time because the
        // world takes no step before the function returns.
        reempuja(*bala, tiro);
        proyectil.jugadorScript = jugador->handleAs<JugadorControlador>();
        proyectil.de = tiro.de;
        proyectil.nombreInstanciador = tiro.tirador;
        proyectil.dano = tiro.dano;
        proyectil.distanciaMaximaARecorrer = tiro.alcance;
        // The ball's object carries its shooter's name, which is how other balls of the same
        // shooter are recognised.
        bala->setName(tiro.tirador);
        return proyectil;
    }

    // Clearing the velocity first keeps a reused ball from adding its old speed to the new push.
    // The direction is normalised, so its length doesn't matter, but it must not be zero.
    static void reempuja(GameObject& bala, const Tiro& tiro) {
        auto& cuerpo = *bala.getComponent<engine::Rigidbody>();
        cuerpo.setVelocity(Vec3(0.0f));
        if (tiro.empuje) cuerpo.addForce(glm::normalize(tiro.hacia) * tiro.velocidadBala);
    }

    // Frames of 1/60 s until `hecho` holds (at most `maximo`); the game time then, or nothing.
    template <class F>
    std::optional<float> hasta(F&& hecho, int maximo = 600) {
        // The condition is read after a step, so one that already holds still costs a frame. The
        // default 600 frames are ten seconds.
        for (int i = 0; i < maximo; ++i) {
            world.step();
            if (hecho()) return world.time().time();
        }
        return std::nullopt;
    }
    // The small tolerance avoids an extra frame when summed frame times fall just short of the
    // target. A time already past runs nothing.
    void hastaTiempo(float t) {
        while (world.time().time() < t - 1e-4f) world.step();
    }
};

TEST(PolygonProjectileScript, APlayersBallFliesHitsTheBotAndParksUntilItIsFree) {
    Mar mar;
    BotGrabador& bot = mar.bot("bot3", {0.0f, kAlturaBalas, 10.0f});
    PolygonProjectileScript& bala = mar.dispara({});
    GameObject& objeto = bala.gameObject();

    const auto impacto = mar.hasta([&] { return !bot.golpes.empty(); });
    ASSERT_TRUE(impacto);
    EXPECT_EQ(bot.golpes, (std::vector<Golpe>{{40, "h", true}}));
    EXPECT_EQ(mar.jugador->impactos, (std::vector<std::string>{"casco 40 h Jugador"}));
    // The hull's tip is 8 m away; the grown 1 m sphere sweeping 0.45 m ahead meets it about
    // 6.5 m out, a little over 0.4 s into the flight.
    EXPECT_GT(*impacto, 6.0f / kRapidez);
    // The shot leaves before the first step, so the clock reads as flight time: the window is
    // about 0.38 s to 0.48 s.
    EXPECT_LT(*impacto, 7.5f / kRapidez);
    // On impact the ball is placed at the contact point, the hull's tip at z = 8, and not left
    // where its centre was when the sphere touched.
    EXPECT_NEAR(glm::distance(objeto.transform().position(), Vec3(0.0f, kAlturaBalas, 8.0f)), 0.0f, 0.05f);
    GameObject* efecto = bala.impactP();
    ASSERT_NE(efecto, nullptr);
    EXPECT_EQ(efecto->transform().parent(), &mar.carpetaJugador->transform());
    EXPECT_NEAR(efecto->transform().up().z, -1.0f, 0.01f) << "up along the hull's normal";

    // A step of 0.02 s holds one physics step, enough to see the parking without running on.
    mar.world.step(0.02f);  // the next physics step parks it, keeping x and z
    EXPECT_FLOAT_EQ(objeto.transform().position().y, -1000.0f);
    EXPECT_NEAR(objeto.transform().position().z, 8.0f, 0.05f);
    EXPECT_TRUE(objeto.activeSelf());

    // The retire runs in two stages, each bracketed by 0.05 s either way: the flight effect goes
    // off 3 s after the impact, then the ball and its impact effect at 3.5 s.
    mar.hastaTiempo(*impacto + 2.95f);
    EXPECT_TRUE(bala.particulaVuelo()->activeSelf());
    mar.hastaTiempo(*impacto + 3.05f);
    EXPECT_FALSE(bala.particulaVuelo()->activeSelf());
    mar.hastaTiempo(*impacto + 3.45f);
    EXPECT_TRUE(objeto.activeSelf());
    EXPECT_TRUE(efecto->activeSelf());
    mar.hastaTiempo(*impacto + 3.55f);
    EXPECT_FALSE(objeto.activeSelf());
    EXPECT_FALSE(efecto->activeSelf());
    EXPECT_EQ(bot.golpes.size(), 1u) << "one impact per flight";
}

// Sails its object at a constant velocity, one physics step at a time, as the ship motors do.
struct Navegante final : engine::Component {
    // In m/s: at -16 along z the ship moves 0.32 m per physics step.
    Vec3 velocidad{0.0f};
    void fixedUpdate() override {
        transform().setPosition(transform().position() + velocidad * world().time().fixedDeltaTime());
    }
};

TEST(PolygonProjectileScript, AFastBallMeetsAHullSailingStraightAtItWhereverTheyMeet) {
    // Head on, the ball (21.4 m/s at the speed cap) and a shielded bot (16 m/s) close 0.75 m per
    // step: more than one frame's sweep, so the sweeps must join up from frame to frame.
    for (int desfase = 0; desfase < 20; ++desfase) {
        SCOPED_TRACE(desfase);
        Mar mar;
        // Twenty starts spread over 0.70 m, nearly one step's closing distance of 0.75 m, so the
        // meeting falls at a different point of the step each time. A gap between sweeps would
        // show up at some of them.
        const float salida = 30.0f + 0.037f * static_cast<float>(desfase);
        BotGrabador& bot = mar.bot("bot3", {0.0f, kAlturaBalas, salida});
        bot.gameObject().addComponent<Navegante>().velocidad = Vec3(0.0f, 0.0f, -16.0f);
        Tiro tiro;
        tiro.velocidadBala = 750.0f;
        // Longer than the distance to the ship, so that the end of the range can't be what stops
        // the ball.
        tiro.alcance = 60;
        mar.dispara(tiro);
        EXPECT_TRUE(mar.hasta([&] { return !bot.golpes.empty(); }, 120));
    }
}

TEST(PolygonProjectileScript, LongFramesDoNotLetTheBallThroughAHull) {
    // A stalled window: frames of 0.1 s hold five physics steps, 2.1 m of flight at the cap.
    for (int desfase = 0; desfase < 20; ++desfase) {
        SCOPED_TRACE(desfase);
        Mar mar;
        // The same idea for long frames: the offsets reach 2.09 m, nearly the 2.14 m flown in one
        // frame.
        BotGrabador& bot = mar.bot("bot3", {0.0f, kAlturaBalas, 12.0f + 0.11f * static_cast<float>(desfase)});
        Tiro tiro;
        tiro.velocidadBala = 750.0f;
        tiro.alcance = 60;
        mar.dispara(tiro);
        // Stops at the first hit; 40 frames are 4 s, far more than the 14 m or so at 21.4 m/s
        // need.
        for (int i = 0; i < 40 && bot.golpes.empty(); ++i) mar.world.step(0.1f);
        EXPECT_EQ(bot.golpes.size(), 1u);
    }
}

TEST(PolygonProjectileScript, HitsGoToTheRightReceiverOrToNobody) {
    // The last three lists separate who was told: the bot's damage, the player's controller about
    // its own ball's hit, and the damage the player takes.
    struct Caso {
        const char* nombre;
        Tipo tipo;
        std::string tirador;
        std::string objetivo;  // placed 10 m ahead; "roca" is an obstacle in a folder
        std::vector<Golpe> golpes;
        std::vector<std::string> impactos;
        std::vector<std::string> recibidos;
    };
    const Caso casos[] = {
        {"player's ball on a bot", Tipo::Jugador, "Jugador", "bot3", {{40, "h", true}}, {"casco 40 h Jugador"}, {}},
        {"opponent's ball on another bot", Tipo::Dummy, "bot1", "bot3", {{40, "h", false}}, {}, {}},
        {"opponent's ball on the player", Tipo::Dummy, "bot1", "Jugador", {}, {}, {"40 bot1 h"}},
        {"player's ball on an obstacle", Tipo::Jugador, "Jugador", "roca", {}, {}, {}},
        {"ball outside the pools on the player", Tipo::FueraDePool, "bot1", "Jugador", {}, {}, {}},
        {"ball outside the pools on a bot", Tipo::FueraDePool, "bot1", "bot3", {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mar mar;
        const Vec3 delante(0.0f, kAlturaBalas, 10.0f);
        BotGrabador* bot = nullptr;
        if (c.objetivo == "Jugador") {
            // Moves the ship the sea already has, since the balls hold its controller; a second
            // "Jugador" would leave two.
            mar.barcoJugador->transform().setPosition(delante);
        } else if (c.objetivo == "roca") {
            GameObject& obstaculos = mar.world.createObject("--Obstaculos");
            // Needs the folder as its parent: a collider at the root is not an impact and the ball
            // would fly on.
            GameObject& roca = mar.world.createObject("roca", &obstaculos.transform());
            roca.setLayer(kCapaBarcosYBalas);
            roca.transform().setPosition(delante);
            roca.addComponent<engine::SphereCollider>().setRadius(1.5f);
        } else {
            bot = &mar.bot(c.objetivo, delante);
        }
        PolygonProjectileScript& bala = mar.dispara({.tipo = c.tipo, .tirador = c.tirador});
        const auto impacto = mar.hasta([&] { return bala.impactoContraAlgo(); }, 120);
        ASSERT_TRUE(impacto);
        // One more frame after the impact, so a repeated report would be caught as well.
        mar.world.step();
        // Cases without a bot compare an empty list, which keeps one check for the whole table.
        EXPECT_EQ(bot ? bot->golpes : std::vector<Golpe>{}, c.golpes);
        EXPECT_EQ(mar.jugador->impactos, c.impactos);
        EXPECT_EQ(mar.jugador->recibidos, c.recibidos);
        EXPECT_NE(bala.impactP(), nullptr) << "every impact shows its effect";
    }
}

TEST(PolygonProjectileScript, ABallNeverStopsOnItsShootersHullNorOnItsOtherBalls) {
    Mar mar;
    // The ball sweeps into its own shooter's hull (a ship that turned into its own shot) and on
    // through another ball of the same shooter, as a ball carrying a collider would be.
    BotGrabador& tirador = mar.bot("bot3", {0.0f, kAlturaBalas, 5.0f});
    // Hulls cover z = 3 to 7 for the shooter and 15 to 19 for the target, with the ball in between
    // at z = 10, so a hit on the target proves that both obstacles were passed.
    BotGrabador& blanco = mar.bot("bot4", {0.0f, kAlturaBalas, 17.0f});
    // Stands in for a ball in flight: it has the ball's folder, layer and shooter's name, plus a
    // collider. Only the name differs between the two uses, so it is the name that decides whether
    // the shot passes.
    auto bolaEnMedio = [&](const std::string& tiradorDeEsa) -> GameObject& {
        GameObject& otra = mar.world.createObject(tiradorDeEsa, &mar.carpetaDummy->transform());
        otra.setLayer(kCapaBarcosYBalas);
        otra.transform().setPosition({0.0f, kAlturaBalas, 10.0f});
        otra.addComponent<engine::SphereCollider>().setRadius(0.3f);
        return otra;
    };
    GameObject& propia = bolaEnMedio("bot3");
    PolygonProjectileScript& bala = mar.dispara({.tipo = Tipo::Dummy, .tirador = "bot3"});
    ASSERT_TRUE(mar.hasta([&] { return bala.impactoContraAlgo(); }, 120));
    EXPECT_TRUE(tirador.golpes.empty());
    EXPECT_EQ(blanco.golpes, (std::vector<Golpe>{{40, "h", false}}));

    // Somebody else's ball in the way stops it, with its impact and no damage.
    propia.setActive(false);
    // Takes the same place as the ball just switched off; if both were active the result would not
    // show which one stopped the shot.
    bolaEnMedio("bot9");
    PolygonProjectileScript& segunda = mar.dispara({.tipo = Tipo::Dummy, .tirador = "bot3"});
    ASSERT_TRUE(mar.hasta([&] { return segunda.impactoContraAlgo(); }, 120));
    // Stopped short of the other ball's centre, so the target's single hit is still the one from
    // the first shot.
    EXPECT_LT(segunda.transform().position().z, 10.0f);
    EXPECT_TRUE(tirador.golpes.empty());
    EXPECT_EQ(blanco.golpes.size(), 1u);
    EXPECT_NE(segunda.impactP(), nullptr);
}

TEST(PolygonProjectileScript, AColliderWithNoParentIsNoImpactAndTheBallFliesOn) {
    Mar mar;
    GameObject& boya = mar.world.createObject("boya");  // a root collider on the ships' layer
    boya.setLayer(kCapaBarcosYBalas);
    boya.transform().setPosition({0.0f, kAlturaBalas, 8.0f});
    boya.addComponent<engine::SphereCollider>().setRadius(0.5f);
    // Its hull begins at z = 14, well past the buoy's far side at 8.5, so the place of the impact
    // tells the two apart.
    BotGrabador& blanco = mar.bot("bot4", {0.0f, kAlturaBalas, 16.0f});
    PolygonProjectileScript& bala = mar.dispara({});
    ASSERT_TRUE(mar.hasta([&] { return bala.impactoContraAlgo(); }, 120));
    EXPECT_GT(bala.transform().position().z, 9.0f) << "it met the bot behind the buoy, not the buoy";
    EXPECT_EQ(blanco.golpes, (std::vector<Golpe>{{40, "h", true}}));
}

TEST(PolygonProjectileScript, AMissingReceiverIsSkippedAndTheBallStillRetires) {
    Mar mar;
    // A ship named like a bot but with no controller, so the ball finds a hull with nobody to take
    // the damage.
    GameObject& sinControlador = mar.barco("bot3", {0.0f, kAlturaBalas, 10.0f}, false);
    PolygonProjectileScript& bala = mar.dispara({});
    const auto impacto = mar.hasta([&] { return bala.impactoContraAlgo(); }, 120);
    ASSERT_TRUE(impacto);
    EXPECT_EQ(sinControlador.getComponent<botController>(), nullptr);
    // The player's controller is told of the hit even though the bot has no receiver; the two
    // reports don't depend on each other.
    EXPECT_EQ(mar.jugador->impactos, (std::vector<std::string>{"casco 40 h Jugador"}));
    EXPECT_NE(bala.impactP(), nullptr);

    // And a player's ball with no ship controller to tell still damages the bot.
    BotGrabador& bot = mar.bot("bot4", {10.0f, kAlturaBalas, 0.0f});
    // Fired along +x, away from the first ship, which still lies ahead on z.
    PolygonProjectileScript& huerfana = mar.dispara({.hacia = {1.0f, 0.0f, 0.0f}});
    // Cleared after dispara, which fills it in for every shot.
    huerfana.jugadorScript.reset();
    ASSERT_TRUE(mar.hasta([&] { return huerfana.impactoContraAlgo(); }, 120));
    EXPECT_EQ(bot.golpes, (std::vector<Golpe>{{40, "h", true}}));
    // Still the first ball's report alone: the second had no controller to tell.
    EXPECT_EQ(mar.jugador->impactos.size(), 1u);

    // Counted from the first ball's impact, just past its 3.5 s retire, to show that the missing
    // receiver did not interrupt it.
    mar.hastaTiempo(*impacto + 3.6f);
    EXPECT_FALSE(bala.gameObject().activeSelf());
}

TEST(PolygonProjectileScript, ThePoolsBallStopsAtTheFirstRangeCheckPastItsRange) {
    Mar mar;
    PolygonProjectileScript& bala = mar.dispara({.alcance = 5});
    GameObject& objeto = bala.gameObject();
    // Parking drops the ball to y = -1000 and leaves x and z alone, so z still gives the distance
    // flown.
    const auto aparcada = mar.hasta([&] { return objeto.transform().position().y < -999.0f; });
    ASSERT_TRUE(aparcada);
    // Checked every 0.2 s in straight segments: past 5 m by at most one interval's flight.
    const float recorrido = objeto.transform().position().z;
    EXPECT_GT(recorrido, 5.0f);
    // 15.7 m/s × 0.2 s is 3.1 m, so with the 0.2 m margin the ball must stop before about 8.3 m.
    EXPECT_LT(recorrido, 5.0f + kRapidez * 0.2f + 0.2f);
    EXPECT_TRUE(bala.distanciaMaximaAlcanzada());
    EXPECT_EQ(bala.impactP(), nullptr) << "no impact effect at the end of the range";
    EXPECT_EQ(objeto.getComponent<engine::Rigidbody>()->velocity(), Vec3(0.0f));

    // The end of the range retires the ball in the same 3.5 s as an impact, again bracketed on
    // both sides.
    mar.hastaTiempo(*aparcada + 3.4f);
    EXPECT_TRUE(objeto.activeSelf());
    mar.hastaTiempo(*aparcada + 3.6f);
    EXPECT_FALSE(objeto.activeSelf());
}

TEST(PolygonProjectileScript, TheHitSphereGrowsToItsFinalRadiusInAboutPointFifteenSeconds) {
    struct Caso {
        const char* nombre;
        Tipo tipo;
        float radioFinal;
    };
    // The player's sphere ends about twice as wide as an opponent's, so a player's shot passes for
    // a hit at a greater distance from the hull.
    const Caso casos[] = {{"player's ball", Tipo::Jugador, 0.988f}, {"opponent's ball", Tipo::Dummy, 0.488f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mar mar;
        PolygonProjectileScript& bala = mar.dispara({.tipo = c.tipo, .tirador = "bot1"});
        EXPECT_FLOAT_EQ(bala.rad(), 0.25f);
        const auto listo = mar.hasta([&] { return bala.radAlcanzado(); }, 60);
        ASSERT_TRUE(listo);
        EXPECT_NEAR(bala.rad(), c.radioFinal, 0.005f);
        EXPECT_LT(*listo, 0.2f);
        mar.world.step();
        EXPECT_NEAR(bala.rad(), c.radioFinal, 0.005f) << "the radius then stays";

        // Every reuse starts again from 0.25.
        bala.gameObject().setActive(false);
        // The default shot is enough here: only the push is used, and no frame runs before the
        // radius is read again.
        Mar::reempuja(bala.gameObject(), {});
        bala.gameObject().setActive(true);
        EXPECT_FLOAT_EQ(bala.rad(), 0.25f);
        EXPECT_FALSE(bala.radAlcanzado());
    }
}

TEST(PolygonProjectileScript, ABallThatHasNotMovedYetSweepsNothing) {
    Mar mar;
    // The hull's tip is 0.5 m from the ball, inside the grown radius of 0.988 m. An overlap test
    // at rest would hit it; a sweep needs a movement.
    BotGrabador& bot = mar.bot("bot3", {0.0f, kAlturaBalas, 2.5f});
    PolygonProjectileScript& bala = mar.dispara({.empuje = false});
    // Half a second, well past the 0.15 s or so in which the sphere would reach its full size.
    fixtures::avanzarFrames(mar.world, 30);
    EXPECT_FALSE(bala.impactoContraAlgo());
    EXPECT_TRUE(bot.golpes.empty());
}

TEST(PolygonProjectileScript, AReusedBallStartsAFreshFlightAndReusesItsEffects) {
    Mar mar;
    BotGrabador& bot = mar.bot("bot3", {0.0f, kAlturaBalas, 10.0f});
    PolygonProjectileScript& bala = mar.dispara({});
    const auto primera = mar.hasta([&] { return bala.impactoContraAlgo(); }, 120);
    ASSERT_TRUE(primera);
    GameObject* efecto = bala.impactP();
    GameObject* flash = bala.muzzle();
    ASSERT_NE(flash, nullptr);
    mar.hastaTiempo(*primera + 3.6f);
    ASSERT_FALSE(bala.gameObject().activeSelf());

    // The pool takes the ball again; a reclaim in mid-flight starts afresh too.
    for (int vez = 0; vez < 2; ++vez) {
        bala.gameObject().transform().setPosition({0.0f, kAlturaBalas, 0.0f});
        // On the first turn the ball is already inactive; on the second it is still flying, and
        // switching it off and on is what restarts the flight.
        bala.gameObject().setActive(false);
        bala.gameObject().setActive(true);
        Mar::reempuja(bala.gameObject(), {});
        EXPECT_TRUE(flash->activeSelf()) << "the muzzle shows again at every shot";
        EXPECT_FALSE(bala.impactoContraAlgo());
        EXPECT_EQ(bala.auxDistanciaRecorrida(), 0.0f);
        EXPECT_TRUE(bala.particulaVuelo()->activeSelf());
        // Five frames carry the ball about 1.3 m, clear of the hull at 8 m, so the second turn
        // takes it back in mid-flight with distance already flown.
        fixtures::avanzarFrames(mar.world, 5);
    }
    const auto segunda = mar.hasta([&] { return bala.impactoContraAlgo(); }, 120);
    ASSERT_TRUE(segunda);
    EXPECT_EQ(bala.impactP(), efecto) << "its own impact effect, restarted";
    EXPECT_TRUE(efecto->activeSelf());
    // One hit from the first flight and one from the last; the flight cut short adds none.
    EXPECT_EQ(bot.golpes.size(), 2u);
    // The muzzle effect has a shorter life than the ball: it is off by now, while the ball's own
    // retire still has about two seconds to run.
    mar.hastaTiempo(*segunda + 1.6f);
    EXPECT_FALSE(flash->activeSelf());
}

// Frames until a ball fired at a bot 10 m ahead hits it.
int framesHastaElImpacto(Tipo tipo) {
    Mar mar;
    mar.bot("bot3", {0.0f, kAlturaBalas, 10.0f});
    PolygonProjectileScript& bala = mar.dispara({.tipo = tipo});
    int frames = 0;
    while (!bala.impactoContraAlgo() && frames < 120) {
        mar.world.step();
        ++frames;
    }
    // The count includes the frame of the hit, and is 120 when there was none.
    return frames;
}

TEST(PolygonProjectileScript, ABallWhosePoolIsClearedLeavesNoEffectInTheFolders) {
    struct Caso {
        const char* nombre;
        Tipo tipo;
        bool alImpacto;  // cleared just before the frame of its hit, else before its first frame
    };
    const Caso casos[] = {
        {"the player's ball, before its first frame", Tipo::Jugador, false},
        {"an opponent's ball, before its first frame", Tipo::Dummy, false},
        {"the player's ball, in the frame of its hit", Tipo::Jugador, true},
        {"an opponent's ball, in the frame of its hit", Tipo::Dummy, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A first run in a sea of its own finds the frame of the hit; one less stops this run just
        // before it. This relies on equal setups taking equal frames.
        const int frames = c.alImpacto ? framesHastaElImpacto(c.tipo) - 1 : 0;
        ASSERT_GE(frames, 0);
        Mar mar;
        mar.bot("bot3", {0.0f, kAlturaBalas, 10.0f});
        // Taken before the shot, so the ball and all its effects must be gone for the count to
        // match at the end.
        const std::size_t antes = mar.world.objects().size();
        PolygonProjectileScript& bala = mar.dispara({.tipo = c.tipo});
        fixtures::avanzarFrames(mar.world, frames);
        // Confirms that the clearing comes before the hit, which is the point of the case.
        ASSERT_FALSE(bala.impactoContraAlgo());
        const std::size_t efectosAntes = mar.world.objects().size();
        // The ship leaves the match: the folders are emptied, as the pools are.
        for (GameObject* carpeta : {mar.carpetaJugador, mar.carpetaDummy})
            for (engine::Transform* hijo : carpeta->transform().children()) mar.world.destroy(hijo->gameObject());
        // The ball is used after destroy was called on it, which relies on the object staying
        // usable until a later frame removes it.
        const auto handleBala = bala.gameObject().handle();
        // The first of these frames is the one in which the ball would have hit, so an effect made
        // by a ball already condemned would be left over and counted.
        fixtures::avanzarFrames(mar.world, 3);
        EXPECT_FALSE(handleBala);
        EXPECT_GT(efectosAntes, antes) << "the ball was in its folder";
        EXPECT_EQ(mar.world.objects().size(), antes);
    }
}

TEST(PolygonProjectileScript, ABallOutsideThePoolsRetiresAtOnceAndIsGoneWithItsEffects) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> estelas;
    };
    const Caso casos[] = {{"with its trail", {std::string(kNombreEstelaVueloBala)}}, {"with a missing trail", {"nada"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mar mar;
        mar.barcoJugador->transform().setPosition({0.0f, kAlturaBalas, 10.0f});
        const std::size_t antes = mar.world.objects().size();
        PolygonProjectileScript& bala = mar.dispara({.tipo = Tipo::FueraDePool, .tirador = "bot1"});
        // Replaced before the first step, so the retire reads this list and not the one from the
        // template.
        bala.trailParticles = c.estelas;
        // A child of the ball that no list names: its "Trail" is what gets it detached.
        GameObject& humo = mar.world.createObject("HumoTrail", &bala.transform());
        // Handles turn empty when their object is destroyed, so they can be tested after that,
        // when the references no longer may be used.
        const auto handleBala = bala.gameObject().handle();
        const auto handleHumo = humo.handle();

        const auto impacto = mar.hasta([&] { return bala.impactoContraAlgo(); }, 120);
        ASSERT_TRUE(impacto);
        // Unlike a pooled ball, which parks and stays active, this one is switched off in the
        // frame of its impact.
        EXPECT_TRUE(bala.BalaInstanciadaYaDesactivada());
        EXPECT_FALSE(bala.gameObject().activeSelf());
        // It stops on the player's hull but reports no damage: a ball outside the pools is for
        // show.
        EXPECT_TRUE(mar.jugador->recibidos.empty());
        GameObject* efecto = mar.world.find(kPlantillaImpactoBala);
        ASSERT_NE(efecto, nullptr);
        EXPECT_EQ(efecto->transform().parent(), nullptr) << "in no folder";
        EXPECT_EQ(humo.transform().parent(), nullptr) << "loose trails stay behind to fade";
        // The flight effect's trail is left behind too: by its listed name, or else by the
        // "Trail" in its name; a listed trail that is missing is skipped.
        GameObject* estela = mar.world.find(kNombreEstelaVueloBala);
        ASSERT_NE(estela, nullptr);
        EXPECT_EQ(estela->transform().parent(), nullptr);

        // The leftovers go one after another: the loose smoke by 2.1 s, the flight trail by 3.1 s,
        // and the impact effect and the ball itself by 3.6 s.
        mar.hastaTiempo(*impacto + 2.1f);
        EXPECT_FALSE(handleHumo);
        mar.hastaTiempo(*impacto + 3.1f);
        EXPECT_EQ(mar.world.find(kNombreEstelaVueloBala), nullptr);
        EXPECT_NE(mar.world.find(kPlantillaImpactoBala), nullptr);
        mar.hastaTiempo(*impacto + 3.6f);
        EXPECT_EQ(mar.world.find(kPlantillaImpactoBala), nullptr);
        EXPECT_FALSE(handleBala) << "destroyed once its retire is over";
        // Back to the count from before the shot, so nothing was left behind under some other
        // name.
        EXPECT_EQ(mar.world.objects().size(), antes);
    }
}

TEST(PolygonProjectileScript, ABallOutsideThePoolsAtTheEndOfItsRangeIsGoneSoonAfter) {
    Mar mar;
    const std::size_t antes = mar.world.objects().size();
    PolygonProjectileScript& bala = mar.dispara({.tipo = Tipo::FueraDePool, .tirador = "bot1", .alcance = 3});
    const auto handle = bala.gameObject().handle();
    // The range is checked at intervals, so the ball may pass 3 m before this holds; the default
    // limit of 600 frames leaves ample time.
    const auto fin = mar.hasta([&] { return bala.BalaInstanciadaYaDesactivada(); });
    ASSERT_TRUE(fin);
    EXPECT_FALSE(bala.gameObject().activeSelf());
    // Two frames are enough here, against 3.5 s after an impact: with no impact effect to wait
    // for, the ball is destroyed almost at once.
    fixtures::avanzarFrames(mar.world, 2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(mar.world.objects().size(), antes);
}

}  // namespace
