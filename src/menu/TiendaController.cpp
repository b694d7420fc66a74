/*
 * Runs the key chest and the promotional codes of the shop, paying both through the menu hub's
 * wallet. Opening a chest takes a key, draws two slots, pays and paints each one, and then reveals
 * the panel. Redeeming a code marks it as used, shows its panel and pays it. Both paths look for
 * the hub before changing any preference, so a scene without one costs the player neither key nor
 * code. The key count in the preferences drives the open button, which is refreshed by a repeating
 * check and around each opening.
 */
#include "menu/TiendaController.h"

#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMapas.h"
#include "menu/NombresMenu.h"
#include "menu/PremioSkin.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"

namespace {

// The key chest, per slot: a is drawn from 1..kTopeSorteo and falls in the first band whose top it
// does not pass; b, drawn from 1..kTopeCantidad, is the diamonds or the coins' multiple.
constexpr int kTopeSorteo = 98;
constexpr int kTopeCantidad = 3;
// The tops must rise in this order, because pagaRanura tests them in turn. Out of 98 values, 1 to
// 19 give diamonds (19), 20 to 60 coins (41), 61 to 70 a key (10) and 71 to 98 a skin (28).
constexpr int kTopeDiamantes = 19;
constexpr int kTopeMonedas = 60;
constexpr int kTopeLlave = 70;
// Multiplied by b, so a coin slot pays 2000, 4000 or 6000.
constexpr int kMonedasPorCantidad = 2000;
constexpr int kMonedasSinSkin = 5000;  // a skin slot when the picker finds nothing
// The skin slot's kind, drawn from 1..3.
constexpr std::array<TipoSwipe, 3> kTiposSkin{TipoSwipe::Barco, TipoSwipe::Bala, TipoSwipe::Personaje};

// The codes' rewards, in the order they are paid. Items are stored straight under their
// ownership key; the carousels show them owned the next time they recompute.
constexpr int kLlavesCodigo1 = 2;
constexpr int kBarcoCodigo1 = 5;
constexpr int kMonedasCodigo2 = 25000;
constexpr int kDiamantesCodigo2 = 2;
constexpr int kBalaCodigo3 = 3;
constexpr int kMonedasCodigo3 = 10000;

constexpr float kPrimeraComprobacion = 1.0f;  // s
constexpr float kPeriodoComprobacion = 1.0f;  // s

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

}  // namespace

