// The match launch: what the relay and the launcher write into StaticClass, the upgrade sums and
// special merges, the waits before "juego" loads, launches that come too soon, and the branch
// taken when an online match may not start without the ranking link.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/Avanzar.h"
#include "match/NombresPartida.h"
#include "match/conexionMaster.h"
#include "match/preparaYLanzaJuegoController.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/Escenas.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"

namespace {

// Replaces the return to the menu with a counter, so a test can see that it was asked for while
// the scene stays as it is.
class ConexionDePrueba final : public ConexionServerCTR {
public:
    void vuelveAMenuConError() override { ++vueltasAlMenu; }
    int vueltasAlMenu = 0;
};

// The match parameters a launch may write.
struct Parametros {
    int mapa = 0;
    bool esOnline = false, noche = false, girado = false, mapaLibre = false;
    int condicion = 0, muertes = 0;
    // The comparison covers new fields by itself, but leeParametros and escribeParametros have to
    // be extended by hand.
    bool operator==(const Parametros&) const = default;
};

// Filled by position: the order must follow the members of Parametros, and the neighbouring bools
// would swap without a compiler error.
Parametros leeParametros() {
    return {StaticClass::mapa,      StaticClass::esOnline,  StaticClass::noche,  StaticClass::girado,
            StaticClass::mapaLibre, StaticClass::condicion, StaticClass::muertes};
}

void escribeParametros(const Parametros& p) {
    StaticClass::mapa = p.mapa;
    StaticClass::esOnline = p.esOnline;
    StaticClass::noche = p.noche;
    StaticClass::girado = p.girado;
    StaticClass::mapaLibre = p.mapaLibre;
    StaticClass::condicion = p.condicion;
    StaticClass::muertes = p.muertes;
}

// The specials of a launch as one comparable value.
struct Especiales {
    // Grouped by field, not by special: {true, false, true, "prec", "", "pmat", 5, 0, 8, "vid",
    // "", "vid"} reads as special 1 = prec 5 vid, special 2 off and special 3 = pmat 8 vid.
    bool esp1, esp2, esp3;
    std::string tipo1, tipo2, tipo3;
    int valor1, valor2, valor3;
    std::string efecto1, efecto2, efecto3;
    bool operator==(const Especiales&) const = default;
};

// valor_espN holds the number and valor2_espN the effect text. As above, the order must match the
// members.
Especiales leeEspeciales() {
    return {StaticClass::esp1,        StaticClass::esp2,        StaticClass::esp3,        StaticClass::tipo_esp1,
            StaticClass::tipo_esp2,   StaticClass::tipo_esp3,   StaticClass::valor_esp1,  StaticClass::valor_esp2,
            StaticClass::valor_esp3,  StaticClass::valor2_esp1, StaticClass::valor2_esp2, StaticClass::valor2_esp3};
}

// The members default to 0, so a case names just the sums it expects and still checks that the
// others are zero.
struct Totales {
    int veba = 0, vi = 0, da = 0, veb = 0, ver = 0, exp = 0, dis = 0;
    bool operator==(const Totales&) const = default;
};

Totales leeTotales() {
    return {StaticClass::vebaTotal, StaticClass::viTotal,  StaticClass::daTotal, StaticClass::vebTotal,
            StaticClass::verTotal,  StaticClass::expTotal, StaticClass::disTotal};
}

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// struct; without it a failure would print raw bytes.
void PrintTo(const Totales& t, std::ostream* os) {
    *os << "veba " << t.veba << " vi " << t.vi << " da " << t.da << " veb " << t.veb << " ver " << t.ver << " exp "
        << t.exp << " dis " << t.dis;
}
void PrintTo(const Especiales& e, std::ostream* os) {
    *os << e.esp1 << " " << e.tipo1 << " " << e.valor1 << " " << e.efecto1 << " | " << e.esp2 << " " << e.tipo2 << " "
        << e.valor2 << " " << e.efecto2 << " | " << e.esp3 << " " << e.tipo3 << " " << e.valor3 << " " << e.efecto3;
}

// One item's three slots as a carousel hands them over.
struct Ranuras {
    // Defaults on each parameter let a case give just the leading slots: {"vi", 10} fills slot 1
    // and {} is an item without upgrades. Only slot 3 has a second value, the effect.
    Ranuras(std::string t1 = "", int v1 = 0, std::string t2 = "", int v2 = 0, std::string t3 = "", int v3 = 0,
            std::string v3b = "")
        : tipo1(std::move(t1)), valor1(v1), tipo2(std::move(t2)), valor2(v2), tipo3(std::move(t3)), valor3(v3),
          valor3b(std::move(v3b)) {}
    std::string tipo1;
    int valor1;
    std::string tipo2;
    int valor2;
    std::string tipo3;
    int valor3;
    std::string valor3b;
};

// The first scene booted into "menu", so launches come from where the buttons are.
class Lanzamiento : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the scene loads, so that the boot already runs on clean static
        // values.
        reiniciaStaticClass();
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        // Stops as soon as the menu is active; the 5 s are only a limit, and the check after it
        // reports a boot that did not get there.
        world.runFor(5.0, [&] { return world.scenes().activeScene() == kEscenaMenu; });
        ASSERT_EQ(world.scenes().activeScene(), kEscenaMenu);
        fixtures::avanzarFrames(world, 1);  // the menu's first frame
        // These pointers are looked up once and used again after matches have loaded, so the tests
        // depend on their objects surviving scene changes.
        relay = world.find(kNombreConexionAMaster)->getComponent<conexionMaster>();
        lanzador = world.find(kNombrePreparaYLanzaJuego)->getComponent<preparaYLanzaJuegoController>();
        almacen = world.find(kNombreAlmacenGo)->getComponent<AlmacenGoController>();
        liberacionesDelMenu = world.system<engine::Assets>().unloadRequests();  // the menu's own at its start
        // Capture starts after the boot, so the log counts in the tests hold only what the
        // launches wrote.
        world.log().startCapture();
    }
    // Releases of unused assets the launches asked for.
    int liberacionesDelLanzamiento() { return world.system<engine::Assets>().unloadRequests() - liberacionesDelMenu; }
    // The number of release requests at the end of the boot, subtracted so that only those made by
    // launches are counted.
    int liberacionesDelMenu = 0;
    // StaticClass outlives the fixture; without this reset, values would leak into the next test
    // of the program.
    void TearDown() override { reiniciaStaticClass(); }

    static void reiniciaStaticClass() {
        escribeParametros({});
        // Allowed by default, so an online launch starts without a ranking link unless a test
        // forbids it.
        StaticClass::initPartidaSinInternet = true;
        StaticClass::skinBarco = StaticClass::skinBala = 0;
    }

    // Passes the slots to the launcher's setter for that kind of item. Each setter replaces one
    // item's slots, and the launcher uses them at the next launch.
    void entrega(TipoSwipe tipo, const Ranuras& r) {
        switch (tipo) {
            case TipoSwipe::Barco:
                lanzador->seteaMejoraBarco(r.tipo1, r.valor1, r.tipo2, r.valor2, r.tipo3, r.valor3, r.valor3b);
                break;
            case TipoSwipe::Bala:
                lanzador->seteaMejoraBala(r.tipo1, r.valor1, r.tipo2, r.valor2, r.tipo3, r.valor3, r.valor3b);
                break;
            case TipoSwipe::Personaje:
                lanzador->seteaMejoraPersonaje(r.tipo1, r.valor1, r.tipo2, r.valor2, r.tipo3, r.valor3, r.valor3b);
                break;
        }
    }

    // An offline launch straight to the launcher, with these slots handed over first.
    void lanzaConRanuras(const Ranuras& barco, const Ranuras& bala, const Ranuras& personaje) {
        // All three items are handed over every time, empty ones included: the launcher keeps its
        // slots between launches, and those of the previous case would otherwise still count.
        entrega(TipoSwipe::Barco, barco);
        entrega(TipoSwipe::Bala, bala);
        entrega(TipoSwipe::Personaje, personaje);
        // Goes past the relay, so the match parameters and the map are not written here.
        lanzador->iniciaJuego(false);
    }

    // Hands over the catalogue row at menu position m, as a closing carousel does.
    void entregaFila(TipoSwipe tipo, int m) {
        const std::optional<ElementoCatalogo> fila = almacen->catalogoMenu(tipo).elemento(m);
        // A failed assertion in a helper leaves only the helper: the test is marked as failed but
        // goes on with the old slots.
        ASSERT_TRUE(fila);
        const auto& s = fila->mejoras;
        // Only slot 3 passes on its second value; a row without one hands over an empty string.
        entrega(tipo, {s[0].tipo, s[0].valor, s[1].tipo, s[1].valor, s[2].tipo, s[2].valor, s[2].valor2.value_or("")});
    }

    // Runs frames until "juego" has replaced the scene (at most `limite` s); the game time that
    // passed, or none.
    std::optional<double> esperaJuego(double limite = 6.0) {
        // Play again goes from "juego" to "juego", so the scene's name alone would report success
        // at once. The handle to the current generator is taken before any frame runs; the wait is
        // over when that handle is dead and another generator exists. From the menu the handle is
        // empty from the start, and the new generator decides.
        const double inicio = world.time().timePrecise();
        const engine::Handle<engine::GameObject> anterior = generador();
        bool cargado = false;
        world.runFor(limite, [&] {
            cargado = world.scenes().activeScene() == kEscenaJuego && generador() && !anterior;
            return cargado;
        });
        // Running into the limit gives no value, which tests use both to fail a load that never
        // came and to prove that none was started.
        if (!cargado) return std::nullopt;
        return world.time().timePrecise() - inicio;
    }

    // The match's shot generator: a new one means a new "juego".
    engine::Handle<engine::GameObject> generador() {
        // A handle rather than a pointer: it turns false once its object is destroyed, which is
        // how callers see that a match is gone. With no generator in the scene it is empty.
        engine::GameObject* objeto = world.find(kNombreGeneradorDisparos);
        return objeto ? objeto->handle() : engine::Handle<engine::GameObject>();
    }

    void poneConexion(bool conectado) {
        // The client is found by name, so the one already there is renamed before the test's own
        // takes its place.
        if (engine::GameObject* existente = world.find(kNombreConexionServerCTR)) existente->setName("(apartado)");
        auto& objeto = world.createObject(std::string(kNombreConexionServerCTR));
        // Kept across loads so that the same client also answers once the match has replaced the
        // menu.
        world.keepAcrossLoads(objeto);
        conexion = &objeto.addComponent<ConexionDePrueba>();
        conexion->conectadoASocket = conectado;
    }

    engine::World world;
    conexionMaster* relay = nullptr;
    preparaYLanzaJuegoController* lanzador = nullptr;
    const AlmacenGoController* almacen = nullptr;
    // Null until poneConexion has run.
    ConexionDePrueba* conexion = nullptr;
};

