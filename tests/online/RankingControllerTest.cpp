// The leaderboard panel as the menu builds it: tabs and requests, and the painting of replies
// (rows, own entry, places, skins, badges) with the replies that go wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fixtures/Avanzar.h"
#include "fixtures/ServidorRanking.h"
#include "menu/BotonesMenu.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "online/RankingController.h"
#include "online/RankingListaCTR.h"
#include "platform/core/World.h"
#include "platform/net/ServerSettings.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"
#include "state/NombresEstado.h"
#include "state/NoDestruyeOnLoad.h"
#include "state/TraduccionController.h"

namespace {

using Json = nlohmann::json;

// One element of a reply. Points and ratio travel as text, level and place as whole numbers; a
// place of 0 stands for having none.
Json entrada(std::string nombre, int nivel, std::string skins, int pos = 0) {
    return Json{{"n", std::move(nombre)}, {"l", nivel}, {"p", "1500"}, {"k", "2.5"}, {"s", std::move(skins)}, {"pos", pos}};
}

// A reply of `filas` rows named "jugador<i>" and then the own entry.
std::string respuesta(int filas, const Json& propia) {
    // The own entry is appended even when there are no rows, so respuesta(0, propia) is an array
    // of one element.
    Json lista = Json::array();
    for (int i = 1; i <= filas; ++i) lista.push_back(entrada("jugador" + std::to_string(i), i, "1-2-3", i));
    lista.push_back(propia);
    return lista.dump();
}

// A ranking client that answers for a server: its requests go out while its link is up.
class ClienteDePrueba final : public ConexionServerCTR {
public:
    bool solicitaRankingTotal() override {
        ++pedidasTotal;
        return conectadoASocket;
    }
    bool solicitaRankingPartida() override {
        ++pedidasPartida;
        return conectadoASocket;
    }
    int pedidasTotal = 0, pedidasPartida = 0;
};

class RankingControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.log().startCapture();
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        // The first scene's client has no server; this one has, and is connected.
        world.destroy(*world.find(kNombreConexionServerCTR));
        fixtures::avanzarFrames(world, 1);
        engine::GameObject& objeto = world.createObject(std::string(kNombreConexionServerCTR));
        objeto.addComponent<NoDestruyeOnLoad>();
        cliente = &objeto.addComponent<ClienteDePrueba>();
        cliente->conectadoASocket = true;
        recargaMenu();
    }

    // "menu" loaded anew: a fresh panel with fresh lists; the store keeps what it holds.
    void recargaMenu() {
        world.loadSceneNow(kEscenaMenu);
        fixtures::avanzarFrames(world, 2);
        ranking = world.find(kNombrePanelRanking)->getComponent<RankingController>();
        ASSERT_NE(ranking, nullptr);
        almacen = world.find(kNombreAlmacenGo)->getComponent<AlmacenGoController>();
    }

    // Places count from 1 and the lists from 0, so puesto must be at least 1.
    engine::GameObject& fila(int puesto) { return *ranking->rankingTodasScript->elementosGO[puesto - 1].get(); }
    ElementoRankingCTR& elemento(int puesto) { return *ranking->rankingTodasScript->elementosScript[puesto - 1].get(); }
    int filasVisibles() {
        int n = 0;
        // activeSelf() adds 1 for a row that is on and 0 for one that is off.
        for (const auto& f : ranking->rankingTodasScript->elementosGO) n += f->activeSelf();
        return n;
    }
    // Gives the lit badges by number, counted from 1 and in rising order, so it can be compared
    // directly with a list such as {6, 7}.
    static std::vector<int> rangosEncendidos(const std::array<engine::Handle<engine::GameObject>, kNumRangosRanking>& r) {
        std::vector<int> on;
        for (int i = 0; i < kNumRangosRanking; ++i)
            if (r[static_cast<std::size_t>(i)]->activeSelf()) on.push_back(i + 1);
        return on;
    }
    // Takes the expected sprite from the menu's own catalogue, so the tests need no sprite names.
    // The index must exist in it.
    const std::string& sprite(TipoSwipe tipo, int indice) {
        return almacen->catalogoMenu(tipo).spritesMenu()[static_cast<std::size_t>(indice)];
    }

    bool avisoVisible() const { return ranking->avisoSinServidor->activeSelf() || ranking->avisoSinConexion->activeSelf(); }

    engine::World world;
    ClienteDePrueba* cliente = nullptr;
    RankingController* ranking = nullptr;
    AlmacenGoController* almacen = nullptr;
};