// Works byte by byte on the ASCII range without consulting the locale, so accented letters keep
// their bytes.
std::string TiendaController::enMayusculas(std::string_view texto) {
    std::string t(texto);
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

// Finds the scene objects by name, then blanks the reward panel, which needs the canvas handle
// found just before.
void TiendaController::awake() {
    engine::World& w = world();
    menuControllerScript = buscaObjeto::componente<MenuController>(w, kNombreControladorMenu);
    canvasRecompensaCofreLlave = buscaObjeto::componente<engine::CanvasGroup>(w, kNombreCanvasRecompensaCofreLlave);
    almacenScript = buscaObjeto::componente<AlmacenGoController>(w, kNombreAlmacenGo);
    desactivaElementosYPanelRecompensaLlave();
}

void TiendaController::start() {
    // A reference set by the scene builder is kept; the search by name is only the fallback.
    if (!regalosScript)
        regalosScript = buscaObjeto::componente<regalosEspecialesController>(world(), kNombreRegalosEspeciales);
    desactivaTodosCanvas();
    checkBotLlavesCofresActivo();
    desactivaElementosYPanelRecompensaLlave();
    for (RanuraCofre& ranura : ranuras) desactivaTodosRango(ranura);
    // Polling lets the button follow key changes made elsewhere within about a second. The direct
    // call above covers the time before the first repetition.
    invokeRepeating(&TiendaController::checkBotLlavesCofresActivo, kPrimeraComprobacion, kPeriodoComprobacion);
}

// Prefers the scene's own reference and falls back on the hub found by name in awake.
MenuController* TiendaController::hubParaPagar() {
    if (MenuController* menu = menuScript.get()) return menu;
    if (MenuController* menu = menuControllerScript.get()) return menu;
    world().log().warning("TiendaController on " + gameObject().name() + ": no \"" +
                          std::string(kNombreControladorMenu) + "\" to pay through, nothing paid");
    return nullptr;
}

// --- the key chest

void TiendaController::checkBotLlavesCofresActivo() {
    const bool hayLlaves = world().prefs().getInt(claves::kLlaves, 0) > 0;
    if (engine::Button* boton = botAbrirCofre.get()) boton->interactable = hayLlaves;
    activa(numLlavesEnBotonAbrirCofre, hayLlaves);
}

// The key is taken only after both the count and the hub have been checked, and before the rewards
// are drawn. The button check has to follow the write, since it reads the count back from the
// preferences.
void TiendaController::usaLlaveCofre() {
    engine::PreferenceStore& prefs = world().prefs();
    const int llaves = prefs.getInt(claves::kLlaves, 0);
    if (llaves <= 0) return;
    MenuController* menu = hubParaPagar();
    if (!menu) return;
    // Saved by the rewards' wallet saves.
    prefs.setInt(claves::kLlaves, llaves - 1);
    menu->actualizaLlavesMenu();
    checkBotLlavesCofresActivo();
    menu->lanzaSonidoLlave();
    generaRecompensaLlaveCofre(*menu);
}

// Resets both slots first, because an earlier opening may have left images, texts and badges on
// them. The panel is shown last, once the new rewards are in place.
void TiendaController::generaRecompensaLlaveCofre(MenuController& menu) {
    for (RanuraCofre& ranura : ranuras) desactivaTodosRango(ranura);
    desactivaElementosYPanelRecompensaLlave();
    engine::Random& azar = world().random();
    // The four draws are made before paying because a skin slot draws again inside pagaRanura.
    // Taken in between, the second slot's numbers would depend on what the first one won.
    const int a1 = azar.rangeInclusive(1, kTopeSorteo);
    const int b1 = azar.rangeInclusive(1, kTopeCantidad);
    const int a2 = azar.rangeInclusive(1, kTopeSorteo);
    const int b2 = azar.rangeInclusive(1, kTopeCantidad);
    pagaRanura(menu, ranuras[0], a1, b1);
    pagaRanura(menu, ranuras[1], a2, b2);
    MenuController::muestra(canvasRecompensaCofreLlave.get());
    checkBotLlavesCofresActivo();  // a won key lets the button open the next chest at once
}

// Pays one slot by the band that a falls in. With a = 45 and b = 2 it shows x4000 and adds 4000
// coins; with a = 65 it adds one key and b plays no part; a = 80 tries a skin.
void TiendaController::pagaRanura(MenuController& menu, RanuraCofre& ranura, int a, int b) {
    if (a <= kTopeDiamantes) {
        muestraCantidad(ranura, ranura.imgDiamantes, b);
        menu.sumaDiamantes(b);
    } else if (a <= kTopeMonedas) {
        muestraCantidad(ranura, ranura.imgMonedas, b * kMonedasPorCantidad);
        menu.sumaMonedas(b * kMonedasPorCantidad);
    } else if (a <= kTopeLlave) {
        muestraCantidad(ranura, ranura.imgLlaves, 1);
        menu.sumaLlaves(1);
    } else {
        // The draw runs from 1 to 3, so one is subtracted to index the array.
        const TipoSwipe tipo = kTiposSkin[static_cast<std::size_t>(world().random().rangeInclusive(1, 3) - 1)];
        regalosEspecialesController* regalos = regalosScript.get();
        // Without the gifts controller, or when no skin is granted, the result is empty and the
        // slot pays 5000 coins instead, so it does not end without a reward.
        const auto skin = regalos ? premioSkin::concede(world(), *regalos, &menu, almacenScript.get(), tipo) : std::nullopt;
        if (skin) {
            engine::Image* imagen = ranura.imgSkinConcreta.get();
            premioSkin::muestra(*skin, imagen ? &imagen->gameObject() : nullptr, imagen);
            seteaRango(ranura, skin->rango);
        } else {
            muestraCantidad(ranura, ranura.imgMonedas, kMonedasSinSkin);
            menu.sumaMonedas(kMonedasSinSkin);
        }
    }
}

void TiendaController::muestraCantidad(RanuraCofre& ranura, const engine::Handle<engine::GameObject>& imagen, int cantidad) {
    activa(imagen, true);
    if (engine::TextLabel* texto = ranura.textoRecompensa.get()) texto->text = "x" + std::to_string(cantidad);
}

// Clears texts and images and hides the panel, but leaves the rarity badges alone; callers that
// need those gone also call desactivaTodosRango.
void TiendaController::desactivaElementosYPanelRecompensaLlave() {
    for (RanuraCofre& ranura : ranuras) {
        if (engine::TextLabel* texto = ranura.textoRecompensa.get()) texto->text.clear();
        for (const auto* imagen : {&ranura.imgDiamantes, &ranura.imgMonedas, &ranura.imgLlaves, &ranura.imgSkins})
            activa(*imagen, false);
    }
    MenuController::esconde(canvasRecompensaCofreLlave.get());
}

// Rarity 1 to 3 maps to badge index 0 to 2. Any other value leaves the slot without a badge.
void TiendaController::seteaRango(RanuraCofre& ranura, int rango) {
    desactivaTodosRango(ranura);
    if (rango >= 1 && rango <= 3) activa(ranura.rangos[static_cast<std::size_t>(rango - 1)], true);
}

void TiendaController::desactivaTodosRango(RanuraCofre& ranura) {
    for (const auto& r : ranura.rangos) activa(r, false);
}

// --- tabs and codes

void TiendaController::desactivaTodosCanvas() {
    MenuController::esconde(canvasCupon.get());
    for (const auto& panel : panelesCodigo) MenuController::esconde(panel.get());
}

void TiendaController::activaCanvasCupon() { MenuController::muestra(canvasCupon.get()); }

// Looks for each code inside the typed text, so extra characters around it do not matter. Only one
// code is paid per call: text containing two unpaid codes redeems the earlier one in the table now
// and the other on the next press. If nothing is left to pay, the refusal sound plays.
void TiendaController::canjeaCupon() {
    MenuController* menu = hubParaPagar();
    if (!menu) return;
    const engine::TextLabel* campo = textInputCupon.get();
    const std::string tecleado = enMayusculas(campo ? std::string_view(campo->text) : std::string_view());
    engine::PreferenceStore& prefs = world().prefs();
    for (int codigo = 0; codigo < kNumCodigos; ++codigo) {
        const auto k = static_cast<std::size_t>(codigo);
        if (tecleado.find(kTextosCodigo[k]) == std::string::npos) continue;
        if (prefs.getInt(claves::kCodigosPromocionales[k], 0) != 0) continue;  // paid already: try the next
        // The flag first: the wallet's saves then carry it, so no crash leaves a paid code redeemable.
        prefs.setInt(claves::kCodigosPromocionales[k], 1);
        MenuController::muestra(panelesCodigo[k].get());
        pagaCodigo(*menu, codigo);
        // Needed after the payment because code 0 writes its ship's ownership key after the wallet
        // call, so this save stores that key too.
        prefs.save();
        return;
    }
    menu->lanzaSonidoCompraDesactivada();
}

// Takes the zero-based index from canjeaCupon, while the reward constants count from 1: index 0
// uses the names ending in Codigo1.
void TiendaController::pagaCodigo(MenuController& menu, int codigo) {
    engine::PreferenceStore& prefs = world().prefs();
    switch (codigo) {
        case 0:
            menu.sumaLlaves(kLlavesCodigo1);
            prefs.setInt(std::string(claves::kPrefijoBarco) + std::to_string(kBarcoCodigo1), 1);
            break;
        case 1:
            menu.sumaMonedas(kMonedasCodigo2);
            menu.sumaDiamantes(kDiamantesCodigo2);
            break;
        // Stands for index 2, the last one canjeaCupon can pass.
        default:
            prefs.setInt(std::string(claves::kPrefijoBala) + std::to_string(kBalaCodigo3), 1);
            menu.sumaMonedas(kMonedasCodigo3);
            break;
    }
}