TEST_F(Lanzamiento, AnOfflineLaunchFromTheMenuLoadsTheMatchWithItsSkinsAndUpgrades) {
    world.prefs().setInt(claves::kBarcoSeleccionadoInt, 3);  // menu ship 3 is hull 7
    world.prefs().setInt(claves::kBalaSeleccionadoInt, 5);   // menu cannon skin 5 is bullet 28
    entregaFila(TipoSwipe::Barco, 3);                        // veba 5, da 5, (prec 5 vid)
    entregaFila(TipoSwipe::Bala, 5);                         // veba 3
    entregaFila(TipoSwipe::Personaje, 4);                    // vi 10, veba 6, (pmat 8 vid)

    // The arguments follow the order of Parametros: map, online, night, turned, free map,
    // condition and kills.
    relay->conectaConMasterOffline(1, false, false, false, false, 0, 0);
    EXPECT_EQ(StaticClass::mapa, 1);
    EXPECT_EQ(StaticClass::skinBarco, 7);
    EXPECT_EQ(StaticClass::skinBala, 28);
    // veba adds up over the three items, 5 + 3 + 6 = 14, while vi and da come from one item each.
    EXPECT_EQ(leeTotales(), (Totales{.veba = 14, .vi = 10, .da = 5}));
    // Each special keeps the place of its item: the cannon skin has none, so special 2 stays off
    // and the hero's remains in third place.
    EXPECT_EQ(leeEspeciales(), (Especiales{true, false, true, "prec", "", "pmat", 5, 0, 8, "vid", "", "vid"}));
    EXPECT_EQ(liberacionesDelLanzamiento(), 1);

    const std::optional<double> espera = esperaJuego();
    ASSERT_TRUE(espera);
    // The offline wait is one second, and here the load adds no frames to it.
    EXPECT_NEAR(*espera, 1.0, 1e-6);
    // The launcher and the relay came along; the launch is over.
    EXPECT_EQ(world.find(kNombrePreparaYLanzaJuego)->getComponent<preparaYLanzaJuegoController>(), lanzador);
    EXPECT_FALSE(lanzador->lanzamientoPendiente());
}

