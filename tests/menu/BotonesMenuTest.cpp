// The menu buttons: buying and selecting, the coin and diamond offers, the screens, the quick
// match and the language buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "MundoMenu.h"
#include "menu/AjustesController.h"
#include "menu/BuscaObjeto.h"
#include "menu/CamaraMenuController.h"
#include "menu/ElementoSwipeController.h"
#include "online/AnunciosController.h"
#include "platform/audio/Audio.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"
#include "state/EtiquetaTraducida.h"
#include "state/TraduccionController.h"
#include "state/fechaBinaria.h"

namespace {

using mundoMenu::MundoMenu;

// The reward offers as seen from the menu: how often each reward was asked for.
class AnunciosDePrueba final : public AnunciosController {
public:
    // The overrides count the request and pay nothing, since they don't call the base class. A
    // test can therefore tell "the reward was asked for" apart from any change in the wallet.
    int monedas4000 = 0;
    int reseteosMisiones = 0;
    void ejecutaReward_4000Monedas() override { ++monedas4000; }
    void ejecutaReward_ReseteoMisiones() override { ++reseteosMisiones; }
};

// Removes the first scene's manager.
void quitaAnuncios(engine::World& w) {
    // A world without the manager is accepted: the lookup then gives null and nothing is
    // destroyed.
    if (engine::GameObject* primero = w.find(kNombreAnunciosControlador)) w.destroy(*primero);
}

// Takes the place of the first scene's manager.
AnunciosDePrueba& creaAnuncios(engine::World& w) {
    // The first manager goes before the double takes over its name, so that a lookup by that name
    // doesn't have two candidates.
    quitaAnuncios(w);
    auto& objeto = w.createObject(std::string(kNombreAnunciosControlador));
    // The tests hold on to the returned component while the menu runs, so its object must not go
    // away with a scene change.
    w.keepAcrossLoads(objeto);
    return objeto.addComponent<AnunciosDePrueba>();
}

// Reads the price from the store's own catalogue, so the tests keep working when prices change.
// There is no range check: m must be a valid index for that kind of item.
int precioDe(engine::World& w, TipoSwipe tipo, int m) {
    return w.find(kNombreAlmacenGo)->getComponent<AlmacenGoController>()->catalogoMenu(tipo).mejorasPrecio()[
        static_cast<std::size_t>(m)];
}

// A buy or select button, switched on and loaded with the item data as a centred element does.
BotonesMenu& cargaBoton(MundoMenu& mundo, std::string_view boton, std::string tipo, int m, int precio) {
    // The button must exist and have a parent, as neither pointer is checked. The item data goes
    // in as given, so a test can pair a real price with an index or kind that doesn't exist. Call
    // the button's handler straight afterwards: a frame in between could let a centred element
    // load its own data over this.
    engine::GameObject* objeto = buscaObjeto::porNombre(*mundo.world, boton);
    objeto->transform().parent()->gameObject().setActive(true);  // its panel
    BotonesMenu& b = *objeto->getComponent<BotonesMenu>();
    b.tipoSwipe = std::move(tipo);
    b.posicionElemento = m;
    b.precio = precio;
    return b;
}

// Each case builds its own menu, presses buy once and then looks at the coins, the ownership key,
// the selection, the mark and the sound together, so a purchase that is only half done fails too.
TEST(BotonesMenu, BuyingChargesOnlyForAKnownUnownedAffordableItem) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        int m;
        // With a price P, 0 gives a wallet of exactly P, 1 gives P - 1, and -100 gives P + 100.
        int monedasMenos;  // coins = price - this
        bool yaPropio;
        bool compra;
    };
    // The last four cases have 100 coins to spare, so lack of money can't be what refuses them.
    // They also pass the real price of skin 7, which leaves the ownership or the item data as the
    // reason.
    const Caso casos[] = {
        {"exact price", "bala", 7, 0, false, true},
        {"one coin short", "bala", 7, 1, false, false},
        {"already owned", "bala", 7, -100, true, false},
        {"blank item data", "", 7, -100, false, false},
        {"unknown kind", "cofre", 7, -100, false, false},
        {"outside the catalogue", "bala", 52, -100, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        int precio = 0, monedas = 0;
        // The price is known only once the world has its catalogue, so the wallet is worked out
        // inside the setup. Both values are captured by reference because the checks below need
        // them.
        MundoMenu mundo([&](engine::World& w) {
            precio = precioDe(w, TipoSwipe::Bala, 7);
            monedas = precio - caso.monedasMenos;
            w.prefs().setInt(claves::kMonedas, monedas);
            if (caso.yaPropio) w.prefs().setInt("bala7", 1);
        });
        mundo.frames(2);
        auto& audio = mundo.world->system<engine::Audio>();
        // Sounds from the menu's start are dropped here. Without this the refusal cases could not
        // expect an empty list after the click.
        audio.clearPlayed();
        cargaBoton(mundo, kNombreBotCompraActivado, caso.tipo, caso.m, precio).botCompraActivado();
        mundo.frames(1);
        // Skin 7 is inspected even when the button carries index 52 or another kind, which shows
        // that bad item data doesn't spill over to a real skin.
        const ElementoSwipeController& skin = *mundo.swipe(kNombreSwipeBala).elemento(7);
        if (caso.compra) {
            // The one buying case starts with exactly the price, so the full charge leaves 0, in
            // the store and on the hub's label alike.
            EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), 0);
            EXPECT_EQ(mundo.prefs().getInt("bala7"), 1);
            EXPECT_EQ(mundo.prefs().getString(claves::kBalaSeleccionado), "bala7");
            EXPECT_EQ(mundo.prefs().getInt(claves::kBalaSeleccionadoInt), 7);
            EXPECT_TRUE(skin.aspaSeleccionado->activeSelf());
            EXPECT_EQ(mundo.hub().textoMonedas->text, "0");
            EXPECT_EQ(audio.timesPlayed("sonidoCompra"), 1);
        } else {
            EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), monedas);
            // A refusal leaves the ownership key as it was: 1 where the setup had written it,
            // otherwise 0.
            EXPECT_EQ(mundo.prefs().getInt("bala7"), caso.yaPropio ? 1 : 0);
            EXPECT_EQ(mundo.prefs().getInt(claves::kBalaSeleccionadoInt), 0);
            EXPECT_FALSE(skin.aspaSeleccionado->activeSelf());
            EXPECT_TRUE(audio.played().empty());
        }
    }
}

