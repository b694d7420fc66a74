#include "menu/regalosEspecialesController.h"

#include <algorithm>
#include <string>

#include "menu/BuscaObjeto.h"
#include "menu/ColorSkin.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"

namespace {

// Cells per rarity. They must add up to the size of arrayProbRango, here 9 + 6 + 5 + 1 = 21: awake
// writes one cell per unit without a bounds check, so a larger sum would run past the end and a
// smaller one would leave zeros, which count as rarity 0.
constexpr std::array<int, 4> kPesosRango{9, 6, 5, 1};

// The enumerator's value is the index, so TipoSwipe and clavesInventario must keep the same order.
std::string_view prefijo(TipoSwipe tipo) { return claves::clavesInventario[static_cast<std::size_t>(tipo)]; }

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

}  // namespace

void regalosEspecialesController::awake() {
    std::size_t celda = 0;
    for (int rango = 0; rango <= kRangoMaximo; ++rango)
        for (int n = 0; n < kPesosRango[static_cast<std::size_t>(rango)]; ++n) arrayProbRango[celda++] = rango;
    almacenScript = buscaObjeto::componente<AlmacenGoController>(world(), kNombreAlmacenGo);
    menuScript = buscaObjeto::componente<MenuController>(world(), kNombreControladorMenu);
}

int regalosEspecialesController::ultimoRegalable(TipoSwipe tipo) {
    switch (tipo) {
        case TipoSwipe::Barco: return AlmacenGoController::numSkinBarcos - 1;
        case TipoSwipe::Personaje: return AlmacenGoController::numPersonajes - 1;
        case TipoSwipe::Bala: break;
    }
    // The last kNumBalasEfecto cannon skins are held back: with, say, 20 skins and 4 of those, the
    // highest gift is 15.
    return AlmacenGoController::numBalas - tablaCatalogo::kNumBalasEfecto - 1;
}

regalosEspecialesController::ListaCandidatos regalosEspecialesController::devuelveDisponibles(TipoSwipe tipo, int rango) {
    ListaCandidatos lista{};
    const AlmacenGoController* almacen = almacenScript.get();
    if (!almacen) return lista;
    const CatalogoMenu& catalogo = almacen->catalogoMenu(tipo);
    // Bounded by the catalogue's size as well, since m indexes mejorasRango below.
    const int ultimo = std::min(ultimoRegalable(tipo), catalogo.size() - 1);
    int cuenta = 0;
    // Starts at 1 because 0 means no gift, and stops after 29 finds so that the last cell stays
    // free for the count.
    for (int m = 1; m <= ultimo && cuenta < kMaxCandidatos; ++m) {
        if (catalogo.mejorasRango()[static_cast<std::size_t>(m)] != rango) continue;
        if (world().prefs().getInt(std::string(prefijo(tipo)) + std::to_string(m), 0) != 0) continue;
        lista[static_cast<std::size_t>(cuenta++)] = m;
    }
    lista[kMaxCandidatos] = cuenta;
    return lista;
}

regalosEspecialesController::ListaCandidatos regalosEspecialesController::devuelveBarcosDisponibles(int rango) {
    return devuelveDisponibles(TipoSwipe::Barco, rango);
}
regalosEspecialesController::ListaCandidatos regalosEspecialesController::devuelveBalasDisponibles(int rango) {
    return devuelveDisponibles(TipoSwipe::Bala, rango);
}
regalosEspecialesController::ListaCandidatos regalosEspecialesController::devuelvePersonajesDisponibles(int rango) {
    return devuelveDisponibles(TipoSwipe::Personaje, rango);
}

bool regalosEspecialesController::haySkinDisponible(const ListaCandidatos& lista) {
    const int cuenta = std::min(lista[kMaxCandidatos], kMaxCandidatos);
    for (int n = 0; n < cuenta; ++n)
        if (lista[static_cast<std::size_t>(n)] != 0) return true;
    return false;
}

int regalosEspecialesController::devuelveRegalo(TipoSwipe tipo, int rangoADevolver) {
    // Drawn even when a rarity is asked for, so a call uses up this random number either way. The
    // index relies on range excluding its upper bound: 0 to 20 for 21 cells.
    const int sorteado = arrayProbRango[static_cast<std::size_t>(
        world().random().range(0, static_cast<int>(arrayProbRango.size())))];
    const int desde = rangoADevolver < 0 ? sorteado : rangoADevolver;
    // Only climbs: asked for 2 with nothing left there, it tries 3 and then returns 0, even if
    // commoner items remain. A start above 3 skips the loop and also returns 0.
    for (int rango = desde; rango <= kRangoMaximo; ++rango) {
        const ListaCandidatos lista = devuelveDisponibles(tipo, rango);
        if (!haySkinDisponible(lista)) continue;
        const int elegido = lista[static_cast<std::size_t>(world().random().range(0, lista[kMaxCandidatos]))];
        return elegido > 0 ? elegido : 0;
    }
    return 0;
}