TEST_F(Lanzamiento, OnlyAnOnlineLaunchWritesTheMatchParameters) {
    struct Caso {
        const char* nombre;
        Parametros antes;
        bool esOnline;
        Parametros despues;
    };
    const Parametros sinMarcar{};
    // Differs from the launch below in every field except esOnline, noche and mapaLibre, so both
    // keeping and overwriting can be told apart.
    const Parametros marcados{0, true, true, true, true, 3, 9};
    const Caso casos[] = {
        {"offline over the menu's reset values", sinMarcar, false, {2, false, false, false, false, 0, 0}},
        {"offline keeps what a finished match left", marcados, false, {2, true, true, true, true, 3, 9}},
        {"online writes all seven", sinMarcar, true, {2, true, true, false, true, 1, 5}},
        {"online overwrites older values", marcados, true, {2, true, true, false, true, 1, 5}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        escribeParametros(caso.antes);
        relay->conectaConMasterOffline(2, caso.esOnline, true, false, true, 1, 5);
        // Read straight after the call, before any frame: the relay writes the parameters at once
        // and not when the scene loads. Offline, only the map changes.
        EXPECT_EQ(leeParametros(), caso.despues);
        // Each case must finish its load, because a launch still on its way would make the next
        // one be ignored.
        ASSERT_TRUE(esperaJuego());
    }
}

TEST_F(Lanzamiento, RuleSetsReplaceTheStoredSkinsAndBadIndexesBecomeTheFirstSkin) {
    struct Caso {
        const char* nombre;
        int barcoMenu, balaMenu, condicion;
        int skinBarco, skinBala;
    };
    // Menu ship 3 is hull 7, menu cannon skin 5 is bullet 28; menu skins 2, 17, 18 are 52, 25, 29.
    const Caso casos[] = {
        {"ordinary match keeps the selection", 3, 5, 0, 7, 28},
        {"fire theme", 3, 5, 1, 6, 52},
        {"uniform fleet 20", 3, 5, 2, 20, 25},
        {"uniform fleet 29", 3, 5, 3, 29, 29},
        {"unknown rule set keeps the selection", 3, 5, 4, 7, 28},
        {"last positions of both catalogues", 33, 51, 0, 33, 42},
        {"ship position past the catalogue", 34, 5, 0, 0, 28},
        {"negative cannon-skin position", 3, -1, 0, 7, 0},
        {"far outside both", 1000, 52, 0, 0, 0},
        {"a rule set still overrides a bad selection", 99, 99, 2, 20, 25},
    };
    // Valid positions run from 0 to 33 for ships and from 0 to 51 for cannon skins. One step
    // outside (34, 52, -1) gives skin 0, and each of the two is checked on its own: ship 34 with
    // cannon skin 5 still yields bullet 28.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        world.prefs().setInt(claves::kBarcoSeleccionadoInt, caso.barcoMenu);
        world.prefs().setInt(claves::kBalaSeleccionadoInt, caso.balaMenu);
        // -7 is no skin of any case, so a launch that failed to write one of the two would show.
        StaticClass::skinBarco = StaticClass::skinBala = -7;
        // Online, because an offline launch does not write the condition that selects the rule
        // set.
        relay->conectaConMasterOffline(0, true, false, false, false, caso.condicion, 0);
        EXPECT_EQ(StaticClass::skinBarco, caso.skinBarco);
        EXPECT_EQ(StaticClass::skinBala, caso.skinBala);
        ASSERT_TRUE(esperaJuego());
    }
}