TEST(BotonesMenu, ASecondBuyClickPaysNothingAndTheReopenedStoreHoldsThePurchase) {
    const auto archivo = mundoMenu::archivoTemporal("broadside-menu-compra");
    // A file left by an earlier run would bring its coins and its purchase into this one.
    std::filesystem::remove(archivo);
    int precio = 0;
    {
        // The block ends the menu before the file is read again, so the checks below see what
        // reached the disk and not values held in memory.
        MundoMenu mundo([&](engine::World& w) {
            // The file-backed store has to be in place before the coins are set, or they would go
            // into the store it replaces.
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
            precio = precioDe(w, TipoSwipe::Barco, 3);
            // The wallet could pay twice, so money doesn't stop the second click. With a price P,
            // 2P + 5 becomes P + 5 after one charge; a second charge would leave 5.
            w.prefs().setInt(claves::kMonedas, precio * 2 + 5);
        });
        mundo.frames(2);
        BotonesMenu& compra = cargaBoton(mundo, kNombreBotCompraActivado, "barco", 3, precio);
        compra.botCompraActivado();
        // No frame runs between the two clicks, so the first must have recorded the ownership by
        // the time it returns.
        compra.botCompraActivado();
        EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), precio + 5);
    }
    engine::Log log;
    engine::PreferenceStore guardado(archivo, log);
    EXPECT_EQ(guardado.getInt(claves::kMonedas), precio + 5);
    EXPECT_EQ(guardado.getInt("barco3"), 1);
    EXPECT_EQ(guardado.getString(claves::kBarcoSeleccionado), "barco3");
    EXPECT_EQ(guardado.getInt(claves::kBarcoSeleccionadoInt), 3);
}

