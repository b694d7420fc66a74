// Catalogue look-ups for the drawings.
#include "scenes/dibujos/SkinsCatalogo.h"

#include <charconv>

namespace dibujos {

int rangoDePlantilla(TipoSwipe tipo, int plantilla) {
    for (const FilaCatalogo& fila : tablaCatalogo::filas(tipo))
        if (fila.indicePrefab == plantilla) return fila.rango;
    return 0;
}

std::optional<int> plantillaDeSprite(TipoSwipe tipo, std::string_view sprite) {
    const std::string_view palabra = tablaCatalogo::palabra(tipo);
    if (!sprite.starts_with(palabra)) return std::nullopt;
    const char* inicio = sprite.data() + palabra.size();
    int indiceMenu = -1;
    const auto [fin, error] = std::from_chars(inicio, sprite.data() + sprite.size(), indiceMenu);
    if (error != std::errc() || fin == inicio) return std::nullopt;
    const auto filas = tablaCatalogo::filas(tipo);
    if (indiceMenu < 0 || indiceMenu >= static_cast<int>(filas.size())) return std::nullopt;
    return filas[static_cast<std::size_t>(indiceMenu)].indicePrefab;
}

}  // namespace dibujos
