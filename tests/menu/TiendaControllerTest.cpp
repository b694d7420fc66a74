// The shop: the key chest's table at every boundary with forced draws, the button that follows the
// keys, the promotional codes (case, surrounding text, a second try, falling through to the next
// code), and every reward found in the store file when the operation returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MundoMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/NombresMapas.h"
#include "menu/TiendaController.h"
#include "menu/regalosEspecialesController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"

namespace {

using mundoMenu::MundoMenu;

// A menu world over a store file of its own, so that a test can compare what the world holds with
// what has reached the disk. The world is optional because it is built after the file has been
// cleared and torn down before the file is removed.
struct Tienda {
    std::filesystem::path archivo;
    std::optional<MundoMenu> mundo;

    // Boots the menu with `siembra` applied to the store first, and runs its first frame.
    template <class F>
    Tienda(const std::string& nombre, F siembra) : archivo(mundoMenu::archivoTemporal(nombre)) {
        // A file left behind by an interrupted run would mix its values into the seed.
        std::filesystem::remove(archivo);
        mundo.emplace([&](engine::World& w) {
            // The order matters: the temporary store replaces the world's own, the seed goes into
            // it, and the save puts it on disk, so guardado can read the starting values before
            // the test does anything.
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
            siembra(w.prefs());
            w.prefs().save();
        });
        mundo->frames(1);
    }
    explicit Tienda(const std::string& nombre) : Tienda(nombre, [](engine::PreferenceStore&) {}) {}
    ~Tienda() {
        // The world goes before the file, so that nothing in it can write the file again after the
        // removal.
        mundo.reset();
        std::filesystem::remove(archivo);
    }
    engine::World& world() { return *mundo->world; }
    TiendaController& tienda() { return *world().find(kNombreControladorTienda)->getComponent<TiendaController>(); }
    engine::Random& azar() { return world().random(); }
    // The store as another process would read it now.
    int guardado(const std::string& clave) {
        // Reads the file afresh, so a value that was set but not yet saved still shows as its old
        // one. A key that is not there reads as 0.
        engine::Log log;
        return engine::PreferenceStore(archivo, log).getInt(clave, 0);
    }
    engine::Button& boton(std::string_view nombre) {
        return *buscaObjeto::porNombre(world(), nombre)->getComponent<engine::Button>();
    }
    static bool visible(const engine::Handle<engine::CanvasGroup>& grupo) { return grupo->alpha > 0.5f && grupo->interactable; }
    int suenan(std::string_view clip) { return world().system<engine::Audio>().timesPlayed(clip); }
    // What a slot shows: its one visible picture and its amount.
    std::string muestra(int n) {
        // A word is added for each active picture and badge, then the amount. Two pictures active
        // together give two words and fail the comparison. A skin has no amount, so its text ends
        // in a space: "skin badge1 ".
        const TiendaController::RanuraCofre& r = tienda().ranuras[static_cast<std::size_t>(n)];
        std::string s;
        if (r.imgDiamantes->activeSelf()) s += "diamonds ";
        if (r.imgMonedas->activeSelf()) s += "coins ";
        if (r.imgLlaves->activeSelf()) s += "key ";
        if (r.imgSkins->activeSelf()) s += "skin ";
        // Badges are read with activeInHierarchy, unlike the pictures, because one left switched
        // on under a hidden parent is not on screen and must not be listed.
        for (int b = 0; b < 3; ++b)
            if (r.rangos[static_cast<std::size_t>(b)]->activeInHierarchy()) s += "badge" + std::to_string(b + 1) + " ";
        return s + r.textoRecompensa->text;
    }
    regalosEspecialesController& regalos() {
        return *world().find(kNombreRegalosEspeciales)->getComponent<regalosEspecialesController>();
    }
};

std::string claveSkin(TipoSwipe tipo, int indice) {
    return std::string(claves::clavesInventario[static_cast<std::size_t>(tipo)]) + std::to_string(indice);
}

// Marks skins 1 up to and including the last one that can be given away. Item 0 is left out, and
// so is anything past that limit.
void poseeTodo(engine::PreferenceStore& prefs, TipoSwipe tipo) {
    for (int m = 1; m <= regalosEspecialesController::ultimoRegalable(tipo); ++m) prefs.setInt(claveSkin(tipo, m), 1);
}

// Usage: one key opens the chest; the two slots are paid, shown and saved.
TEST(TiendaController, OneKeyOpensTheChestWithTwoRewardsSavedBeforeItReturns) {
    Tienda t("broadside-tienda-uso", [](engine::PreferenceStore& p) { p.setInt("llaves", 1); });
    const int monedas = t.world().prefs().getInt("monedas", 0);
    const int diamantes = t.world().prefs().getInt("diamantes", 0);
    for (int draw : {0, 5, 2, 30, 3}) t.azar().queueInt(draw);  // key sound; a1 b1 (diamonds x2); a2 b2 (coins x6000)
    t.tienda().usaLlaveCofre();
    // An entry left in the queue would mean that the opening drew fewer numbers than planned, and
    // the rewards below would then come from the wrong draws.
    EXPECT_TRUE(t.azar().scriptEmpty());
    EXPECT_TRUE(t.azar().scriptFaults().empty());
    EXPECT_EQ(t.muestra(0), "diamonds x2");
    EXPECT_EQ(t.muestra(1), "coins x6000");
    EXPECT_TRUE(Tienda::visible(t.tienda().canvasRecompensaCofreLlave));
    EXPECT_EQ(t.guardado("llaves"), 0);
    EXPECT_EQ(t.guardado("diamantes"), diamantes + 2);
    EXPECT_EQ(t.guardado("monedas"), monedas + 6000);
    // No frame has run since the opening, so spending the last key must itself grey the button and
    // hide its key count.
    EXPECT_FALSE(t.tienda().botAbrirCofre->interactable);
    EXPECT_FALSE(t.tienda().numLlavesEnBotonAbrirCofre->activeSelf());
}

TEST(TiendaController, EveryBandOfTheChestTablePaysItsReward) {
    struct Caso {
        int a, b;
        std::string muestra;
        int monedas, diamantes, llaves;  // change in the store after the opening (the spent key counted)
    };
    // The cases stand on the edges of the bands: a from 1 to 19 pays b diamonds, 20 to 60 pays b
    // times 2000 coins, and 61 to 70 pays one key whatever b is. So a = 60 with b = 3 gives 6000
    // coins. A won key cancels the spent one, which is why the key change is 0 in the last two
    // cases and -1 in the others.
    const Caso casos[] = {
        {1, 1, "diamonds x1", 0, 1, -1},   {19, 3, "diamonds x3", 0, 3, -1}, {20, 1, "coins x2000", 2000, 0, -1},
        {60, 3, "coins x6000", 6000, 0, -1}, {61, 2, "key x1", 0, 0, 0},      {70, 3, "key x1", 0, 0, 0},
    };
    for (const Caso& c : casos)
        for (int slot : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.a) + " in slot " + std::to_string(slot + 1));
            // A fresh world and store for every case and slot keep one opening's amounts out of
            // the next.
            Tienda t("broadside-tienda-tabla", [](engine::PreferenceStore& p) { p.setInt("llaves", 3); });
            const int monedas = t.guardado("monedas"), diamantes = t.guardado("diamantes");
            // The other slot wins one diamond.
            const int a1 = slot == 0 ? c.a : 1, b1 = slot == 0 ? c.b : 1, a2 = slot == 1 ? c.a : 1, b2 = slot == 1 ? c.b : 1;
            for (int draw : {0, a1, b1, a2, b2}) t.azar().queueInt(draw);
            t.tienda().usaLlaveCofre();
            EXPECT_TRUE(t.azar().scriptEmpty());
            EXPECT_TRUE(t.azar().scriptFaults().empty());
            EXPECT_EQ(t.muestra(slot), c.muestra);
            EXPECT_EQ(t.muestra(1 - slot), "diamonds x1");
            EXPECT_EQ(t.guardado("monedas"), monedas + c.monedas);
            // The extra 1 is the other slot's diamond: a = 19 with b = 3 adds 3 + 1 = 4.
            EXPECT_EQ(t.guardado("diamantes"), diamantes + c.diamantes + 1);
            EXPECT_EQ(t.guardado("llaves"), 3 + c.llaves);
        }
}