TEST_F(Lanzamiento, BasicSlotsAddUpByTheirExactCode) {
    struct Caso {
        const char* nombre;
        Ranuras barco, bala, personaje;
        Totales totales;
    };
    // Codes count in slots 1 and 2 of each item, six slots in all. The dis row fills all six with
    // one code: 1 + 2 + 3 + 4 + 5 + 6 = 21. Matching is exact, so "VI", " da" and "vi " add
    // nothing.
    const Caso casos[] = {
        {"ship vi 10 and hero vi 5", {"vi", 10}, {}, {"vi", 5}, {.vi = 15}},
        {"all seven codes, one per slot",
         {"veba", 1, "vi", 2},
         {"da", 3, "veb", 4},
         {"ver", 5, "exp", 6},
         {.veba = 1, .vi = 2, .da = 3, .veb = 4, .ver = 5, .exp = 6}},
        {"dis on every slot", {"dis", 1, "dis", 2}, {"dis", 3, "dis", 4}, {"dis", 5, "dis", 6}, {.dis = 21}},
        {"unknown, empty, case and spacing variants add nothing",
         {"xx", 50, "", 7},
         {"VI", 9, " da", 9},
         {"vi ", 9, "veba", 2},
         {.veba = 2}},
        {"slot 3 never counts as a basic code", {"", 0, "", 0, "vi", 40, "fue"}, {}, {}, {}},
        {"a code with a value of 0", {"da", 0}, {"da", 0}, {}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        lanzaConRanuras(caso.barco, caso.bala, caso.personaje);
        EXPECT_EQ(leeTotales(), caso.totales);
        ASSERT_TRUE(esperaJuego());
    }
}

TEST_F(Lanzamiento, EqualSpecialsMergeIntoOne) {
    struct Caso {
        const char* nombre;
        Ranuras barco, bala, personaje;
        Especiales especiales;
    };
    // Leaves slots 1 and 2 empty, so a case is about its special alone.
    auto slot3 = [](std::string tipo, int valor, std::string efecto) {
        return Ranuras{"", 0, "", 0, std::move(tipo), valor, std::move(efecto)};
    };
    // Merging needs the same code and the same effect; the values add up in the earlier place and
    // the later one is switched off. In b, cannon skin 3 + hero 2 = 5 stays in special 2; in c,
    // ship 5 + hero 4 = 9 goes to special 1. In d, once ship and cannon skin have merged, the hero
    // needs only the same effect: 5 + 3 + 2 = 10. Three different codes sharing "vid" stay apart,
    // as no such pair exists.
    const Caso casos[] = {
        {"none", {}, {}, {}, {false, false, false, "", "", "", 0, 0, 0, "", "", ""}},
        {"three different specials stay apart",
         slot3("prec", 5, "vid"), slot3("pimp", 7, "vid"), slot3("pmat", 8, "vid"),
         {true, true, true, "prec", "pimp", "pmat", 5, 7, 8, "vid", "vid", "vid"}},
        {"a: ship and cannon skin equal, hero other",
         slot3("pdis", 5, "fue"), slot3("pdis", 3, "fue"), slot3("pimp", 4, "hie"),
         {true, false, true, "pdis", "", "pimp", 8, 0, 4, "fue", "", "hie"}},
        {"b: hero and cannon skin equal, ship other",
         slot3("prec", 6, "bre"), slot3("pdis", 3, "fue"), slot3("pdis", 2, "fue"),
         {true, true, false, "prec", "pdis", "", 6, 5, 0, "bre", "fue", ""}},
        {"c: hero and ship equal, cannon skin other",
         slot3("psub", 5, "vid"), slot3("pdis", 3, "fue"), slot3("psub", 4, "vid"),
         {true, true, false, "psub", "pdis", "", 9, 3, 0, "vid", "fue", ""}},
        {"d: the hero joins by its effect alone",
         slot3("pdis", 5, "fue"), slot3("pdis", 3, "fue"), slot3("pimp", 2, "fue"),
         {true, false, false, "pdis", "", "", 10, 0, 0, "fue", "", ""}},
        {"all three equal",
         slot3("pdis", 5, "fue"), slot3("pdis", 3, "fue"), slot3("pdis", 2, "fue"),
         {true, false, false, "pdis", "", "", 10, 0, 0, "fue", "", ""}},
        {"same trigger, other effect: no merge",
         slot3("pdis", 5, "fue"), slot3("pdis", 3, "hie"), {},
         {true, true, false, "pdis", "pdis", "", 5, 3, 0, "fue", "hie", ""}},
        {"only the cannon skin", {}, slot3("pimp", 7, "vid"), {},
         {false, true, false, "", "pimp", "", 0, 7, 0, "", "vid", ""}},
        {"an effect without a code is no special", slot3("", 5, "fue"), {}, slot3("", 2, "fue"),
         {false, false, false, "", "", "", 0, 0, 0, "", "", ""}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Empty items are handed over too, so the special of the previous case cannot merge into
        // this one.
        lanzaConRanuras(caso.barco, caso.bala, caso.personaje);
        EXPECT_EQ(leeEspeciales(), caso.especiales);
        ASSERT_TRUE(esperaJuego());
    }
}

TEST_F(Lanzamiento, RealCatalogueRowsSumAndMerge) {
    struct Caso {
        const char* nombre;
        int barco, bala, personaje;  // menu positions
        Totales totales;
        Especiales especiales;
    };
    // Worked out from the rows: ship 1 (vi 5, veba 3), cannon skin 4 (veba 2, dis 4), hero 7
    // (exp 10, vi 20); ship 31 (veba 12, dis 10, pmor 15 rev), cannon skin 12 (da 4, veba 3,
    // pimp 7 vid), hero 30 (vi 30, da 20, pmor 15 rev); hero 29 (vi 45, da 20, passive trip).
    const Caso casos[] = {
        {"first items carry nothing", 0, 0, 0, {}, {false, false, false, "", "", "", 0, 0, 0, "", "", ""}},
        {"three basic items", 1, 4, 7, {.veba = 5, .vi = 25, .exp = 10, .dis = 4},
         {false, false, false, "", "", "", 0, 0, 0, "", "", ""}},
        {"two revives merge, the cannon skin's heal stays apart", 31, 12, 30, {.veba = 15, .vi = 30, .da = 24, .dis = 10},
         {true, true, false, "pmor", "pimp", "", 30, 7, 0, "rev", "vid", ""}},
        {"a passive on the hero", 31, 12, 29, {.veba = 15, .vi = 45, .da = 24, .dis = 10},
         {true, true, true, "pmor", "pimp", "trip", 15, 7, 1, "rev", "vid", "trip"}},
    };
    // Second case: veba 3 + 2 = 5 and vi 5 + 20 = 25. Third: veba 12 + 3 = 15, da 4 + 20 = 24, and
    // the revives of ship and hero, 15 + 15 = 30, end in special 1. With hero 29 the ship's revive
    // stays at 15 and the passive takes the third place with value 1.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        entregaFila(TipoSwipe::Barco, caso.barco);
        entregaFila(TipoSwipe::Bala, caso.bala);
        entregaFila(TipoSwipe::Personaje, caso.personaje);
        relay->conectaConMasterOffline(0, false, false, false, false, 0, 0);
        EXPECT_EQ(leeTotales(), caso.totales);
        EXPECT_EQ(leeEspeciales(), caso.especiales);
        ASSERT_TRUE(esperaJuego());
    }
}

TEST_F(Lanzamiento, TotalsAreRebuiltAtEachLaunchWhileTheSlotsStay) {
    entrega(TipoSwipe::Barco, {"vi", 10, "", 0, "pdis", 5, "fue"});
    entrega(TipoSwipe::Personaje, {"vi", 5});
    relay->conectaConMasterOffline(0, false, false, false, false, 0, 0);
    // The match has to be loaded before the second launch, which is then made from inside "juego".
    ASSERT_TRUE(esperaJuego());

    // Play again from the match: the same slots give the same sums, not twice them.
    relay->conectaConMasterOffline(0, false, false, false, false, 0, 0);
    // 10 + 5 again: the sums start from zero at each launch, or this would read 30.
    EXPECT_EQ(leeTotales(), (Totales{.vi = 15}));
    EXPECT_EQ(leeEspeciales(), (Especiales{true, false, false, "pdis", "", "", 5, 0, 0, "fue", "", ""}));
    ASSERT_TRUE(esperaJuego());

    // A new cannon skin replaces only its own slots; the ship's and hero's are still there.
    entrega(TipoSwipe::Bala, {"da", 4, "", 0, "pdis", 3, "fue"});
    relay->conectaConMasterOffline(0, false, false, false, false, 0, 0);
    EXPECT_EQ(leeTotales(), (Totales{.vi = 15, .da = 4}));
    // The ship's 5 was handed over two launches ago and now merges with the new 3 to give 8.
    EXPECT_EQ(leeEspeciales(), (Especiales{true, false, false, "pdis", "", "", 8, 0, 0, "fue", "", ""}));
    // Summing and merging leave the launcher's own slots untouched; otherwise the next launch
    // would start from changed values.
    EXPECT_EQ(lanzador->mejoraBarco1_tipo, "vi");
    EXPECT_EQ(lanzador->mejoraPersonaje1_valor, 5);
}

TEST_F(Lanzamiento, EachWaitEndsOnTimeWhateverTheLoadTakes) {
    struct Caso {
        const char* nombre;
        bool esOnline;
        int framesDeCarga;
        double segundos;
    };
    // The load comes after the wait: 30 frames at 60 per second are 0.5 s, so 1.0 + 0.5 = 1.5; 12
    // frames are 0.2 s, so 3.0 + 0.2 = 3.2.
    const Caso casos[] = {
        {"offline", false, 0, 1.0},
        {"online", true, 0, 3.0},
        {"offline, load of 30 frames", false, 30, 1.5},
        {"online, load of 12 frames", true, 12, 3.2},
    };
    // Used to turn seconds into whole frames. The division is not exact in floating point, so the
    // count is rounded: 1.5 s are 90 frames, and 89 of them run before the first look.
    const double frame = 1.0 / 60;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        world.scenes().setAsyncLoadFrames(caso.framesDeCarga);
        const double inicio = world.time().timePrecise();
        relay->conectaConMasterOffline(0, caso.esOnline, false, false, false, 0, 0);
        // One frame before the end of the wait and load the scene is still the old one.
        const int framesAntes = static_cast<int>(std::lround(caso.segundos / frame)) - 1;
        const std::string escenaAntes = world.scenes().activeScene();
        // From the second case on, the launch starts inside "juego" and the scene name does not
        // change, so the generator shows whether the old match is still there.
        const engine::Handle<engine::GameObject> generadorAntes = generador();
        fixtures::avanzarFrames(world, framesAntes);
        EXPECT_EQ(world.scenes().activeScene(), escenaAntes);
        EXPECT_TRUE(generadorAntes == generador());
        EXPECT_TRUE(lanzador->lanzamientoPendiente());
        fixtures::avanzarFrames(world, 1);
        EXPECT_EQ(world.scenes().activeScene(), kEscenaJuego);
        // Both halves matter: a new generator exists and the one from before is gone.
        EXPECT_TRUE(generador() && !generadorAntes);
        EXPECT_FALSE(lanzador->lanzamientoPendiente());
        EXPECT_NEAR(world.time().timePrecise() - inicio, caso.segundos, 1e-6);
    }
}

