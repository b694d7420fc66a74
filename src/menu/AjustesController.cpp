/*
 * Keeps the menu's music and language choices in the preference store and makes the sound, marks,
 * buttons and labels agree with them. A language change stores the name, has the translations
 * check it, rewrites the fixed labels and repaints the marks. Startup applies the stored music
 * choice through the same methods as a button press. The image and check arrays share the row
 * numbers of the language table, so all three must keep one order.
 */
#include "menu/AjustesController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/TraduccionController.h"

namespace {

constexpr int kFilaChino = 9;  // the CH button
// The Chinese names the translations also read as the simplified column.
constexpr std::array<std::string_view, 2> kOtrosNombresChino{"Chinese", "ChineseTraditional"};
constexpr std::string_view kIdiomaPorDefecto = "English";
constexpr int kMusicaOn = 1;

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

void interactuable(const engine::Handle<engine::Button>& boton, bool si) {
    if (engine::Button* b = boton.get()) b->interactable = si;
}

}  // namespace

// kFilaChino is a bare index, so reordering the table breaks the build here instead of marking the
// wrong button.
static_assert(AjustesController::kIdiomas[kFilaChino].letras == "CH");

// Matches whole names exactly: "English" gives 1, while "Chinese" is in no row and reaches 9
// through the second loop.
int AjustesController::filaIdioma(std::string_view idioma) {
    for (int i = 0; i < kNumIdiomas; ++i)
        if (kIdiomas[static_cast<std::size_t>(i)].nombre == idioma) return i;
    for (std::string_view alias : kOtrosNombresChino)
        if (alias == idioma) return kFilaChino;
    return -1;
}

void AjustesController::awake() {
    if (engine::GameObject* t = world().find(kNombreTraduccionesControlador))
        if (auto* traducciones = t->getComponent<TraduccionController>())
            traduccionesScript = traducciones->handleAs<TraduccionController>();
    // A preference never stored counts as off. Either branch writes the value back as 1 or 0,
    // which is why checkBotonesMusica can simply test for non-zero.
    if (world().prefs().getInt(claves::kMusica, 0) == kMusicaOn)
        activaMusica();
    else
        desactivaMusica();
}

void AjustesController::activaAjustes() {
    // Going off first makes this a fresh activation even if the panel was already on.
    activa(panelAjustes, false);
    activa(panelAjustes, true);
    desactivaChecksTodos();
    activaBotonesTodos();
    pintaBotones();
    checkBotonesMusica();
}

void AjustesController::activaMusica() {
    botonesMusica(true);
    world().prefs().setInt(claves::kMusica, kMusicaOn);
    if (engine::AudioSource* m = musica.get()) {
        m->stop();
        m->play();
    }
}

void AjustesController::desactivaMusica() {
    botonesMusica(false);
    world().prefs().setInt(claves::kMusica, 0);
    if (engine::AudioSource* m = musica.get()) m->stop();
}

void AjustesController::cambiaIdioma(const std::string& idioma) {
    // The name must be stored first, since checkeaIdioma is not given it; the labels follow only
    // once the translations have switched.
    world().prefs().setString(claves::kIdioma, idioma);
    if (TraduccionController* t = traduccionesScript.get()) t->checkeaIdioma();
    solicitaCambioTextoVisible();
    checkBotones();
}

void AjustesController::checkBotonesMusica() { botonesMusica(world().prefs().getInt(claves::kMusica, 0) != 0); }

void AjustesController::checkBotones() {
    desactivaChecksTodos();
    activaBotonesTodos();
    pintaBotones();
}

void AjustesController::pintaBotones() {
    const int fila = filaIdioma(world().prefs().getString(claves::kIdioma));
    if (fila < 0) {
        // cambiaIdioma comes back here through checkBotones, this time with "English" stored,
        // which is row 1, so the recursion ends after one extra pass. That pass has painted the
        // marks, hence the return.
        cambiaIdioma(std::string(kIdiomaPorDefecto));
        return;
    }
    activa(imgbot[static_cast<std::size_t>(fila)], false);
    activa(checkbot[static_cast<std::size_t>(fila)], true);
}

void AjustesController::desactivaChecksTodos() {
    for (const auto& check : checkbot) activa(check, false);
}

void AjustesController::activaBotonesTodos() {
    for (const auto& img : imgbot) activa(img, true);
}

void AjustesController::solicitaCambioTextoVisible() {
    TraduccionController* t = traduccionesScript.get();
    if (!t) return;
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (engine::TextLabel* label = visible[i].get()) label->text = t->devuelveTexto(kClavesVisibles[i]);
}

// The button of the current choice is the greyed one: it cannot be pressed again.
void AjustesController::botonesMusica(bool musicaOn) {
    interactuable(botMusicaSi, !musicaOn);
    interactuable(botMusicaNo, musicaOn);
}