int regalosEspecialesController::devuelveRegaloBarco(int rangoADevolver) {
    return devuelveRegalo(TipoSwipe::Barco, rangoADevolver);
}
int regalosEspecialesController::devuelveRegaloBala(int rangoADevolver) {
    return devuelveRegalo(TipoSwipe::Bala, rangoADevolver);
}
int regalosEspecialesController::devuelveRegaloPersonaje(int rangoADevolver) {
    return devuelveRegalo(TipoSwipe::Personaje, rangoADevolver);
}

// --- super chest

void regalosEspecialesController::generaSuperCofre(int rango) {
    MenuController* menu = menuScript.get();
    if (menu) menu->lanzaSonidoCofreEspecial();
    activa(panelSuperCofre, true);
    const int barco = devuelveRegaloBarco(rango);
    const int personaje = devuelveRegaloPersonaje(rango);
    const int bala = devuelveRegaloBala(rango);
    // Index 0 names the kind's first item, which everyone owns: storing it changes nothing.
    const auto concede = [&](TipoSwipe tipo, int indice) {
        const std::string clave = std::string(prefijo(tipo)) + std::to_string(indice);
        if (menu) menu->addObjetoAInventario(clave);
        else world().prefs().setInt(clave, 1);
    };
    // Granted before the panel is painted, so a missing image or catalogue in pagaElemento costs
    // only the picture, not the item.
    concede(TipoSwipe::Barco, barco);
    concede(TipoSwipe::Personaje, personaje);
    concede(TipoSwipe::Bala, bala);
    reseteaPanelSuperCofre();
    // Rarity 2 gives 10000. The hub is paid this once for the fourth element and once more for
    // each kind with no item left, so a chest without a ship to give pays 20000.
    const int monedas = rango * kMonedasPorRangoCofre;
    pagaElemento(elementos[0], TipoSwipe::Barco, barco, rango, monedas);
    pagaElemento(elementos[1], TipoSwipe::Personaje, personaje, rango, monedas);
    pagaElemento(elementos[2], TipoSwipe::Bala, bala, rango, monedas);
    muestraMonedas(elementos[3], monedas);
    if (menu) {
        menu->sumaMonedas(monedas);
        menu->sumaLlaves(1);
    } else {
        // Without the hub the grants went straight into the store, so they are saved here.
        world().prefs().save();
    }
}

// Must run before pagaElemento, which only switches things on: badges and pictures of an earlier
// chest would otherwise stay visible.
void regalosEspecialesController::reseteaPanelSuperCofre() {
    for (ElementoCofre& e : elementos) {
        for (const auto& badge : e.ran) activa(badge, false);
        activa(e.imgSkinGO, false);
        activa(e.imgMoneda, false);
        if (engine::TextLabel* texto = e.textMonedas.get()) texto->text.clear();
    }
}

void regalosEspecialesController::muestraMonedas(ElementoCofre& elemento, int monedas) {
    activa(elemento.imgMoneda, true);
    if (engine::TextLabel* texto = elemento.textMonedas.get()) texto->text = std::to_string(monedas);
}

void regalosEspecialesController::pagaElemento(ElementoCofre& elemento, TipoSwipe tipo, int indice, int rango,
                                               int monedas) {
    if (indice <= 0) {
        muestraMonedas(elemento, monedas);
        if (MenuController* menu = menuScript.get()) menu->sumaMonedas(monedas);
        return;
    }
    // The badge tells the chest's rarity, also for an item found among rarer ones.
    if (rango >= 1 && rango <= kRangoMaximo) activa(elemento.ran[static_cast<std::size_t>(rango - 1)], true);
    activa(elemento.imgSkinGO, true);
    engine::Image* imagen = elemento.imgSkin.get();
    const AlmacenGoController* almacen = almacenScript.get();
    if (!imagen || !almacen) return;
    const auto& sprites = almacen->catalogoMenu(tipo).spritesMenu();
    if (indice < static_cast<int>(sprites.size())) {
        imagen->sprite = sprites[static_cast<std::size_t>(indice)];
        imagen->color = colorSkin::kSinTinte;
    }
}