TEST_F(RankingControllerTest, TheLeaderboardButtonOpensTheAllTimeTabWithItsSpinner) {
    world.findComponent<BotonesMenu>()->clicRanking();
    EXPECT_EQ(ranking->totalGC->alpha, 1.0f);
    EXPECT_TRUE(ranking->totalGC->interactable);
    EXPECT_EQ(ranking->partidaGC->alpha, 0.0f);
    EXPECT_FALSE(ranking->partidaGC->blocksRaycasts);
    EXPECT_TRUE(ranking->focusTotal->activeSelf());
    EXPECT_FALSE(ranking->focusPartida->activeSelf());
    EXPECT_TRUE(ranking->spinnerTodas->activeSelf());
    EXPECT_FALSE(ranking->spinnerPartida->activeSelf());
    EXPECT_EQ(filasVisibles(), 0);

    // The best-match tab while the all-time reply is pending: that reply is painted anyway.
    ranking->clicRankingPartida();
    EXPECT_TRUE(ranking->spinnerPartida->activeSelf());
    EXPECT_TRUE(ranking->focusPartida->activeSelf());
    ranking->recibeDatosRankingTotal(respuesta(2, entrada("yo", 3, "0-0-0", 7)));
    EXPECT_FALSE(ranking->spinnerTodas->activeSelf());
    EXPECT_EQ(filasVisibles(), 2);
    EXPECT_EQ(ranking->partidaGC->alpha, 1.0f);
    EXPECT_FALSE(avisoVisible());
    ranking->clicRankingTotal();
    ranking->clicRankingPartida();
    EXPECT_EQ(cliente->pedidasTotal, 1) << "asked once per visit of the menu";
    EXPECT_EQ(cliente->pedidasPartida, 1);
}

TEST_F(RankingControllerTest, ARequestLostWithItsLinkShowsANoticeAndIsAskedAgainAtTheNextOpening) {
    ranking->clicRankingTotal();
    ASSERT_TRUE(ranking->spinnerTodas->activeSelf());
    cliente->conectadoASocket = false;  // the link goes before the reply comes
    ranking->clicRankingPartida();
    ranking->clicRankingTotal();
    EXPECT_FALSE(ranking->spinnerTodas->activeSelf());
    EXPECT_FALSE(ranking->spinnerPartida->activeSelf());
    EXPECT_TRUE(avisoVisible());
    cliente->conectadoASocket = true;
    ranking->clicRankingTotal();
    EXPECT_TRUE(ranking->spinnerTodas->activeSelf());
    EXPECT_FALSE(avisoVisible());
    EXPECT_EQ(cliente->pedidasTotal, 3) << "asked, lost, refused while down, asked again";
}