TEST_F(Lanzamiento, ALaunchOnItsWayIgnoresAnotherUntilItsLoadIsDone) {
    world.scenes().setAsyncLoadFrames(6);
    relay->conectaConMasterOffline(1, false, false, false, false, 0, 0);
    // Half of the 60 frames that the offline wait takes.
    fixtures::avanzarFrames(world, 30);
    relay->conectaConMasterOffline(2, true, true, true, true, 3, 7);  // during the wait
    // The second call must be turned away before the relay writes anything, or the first launch
    // would load map 2.
    EXPECT_EQ(leeParametros(), (Parametros{.mapa = 1}));
    fixtures::avanzarFrames(world, 33);  // the wait is over, the load is still running
    // Frame 63 of the launch: the wait ended at 60 and the load runs until 66.
    ASSERT_TRUE(lanzador->lanzamientoPendiente());
    lanzador->iniciaJuego(true);  // straight to the launcher, during the load
    // One notice for the call through the relay and one for the call made directly to the
    // launcher.
    EXPECT_EQ(world.log().count(preparaYLanzaJuegoController::kAvisoLanzamientoIgnorado), 2);

    // The first launch's offline wait and load, not the second's online one.
    const std::optional<double> resto = esperaJuego();
    ASSERT_TRUE(resto);
    // Only a few frames are left, so at most 6 may pass; if the second, online launch had taken
    // over, its wait alone would need 180.
    EXPECT_LE(*resto, 6.0 / 60 + 1e-6);
    EXPECT_EQ(leeParametros(), (Parametros{.mapa = 1}));
    // The ignored launches must not ask for a release of assets either.
    EXPECT_EQ(liberacionesDelLanzamiento(), 1);

    // Done: the next launch is served, from inside the match this time.
    relay->conectaConMasterOffline(2, true, true, false, false, 0, 0);
    EXPECT_EQ(leeParametros(), (Parametros{2, true, true, false, false, 0, 0}));
    ASSERT_TRUE(esperaJuego());
    // Still two: once the load is done, the next launch is accepted without a notice.
    EXPECT_EQ(world.log().count(preparaYLanzaJuegoController::kAvisoLanzamientoIgnorado), 2);
}