// a 71..98 is a skin: the slot draws the kind (1 ship, 2 cannon skin, 3 hero), then the picker
// its rarity entry and candidate; nothing left of the kind pays 5000 coins.
TEST(TiendaController, ASkinSlotGrantsAnUnownedSkinWithItsBadgeOrCoinsWhenNoneIsLeft) {
    struct Caso {
        int a, clase;
        TipoSwipe tipo;
        bool todoPoseido;
    };
    // 71 and 98 are the ends of the skin band and 85 lies inside it. The three kinds appear once
    // with skins left to win, and two of them again with everything owned, which forces the
    // payment in coins.
    const Caso casos[] = {{71, 1, TipoSwipe::Barco, false}, {85, 2, TipoSwipe::Bala, false}, {98, 3, TipoSwipe::Personaje, false},
                          {71, 1, TipoSwipe::Barco, true},  {98, 2, TipoSwipe::Bala, true}};
    constexpr int kEntradaRango1 = 9;  // arrayProbRango's first 1
    for (const Caso& c : casos)
        for (int slot : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.a) + " kind " + std::to_string(c.clase) + (c.todoPoseido ? " all owned" : "") +
                         " slot " + std::to_string(slot + 1));
            Tienda t("broadside-tienda-skin", [&](engine::PreferenceStore& p) {
                p.setInt("llaves", 1);
                if (c.todoPoseido) poseeTodo(p, c.tipo);
            });
            const int monedas = t.guardado("monedas");
            // The list must be taken before the chest is opened, since the granted skin is no
            // longer available afterwards. Its entry at kMaxCandidatos holds the number of
            // candidates, which fill the list from index 0: with 4 of them, drawing 3 picks the
            // last.
            const auto lista = t.regalos().devuelveDisponibles(c.tipo, 1);
            // Slot order: both a and b first, then the skin slot's kind and the picker's draws.
            t.azar().queueInt(0);
            for (int s = 0; s < 2; ++s) {
                t.azar().queueInt(s == slot ? c.a : 1);
                t.azar().queueInt(1);
            }
            t.azar().queueInt(c.clase);
            t.azar().queueInt(kEntradaRango1);
            // With everything owned there is no candidate to draw, and a number queued for one
            // would stay in the script and fail the check below.
            if (!c.todoPoseido) t.azar().queueInt(lista[regalosEspecialesController::kMaxCandidatos] - 1);  // the last candidate
            t.tienda().usaLlaveCofre();
            EXPECT_TRUE(t.azar().scriptEmpty());
            EXPECT_TRUE(t.azar().scriptFaults().empty());
            if (c.todoPoseido) {
                EXPECT_EQ(t.muestra(slot), "coins x5000");
                EXPECT_EQ(t.guardado("monedas"), monedas + 5000);
                continue;
            }
            const int ganado = lista[static_cast<std::size_t>(lista[regalosEspecialesController::kMaxCandidatos] - 1)];
            ASSERT_GT(ganado, 0);
            EXPECT_EQ(t.muestra(slot), "skin badge1 ");
            EXPECT_EQ(t.guardado(claveSkin(c.tipo, ganado)), 1);
            EXPECT_EQ(t.guardado("llaves"), 0);
            // Unchanged coins show that the payment for having no skin left is not made on top of
            // a granted skin.
            EXPECT_EQ(t.guardado("monedas"), monedas);
            const auto item = t.world().find(kNombreAlmacenGo)->getComponent<AlmacenGoController>()->catalogoMenu(c.tipo).elemento(ganado);
            ASSERT_TRUE(item);
            EXPECT_EQ(t.tienda().ranuras[static_cast<std::size_t>(slot)].imgSkinConcreta->sprite, item->sprite);
        }
}