// The real client, with no server set or with one it cannot reach: the leaderboard says which,
// in the player's language, and never spins.
TEST(RankingSinServidor, TheLeaderboardSaysThereIsNoServerOrNoConnectionInThePlayersLanguage) {
    struct Caso {
        const char* nombre;
        std::optional<std::string> url;
        std::string_view clave;  // of the notice's first label
    };
    const Caso casos[] = {
        {"no server set", std::nullopt, "text_fijo_Desconectado"},
        {"a server that cannot be reached", "wss://localhost:9", "text_fijo_errorConexion"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        engine::World world;
        world.log().startCapture();
        auto& ajustes = world.system<engine::net::NetworkSettings>().ranking;
        ajustes.url = c.url;
        ajustes.token = std::string(fixtures::kTokenPrueba);
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        world.loadSceneNow(kEscenaMenu);
        fixtures::avanzarFrames(world, 2);
        auto& ranking = *world.find(kNombrePanelRanking)->getComponent<RankingController>();
        auto& botones = *world.findComponent<BotonesMenu>();
        botones.activaES();
        botones.clicRanking();
        engine::GameObject* aviso = (c.url ? ranking.avisoSinConexion : ranking.avisoSinServidor).get();
        engine::GameObject* otro = (c.url ? ranking.avisoSinServidor : ranking.avisoSinConexion).get();
        ASSERT_TRUE(aviso && otro);
        EXPECT_TRUE(aviso->activeInHierarchy());
        EXPECT_FALSE(otro->activeSelf());
        EXPECT_FALSE(ranking.spinnerTodas->activeSelf());
        const auto* texto = aviso->transform().find(c.clave)->gameObject().getComponent<engine::TextLabel>();
        const auto* traducciones = world.findComponent<TraduccionController>();
        ASSERT_TRUE(texto && traducciones);
        EXPECT_EQ(traducciones->idiomaActual(), static_cast<int>(columnaIdioma::Espanol));
        EXPECT_EQ(texto->text, traducciones->devuelveTexto(c.clave));
        ranking.clicRankingPartida();
        EXPECT_TRUE(aviso->activeSelf());
        EXPECT_FALSE(ranking.spinnerPartida->activeSelf());
    }
}

// The last element is taken as the own entry, however many come before it. With 53 rows the reply
// has 54 elements: the first 50 are painted, the next three are dropped and the own entry is still
// read from the end.
TEST_F(RankingControllerTest, RowsThenTheOwnEntryAtMostFiftyRows) {
    struct Caso {
        const char* nombre;
        int filas;
        int visibles;
    };
    for (const Caso caso : {Caso{"three elements", 2, 2}, Caso{"one element", 0, 0}, Caso{"fifty rows", 50, 50},
                            Caso{"more rows than fit", 53, 50}}) {
        SCOPED_TRACE(caso.nombre);
        // A new panel for each case, so rows lit by an earlier one are not counted again.
        recargaMenu();
        ranking->recibeDatosRankingTotal(respuesta(caso.filas, entrada("yo mismo", 12, "1-2-3", 77)));
        EXPECT_EQ(filasVisibles(), caso.visibles);
        for (int puesto = 1; puesto <= caso.visibles; ++puesto) {
            EXPECT_EQ(elemento(puesto).posTexto_text->text, std::to_string(puesto));
            EXPECT_EQ(elemento(puesto).nombre->text, "jugador" + std::to_string(puesto));
        }
        EXPECT_EQ(ranking->propiaTodas.posTexto->text, "77");
        EXPECT_EQ(ranking->propiaTodas.nombre->text, "yo mismo");
        EXPECT_EQ(ranking->propiaTodas.lvl->text, "12");
        EXPECT_EQ(ranking->propiaTodas.puntuacion->text, "1500");
        EXPECT_EQ(ranking->propiaTodas.valorKD->text, "2.5");
        // The own place is kept in the preferences too, as the base for the gain of the next
        // reply.
        EXPECT_EQ(world.prefs().getInt(claves::kUltimRankTodas, 0), 77);
    }
}

TEST_F(RankingControllerTest, TheGainShowsOnlyAClimbSinceTheLastReply) {
    struct Caso {
        int guardado;  // 0: nothing stored
        int nuevo;
        std::string subida;
        int guardadoDespues;
    };
    // The gain is the new place minus the stored one, shown only when negative: 20 to 12 gives
    // "-8", while 10 to 12 gives nothing. A stored 999999 counts as no earlier place. The last
    // case checks the arithmetic near the int limit, 1 - 2147483647 = -2147483646.
    const Caso casos[] = {
        {20, 12, "-8", 12}, {0, 12, "", 12}, {999999, 12, "", 12}, {10, 12, "", 12}, {12, 12, "", 12},
        {5, 0, "", 5},       // no place: the stored one stays
        {5, -3, "", 5},
        {2147483647, 1, "-2147483646", 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.guardado) + " -> " + std::to_string(caso.nuevo));
        recargaMenu();
        if (caso.guardado) world.prefs().setInt(claves::kUltimRankTodas, caso.guardado);
        else world.prefs().deleteKey(claves::kUltimRankTodas);
        ranking->recibeDatosRankingTotal(respuesta(1, entrada("yo", 3, "0-0-0", caso.nuevo)));
        EXPECT_EQ(ranking->propiaTodas.mejoraRanking->text, caso.subida);
        // The fallback 999999 is none of the expected values, so a missing key cannot pass for a
        // stored place.
        EXPECT_EQ(world.prefs().getInt(claves::kUltimRankTodas, 999999), caso.guardado ? caso.guardadoDespues : caso.nuevo);
    }
}

