#pragma once
// The shop on "ControladorTienda": the key chest (one key buys two random rewards at once,
// shown on "canvas_panelRecompensaCofreLlave") and the promotional codes typed in the code tab,
// each paying once per installation. Every reward goes through the hub's wallet, whose saves
// also store the key spent and the code's flag written just before.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace engine
class AlmacenGoController;
class MenuController;
class regalosEspecialesController;

class TiendaController final : public engine::Component {
public:
    static constexpr int kNumCodigos = 3;
    // What a code's typed text must contain, tested in this order; ASCII capitals and digits,
    // since the typed text is upper-cased before the test.
    static constexpr std::array<std::string_view, kNumCodigos> kTextosCodigo{"ABORDAJE2026", "COFREDORADO", "BALAROJA77"};
    static constexpr int kLongitudCodigo = 32;  // characters the code field takes

    // One of the chest panel's two reward slots. imgSkins is the object of imgSkinConcreta, so a
    // reset hides the skin an earlier opening showed.
    struct RanuraCofre {
        engine::Handle<engine::GameObject> imgDiamantes, imgMonedas, imgLlaves, imgSkins;
        engine::Handle<engine::Image> imgSkinConcreta;
        engine::Handle<engine::TextLabel> textoRecompensa;
        std::array<engine::Handle<engine::GameObject>, 3> rangos;  // badges of rarity 1..3
    };

    // --- found when created
    engine::Handle<MenuController> menuControllerScript;
    engine::Handle<AlmacenGoController> almacenScript;
    engine::Handle<engine::CanvasGroup> canvasRecompensaCofreLlave;
    // --- scene references (set by the scene builder)
    engine::Handle<MenuController> menuScript;
    engine::Handle<regalosEspecialesController> regalosScript;
    engine::Handle<engine::CanvasGroup> canvasCupon;
    engine::Handle<engine::TextLabel> textInputCupon;  // the code field's text
    std::array<engine::Handle<engine::CanvasGroup>, kNumCodigos> panelesCodigo;
    engine::Handle<engine::Button> botAbrirCofre;
    engine::Handle<engine::GameObject> numLlavesEnBotonAbrirCofre;
    std::array<RanuraCofre, 2> ranuras;

    // --- the shop's buttons
    // Spends one key on two rewards; nothing without a key.
    void usaLlaveCofre();
    void desactivaElementosYPanelRecompensaLlave();
    // Hides the code tab and the three code-reward panels.
    void desactivaTodosCanvas();
    void activaCanvasCupon();
    // Redeems the first code whose text the typed text contains and that has not paid yet.
    void canjeaCupon();

    // Repeating: the open-chest button reacts, and shows the key count, only while there are keys.
    void checkBotLlavesCofresActivo();

    // The typed text as the codes are tested against it: ASCII letters upper-cased, nothing else touched.
    static std::string enMayusculas(std::string_view texto);

protected:
    void awake() override;
    void start() override;

private:
    void generaRecompensaLlaveCofre(MenuController& menu);
    void pagaRanura(MenuController& menu, RanuraCofre& ranura, int a, int b);
    void muestraCantidad(RanuraCofre& ranura, const engine::Handle<engine::GameObject>& imagen, int cantidad);
    void pagaCodigo(MenuController& menu, int codigo);
    static void seteaRango(RanuraCofre& ranura, int rango);
    static void desactivaTodosRango(RanuraCofre& ranura);
    // The hub the rewards go through; null, with a log line, when the scene has none.
    MenuController* hubParaPagar();
};
