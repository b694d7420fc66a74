#pragma once
// The gift picker on "RegalosEspeciales": a skin (ship, cannon skin or hero) the player does not
// own yet, by a rarity asked for or drawn from a weighted table, climbing to rarer items when
// nothing is left at that rarity. Also opens the super chest of the campaign map's chests.
// The picker only chooses; the callers grant what it returns.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "state/TablaCatalogo.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
class AlmacenGoController;
class MenuController;

class regalosEspecialesController : public engine::Component {
public:
    static constexpr int kRangoMaximo = 3;
    static constexpr int kTamListaCandidatos = 30;  // the last cell holds the count
    static constexpr int kMaxCandidatos = kTamListaCandidatos - 1;
    static constexpr int kMonedasPorRangoCofre = 5000;
    using ListaCandidatos = std::array<int, kTamListaCandidatos>;

    // Rarity 0, 1, 2, 3 nine, six, five and one times: a uniform entry weighs them 9:6:5:1.
    std::array<int, 21> arrayProbRango{};

    // --- found when created
    engine::Handle<AlmacenGoController> almacenScript;
    engine::Handle<MenuController> menuScript;
    // --- the super chest panel (set by the scene builder); elements 1 ship, 2 hero, 3 cannon skin, 4 coins
    struct ElementoCofre {
        std::array<engine::Handle<engine::GameObject>, kRangoMaximo> ran;  // badges of rarity 1..3
        engine::Handle<engine::GameObject> imgSkinGO;
        engine::Handle<engine::Image> imgSkin;
        engine::Handle<engine::GameObject> imgMoneda;
        engine::Handle<engine::TextLabel> textMonedas;
    };
    engine::Handle<engine::GameObject> panelSuperCofre;
    std::array<ElementoCofre, 4> elementos;

    // The indiceMenu of a not-owned item of rarity rangoADevolver or rarer (negative: drawn), 0 when none.
    virtual int devuelveRegaloBarco(int rangoADevolver);
    virtual int devuelveRegaloBala(int rangoADevolver);
    virtual int devuelveRegaloPersonaje(int rangoADevolver);
    int devuelveRegalo(TipoSwipe tipo, int rangoADevolver);

    // Every not-owned item of exactly rarity `rango`, ascending, with the count in the last cell.
    ListaCandidatos devuelveBarcosDisponibles(int rango);
    ListaCandidatos devuelveBalasDisponibles(int rango);
    ListaCandidatos devuelvePersonajesDisponibles(int rango);
    ListaCandidatos devuelveDisponibles(TipoSwipe tipo, int rango);
    static bool haySkinDisponible(const ListaCandidatos& lista);
    // The highest indiceMenu a gift of the kind can be (item 0 is everyone's from the start).
    static int ultimoRegalable(TipoSwipe tipo);

    // Shows and pays the super chest of rarity `rango` (1..3): a ship, a hero and a cannon skin
    // (coins for each the picker cannot find), more coins and a key.
    virtual void generaSuperCofre(int rango);

protected:
    void awake() override;

private:
    void reseteaPanelSuperCofre();
    void pagaElemento(ElementoCofre& elemento, TipoSwipe tipo, int indice, int rango, int monedas);
    static void muestraMonedas(ElementoCofre& elemento, int monedas);
};
