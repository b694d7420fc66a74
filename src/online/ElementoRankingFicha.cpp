// The standalone leaderboard card.
#include "online/ElementoRankingFicha.h"

namespace {
// Takes a sprite name directly, with no catalogue index or visibility change, unlike
// pintaRanking::skin; an empty name replaces the old one too.
void sprite(engine::Image* imagen, const std::string& nombre) {
    if (imagen) imagen->sprite = nombre;
}
void vacia(engine::TextLabel* etiqueta) {
    if (etiqueta) etiqueta->text.clear();
}
}  // namespace

// The values are read only here, so they must be set before the card is enabled; a later change
// shows at the next enabling.
void ElementoRankingFicha::onEnable() {
    pintaRanking::texto(text_Nombre.get(), nombreR);
    pintaRanking::texto(text_Nivel.get(), nivel);
    pintaRanking::texto(text_idCustom.get(), idCustomR);
    pintaRanking::texto(text_posicion.get(), posicionR);
    pintaRanking::texto(text_valorKD.get(), valorKDR);
    sprite(img_SkinBarco.get(), skinBarcoR);
    sprite(img_SkinBala.get(), skinBalaR);
    sprite(img_SkinPersonaje.get(), skinPersonajeR);
    if (!nivel.empty()) pintaRanking::insignias(nivel, rango);
}

// The level label keeps its text.
void ElementoRankingFicha::onDisable() {
    vacia(text_Nombre.get());
    vacia(text_idCustom.get());
    vacia(text_posicion.get());
    vacia(text_valorKD.get());
}