// Starts with hero 0 selected and hero 6 owned, then selects hero 6. The marks are checked while
// the menu is alive, and the saved selection from a second store opened on the same file.
TEST(BotonesMenu, SelectingMovesTheMarkAndIsSaved) {
    const auto archivo = mundoMenu::archivoTemporal("broadside-menu-seleccion");
    std::filesystem::remove(archivo);
    {
        MundoMenu mundo([&](engine::World& w) {
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
            w.prefs().setInt("personaje6", 1);
            w.prefs().setString(claves::kPersonajeSeleccionado, "personaje0");
        });
        mundo.frames(2);
        SwipeController& heroes = mundo.swipe(kNombreSwipePersonaje);
        EXPECT_TRUE(heroes.elemento(0)->aspaSeleccionado->activeSelf());
        auto& audio = mundo.world->system<engine::Audio>();
        // The sound may already have been played while the menu started, so the test compares with
        // this count instead of expecting exactly one.
        const int antes = audio.timesPlayed("sonidoSeleccionado");
        cargaBoton(mundo, kNombreBotSeleccion, "personaje", 6, 0).botSeleccion();
        // No frame has run since the click: the handler itself takes the mark off the old hero and
        // puts it on the new one.
        EXPECT_FALSE(heroes.elemento(0)->aspaSeleccionado->activeSelf());
        EXPECT_TRUE(heroes.elemento(6)->aspaSeleccionado->activeSelf());
        EXPECT_EQ(audio.timesPlayed("sonidoSeleccionado"), antes + 1);
    }
    engine::Log log;
    engine::PreferenceStore guardado(archivo, log);
    EXPECT_EQ(guardado.getString(claves::kPersonajeSeleccionado), "personaje6");
    EXPECT_EQ(guardado.getInt(claves::kPersonajeSeleccionadoInt), 6);
}

TEST(BotonesMenu, TheDisabledBuyButtonOnlyPlaysTheRefusal) {
    MundoMenu mundo;
    mundo.frames(2);
    // The balance is compared with this starting value, so the test doesn't depend on what a fresh
    // menu holds.
    const int monedas = mundo.prefs().getInt(claves::kMonedas);
    cargaBoton(mundo, kNombreBotCompraDesactivado, "barco", 33, 999999).botCompraDesactivado();
    EXPECT_EQ(mundo.world->system<engine::Audio>().timesPlayed("clicCompraDesactivado"), 1);
    EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), monedas);
}

