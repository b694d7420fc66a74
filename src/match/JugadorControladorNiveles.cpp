// Experience and match levels, the power-up pick-up, and the upgrade roulette: a pending choice
// spins the panel's icons for nine ticks, then shows two (three) offers; the one taken is
// applied at once unless its kind is capped, when a limit pop-up shows instead.
#include "match/JugadorControlador.h"

#include <algorithm>

#include "match/AplicaMejoras.h"
#include "match/CurvaNivel.h"
#include "match/IconosMejoras.h"
#include "match/NombresPartida.h"
#include "match/visorLimiteAlcanzadoController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/CodigoMejora.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"
#include "state/TablaCatalogo.h"
#include "state/TraduccionController.h"

namespace {

// Experience for one pick-up before the mejoraExperiencia bonus; onTriggerEnter also uses this
// plain amount for its cap test.
constexpr int kExperienciaPowerUp = 2;
constexpr int kUltimoSonidoPowerUp = 8;  // of the ten power-up sounds, the last is never drawn

// An empty handle is passed over without effect, here and in the helpers below, so a scene object
// that is not set costs its picture or text but never stops the game logic.
void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

// Switching off first matters: enabling an object that is already active does nothing, so a second
// level gained while the effect still shows would not start it again.
void reinicia(const engine::Handle<engine::GameObject>& objeto) {
    activa(objeto, false);
    activa(objeto, true);
}

void escribe(const engine::Handle<engine::TextLabel>& etiqueta, const std::string& texto) {
    if (engine::TextLabel* t = etiqueta.get()) t->text = texto;
}

// Shows or hides through the group alone. The slot objects under it keep their own active state,
// which activaMejoras sets.
void fijaGrupo(const engine::Handle<engine::CanvasGroup>& grupo, float alfa, bool bloquea, bool interactuable) {
    if (engine::CanvasGroup* g = grupo.get()) {
        g->alpha = alfa;
        g->blocksRaycasts = bloquea;
        g->interactable = interactuable;
    }
}

// A slot's icon: the picture of kind k, which carries the kind's own colour.
void muestraIcono(const engine::Handle<engine::Image>& imagen, int k) {
    if (engine::Image* i = imagen.get()) iconosMejoras::pon(*i, iconosMejoras::icono(k));
}

// The clip of a registered sound, or no clip.
engine::AudioClip clipDe(engine::World& world, std::string_view nombre) {
    return world.system<engine::Audio>().clip(nombre).value_or(engine::AudioClip{});
}

}  // namespace

// --- experience and levels

void JugadorControlador::checkExperiencia() {
    // The cap works one call late. A sum above it is first levelled as it is and copied to
    // auxExperiencia; the next call finds that copy above the maximum and brings both fields down
    // to it.
    const float maximo = static_cast<float>(maxExperiencia);
    if (auxExperiencia > maximo) {
        experiencia = maxExperiencia;
        auxExperiencia = maximo;
        return;
    }
    // auxExperiencia holds the experience handled last, so equality means nothing was gained. The
    // exact float comparison works because the copy is made with this same cast.
    if (auxExperiencia == static_cast<float>(experiencia)) return;
    calculaNivel();
    // One gain can cross several levels, and the quotient is stale after each rise, so it is
    // worked out again every turn. If two levels cost 100 and 150, an experience of 260 gives 2.6,
    // then (260 - 100) / 150 = 1.07, and the third level starts with 10 points.
    while (cocienteNivel >= 1.0f) {
        subeNivel();
        calculaNivel();
    }
    actualizaBarraNivel();
    auxExperiencia = static_cast<float>(experiencia);
}

// Experience is a running total that no level-up reduces, so the cost of the earlier levels is
// taken off before dividing. With 150 points, 100 spent on earlier levels and 200 needed for this
// one, cocienteNivel is 0.25; 1 or more means the level is complete.
void JugadorControlador::calculaNivel() {
    experienciaNivelActual =
        static_cast<float>(curvaNivel::experienciaNivel(nivelActual, puntosNivel1, incrementoPorNivel));
    experienciaNivelesAnteriores =
        static_cast<float>(curvaNivel::experienciaNivelesAnteriores(nivelActual, puntosNivel1, incrementoPorNivel));
    cocienteNivel = (static_cast<float>(experiencia) - experienciaNivelesAnteriores) / experienciaNivelActual;
}

