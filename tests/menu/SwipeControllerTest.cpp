// The item carousels: the centring table, the centre test, the hand-over when a carousel
// closes, the data panel's texts and states, the previews and the demonstration shot.
#include <gtest/gtest.h>

#include "MundoMenu.h"
#include "menu/AjustesController.h"
#include "menu/BuscaObjeto.h"
#include "menu/ElementoSwipeController.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/TraduccionController.h"

namespace {

using mundoMenu::MundoMenu;

// A slot's text as the element writes it over what another item left in the label.
std::string textoMejora(const ElementoSwipeController& e, const std::string& codigo, int valor,
                        const std::string& efecto, bool textoValor) {
    std::string texto = "what another item left there";
    e.escribeTextoMejora(texto, codigo, valor, efecto, textoValor);
    return texto;
}

// Counts direct children with exactly this name. A child already marked for destruction is
// skipped, because it can still hang from the anchor and a replaced preview would then be counted
// beside its successor.
int posicionPreviaCount(engine::World& world, std::string_view ancla, std::string_view nombre) {
    int cuantos = 0;
    for (engine::Transform* hijo : world.find(ancla)->transform().children())
        if (hijo->gameObject().name() == nombre && !hijo->gameObject().destroyPending()) ++cuantos;
    return cuantos;
}

TEST(SwipeController, CentringTableFollowsTheSpacingAndTruncates) {
    struct Caso {
        const char* nombre;
        int n;
        float espaciado;
        int primero, segundo, ultimo;
    };
    // The step between neighbours is the width 80 plus the spacing, and the first entry is half
    // the row's span: 31 elements 100 apart give 30 * 100 / 2 = 1500. With spacing 20.5 the first
    // entry is 1507.5 cut to 1507, but the steps stay at 100, so the last one is 1507 - 3000 =
    // -1493 and the table is not symmetric. The even count rounds in its own way: 149, where 1.5 *
    // 100.5 would be cut to 150.
    const Caso casos[] = {
        {"heroes, spacing 20", 31, 20.0f, 1500, 1400, -1500},
        {"ships, spacing 20", 34, 20.0f, 1650, 1550, -1650},
        {"cannon skins, spacing 20", 52, 20.0f, 2550, 2450, -2550},
        {"odd count, spacing 20.5", 31, 20.5f, 1507, 1407, -1493},
        {"even count, spacing 20.5", 4, 20.5f, 149, 49, -151},
        {"one element", 1, 20.0f, 0, 0, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto tabla = SwipeController::tablaCentrado(caso.n, caso.espaciado, 80);
        // A table of the wrong size ends the test here, because front, back and index 1 below need
        // those elements to exist.
        ASSERT_EQ(static_cast<int>(tabla.size()), caso.n);
        EXPECT_EQ(tabla.front(), caso.primero);
        if (caso.n > 1) {
            EXPECT_EQ(tabla[1], caso.segundo);
        }
        EXPECT_EQ(tabla.back(), caso.ultimo);
    }
    EXPECT_TRUE(SwipeController::tablaCentrado(0, 20.0f, 80).empty());
}

TEST(SwipeController, CentreTestBoundsAreInclusiveAndShiftedByHalfTheSpacing) {
    // Scale 2, spacing 20, width 80, H = 800: the window runs from 710 to 870.
    struct Caso {
        float x, w;
        bool centrado;
    };
    // The window's middle is 790, which is 800 less half the spacing of 20. At scale 2 its upper
    // end lies the element's own width above that: 870 for w = 80, 880 for w = 90. The cases half
    // a unit outside show that the ends themselves count as centred.
    const Caso casos[] = {
        {790.0f, 80.0f, true},  {885.0f, 80.0f, false}, {870.0f, 80.0f, true}, {870.5f, 80.0f, false},
        {710.0f, 80.0f, true},  {709.5f, 80.0f, false}, {880.0f, 90.0f, true}, {880.5f, 90.0f, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.x) + " w " + std::to_string(caso.w));
        EXPECT_EQ(ElementoSwipeController::estaEnRango(caso.x, caso.w, 2.0f, 20.0f, 800), caso.centrado);
    }
}

TEST(SwipeController, TheRowAtAnEntryOfTheTableCentresThatElement) {
    for (const int ancho : {1280, 1600}) {
        SCOPED_TRACE(ancho);
        MundoMenu mundo([](engine::World&) {}, ancho, 720);
        mundo.frames(2);
        for (const auto fila : {kNombreSwipeBarco, kNombreSwipeBala, kNombreSwipePersonaje}) {
            SwipeController& swipe = mundo.swipe(fila);
            for (const int m : {0, 7, static_cast<int>(swipe.posicionesSwipe.size()) - 1}) {
                swipe.mueveAPos_rapido(m);
                // The elements work out whether they are centred when they update, so a frame must
                // pass between moving the row and reading seleccionado.
                mundo.frames(1);
                int centrados = 0;
                for (const auto& e : swipe.elementosScript) centrados += e->seleccionado ? 1 : 0;
                EXPECT_EQ(centrados, 1) << fila << " " << m;
                EXPECT_TRUE(swipe.elemento(m)->seleccionado) << fila << " " << m;
                EXPECT_NEAR(swipe.elemento(m)->posicionPantalla(), ancho / 2.0f, 1.0f) << fila << " " << m;
            }
        }
    }
}

TEST(SwipeController, ClosingHandsTheStoredSelectionsSlotsToTheLauncher) {
    // For each kind, the first item whose three slots are all filled.
    int elegido[3] = {0, 0, 0};
    MundoMenu mundo([&](engine::World& w) {
        const auto* catalogo = w.find(kNombreAlmacenGo)->getComponent<AlmacenGoController>();
        // The kind's numeric value picks the entry of elegido, and m is a reference into that
        // array, so the search leaves its result there for the checks after the boot. A catalogue
        // without a fully filled item ends with m equal to its size, which the assertion catches.
        for (const TipoSwipe tipo : {TipoSwipe::Barco, TipoSwipe::Bala, TipoSwipe::Personaje}) {
            const auto& items = catalogo->catalogoMenu(tipo);
            int& m = elegido[static_cast<int>(tipo)];
            for (m = 1; m < items.size(); ++m) {
                const auto item = *items.elemento(m);
                if (!item.mejoras[0].tipo.empty() && !item.mejoras[1].tipo.empty() && !item.mejoras[2].tipo.empty()) break;
            }
            ASSERT_LT(m, items.size());
        }
        // The selections are stored before the hub's first frame, since closing the carousels
        // reads them to fill the launcher. The order 0, 1, 2 must match the numeric values of
        // Barco, Bala and Personaje.
        w.prefs().setInt(claves::kBarcoSeleccionadoInt, elegido[0]);
        w.prefs().setInt(claves::kBalaSeleccionadoInt, elegido[1]);
        w.prefs().setInt(claves::kPersonajeSeleccionadoInt, elegido[2]);
    });
    mundo.frames(1);  // the hub closes all three carousels on its first frame
    const auto* almacen = mundo.world->find(kNombreAlmacenGo)->getComponent<AlmacenGoController>();
    auto& lanzador = mundo.lanzador();
    struct Caso {
        TipoSwipe tipo;
        int m;
        std::string* tipos[3];
        int* valores[3];
        std::string* efecto;
    };
    const Caso casos[] = {
        {TipoSwipe::Barco, elegido[0],
         {&lanzador.mejoraBarco1_tipo, &lanzador.mejoraBarco2_tipo, &lanzador.mejoraBarco3_tipo},
         {&lanzador.mejoraBarco1_valor, &lanzador.mejoraBarco2_valor, &lanzador.mejoraBarco3_valor},
         &lanzador.mejoraBarco3_valor2},
        {TipoSwipe::Bala, elegido[1],
         {&lanzador.mejoraBala1_tipo, &lanzador.mejoraBala2_tipo, &lanzador.mejoraBala3_tipo},
         {&lanzador.mejoraBala1_valor, &lanzador.mejoraBala2_valor, &lanzador.mejoraBala3_valor},
         &lanzador.mejoraBala3_valor2},
        {TipoSwipe::Personaje, elegido[2],
         {&lanzador.mejoraPersonaje1_tipo, &lanzador.mejoraPersonaje2_tipo, &lanzador.mejoraPersonaje3_tipo},
         {&lanzador.mejoraPersonaje1_valor, &lanzador.mejoraPersonaje2_valor, &lanzador.mejoraPersonaje3_valor},
         &lanzador.mejoraPersonaje3_valor2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(tablaCatalogo::palabra(caso.tipo)));
        const auto item = *almacen->catalogoMenu(caso.tipo).elemento(caso.m);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(*caso.tipos[r], item.mejoras[static_cast<std::size_t>(r)].tipo);
            EXPECT_EQ(*caso.valores[r], item.mejoras[static_cast<std::size_t>(r)].valor);
        }
        // The third slot's second value is optional in the catalogue. An item without one must
        // reach the launcher as an empty string.
        EXPECT_EQ(*caso.efecto, item.mejoras[2].valor2.value_or(""));
    }
}