TEST_F(RankingControllerTest, SkinPartsPaintTheImagesTheyName) {
    struct Caso {
        std::string skins;
        int heroe, barco, bala;  // -1: no image
    };
    // The text is split at each dash and must give two or three parts. "0-3--1" has an empty part
    // between its two dashes, which makes four, so nothing is painted. "-1-3" gives "", "1" and
    // "3": the first image is lost and the other two show. A part that is no number, or lies
    // outside the catalogue as 9999 does, costs only its own image.
    const Caso casos[] = {
        {"4-7", 4, 7, -1},    {"4-7-2", 4, 7, 2},    {"4", -1, -1, -1},   {"1-2-3-4", -1, -1, -1},
        {"0-3--1", -1, -1, -1}, {"4-x-2", 4, -1, 2}, {"4-9999-2", 4, -1, 2}, {"-1-3", -1, 1, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.skins);
        // The same skins go into the row and the own entry, so one expectation covers both.
        Json lista = Json::array({entrada("fila", 1, caso.skins, 1), entrada("yo", 1, caso.skins, 2)});
        recargaMenu();
        ranking->recibeDatosRankingTotal(lista.dump());
        ElementoRankingCTR& e = elemento(1);
        const std::tuple<engine::Image*, TipoSwipe, int, engine::Image*> imagenes[] = {
            {e.imgPersonaje.get(), TipoSwipe::Personaje, caso.heroe, ranking->propiaTodas.imgPersonaje.get()},
            {e.imgArma.get(), TipoSwipe::Barco, caso.barco, ranking->propiaTodas.imgArma.get()},
            {e.imgSeguidor.get(), TipoSwipe::Bala, caso.bala, ranking->propiaTodas.imgSeguidor.get()},
        };
        for (const auto& [imagen, tipo, indice, propia] : imagenes) {
            // An image without a usable index has its object switched off, so it shows no sprite
            // at all.
            EXPECT_EQ(imagen->gameObject().activeSelf(), indice >= 0);
            EXPECT_EQ(propia->gameObject().activeSelf(), indice >= 0);
            if (indice >= 0) {
                EXPECT_EQ(imagen->sprite, sprite(tipo, indice));
                EXPECT_EQ(propia->sprite, sprite(tipo, indice));
            }
        }
    }
}

TEST_F(RankingControllerTest, LevelsSwitchOnTheirBadges) {
    struct Caso {
        int nivel;
        std::vector<int> rangos;
    };
    // Levels 1 and 30 light one badge each. At 31 and 71 badge 6 stays on and a second one joins
    // it: 7 for the first, 12 for the second.
    for (const Caso& caso : {Caso{1, {1}}, Caso{30, {6}}, Caso{31, {6, 7}}, Caso{71, {6, 12}}}) {
        SCOPED_TRACE(caso.nivel);
        recargaMenu();
        ranking->recibeDatosRankingTotal(Json::array({entrada("f", caso.nivel, "0-0-0", 1), entrada("yo", caso.nivel, "0-0-0", 1)}).dump());
        EXPECT_EQ(rangosEncendidos(elemento(1).rango), caso.rangos);
        EXPECT_EQ(rangosEncendidos(ranking->propiaTodas.rango), caso.rangos);
    }
}

