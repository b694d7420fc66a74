#include "scenes/PanelAjustes.h"

#include <array>
#include <string>

#include "menu/AjustesController.h"
#include "menu/BotonesMenu.h"
#include "menu/NombresMenu.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Utf8.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/sonidos/Sonidos.h"

namespace panelAjustes {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;

constexpr float kDuracionMusicaSegundos = 120.0f;
constexpr int kColumnasIdiomas = 7;
constexpr Vec2 kBotonIdioma{132.0f, 60.0f};
// Distance from one button's start to the next, not the gap: 142 - 132 leaves 10 between columns
// and 72 - 60 leaves 12 between rows.
constexpr Vec2 kPasoIdiomas{142.0f, 72.0f};
constexpr Vec2 kBotonMusica{160.0f, 60.0f};
constexpr engine::Color kTransparente{1.0f, 1.0f, 1.0f, 0.0f};
constexpr std::string_view kMarcaCheck = "\u2714";

// The language buttons' handlers, by the rows of AjustesController::kIdiomas.
constexpr std::array<void (BotonesMenu::*)(), AjustesController::kNumIdiomas> kHandlersIdioma{
    &BotonesMenu::activaES, &BotonesMenu::activaEN, &BotonesMenu::activaFR, &BotonesMenu::activaGE,
    &BotonesMenu::activaIT, &BotonesMenu::activaPR, &BotonesMenu::activaRU, &BotonesMenu::activaNE,
    &BotonesMenu::activaPO, &BotonesMenu::activaCH, &BotonesMenu::activaJP, &BotonesMenu::activaKO,
    &BotonesMenu::activaTA, &BotonesMenu::activaAR};

// `cual` picks the translation key and has to be a valid index of kClavesVisibles. Index 0 is the
// heading and gets the larger heading letters. The caller stores the returned handle under the
// same index in `visible`.
engine::Handle<engine::TextLabel> etiqueta(engine::World& world, engine::Transform& panel, int cual, Vec2 posicion) {
    GameObject& objeto = creaTextoTraducido(world, panel, AjustesController::kClavesVisibles[static_cast<std::size_t>(cual)],
                                            Caja::esquina(kArribaCentro, posicion, Vec2(900, 48)), cual == 0 ? kLetraCabecera : kLetraBoton);
    return objeto.getComponent<engine::TextLabel>()->handleAs<engine::TextLabel>();
}

// The name a language button shows: Arabic is kept in display order, as the translations keep it.
std::string nombreVisible(const IdiomaAjustes& idioma) {
    return idioma.letras == "AR" ? engine::Utf8::reverse(idioma.nombrePropio) : std::string(idioma.nombrePropio);
}

void creaIdiomas(engine::World& world, engine::Transform& panel, AjustesController& ajustes) {
    for (std::size_t i = 0; i < AjustesController::kIdiomas.size(); ++i) {
        const IdiomaAjustes& idioma = AjustesController::kIdiomas[i];
        const int columna = static_cast<int>(i) % kColumnasIdiomas, fila = static_cast<int>(i) / kColumnasIdiomas;
        // Columns are centred on the panel's middle by subtracting 3, half of the six steps
        // between seven columns. Language 0 lands at x = -3 * 142 = -426, y = -150; language 10 is
        // column 3 of row 1, so x = 0, y = -222.
        const Vec2 posicion((columna - (kColumnasIdiomas - 1) * 0.5f) * kPasoIdiomas.x, -150.0f - fila * kPasoIdiomas.y);
        const std::string letras(idioma.letras);
        // The button's own image is fully transparent and its text key is empty: what the player
        // sees comes from the children added below. A new language needs its row in kIdiomas and
        // its handler at the same position in kHandlersIdioma.
        GameObject& boton = creaBoton(world, panel, "bot" + letras, Caja::esquina(kArribaCentro, posicion, kBotonIdioma),
                                      kTransparente, "", kHandlersIdioma[i]);
        GameObject& imagen = creaUi(world, boton.transform(), "imgbot" + letras, Caja::pantalla());
        // The picture covers the whole button, so it must not take presses, or they would land on
        // it instead of the button. The check below follows the same rule.
        pinta(imagen, kColorMadera).raycastTarget = false;
        GameObject& check = creaUi(world, boton.transform(), "checkbot" + letras, Caja::pantalla());
        pinta(check, kColorJugar).raycastTarget = false;
        auto& tick = *creaTexto(world, check.transform(), "tick", Caja::esquina(kArribaDerecha, Vec2(-2, 0), Vec2(24, 24)),
                                kLetraDetalle, kBlanco).getComponent<engine::TextLabel>();
        tick.text = std::string(kMarcaCheck);
        // The tick is a child of the check, so switching this one object shows or hides both.
        // Every language starts unchecked.
        check.setActive(false);
        creaTextoFijo(world, boton.transform(), nombreVisible(idioma), kLetraDetalle);
        ajustes.bot[i] = boton.getComponent<engine::Button>()->handleAs<engine::Button>();
        ajustes.imgbot[i] = imagen.handle();
        ajustes.checkbot[i] = check.handle();
    }
}

void creaMusica(engine::World& world, engine::Transform& panel, AjustesController& ajustes) {
    auto boton = [&](const char* nombre, std::string_view clave, float x, void (BotonesMenu::*handler)()) {
        GameObject& b = creaBoton(world, panel, nombre, Caja::esquina(kArribaCentro, Vec2(x, -420.0f), kBotonMusica),
                                  kColorMadera, clave, handler);
        return b.getComponent<engine::Button>()->handleAs<engine::Button>();
    };
    ajustes.botMusicaSi = boton("botMusicaSi", "text_fijo_Si", -100.0f, &BotonesMenu::clickMusicaSi);
    ajustes.botMusicaNo = boton("botMusicaNo", "text_fijo_No", 100.0f, &BotonesMenu::clickMusicaNo);

    auto& musica = world.createObject("musicaMenu", &ajustes.transform()).addComponent<engine::AudioSource>();
    musica.clip = world.system<engine::Audio>().addClip(std::string(sonidos::kMusicaMenu), kDuracionMusicaSegundos);
    musica.loop = true;
    ajustes.musica = musica.handleAs<engine::AudioSource>();
}

}  // namespace

void llena(engine::World& world, engine::GameObject& overlay) {
    // The controller hangs from the overlay, not from the panel, so switching `panelAjustes` off
    // leaves the controller itself active.
    GameObject& controlador = world.createObject(std::string(kNombreAjustesControlador), &overlay.transform());
    auto& ajustes = controlador.addComponent<AjustesController>();
    GameObject& panel = creaUi(world, overlay.transform(), "panelAjustes", Caja::centro(Vec2(0.0f, -50.0f), Vec2(1060, 500)));
    pinta(panel, kColorPanel);
    ajustes.panelAjustes = panel.handle();
    engine::Transform& t = panel.transform();
    // Offsets run down from the panel's top edge and must leave room for the buttons: the second
    // language row ends at -150 - 72 - 60 = -282, just above the label at -300, and the music
    // buttons end at -480 in a panel 500 high.
    ajustes.visible[0] = etiqueta(world, t, 0, Vec2(0, -14));
    ajustes.visible[1] = etiqueta(world, t, 1, Vec2(0, -80));
    ajustes.visible[2] = etiqueta(world, t, 2, Vec2(0, -300));
    ajustes.visible[3] = etiqueta(world, t, 3, Vec2(0, -370));
    creaIdiomas(world, t, ajustes);
    creaMusica(world, t, ajustes);
}

}  // namespace panelAjustes