void JugadorControlador::subeNivel() {
    nivelActual += 1;
    // Each level adds one roulette choice. Choices pile up here and are served one after another
    // by pasoRuletaMejoras.
    auxNumMejorasDisponibles += 1;
    vidaMaxima += incrementoVidaPorNivel;
    incrementaVidaActual(incrementoVidaPorNivel);
    setAnimacionLvlUp();
    // Inside the per-level step, so a special with this trigger gets one draw for each level, even
    // when several are gained at once.
    checkMejoraEspecial(std::string(codigoMejora::codigoDisparador::kAlSubirNivel));
    escribe(nivelJugadorTXT, std::to_string(nivelActual));
}

void JugadorControlador::actualizaBarraNivel() {
    const bool avanza = cocienteNivel > 0.0f;
    engine::GameObject* barra = barraNivelMovil.get();
    if (!barra) return;
    engine::Vec3 escala = barra->transform().localScale();
    // The fill is the bar's x scale: a quotient of 0.25 gives a quarter of the width. Zero or less
    // gives 0 and also folds the background away, which otherwise has full width.
    escala.x = avanza ? cocienteNivel : 0.0f;
    barra->transform().setLocalScale(escala);
    if (engine::GameObject* fondo = barraNivelMovilFondo.get())
        fondo->transform().setLocalScale({avanza ? 1.0f : 0.0f, escala.y, escala.z});
}

void JugadorControlador::setAnimacionLvlUp() {
    reinicia(animLvlUp_GO);
    reinicia(animAuraLvlUp);
}

// Only adds the experience; the level rises later, when checkExperiencia sees that it differs from
// auxExperiencia. The bonus product is cut to a whole number: a factor of 1.25 makes 2.5 and still
// adds 2, and the first extra point comes at a factor of 1.5.
void JugadorControlador::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != kTagPowerUp) return;
    // The cap test uses the plain amount; a bonus that carries the sum over the cap is brought
    // back by the level check.
    if (experiencia + kExperienciaPowerUp <= maxExperiencia)
        experiencia += static_cast<int>(static_cast<float>(kExperienciaPowerUp) * aplicaMejoras::factorSubida(mejoraExperiencia));
    else
        experiencia = maxExperiencia;
    auxPowerUpsRecogidos += 1;
    const int sonido = world().random().rangeInclusive(0, kUltimoSonidoPowerUp);
    if (engine::AudioSource* altavoz = altavozJugador.get()) {
        altavoz->clip = clipDe(world(), tablaCatalogo::nombreSonidoPowerUp(sonido));
        altavoz->play();
    }
}

// --- the roulette, driven by the 100 ms tick

void JugadorControlador::pasoRuletaMejoras() {
    // While an offer is on screen no new spin may start, so further pending choices wait until
    // eligeMejora clears panelMejorasVisible. With numImagenesAMostrar at 3, three calls change
    // the icons, the third also sets ruletaFinalizada, and the fourth shows the offers.
    if (!panelMejorasVisible) checkPanelMejorasDisponibles();
    if (!ruletaIniciada) return;
    if (numImagenesMostradas < numImagenesAMostrar) {
        // First tick of a spin. activaPanelMejoras also makes the panel interactable, so
        // mejorasNoInteractable has to come after it; lanzaPanelMejoras opens it to taps again
        // once the offers exist.
        if (numImagenesMostradas == 0 && !ruletaFinalizada) {
            activaPanelMejoras();
            mejorasNoInteractable();
            lanzaSonidoRuleta();
        }
        cambiaImagenSelectorRuleta();
        numImagenesMostradas += 1;
    }
    if (numImagenesMostradas >= numImagenesAMostrar && !ruletaFinalizada) ruletaFinalizada = true;
}

// Runs twice for each choice: the first pass starts the spin, and the pass after its end shows the
// offers and resets the roulette.
void JugadorControlador::checkPanelMejorasDisponibles() {
    if (auxNumMejorasDisponibles < 1) return;
    ruletaIniciada = true;
    if (!ruletaFinalizada) return;
    panelMejorasVisible = true;
    lanzaPanelMejoras();
    // Must be cleared together with the counter. The caller tests it right after this call, and
    // with the counter at 0 it would begin a new spin over the fresh offers.
    ruletaIniciada = false;
    ruletaFinalizada = false;
    numImagenesMostradas = 0;
}