// Two skins, then an opening of coins and diamonds: the earlier skins and badges are gone.
TEST(TiendaController, TwoSkinSlotsAreSavedWithTheSpentKeyAndTheNextOpeningHidesThem) {
    Tienda t("broadside-tienda-dos-skins", [](engine::PreferenceStore& p) { p.setInt("llaves", 2); });
    // Key sound; a1 b1 a2 b2; slot 1: a ship, rarity entry 9 (rarity 1), the first candidate; slot 2: a hero, the same.
    for (int draw : {0, 80, 1, 90, 1, 1, 9, 0, 3, 9, 0}) t.azar().queueInt(draw);
    // Both winners are noted before the opening. The two skins are of different kinds, so granting
    // the ship does not change the list of heroes.
    const int barco = t.regalos().devuelveDisponibles(TipoSwipe::Barco, 1)[0];
    const int personaje = t.regalos().devuelveDisponibles(TipoSwipe::Personaje, 1)[0];
    t.tienda().usaLlaveCofre();
    ASSERT_TRUE(t.azar().scriptEmpty());
    EXPECT_EQ(t.guardado("llaves"), 1);
    EXPECT_EQ(t.guardado(claveSkin(TipoSwipe::Barco, barco)), 1);
    EXPECT_EQ(t.guardado(claveSkin(TipoSwipe::Personaje, personaje)), 1);
    EXPECT_EQ(t.muestra(0), "skin badge1 ");
    EXPECT_EQ(t.muestra(1), "skin badge1 ");
    // The draws give a = 30, b = 1 for 2000 coins and a = 5, b = 1 for one diamond. The whole text
    // of a slot is compared, so a skin or badge still showing from the first opening would appear
    // in it.
    for (int draw : {0, 30, 1, 5, 1}) t.azar().queueInt(draw);
    t.tienda().usaLlaveCofre();
    EXPECT_EQ(t.muestra(0), "coins x2000");
    EXPECT_EQ(t.muestra(1), "diamonds x1");
}

