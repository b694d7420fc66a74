// A leaderboard row: reset when created, painted from a reply.
#include "online/ElementoRankingCTR.h"

#include <charconv>

#include "online/elemRankingOBJ.h"
#include "platform/core/World.h"
#include "state/AlmacenGoController.h"
#include "state/InsigniaNivel.h"
#include "state/NombresEstado.h"

namespace pintaRanking {

namespace {

void muestra(const engine::Handle<engine::GameObject>& objeto, bool visible) {
    if (engine::GameObject* o = objeto.get()) o->setActive(visible);
}

// Bala leaves the switch instead of returning, so the final return also gives a result for a value
// outside the enum.
TipoSwipe tipoCatalogo(TipoSkin tipo) {
    switch (tipo) {
        case TipoSkin::Personaje: return TipoSwipe::Personaje;
        case TipoSkin::Barco: return TipoSwipe::Barco;
        case TipoSkin::Bala: break;
    }
    return TipoSwipe::Bala;
}

}  // namespace

// Every check comes before the first change to the image, so a part without an index, a missing
// catalogue or an index past its end leaves both sprite and visibility untouched. With 8 sprites,
// index 7 is painted and 8 is skipped.
void skin(const AlmacenGoController* almacen, TipoSkin tipo, const std::string& parte, engine::Image* imagen) {
    const auto indice = rankingTexto::indiceSkin(parte);
    if (!indice || !almacen || !imagen) return;
    const auto& sprites = almacen->catalogoMenu(tipoCatalogo(tipo)).spritesMenu();
    // An index the catalogue does not have skips this image only.
    if (*indice < 0 || *indice >= static_cast<int>(sprites.size())) return;
    imagen->sprite = sprites[static_cast<std::size_t>(*indice)];
    // Undoes the hiding done by reinicia, after the sprite is set, so the row does not show an
    // image it has not painted.
    imagen->gameObject().setActive(true);
}

void insignias(const std::string& nivel, const std::array<engine::Handle<engine::GameObject>, kNumRangosRanking>& rangos) {
    int valor = 0;
    const auto [fin, error] = std::from_chars(nivel.data(), nivel.data() + nivel.size(), valor);
    // The whole text must be a number: "12" passes, while "", "12a" and " 12" stop here with no
    // badge changed. The second test is what catches "12a", since from_chars accepts its leading
    // digits without an error.
    if (error != std::errc() || fin != nivel.data() + nivel.size()) return;
    const InsigniasNivel encendidas = insigniaNivel(valor);
    for (int i = 0; i < encendidas.cuantos; ++i) {
        const int r = encendidas.rangos[static_cast<std::size_t>(i)];
        // Ranks count from 1 and the array from 0, so rank 12 uses rangos[11]; a rank of 0 or 13
        // is skipped rather than read outside the array.
        if (r >= 1 && r <= kNumRangosRanking) muestra(rangos[static_cast<std::size_t>(r - 1)], true);
    }
}

void texto(engine::TextLabel* etiqueta, const std::string& texto) {
    if (!etiqueta) return;
    // The text can be a name another player chose, so markup in it must appear as plain characters
    // instead of styling the label.
    etiqueta->richText = false;
    etiqueta->text = rankingTexto::textoPlano(texto);
}

}  // namespace pintaRanking

namespace {
constexpr int kPrimerPuesto = 1;
constexpr int kUltimoPuesto = 50;
}  // namespace

void ElementoRankingCTR::awake() {
    if (engine::GameObject* almacen = world().find(kNombreAlmacenGo))
        if (auto* script = almacen->getComponent<AlmacenGoController>())
            almacenScript_ = script->handleAs<AlmacenGoController>();
    // Runs whether or not the catalogue was found. Without it a row still shows its texts, and its
    // skin images stay hidden.
    reinicia();
}

void ElementoRankingCTR::reinicia() {
    for (auto* objeto : {&posOro, &posPlata, &posBronce, &posTexto, &seguidorGO, &armaGO, &personajeGO})
        if (engine::GameObject* o = objeto->get()) o->setActive(false);
    for (auto* etiqueta : {&posTexto_text, &valorKD, &nombre, &lvl, &puntuacion})
        if (engine::TextLabel* t = etiqueta->get()) t->text.clear();
}

void ElementoRankingCTR::pintaElemento(const std::string& lvlR, const std::string& nombreR,
                                       const std::string& imgPersonajeR, const std::string& imgArmaR,
                                       const std::string& imgSeguidorR, const std::string& kd,
                                       const std::string& puntuacionR) {
    // The default place 0 fails this test and leaves the number hidden and empty, as reinicia left
    // it; 50 is still shown and 51 is not.
    if (posicionElemento >= kPrimerPuesto && posicionElemento <= kUltimoPuesto) {
        if (engine::GameObject* o = posTexto.get()) o->setActive(true);
        pintaRanking::texto(posTexto_text.get(), std::to_string(posicionElemento));
    }
    using pintaRanking::TipoSkin;
    // May be null; skin then does nothing for the three images and the texts below are still
    // painted.
    const AlmacenGoController* almacen = almacenScript_.get();
    pintaRanking::skin(almacen, TipoSkin::Personaje, imgPersonajeR, imgPersonaje.get());
    pintaRanking::skin(almacen, TipoSkin::Barco, imgArmaR, imgArma.get());
    pintaRanking::skin(almacen, TipoSkin::Bala, imgSeguidorR, imgSeguidor.get());
    pintaRanking::texto(nombre.get(), nombreR);
    pintaRanking::texto(valorKD.get(), kd);
    pintaRanking::texto(lvl.get(), lvlR);
    pintaRanking::texto(puntuacion.get(), puntuacionR);
    // The level text serves twice: shown as it came in the label above, and parsed here to choose
    // the badges.
    pintaRanking::insignias(lvlR, rango);
}