TEST(SwipeController, ClosingOnItemZeroStillHandsOverItsEmptySlots) {
    MundoMenu mundo;
    mundo.frames(1);
    auto& lanzador = mundo.lanzador();
    lanzador.seteaMejoraBarco("vi", 10, "da", 5, "pdis", 20, "fue");  // left from an earlier selection
    // Without the old values written above, the empty strings and the zero could simply be the
    // launcher's starting state. Here they prove that closing overwrites the slots even when there
    // is nothing to put in them.
    mundo.hub().swipeBarcoFalse();
    EXPECT_EQ(lanzador.mejoraBarco1_tipo, "");
    EXPECT_EQ(lanzador.mejoraBarco1_valor, 0);
    EXPECT_EQ(lanzador.mejoraBarco3_tipo, "");
    EXPECT_EQ(lanzador.mejoraBarco3_valor2, "");
}

TEST(SwipeController, AStoredSelectionOutsideTheCatalogueReadsAsItemZero) {
    MundoMenu mundo([](engine::World& w) {
        // One index is past the end and the other is negative, so both sides of the range are
        // covered. Index and name are separate keys, and both must be put right.
        w.prefs().setInt(claves::kBarcoSeleccionadoInt, 99);
        w.prefs().setString(claves::kBarcoSeleccionado, "barco99");
        w.prefs().setInt(claves::kPersonajeSeleccionadoInt, -4);
    });
    mundo.frames(2);
    SwipeController& barcos = mundo.swipe(kNombreSwipeBarco);
    EXPECT_EQ(barcos.posicionFila(), static_cast<float>(barcos.posicionesSwipe[0]));
    EXPECT_EQ(mundo.prefs().getInt(claves::kBarcoSeleccionadoInt), 0);
    EXPECT_EQ(mundo.prefs().getString(claves::kBarcoSeleccionado), "barco0");
    EXPECT_EQ(mundo.prefs().getInt(claves::kPersonajeSeleccionadoInt), 0);
    EXPECT_EQ(mundo.prefs().getString(claves::kPersonajeSeleccionado), "personaje0");
}