TEST_F(Lanzamiento, WithoutTheRankingLinkAnOnlineMatchStartsOnlyWhenAllowedTo) {
    struct Caso {
        const char* nombre;
        bool hayCliente, conectado, sinInternet;
        bool carga;
    };
    // An online match loads when the client is connected or when starting without internet is
    // allowed. Only the last two rows have neither, and a missing client counts the same as a
    // disconnected one.
    const Caso casos[] = {
        {"no client, allowed without internet", false, false, true, true},
        {"client down, allowed without internet", true, false, true, true},
        {"client up", true, true, false, true},
        {"client down, not allowed", true, false, false, false},
        {"no client counts as down", false, false, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Rows without a client rename whichever one is there, including the test client of an
        // earlier row, so the lookup by name finds nothing.
        if (caso.hayCliente) poneConexion(caso.conectado);
        else if (engine::GameObject* existente = world.find(kNombreConexionServerCTR)) existente->setName("(apartado)");
        StaticClass::initPartidaSinInternet = caso.sinInternet;
        relay->conectaConMasterOffline(0, true, false, false, false, 0, 0);
        // The decision is made within the call, so it can be read before any frame runs.
        EXPECT_EQ(lanzador->lanzamientoPendiente(), caso.carga);
        // For the refused launches this runs the whole 6 s without a match appearing.
        EXPECT_EQ(esperaJuego().has_value(), caso.carga);
        // Back to the menu, so that the next row is decided there; a refusal inside a match takes
        // another path.
        if (world.scenes().activeScene() == kEscenaJuego) world.loadSceneNow(kEscenaMenu);
    }
}

TEST_F(Lanzamiento, ALaunchThatMayNotStartShowsTheErrorWhereThePlayerIs) {
    // Stays false for the whole test; together with the disconnected client it refuses each online
    // launch below.
    StaticClass::initPartidaSinInternet = false;
    poneConexion(false);

    // In the menu: the loading overlay goes, the error overlay shows.
    auto grupo = [&](std::string_view nombre) {
        // Uses the scene's own overlay when there is one and otherwise creates the object, the
        // group or both, so the checks do not depend on what the menu contains.
        engine::GameObject* objeto = world.find(nombre);
        if (!objeto) objeto = &world.createObject(std::string(nombre));
        auto* g = objeto->getComponent<engine::CanvasGroup>();
        return g ? g : &objeto->addComponent<engine::CanvasGroup>();
    };
    engine::CanvasGroup* cargando = grupo(kNombreCanvasCargando);
    engine::CanvasGroup* error = grupo(kNombreCanvasError);
    // Both overlays start in the opposite of the expected state, so each check below sees a real
    // change.
    cargando->alpha = 1.0f;
    cargando->interactable = cargando->blocksRaycasts = true;
    error->alpha = 0.0f;
    error->interactable = error->blocksRaycasts = false;
    relay->conectaConMasterOffline(0, true, false, false, false, 0, 0);
    EXPECT_EQ(cargando->alpha, 0.0f);
    EXPECT_FALSE(cargando->interactable);
    EXPECT_FALSE(cargando->blocksRaycasts);
    EXPECT_EQ(error->alpha, 1.0f);
    EXPECT_TRUE(error->interactable);
    EXPECT_TRUE(error->blocksRaycasts);
    // In the menu the overlay is the whole answer, and the client is not asked to change scene.
    EXPECT_EQ(conexion->vueltasAlMenu, 0);
    EXPECT_FALSE(lanzador->lanzamientoPendiente());

    // In the match: the ranking client takes the player back to the menu.
    relay->conectaConMasterOffline(0, false, false, false, false, 0, 0);
    // An offline launch does not need the link: it loads although the conditions that refused the
    // online one still hold.
    ASSERT_TRUE(esperaJuego());
    relay->conectaConMasterOffline(0, true, false, false, false, 0, 0);
    EXPECT_EQ(conexion->vueltasAlMenu, 1);
    EXPECT_FALSE(lanzador->lanzamientoPendiente());
    // 4 s are longer than the online wait of 3 s, so a launch started by mistake would have shown.
    // The running match does not count, because its generator is still the old one.
    EXPECT_FALSE(esperaJuego(4.0));
}

// Without the fixture, so the boot is not advanced: the active scene is still the first one when
// the launch is refused.
TEST(LanzamientoFueraDelMenu, InAnyOtherSceneALaunchThatMayNotStartDoesNothing) {
    engine::World world;
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    StaticClass::initPartidaSinInternet = false;
    const int mapaAntes = StaticClass::mapa;
    world.find(kNombreConexionAMaster)->getComponent<conexionMaster>()->conectaConMasterOffline(2, true, false, false,
                                                                                                 false, 0, 0);
    // The relay writes the parameters before the launcher decides, so a refused launch still
    // changes the map.
    EXPECT_EQ(StaticClass::mapa, 2);
    EXPECT_FALSE(world.find(kNombrePreparaYLanzaJuego)->getComponent<preparaYLanzaJuegoController>()->lanzamientoPendiente());
    // Long enough for an online wait of 3 s; the boot may go on, but it must not end in "juego".
    world.runFor(5.0);
    EXPECT_NE(world.scenes().activeScene(), kEscenaJuego);
    // A plain TEST has no TearDown of the fixture, so the changed static values are put back by
    // hand.
    StaticClass::initPartidaSinInternet = true;
    StaticClass::mapa = mapaAntes;
    StaticClass::esOnline = false;
}

TEST(ConexionMaster, ThePlayButtonOnlyLogsAndPointsAtTheFirstMap) {
    engine::World world;
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    world.log().startCapture();
    // Starts on another map, so the 0 checked below must have been written by the button.
    StaticClass::mapa = 2;
    world.find(kNombreConexionAMaster)->getComponent<conexionMaster>()->conectaConMaster();
    EXPECT_EQ(StaticClass::mapa, 0);
    EXPECT_TRUE(world.log().contains("CONECTA CON MASTER"));
    // No launch begins here: the button's call only prepares the map.
    EXPECT_FALSE(world.find(kNombrePreparaYLanzaJuego)->getComponent<preparaYLanzaJuegoController>()->lanzamientoPendiente());
}

}  // namespace