// These kinds are for show only: lanzaPanelMejoras draws the real offers anew, so the last icons
// of the spin say nothing about them.
void JugadorControlador::cambiaImagenSelectorRuleta() {
    engine::Random& azar = world().random();
    const int img1 = azar.rangeInclusive(1, numMejoras);
    const int img2 = azar.rangeInclusive(1, numMejoras);
    if (mejoraTripleActivada) seteaImagenMejoraTres(azar.rangeInclusive(1, numMejoras));
    seteaImagenesMejoras(img1, img2);
}

// Kind and value step are drawn separately for each slot and nothing excludes repeats, so two
// slots can offer the same kind. The same k builds the offer and picks its icon, which keeps the
// two in agreement.
void JugadorControlador::lanzaPanelMejoras() {
    engine::Random& azar = world().random();
    const int k1 = azar.rangeInclusive(1, numMejoras);
    const int k2 = azar.rangeInclusive(1, numMejoras);
    const int s1 = azar.rangeInclusive(1, numValorMejoras);
    const int s2 = azar.rangeInclusive(1, numValorMejoras);
    mejorasVisibles[0] = DevuelveMejoraRandom(k1, s1, 1);
    mejorasVisibles[1] = DevuelveMejoraRandom(k2, s2, 2);
    if (mejoraTripleActivada) {
        const int k3 = azar.rangeInclusive(1, numMejoras);
        const int s3 = azar.rangeInclusive(1, numValorMejoras);
        mejorasVisibles[2] = DevuelveMejoraRandom(k3, s3, 3);
        seteaMejoraTres(*mejorasVisibles[2]);
        seteaImagenMejoraTres(k3);
    }
    seteaMejoras(*mejorasVisibles[0], *mejorasVisibles[1]);
    seteaImagenesMejoras(k1, k2);
    activaPanelMejoras();
}

// random1 is the kind, random2 the value step, and slots count from 1. The kind's sound is stored
// under the slot for eligeMejora to play: kind 3 in slot 2 puts sonidos[2] into sonidosMejora[1].
// A slot or kind out of range leaves the stored sounds alone.
Mejora JugadorControlador::DevuelveMejoraRandom(int random1, int random2, int numMejoraPedida) {
    const auto sonidos = tablaCatalogo::sonidosMejoras();
    const bool ranuraValida = numMejoraPedida >= 1 && numMejoraPedida <= kNumRanurasMejora;
    if (ranuraValida && random1 >= 1 && random1 <= static_cast<int>(sonidos.size()))
        sonidosMejora[static_cast<std::size_t>(numMejoraPedida - 1)] =
            clipDe(world(), sonidos[static_cast<std::size_t>(random1 - 1)]);
    // Looked up on every call; without a translation object the offer shows the text keys
    // themselves.
    const engine::GameObject* traducciones = world().findWithTag(kTagTraduccionesControlador);
    const TraduccionController* traduccion = traducciones ? traducciones->getComponent<TraduccionController>() : nullptr;
    return tipoMejoraPartida::creaMejora(random1, random2, incrementosMejorasSegundos, [traduccion](std::string_view clave) {
        return traduccion ? traduccion->devuelveTexto(clave) : std::string(clave);
    });
}

// --- taking an offer

void JugadorControlador::eligeMejora1() { eligeMejora(1); }
void JugadorControlador::eligeMejora2() { eligeMejora(2); }
void JugadorControlador::eligeMejora3() { eligeMejora(3); }

void JugadorControlador::eligeMejora(int ranura) {
    // Slot 0 would wrap to a huge index here, which is harmless only because the range tests below
    // come before the first use of it.
    const auto indice = static_cast<std::size_t>(ranura - 1);
    // A tap during the spin, on an empty slot or on the hidden third slot takes nothing.
    if (!panelMejorasVisible || ranura < 1 || ranura > kNumRanurasMejora || !mejorasVisibles[indice]) return;
    if (ranura == kNumRanurasMejora && !mejoraTripleActivada) return;
    // True means the kind was at its limit. The choice is used up all the same; only the upgrade's
    // own sound is left out.
    const bool limitada = procesaMejora(*mejorasVisibles[indice]);
    desactivaPanelMejoras();
    // Lets the next tick start another spin if choices remain.
    panelMejorasVisible = false;
    auxNumMejorasDisponibles = std::max(0, auxNumMejorasDisponibles - 1);
    if (!limitada) suenaEnPanel(sonidosMejora[indice]);
    quitaTodoDePanelMejoras();
    mejorasVisibles.fill(std::nullopt);
}