TEST(SwipeController, SlotTextsInEnglish) {
    MundoMenu mundo;
    mundo.frames(2);
    const ElementoSwipeController& e = *mundo.swipe(kNombreSwipeBarco).elemento(0);
    struct Caso {
        const char* codigo;
        int valor;
        const char* efecto;
        bool textoValor;
        const char* texto;
    };
    const Caso casos[] = {
        {"ver", 10, "", true, "-10%"},
        {"da", 10, "", true, "+10%"},
        {"da", 10, "", false, "Damage"},
        {"pdis", 20, "fue", false, "20 % chance to activate fire 20 seconds when you shoot"},
        {"pdis", 20, "fue", true, "20 % chance to activate fire 20 seconds when you shoot"},
        {"pmor", 30, "rev", false, "30 % chance of resuscitation when you die"},
        {"pdis", 30, "rev", false, ""},
        {"pimp", 30, "xyz", false, ""},
        {"zzz", 30, "", true, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + " " + caso.efecto);
        EXPECT_EQ(textoMejora(e, caso.codigo, caso.valor, caso.efecto, caso.textoValor), caso.texto);
    }
}

// In every language a sentence is its number and translated words in the same order, one space
// apart, each word as the translations give it (Arabic ones reversed on their own).
TEST(SwipeController, SlotSentencesJoinTheirTranslatedWordsInEveryLanguage) {
    MundoMenu mundo;
    mundo.frames(2);
    const ElementoSwipeController& e = *mundo.swipe(kNombreSwipeBarco).elemento(0);
    auto& traducciones = *buscaObjeto::porNombre(*mundo.world, kNombreTraduccionesControlador)->getComponent<TraduccionController>();
    const auto t = [&](std::string_view clave) { return traducciones.devuelveTexto(clave); };
    for (const IdiomaAjustes& idioma : AjustesController::kIdiomas) {
        SCOPED_TRACE(idioma.nombre);
        mundo.prefs().setString(TraduccionController::kClaveIdioma, idioma.nombre);
        traducciones.checkeaIdioma();
        struct Caso {
            const char* codigo;
            int valor;
            const char* efecto;
            std::string texto;
        };
        const Caso casos[] = {
            {"pdis", 20, "fue", "20 " + t("menu_mejora_porFuego") + " 20 " + t("menu_mejora_seg") + " " + t("menu_mejora_disp")},
            {"prec", 15, "vid", "15 " + t("menu_mejora_porCura") + " " + t("menu_mejora_recDa")},
            {"pmor", 30, "rev", "30 " + t("menu_mejora_rev")},
            {"da", 10, "", t("juego_mejora_dano")},
            {"trip", 0, "", t("menu_mejora_trip")},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.codigo);
            EXPECT_EQ(textoMejora(e, caso.codigo, caso.valor, caso.efecto, false), caso.texto);
        }
    }
    EXPECT_FALSE(mundo.world->log().contains("Error diccionario/traduccion"));
}