// Painting goes row by row and is not undone: rows before the fault stay visible, while the own
// entry's place stays blank and the stored place is kept.
TEST_F(RankingControllerTest, ABadReplyStopsWhereItGoesWrongAndTheSpinnerGoesOff) {
    world.prefs().setInt(claves::kUltimRankTodas, 40);
    struct Caso {
        const char* nombre;
        std::string datos;
        int filas;  // rows painted before the fault
    };
    // Only the second element is spoilt, so the first row is painted and the one with the bad
    // level must not appear.
    Json conNivelTexto = Json::array({entrada("uno", 1, "0-0-0", 1), entrada("dos", 2, "0-0-0", 2), entrada("yo", 3, "0-0-0", 3)});
    conNivelTexto[1]["l"] = "2";
    // The fault sits in the last element, the own entry, so the row before it has already been
    // painted.
    Json sinNombre = Json::array({entrada("uno", 1, "0-0-0", 1), entrada("yo", 3, "0-0-0", 3)});
    sinNombre[1].erase("n");
    // JSON has a single number type, so 2.5 is valid to the parser and has to be turned down when
    // the place is read.
    Json posDecimal = Json::array({entrada("uno", 1, "0-0-0", 1), entrada("yo", 3, "0-0-0", 3)});
    posDecimal[1]["pos"] = 2.5;
    const Caso casos[] = {
        {"an object", R"({"n":"x"})", 0},
        {"an empty array", "[]", 0},
        {"broken JSON", "[{\"n\":", 0},
        {"a level as text", conNivelTexto.dump(), 1},
        {"the own entry without a name", sinNombre.dump(), 1},
        {"a place that is not whole", posDecimal.dump(), 1},
        {"nested deep", std::string(200, '[') + std::string(200, ']'), 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        recargaMenu();
        // Opens the tab as a player would before the reply comes, so the spinner is checked at the
        // end of a request.
        ranking->clicRankingTotal();
        ranking->recibeDatosRankingTotal(caso.datos);
        // The raw text is kept and counts as received even when it cannot be painted.
        EXPECT_TRUE(ranking->hayDatosRankingTotal());
        EXPECT_EQ(ranking->datosTotal(), caso.datos);
        EXPECT_EQ(filasVisibles(), caso.filas);
        EXPECT_EQ(ranking->propiaTodas.posTexto->text, "");
        EXPECT_EQ(world.prefs().getInt(claves::kUltimRankTodas, 0), 40);
        EXPECT_FALSE(ranking->spinnerTodas->activeSelf());
    }
}

TEST_F(RankingControllerTest, NamesAndValuesAreShownPlainAndShort) {
    // Tags are kept as plain characters and rich text is off, so a name cannot colour itself. Line
    // break, tab and U+0085 are control characters and are dropped, leaving the X directly after
    // the tag.
    Json lista = Json::array({entrada("<color=red>Ana</color>\n\tX\u0085", 1, "0-0-0", 1),
                              entrada(std::string(40, 'n') + "ñ", 1, "0-0-0", 1)});
    // The ratio is text from the server as well, so it gets the same cleaning: the bell character
    // goes and "1.5" remains.
    lista[0]["k"] = "1\u0007.5";
    ranking->recibeDatosRankingTotal(lista.dump());
    EXPECT_EQ(elemento(1).nombre->text, "<color=red>Ana</color>X");
    EXPECT_FALSE(elemento(1).nombre->richText);
    EXPECT_EQ(elemento(1).valorKD->text, "1.5");
    // Names are cut to 32 characters: of the 40 letters 32 remain, and the two-byte character
    // behind them is gone entirely.
    EXPECT_EQ(ranking->propiaTodas.nombre->text, std::string(32, 'n'));
}

}  // namespace