TEST(BotonesMenu, FreeCoinsPayOnlyOnceAMinuteHasPassed) {
    // A whole second, as the stored dates keep it.
    const auto ahora = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    struct Caso {
        const char* nombre;
        // How long before the fixed present the last free coins were taken.
        std::chrono::seconds hace;
        bool paga;
    };
    // The limit is strict: at 60 s the offer is still refused, at 61 s it pays.
    const Caso casos[] = {
        {"first run: ten years ago", std::chrono::hours(24 * 3650), true},
        {"61 s ago", std::chrono::seconds(61), true},
        {"exactly 60 s ago", std::chrono::seconds(60), false},
        {"10 s ago", std::chrono::seconds(10), false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        AnunciosDePrueba* anuncios = nullptr;
        MundoMenu mundo([&](engine::World& w) {
            // The device clock stands still at the same instant the stored date is counted from.
            // The elapsed time is then exactly the case's value, however long the test takes, and
            // the 60 s case can't drift to 61.
            w.device().setClock([ahora] { return ahora; });
            w.prefs().setString(claves::kUltimoAd4000Gratis, fechaBinaria::codifica(ahora - caso.hace));
            anuncios = &creaAnuncios(w);
        });
        mundo.frames(2);
        engine::GameObject& gratis = *buscaObjeto::porNombre(*mundo.world, kNombreContMonedasGratis);
        const bool mostrado = gratis.activeSelf();  // as the offer chooser left it
        mundo.botones(kNombreContMonedasGratis).clicMonedasGratis();
        EXPECT_EQ(anuncios->monedas4000, caso.paga ? 1 : 0);
        // A paid click hides the offer. A refused one must leave it as it was, shown or hidden,
        // which is why the earlier state is compared and not a fixed value.
        EXPECT_EQ(gratis.activeSelf(), caso.paga ? false : mostrado);
        if (caso.paga) {
            // The stored date moves to the moment of payment, so the next wait is counted from
            // there.
            EXPECT_EQ(mundo.prefs().getString(claves::kUltimoAd4000Gratis), fechaBinaria::codifica(ahora));
        }
    }
}

// Two different offers are clicked in turn on the same diamonds. With two diamonds the first click
// leaves 1 and the second 0, and each reward is asked for once. With no manager in the scene the
// two diamonds stay, since there is nothing to give in return.
TEST(BotonesMenu, ADiamondIsTakenOnlyWhenOneIsThereAndSomethingPaysForIt) {
    struct Caso {
        const char* nombre;
        int diamantes;
        bool anuncios;
        // The count after the first of the two clicks. The start of -2 is expected to read 0 by
        // then.
        int diamantesDespues;
        // Calls expected for each of the two rewards, not their sum.
        int pagos;
    };
    const Caso casos[] = {
        {"two diamonds", 2, true, 1, 1},
        {"no diamonds", 0, true, 0, 0},
        {"negative diamonds", -2, true, 0, 0},
        {"no reward offers in the scene", 2, false, 2, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        AnunciosDePrueba* anuncios = nullptr;
        MundoMenu mundo([&](engine::World& w) {
            w.prefs().setInt(claves::kDiamantes, caso.diamantes);
            if (caso.anuncios)
                anuncios = &creaAnuncios(w);
            else
                quitaAnuncios(w);
        });
        mundo.frames(2);
        BotonesMenu& boton = mundo.botones("botTienda");  // the relay is the same on every button
        boton.clicMonedasXDiamante();
        EXPECT_EQ(mundo.prefs().getInt(claves::kDiamantes), caso.diamantesDespues);
        boton.reiniciaMisionesXDiamante();
        if (anuncios) {
            EXPECT_EQ(anuncios->monedas4000, caso.pagos);
            EXPECT_EQ(anuncios->reseteosMisiones, caso.pagos);
        }
        // The second click takes as many as the first: 1 - 1 = 0 with two diamonds, 2 - 0 = 2
        // without a manager.
        EXPECT_EQ(mundo.prefs().getInt(claves::kDiamantes), std::max(0, caso.diamantesDespues - caso.pagos));
        // No frame has run since the clicks, so the label was refreshed during them.
        EXPECT_EQ(mundo.hub().textoDiamantes->text, std::to_string(mundo.prefs().getInt(claves::kDiamantes)));
    }
}

TEST(BotonesMenu, ScreensSwitchOverlaysCountersAndTheCamera) {
    MundoMenu mundo;
    mundo.frames(2);
    MenuController& hub = mundo.hub();
    auto& camara = *mundo.world->find(kNombreCamaraMenu)->getComponent<CamaraMenuController>();
    // A counter is hidden by scaling its parent to 0 and shown by scaling it back to 1; the label
    // itself stays as it is. Reading the scale is thus how the test tells whether a counter can be
    // seen.
    auto escala = [&](const engine::Handle<engine::TextLabel>& texto) {
        return texto->transform().parent()->localScale().x;
    };
    mundo.botones("botAjustes").clickAjustes();
    EXPECT_FALSE(camara.enMovimiento());  // settings leave the camera where it is
    EXPECT_EQ(buscaObjeto::componente<engine::CanvasGroup>(*mundo.world, kNombreCanvasAjustes)->alpha, 1.0f);
    EXPECT_EQ(hub.canvasElementosPrincipalEscondibles->alpha, 0.0f);

    mundo.botones("botMisiones").clickMisiones();
    EXPECT_TRUE(camara.camaraHastaMisiones);
    EXPECT_EQ(escala(hub.textoLlaves), 0.0f);
    EXPECT_EQ(escala(hub.textoDiamantes), 0.0f);
    // The camera flag and the counters change during the click, while the panel for going back is
    // looked at one frame later.
    mundo.frames(1);
    EXPECT_TRUE(hub.panelPrincipalVuelta->activeSelf());

    mundo.botones("botVolver").clickPrincipal();
    EXPECT_TRUE(camara.camaraHastaPrincipal);
    EXPECT_FALSE(camara.camaraHastaMisiones);
    EXPECT_EQ(escala(hub.textoLlaves), 1.0f);
    EXPECT_EQ(escala(hub.textoDiamantes), 1.0f);
    EXPECT_EQ(hub.canvasElementosPrincipalEscondibles->alpha, 1.0f);
    // The settings overlay was opened two screens ago. Going home must leave it closed, whatever
    // was visited in between.
    EXPECT_EQ(buscaObjeto::componente<engine::CanvasGroup>(*mundo.world, kNombreCanvasAjustes)->alpha, 0.0f);
    mundo.frames(1);
    EXPECT_FALSE(hub.panelPrincipalVuelta->activeSelf());

    mundo.botones("botSeleccionOffline").clickSeleccionPartidaOffline();
    EXPECT_EQ(hub.canvasSeleccionPartidaOffline->alpha, 1.0f);
    EXPECT_EQ(hub.canvasBloqueMonedas->alpha, 0.0f);
}

TEST(BotonesMenu, TheShipButtonOpensItsCarouselWithTheHeaderInTheCurrentLanguage) {
    MundoMenu mundo([](engine::World& w) {
        w.prefs().setString(claves::kIdioma, "Spanish");
        // The translator already exists at this point, so it is told to read the language again
        // after the preference is written. In the other order it would still work with the earlier
        // language.
        w.findComponent<TraduccionController>()->checkeaIdioma();
    });
    mundo.frames(2);
    mundo.botones("botBarco").clickBarco();
    MenuController& hub = mundo.hub();
    EXPECT_EQ(hub.textoPanelActual->text, "Barco");
    EXPECT_EQ(hub.canvasSwipeBarcos->alpha, 1.0f);
    EXPECT_EQ(hub.canvasPanelesDatos->alpha, 1.0f);
    EXPECT_EQ(hub.canvasSwipeBalas->alpha, 0.0f);
    EXPECT_TRUE(mundo.world->find(kNombreCamaraMenu)->getComponent<CamaraMenuController>()->camaraHastaBarco);
}

TEST(BotonesMenu, QuickOfflineMatchShowsLoadingAndSwitchesItsButtonOff) {
    MundoMenu mundo;
    mundo.frames(2);
    // This flag is static and outlives the menu. It is set to true first so that finding false
    // afterwards proves the click changed it.
    StaticClass::esOnline = true;
    mundo.botones("botJugarOffline").clickJugarOffline();
    EXPECT_FALSE(StaticClass::esOnline);
    EXPECT_EQ(StaticClass::mapa, 0);
    EXPECT_EQ(mundo.hub().canvasCargando->alpha, 1.0f);
    // The lookup has to find switched-off objects too, because its result is used without a null
    // check on a button that is now inactive.
    EXPECT_FALSE(buscaObjeto::porNombre(*mundo.world, "botJugarOffline")->activeSelf());
}

TEST(BotonesMenu, ALanguageButtonRelabelsTheMenuAtOnce) {
    MundoMenu mundo([](engine::World& w) { w.prefs().setString(claves::kIdioma, "English"); });
    mundo.frames(2);
    // Label objects are named after their text key, so the key is compared with object names and
    // the first match is read. An unknown key gives "(missing)", which makes a failed check
    // readable.
    auto etiqueta = [&](std::string_view clave) {
        for (const auto& objeto : mundo.world->objects())
            if (objeto->name() == clave) return objeto->getComponent<engine::TextLabel>()->text;
        return std::string("(missing)");
    };
    EXPECT_EQ(etiqueta("text_fijo_barco"), "Boat");
    EXPECT_EQ(etiqueta("text_fijo_cargando"), "Loading");
    ASSERT_NE(mundo.world->findComponent<AjustesController>(), nullptr) << "the settings controller is part of the menu";
    mundo.botones("botBarco").activaFR();
    // The labels are read with no frame after the click, so the relabelling happens within it. Two
    // different labels are checked to show that the change isn't limited to one.
    EXPECT_EQ(etiqueta("text_fijo_barco"), "Bateau");
    EXPECT_EQ(etiqueta("txt_fijo_jugar"), "Jouer");
    EXPECT_EQ(mundo.prefs().getString(claves::kIdioma), "French");
    // A second change in the same menu shows that labels can be translated again after they have
    // already been replaced once.
    mundo.botones("botBarco").activaES();
    EXPECT_EQ(etiqueta("text_fijo_barco"), "Barco");
}

// On the settings screen, one language and then another: what is on screen says each at once,
// the top bar's header, Back and the music's Yes and No included, and so does every other
// translated label in the scene.
TEST(BotonesMenu, AfterALanguageChangeEveryLabelOnScreenSaysTheNewLanguage) {
    MundoMenu mundo([](engine::World& w) { w.prefs().setString(claves::kIdioma, "English"); });
    mundo.frames(2);
    BotonesMenu& botones = mundo.botones("botAjustes");
    botones.clickAjustes();
    mundo.frames(2);
    // The texts of the labels named `clave` that are on screen (active), in creation order.
    auto textos = [&](std::string_view clave) {
        std::vector<std::string> vistos;
        for (const auto& objeto : mundo.world->objects())
            if (objeto->name() == clave && objeto->activeInHierarchy())
                vistos.push_back(objeto->getComponent<engine::TextLabel>()->text);
        return vistos;
    };
    struct Idioma {
        void (BotonesMenu::*activa)();
        const char *cabecera, *volver, *si, *no;  // as written, Arabic in reading order
    };
    const Idioma idiomas[] = {
        {&BotonesMenu::activaJP, "設定", "戻る", "はい", "いいえ"},
        {&BotonesMenu::activaAR, "الإعدادات", "رجوع", "نعم", "لا"},
    };
    const auto& traducciones = *mundo.world->findComponent<TraduccionController>();
    for (const Idioma& idioma : idiomas) {
        (botones.*idioma.activa)();
        const bool arabe = traducciones.idiomaActual() == static_cast<int>(columnaIdioma::Arabe);
        auto escrito = [arabe](const char* texto) { return arabe ? TraduccionController::Reverse(texto) : std::string(texto); };
        SCOPED_TRACE(idioma.volver);
        EXPECT_EQ(mundo.hub().textoPanelActual->text, escrito(idioma.cabecera));
        for (const auto& [clave, texto] : {std::pair{"txtFijo_Volver", idioma.volver}, std::pair{"text_fijo_Si", idioma.si},
                                           std::pair{"text_fijo_No", idioma.no}}) {
            const auto vistos = textos(clave);
            EXPECT_FALSE(vistos.empty()) << clave;
            for (const std::string& visto : vistos) EXPECT_EQ(visto, escrito(texto)) << clave;
        }
        for (const auto& objeto : mundo.world->objects()) {
            if (!objeto->activeInHierarchy() || !objeto->getComponent<EtiquetaTraducida>()) continue;
            EXPECT_EQ(objeto->getComponent<engine::TextLabel>()->text, traducciones.devuelveTexto(objeto->name()))
                << objeto->name();
        }
    }
    botones.clickPrincipal();
    botones.activaEN();
    EXPECT_EQ(mundo.hub().textoPanelActual->text, "") << "the main screen has no header";
}

}  // namespace