// Drags the row so that element m is centred and lets its transitions run.
void centra(MundoMenu& mundo, SwipeController& swipe, int m) {
    swipe.mueveAPos_rapido(m);
    mundo.frames(1);
}

TEST(SwipeController, ItemZeroShowsNoIconsAndEmptyTexts) {
    MundoMenu mundo;
    mundo.frames(61);
    SwipeController& barcos = mundo.swipe(kNombreSwipeBarco);
    mundo.hub().swipeBarcoTrue();
    // Visiting item 3 first gives the panel another item's data to clear. Going straight to item 0
    // could pass just because nothing had been written yet.
    centra(mundo, barcos, 3);
    centra(mundo, barcos, 0);
    for (const char* nombre : {"textMejora1", "textMejora1b", "textMejora2", "textMejora2b", "textMejora3"})
        EXPECT_EQ(buscaObjeto::porNombre(*mundo.world, nombre)->getComponent<engine::TextLabel>()->text, "") << nombre;
    EXPECT_FALSE(barcos.imgMejora1->gameObject().activeSelf());
    EXPECT_FALSE(barcos.imgMejora2->gameObject().activeSelf());
}

TEST(SwipeController, PanelStatesOfTheCentredItem) {
    std::vector<int> precios;
    MundoMenu mundo([&](engine::World& w) {
        precios = w.find(kNombreAlmacenGo)->getComponent<AlmacenGoController>()->catalogoMenu(TipoSwipe::Barco).mejorasPrecio();
        w.prefs().setInt(claves::kMonedas, precios[1]);  // item 1 exactly affordable
        w.prefs().setInt("barco4", 1);
    });
    mundo.frames(61);  // past the elements' first second
    SwipeController& barcos = mundo.swipe(kNombreSwipeBarco);
    int caro = 1;
    while (precios[static_cast<std::size_t>(caro)] <= precios[1]) ++caro;
    auto panel = [&](std::string_view nombre) { return buscaObjeto::porNombre(*mundo.world, nombre)->activeSelf(); };
    struct Caso {
        const char* nombre;
        int m;
        bool seleccion, compra, compraActivado;
    };
    const Caso casos[] = {
        {"owned, not selected", 4, true, false, false},
        {"not owned, affordable", 1, false, true, true},
        {"not owned, too dear", caro, false, true, false},
        {"owned and selected", 0, false, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        centra(mundo, barcos, caso.m == 1 ? 2 : 1);  // come from elsewhere
        centra(mundo, barcos, caso.m);
        EXPECT_EQ(panel(kNombrePanelSeleccion), caso.seleccion);
        EXPECT_EQ(panel(kNombrePanelCompra), caso.compra);
        if (caso.compra) {
            EXPECT_EQ(panel(kNombreBotCompraActivado), caso.compraActivado);
            EXPECT_EQ(panel(kNombreBotCompraDesactivado), !caso.compraActivado);
        }
        BotonesMenu& compra = mundo.botones(kNombreBotCompraActivado);
        EXPECT_EQ(compra.tipoSwipe, "barco");
        EXPECT_EQ(compra.posicionElemento, caso.m);
        EXPECT_EQ(compra.precio, precios[static_cast<std::size_t>(caso.m)]);
        // The price shows only while the item is for sale.
        engine::GameObject* precio = buscaObjeto::porNombre(*mundo.world, kNombreTxtPrecioElemento);
        EXPECT_EQ(precio->activeSelf(), caso.compra);
        EXPECT_EQ(precio->getComponent<engine::TextLabel>()->text,
                  caso.compra ? std::to_string(precios[static_cast<std::size_t>(caso.m)]) : "");
    }
}

// Buying a ship and then opening the other carousels on their (owned, centred) selections: the
// shared panel and buttons show each carousel's own item, never the ship's price or kind.
TEST(SwipeController, OpeningACarouselShowsItsCentredItemNotWhatAnotherLeftThere) {
    int barco = 0, precioBarco = 0;
    MundoMenu mundo([&](engine::World& w) {
        const auto precios =
            w.find(kNombreAlmacenGo)->getComponent<AlmacenGoController>()->catalogoMenu(TipoSwipe::Barco).mejorasPrecio();
        while (precios[static_cast<std::size_t>(++barco)] <= 0) {}
        precioBarco = precios[static_cast<std::size_t>(barco)];
        w.prefs().setInt(claves::kMonedas, precioBarco);
    });
    mundo.frames(61);
    BotonesMenu& menu = mundo.botones("botBarco");
    menu.clickBarco();
    centra(mundo, mundo.swipe(kNombreSwipeBarco), barco);
    mundo.botones(kNombreBotCompraActivado).botCompraActivado();
    ASSERT_EQ(mundo.prefs().getInt(claves::kBarcoSeleccionadoInt), barco);
    auto texto = [&](std::string_view nombre) {
        return buscaObjeto::porNombre(*mundo.world, nombre)->getComponent<engine::TextLabel>()->text;
    };
    auto visible = [&](std::string_view nombre) { return buscaObjeto::porNombre(*mundo.world, nombre)->activeSelf(); };
    EXPECT_FALSE(visible(kNombreTxtPrecioElemento)) << "bought: no longer for sale";
    struct Caso {
        const char* nombre;
        void (BotonesMenu::*abre)();
        const char* tipo;
        std::string_view fila;
        int m;
    };
    const Caso casos[] = {
        {"cannons", &BotonesMenu::clickBalas, "bala", kNombreSwipeBala, 0},
        {"heroes", &BotonesMenu::clickPersonaje, "personaje", kNombreSwipePersonaje, 0},
        {"ships again", &BotonesMenu::clickBarco, "barco", kNombreSwipeBarco, barco},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        menu.clickPrincipal();
        mundo.frames(2);
        (menu.*c.abre)();
        mundo.frames(2);
        EXPECT_FALSE(visible(kNombreTxtPrecioElemento));
        EXPECT_EQ(texto(kNombreTxtPrecioElemento), "");
        EXPECT_FALSE(visible(kNombrePanelCompra));
        EXPECT_FALSE(visible(kNombrePanelSeleccion)) << "the selection itself is centred";
        for (std::string_view boton : {kNombreBotSeleccion, kNombreBotCompraActivado, kNombreBotCompraDesactivado}) {
            EXPECT_EQ(mundo.botones(boton).tipoSwipe, c.tipo) << boton;
            EXPECT_EQ(mundo.botones(boton).posicionElemento, c.m) << boton;
        }
        const ElementoSwipeController& centrado = *mundo.swipe(c.fila).elemento(c.m);
        EXPECT_EQ(texto(kNombreTextMejora3), textoMejora(centrado, centrado.mejoraElemento3.tipo,
                                                          centrado.mejoraElemento3.valor,
                                                          centrado.mejoraElemento3.valor2, false));
    }
}

TEST(SwipeController, AtStartNoPanelShowsAndNothingIsWrittenIntoTheButtons) {
    // The stored ship is centred from the start without anyone having moved the row. Two seconds
    // of frames show that this neither opens a panel nor fills the button, not even once the
    // elements' first second is over.
    MundoMenu mundo([](engine::World& w) { w.prefs().setInt(claves::kBarcoSeleccionadoInt, 3); });
    mundo.frames(120);
    EXPECT_FALSE(buscaObjeto::porNombre(*mundo.world, kNombrePanelSeleccion)->activeSelf());
    EXPECT_FALSE(buscaObjeto::porNombre(*mundo.world, kNombrePanelCompra)->activeSelf());
    EXPECT_EQ(mundo.botones(kNombreBotCompraActivado).tipoSwipe, "");
}

TEST(SwipeController, ShipPreviewsReplaceEachOtherAndTheCloseKeepsTheSelection) {
    MundoMenu mundo([](engine::World& w) { w.prefs().setInt(claves::kBarcoSeleccionadoInt, 2); });
    mundo.frames(61);
    // Previews of different ships share this name, so counting it under the anchor tells whether
    // the old one went when the new one came.
    const std::string previa = "barco" + std::string(kSufijoObjetoInstanciado);
    EXPECT_EQ(posicionPreviaCount(*mundo.world, kNombreSpawnBarco, previa), 1);  // the first frame's close
    SwipeController& barcos = mundo.swipe(kNombreSwipeBarco);
    mundo.hub().swipeBarcoTrue();
    centra(mundo, barcos, 5);
    EXPECT_EQ(posicionPreviaCount(*mundo.world, kNombreSpawnBarco, previa), 1);
    engine::GameObject* mostrada = barcos.elemento(5)->objetoInstanciado.get();
    ASSERT_NE(mostrada, nullptr);
    EXPECT_EQ(mostrada->transform().localScale(), engine::Vec3(2.5f, 3.0f, 3.0f));
    centra(mundo, barcos, 6);
    EXPECT_EQ(barcos.elemento(5)->objetoInstanciado.get(), nullptr);  // left the centre: gone
    EXPECT_EQ(posicionPreviaCount(*mundo.world, kNombreSpawnBarco, previa), 1);
    // Ship 6 was looked at but not selected, so closing goes back to the stored ship 2: its
    // preview returns and ship 6's goes, which still leaves one under the anchor.
    mundo.hub().swipeBarcoFalse();
    mundo.frames(1);
    ASSERT_EQ(posicionPreviaCount(*mundo.world, kNombreSpawnBarco, previa), 1);
    EXPECT_NE(barcos.elemento(2)->objetoInstanciado.get(), nullptr);
}

TEST(SwipeController, TheCentredCannonSkinFiresOnceAfterHalfASecond) {
    MundoMenu mundo([](engine::World& w) { w.prefs().setInt(claves::kBalaSeleccionadoInt, 4); });
    mundo.frames(1);  // the hub's first-frame close centres skin 4, which counts that frame already
    ElementoSwipeController& skin = *mundo.swipe(kNombreSwipeBala).elemento(4);
    ASSERT_TRUE(skin.seleccionado);
    EXPECT_FLOAT_EQ(skin.tiempoSeleccionado, 1.0f / 60.0f);
    // The limit is strict. After 1 + 29 frames the time is 0.5 s and nothing has been fired; the
    // next frame, at 31/60 s, fires.
    mundo.frames(29);  // 30 frames of 1/60 s: exactly 0.5 s
    EXPECT_FALSE(skin.disparoHecho);
    EXPECT_EQ(skin.objetoInstanciado.get(), nullptr);
    mundo.frames(1);
    EXPECT_TRUE(skin.disparoHecho);
    engine::GameObject* bala = skin.objetoInstanciado.get();
    ASSERT_NE(bala, nullptr);
    mundo.frames(120);
    EXPECT_EQ(skin.objetoInstanciado.get(), bala);  // no second shot while it stays centred
    SwipeController& balas = mundo.swipe(kNombreSwipeBala);
    // Leaving for skin 5 and coming back starts the wait afresh. The call to centra already runs
    // one frame, so 31 more go past the half second.
    centra(mundo, balas, 5);
    centra(mundo, balas, 4);
    mundo.frames(31);
    EXPECT_NE(skin.objetoInstanciado.get(), nullptr);
    EXPECT_NE(skin.objetoInstanciado.get(), bala);  // centred again: a new shot
}

TEST(SwipeController, DemonstrationShotsLeaveNothingInThePlayersBulletFolder) {
    MundoMenu mundo;
    mundo.frames(61);
    engine::GameObject* carpeta = buscaObjeto::porNombre(*mundo.world, kNombreCarpetaBalasPersonaje);
    ASSERT_NE(carpeta, nullptr);
    const int antes = carpeta->transform().childCount();
    SwipeController& balas = mundo.swipe(kNombreSwipeBala);
    // Skins 1 and 2 alternate, so every turn is a new centring, and 40 frames are more than the 31
    // a shot needs.
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        centra(mundo, balas, 1 + vuelta % 2);
        mundo.frames(40);
    }
    // Ten more seconds let the last shots finish. The skin still centred may keep its own bullet,
    // hence at most one, but those of earlier turns must be gone.
    mundo.frames(600);
    EXPECT_EQ(carpeta->transform().childCount(), antes);
    EXPECT_LE(posicionPreviaCount(*mundo.world, kNombreSpawnBala, "bala" + std::string(kSufijoObjetoInstanciado)), 1);
}

}  // namespace