TEST(TiendaController, TheChestButtonFollowsTheKeysAndAWonKeyReEnablesItAtOnce) {
    Tienda t("broadside-tienda-boton");
    engine::Button& boton = t.boton("botAbrirCofre");
    ASSERT_EQ(t.world().prefs().getInt("llaves", 0), 0);
    EXPECT_FALSE(boton.interactable);
    EXPECT_FALSE(t.tienda().numLlavesEnBotonAbrirCofre->activeSelf());
    // Nothing happens without a key, not even a draw.
    t.azar().queueInt(61);
    t.tienda().usaLlaveCofre();
    EXPECT_FALSE(t.azar().scriptEmpty());
    EXPECT_FALSE(Tienda::visible(t.tienda().canvasRecompensaCofreLlave));
    t.azar().clearScript();

    t.world().prefs().setInt("llaves", 1);  // a key from elsewhere: the check notices within a second
    // Writing to the store does not tell the shop anything; the button waits for the periodic
    // check.
    fixtures::avanzarSegundos(t.world(), 1.05f);
    EXPECT_TRUE(boton.interactable);
    EXPECT_TRUE(t.tienda().numLlavesEnBotonAbrirCofre->activeSelf());
    for (int draw : {0, 61, 1, 1, 1}) t.azar().queueInt(draw);  // slot 1 wins a key
    t.tienda().usaLlaveCofre();
    // No time passes before this check, so the opening itself must refresh the button: 1 key, less
    // 1 spent, plus 1 won, leaves 1.
    EXPECT_TRUE(boton.interactable);
    EXPECT_EQ(t.guardado("llaves"), 1);
    // Both slots win a diamond, so this time the last key goes without a replacement.
    for (int draw : {0, 1, 1, 1, 1}) t.azar().queueInt(draw);
    t.tienda().usaLlaveCofre();
    EXPECT_FALSE(boton.interactable);
    EXPECT_FALSE(t.tienda().numLlavesEnBotonAbrirCofre->activeSelf());
    // The check keeps running for the scene's life.
    t.world().prefs().setInt("llaves", 4);
    fixtures::avanzarSegundos(t.world(), 3.0f);
    EXPECT_TRUE(boton.interactable);
}

TEST(TiendaController, TheCodeTextsAreNonEmptyDistinctAndNoneInsideAnother) {
    const auto& codigos = TiendaController::kTextosCodigo;
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        SCOPED_TRACE(std::string(codigos[i]));
        EXPECT_FALSE(codigos[i].empty());
        EXPECT_EQ(TiendaController::enMayusculas(codigos[i]), codigos[i]) << "typed text is upper-cased before the test";
        EXPECT_LE(codigos[i].size(), static_cast<std::size_t>(TiendaController::kLongitudCodigo));
        // Redeeming looks for a code anywhere inside the typed text. If one code were part of
        // another, typing the longer one would match the shorter one as well.
        for (std::size_t j = 0; j < codigos.size(); ++j)
            if (i != j) {
                EXPECT_EQ(codigos[j].find(codigos[i]), std::string_view::npos) << codigos[j];
            }
    }
}