// The upgrade rules live in aplicaMejoras and work on this ship's fields. The rule set is read
// from StaticClass at each call, not stored here.
bool JugadorControlador::procesaMejora(const Mejora& mejora) {
    return aplicaMejoras::procesaMejora(*this, mejora, StaticClass::condicion);
}

bool JugadorControlador::limiteAlcanzado(const Mejora& mejora) { return aplicaMejoras::limiteAlcanzado(*this, mejora); }

void JugadorControlador::mejoraBarco(int incremento) { aplicaMejoras::mejoraBarco(*this, incremento, StaticClass::condicion); }

void JugadorControlador::checkMejorasConcreta() { aplicaMejoras::checkMejorasConcreta(*this, StaticClass::condicion); }

// --- the panel

void JugadorControlador::activaMejoras() {
    // The third slot follows mejoraTripleActivada as it stands now, so a call made before
    // seteaMejorasObjetos has loaded the specials leaves it hidden.
    activa(ranurasMejoras[0].objeto, true);
    activa(ranurasMejoras[1].objeto, true);
    activa(ranurasMejoras[2].objeto, mejoraTripleActivada);
}

void JugadorControlador::activaPanelMejoras() { fijaGrupo(canvasGroupMejoras, 1.0f, true, true); }

void JugadorControlador::desactivaPanelMejoras() { fijaGrupo(canvasGroupMejoras, 0.0f, false, false); }

// Leaves visibility and raycast blocking as they are, so the panel stays on view during the spin.
void JugadorControlador::mejorasNoInteractable() {
    if (engine::CanvasGroup* grupo = canvasGroupMejoras.get()) grupo->interactable = false;
}

// Clears the texts of all slots but not the icons: the next spin shows the panel before new offers
// are written, and the old names would appear under the turning icons.
void JugadorControlador::quitaTodoDePanelMejoras() {
    for (const RanuraMejora& ranura : ranurasMejoras) {
        escribe(ranura.nombre, "");
        escribe(ranura.valor, "");
    }
}

void JugadorControlador::seteaImagenesMejoras(int img1, int img2) {
    muestraIcono(ranurasMejoras[0].imagen, img1);
    muestraIcono(ranurasMejoras[1].imagen, img2);
}

void JugadorControlador::seteaImagenMejoraTres(int img) { muestraIcono(ranurasMejoras[2].imagen, img); }

void JugadorControlador::seteaMejoras(const Mejora& mejora1, const Mejora& mejora2) {
    escribe(ranurasMejoras[0].nombre, mejora1.texto);
    escribe(ranurasMejoras[0].valor, mejora1.textoPorcentaje);
    escribe(ranurasMejoras[1].nombre, mejora2.texto);
    escribe(ranurasMejoras[1].valor, mejora2.textoPorcentaje);
}

void JugadorControlador::seteaMejoraTres(const Mejora& mejora3) {
    escribe(ranurasMejoras[2].nombre, mejora3.texto);
    escribe(ranurasMejoras[2].valor, mejora3.textoPorcentaje);
}

// Panel sounds share the one speaker behind suenaEnPanel, so each new sound takes over the clip of
// the one before.
void JugadorControlador::lanzaSonidoRuleta() { suenaEnPanel(sonidoRuleta); }

void JugadorControlador::lanzaSonidoLimiteAlcanzado() { suenaEnPanel(sonidoLimiteAlcanzado); }

void JugadorControlador::lanzaVisorLimiteAlcanzado(int tipoMejora) {
    engine::GameObject* contenedor = visorLimiteAlcanzadoContenedor.get();
    if (contenedor) {
        engine::GameObject* visor = world().instantiate(visorLimiteAlcanzado, contenedor->transform().position(),
                                                        engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), &contenedor->transform());
        if (visor)
            if (auto* controlador = visor->getComponent<visorLimiteAlcanzadoController>())
                controlador->seteaImagen(iconosMejoras::icono(tipoMejora));
    }
    // Outside the container test, so the limit is heard even when no pop-up can be placed.
    lanzaSonidoLimiteAlcanzado();
}