TEST(TiendaController, UpperCasingTouchesOnlyAsciiLetters) {
    // In UTF-8 the accented letters take more than one byte, and those bytes must pass through
    // unchanged, as must digits, hyphens and spaces.
    EXPECT_EQ(TiendaController::enMayusculas("abc-xyz 09 ñé ß"), "ABC-XYZ 09 ñé ß");
}

std::string minusculas(std::string_view texto) {
    std::string t(texto);
    // Shifts ASCII capitals and leaves the rest alone: 'C' - 'A' + 'a' is 'c'. Digits in a code
    // therefore stay as they are.
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

// What a redeemed code should add to the store, with items given as store keys. The default, zeros
// and an empty list, serves for a refused text.
struct Pago {
    int monedas = 0, diamantes = 0, llaves = 0;
    std::vector<std::string> items;
};

TEST(TiendaController, ATypedCodeRedeemsTheFirstUnpaidCodeItContainsOnce) {
    const std::string c1(TiendaController::kTextosCodigo[0]), c2(TiendaController::kTextosCodigo[1]),
        c3(TiendaController::kTextosCodigo[2]);
    const Pago p1{0, 0, 2, {"barco5"}}, p2{25000, 2, 0, {}}, p3{10000, 0, 0, {"bala3"}};
    struct Caso {
        std::string nombre, tecleado;
        std::vector<int> yaCanjeados;  // codes 1..3 already paid
        int canjeado;                  // 0 none
        Pago pago;
    };
    // Codes are tried by number, not in the order typed: c3 + c2 + c1 pays code 1 when none is
    // paid and code 3 once 1 and 2 are. One attempt pays one code, even if the text holds more.
    // The code must be unbroken: an "x" after its third character is enough for a refusal.
    const Caso casos[] = {
        {"code 1", c1, {}, 1, p1},
        {"code 2 in lower case", minusculas(c2), {}, 2, p2},
        {"code 3 inside other text", "  my code: " + minusculas(c3) + "!! ", {}, 3, p3},
        {"code 1 again", c1, {1}, 0, {}},
        {"codes 1 and 2 with 1 paid", c1 + c2, {1}, 2, p2},
        {"all three with 1 and 2 paid", c3 + c2 + c1, {1, 2}, 3, p3},
        {"all three, none paid: code 1 first", c3 + c2 + c1, {}, 1, p1},
        {"an unknown text", "FREECOINS", {}, 0, {}},
        {"nothing typed", "", {}, 0, {}},
        {"a code cut by a letter", c1.substr(0, 3) + "x" + c1.substr(3), {}, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases number the codes from 1 and the key array from 0, hence n - 1. A stored 1
        // marks a code as paid.
        Tienda t("broadside-tienda-codigo", [&](engine::PreferenceStore& p) {
            for (int n : c.yaCanjeados) p.setInt(claves::kCodigosPromocionales[static_cast<std::size_t>(n - 1)], 1);
        });
        const int monedas = t.guardado("monedas"), diamantes = t.guardado("diamantes"), llaves = t.guardado("llaves");
        t.tienda().textInputCupon->text = c.tecleado;
        const int rechazos = t.suenan("clicCompraDesactivado");
        t.tienda().canjeaCupon();
        EXPECT_EQ(t.suenan("clicCompraDesactivado"), rechazos + (c.canjeado == 0 ? 1 : 0));
        for (int n = 1; n <= 3; ++n) {
            // A code paid earlier keeps its mark but its panel stays hidden; just the code
            // redeemed by this attempt opens one.
            const bool pagado = n == c.canjeado ||
                                std::find(c.yaCanjeados.begin(), c.yaCanjeados.end(), n) != c.yaCanjeados.end();
            EXPECT_EQ(t.guardado(std::string(claves::kCodigosPromocionales[static_cast<std::size_t>(n - 1)])), pagado ? 1 : 0) << n;
            EXPECT_EQ(Tienda::visible(t.tienda().panelesCodigo[static_cast<std::size_t>(n - 1)]), n == c.canjeado) << n;
        }
        EXPECT_EQ(t.guardado("monedas"), monedas + c.pago.monedas);
        EXPECT_EQ(t.guardado("diamantes"), diamantes + c.pago.diamantes);
        EXPECT_EQ(t.guardado("llaves"), llaves + c.pago.llaves);
        // Both items are looked at in every case, so one handed out by the wrong code fails too.
        for (const std::string& item : {std::string("barco5"), std::string("bala3")}) {
            const bool dado = std::find(c.pago.items.begin(), c.pago.items.end(), item) != c.pago.items.end();
            EXPECT_EQ(t.guardado(item), dado ? 1 : 0) << item;
        }
        EXPECT_EQ(t.tienda().textInputCupon->text, c.tecleado) << "the typed text stays";
    }
}

TEST(TiendaController, ACodePaysOnceEvenWhenTypedAgainInAnotherCase) {
    Tienda t("broadside-tienda-segunda");
    const std::string codigo(TiendaController::kTextosCodigo[1]);
    t.tienda().textInputCupon->text = codigo;
    t.tienda().canjeaCupon();
    const int monedas = t.guardado("monedas");
    t.tienda().textInputCupon->text = minusculas(codigo);
    // The first attempt pays and makes no refusal sound, so the single refusal counted at the end
    // belongs to this one.
    t.tienda().canjeaCupon();
    EXPECT_EQ(t.guardado("monedas"), monedas);
    EXPECT_EQ(t.suenan("clicCompraDesactivado"), 1);
}

// Through the buttons a person presses: the shop, the chest and its close button, the code tab,
// typing in the field (which takes at most 32 characters) and the redeem button.
TEST(TiendaController, TheShopsButtonsOpenAChestAndRedeemACode) {
    Tienda t("broadside-tienda-botones", [](engine::PreferenceStore& p) { p.setInt("llaves", 1); });
    const MenuController& hub = t.mundo->hub();
    ASSERT_TRUE(t.boton("botTienda").click());
    t.mundo->frames(1);
    EXPECT_TRUE(Tienda::visible(hub.canvasTienda));
    EXPECT_FALSE(Tienda::visible(t.tienda().canvasCupon));
    EXPECT_EQ(t.tienda().numLlavesEnBotonAbrirCofre->getComponentInChildren<engine::TextLabel>()->text, "1");

    // Slot 1 gets a = 20 and b = 2, so 2 * 2000 = 4000 coins, and slot 2 gets 2 diamonds. Neither
    // wins a key, so the button cannot be clicked again afterwards.
    for (int draw : {0, 20, 2, 1, 2}) t.azar().queueInt(draw);
    const int monedas = t.guardado("monedas");
    ASSERT_TRUE(t.boton("botAbrirCofre").click());
    EXPECT_TRUE(Tienda::visible(t.tienda().canvasRecompensaCofreLlave));
    EXPECT_EQ(t.guardado("monedas"), monedas + 4000);
    EXPECT_EQ(t.guardado("llaves"), 0);
    ASSERT_TRUE(t.boton("botCerrarRecompensaLlave").click());
    EXPECT_FALSE(Tienda::visible(t.tienda().canvasRecompensaCofreLlave));
    EXPECT_FALSE(t.boton("botAbrirCofre").click()) << "no key left";

    ASSERT_TRUE(t.boton("botCanjearCodigo").click());
    EXPECT_TRUE(Tienda::visible(t.tienda().canvasCupon));
    auto& campo = *buscaObjeto::porNombre(t.world(), "campoCupon")->getComponent<engine::InputField>();
    campo.activate();
    campo.type(std::string(40, ' ') + std::string(TiendaController::kTextosCodigo[0]));  // cut at 32: no code
    ASSERT_TRUE(t.boton("botCanjearCupon").click());
    EXPECT_EQ(t.guardado("codigoPromocional1"), 0);
    // The field is full of spaces at this point and must be emptied, or the new text would find no
    // room.
    campo.setText("");
    campo.activate();
    campo.type("  " + minusculas(TiendaController::kTextosCodigo[0]));
    // The other tests put their text straight into this label before redeeming, so what is typed
    // in the field has to arrive there unchanged.
    EXPECT_EQ(t.tienda().textInputCupon->text, campo.text());
    ASSERT_TRUE(t.boton("botCanjearCupon").click());
    EXPECT_EQ(t.guardado("codigoPromocional1"), 1);
    EXPECT_EQ(t.guardado("barco5"), 1);
    // The chest used up the one key, so these two come from the code.
    EXPECT_EQ(t.guardado("llaves"), 2);
    EXPECT_TRUE(Tienda::visible(t.tienda().panelesCodigo[0]));
    ASSERT_TRUE(t.boton("botCerrarCodigo1").click());
    EXPECT_FALSE(Tienda::visible(t.tienda().panelesCodigo[0]));
    // Closing the code's reward panel closes the code tab with it, so one button leads back to the
    // shop.
    EXPECT_FALSE(Tienda::visible(t.tienda().canvasCupon));
    fixtures::avanzarSegundos(t.world(), 1.05f);  // the next check sees the two keys the code gave
    EXPECT_TRUE(t.boton("botAbrirCofre").click());
}

}  // namespace

#include "fixtures/CarpetaTemporal.h"
#include "fixtures/VentanaPrueba.h"

namespace {

// The shop over the harbour with its chest button lit while there are keys and greyed without;
// the code tab, a code's reward panel and the chest's reward panel in turn.
TEST(TiendaController, TheShopScreensAreDrawnReadably) {
    Tienda t("broadside-tienda-dibujo", [](engine::PreferenceStore& p) { p.setInt("llaves", 1); });
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(t.world()));
    const fixtures::CarpetaTemporal dir("broadside-tienda");
    ASSERT_TRUE(t.boton("botTienda").click());
    t.mundo->frames(2);
    const auto conLlave = fixtures::capturaPantalla(t.world(), dir / "tienda.png");
    ASSERT_TRUE(conLlave);
    // The open-chest button's left end, clear of its label.
    const int x = conLlave->width / 2 - 360, y = conLlave->height / 2 + 170;
    // This colour, taken while there is a key, is the reference for the last picture, which reads
    // the same point again.
    const auto verde = conLlave->at(x, y);
    EXPECT_GT(verde.g, verde.r + 0.25f);
    t.tienda().activaCanvasCupon();
    ASSERT_TRUE(fixtures::capturaPantalla(t.world(), dir / "cupon.png"));
    // Code 2 pays coins and diamonds but no key. The one key is thus still there for the chest,
    // and none is left for the final picture.
    t.tienda().textInputCupon->text = std::string(TiendaController::kTextosCodigo[1]);
    t.tienda().canjeaCupon();
    ASSERT_TRUE(fixtures::capturaPantalla(t.world(), dir / "codigo.png"));
    t.tienda().desactivaTodosCanvas();
    // After the sound's 0 come a = 80, b = 1 for slot 1 and a = 40, b = 3 for slot 2, which is 3 *
    // 2000 coins. The last three are the skin's kind 1, rarity entry 9 and candidate 0.
    for (int draw : {0, 80, 1, 40, 3, 1, 9, 0}) t.azar().queueInt(draw);  // a ship skin and 6000 coins
    t.tienda().usaLlaveCofre();
    const auto cofre = fixtures::capturaPantalla(t.world(), dir / "cofre.png");
    ASSERT_TRUE(cofre);
    const auto oro = cofre->at(cofre->width / 2 + 150, cofre->height / 2 - 20);  // slot 2's coin
    // Gold shows as strong red and green with little blue, so the three limits together tell the
    // coin from a white or grey background.
    EXPECT_GT(oro.r, 0.8f);
    EXPECT_GT(oro.g, 0.6f);
    EXPECT_LT(oro.b, 0.4f);
    // The reward panel is closed first, so that the point read below shows the chest button again.
    t.tienda().desactivaElementosYPanelRecompensaLlave();
    const auto sinLlave = fixtures::capturaPantalla(t.world(), dir / "sin-llave.png");
    ASSERT_TRUE(sinLlave);
    const auto gris = sinLlave->at(x, y);
    EXPECT_LT(gris.g, verde.g - 0.1f) << "greyed while it cannot open a chest";
}

}  // namespace
