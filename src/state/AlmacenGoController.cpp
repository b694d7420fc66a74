/*
 * Fills the name registries from the catalogue tables, then derives from them the provisional
 * templates, the sound clips and the three menu catalogues. All of this happens in awake, on an
 * object kept across scene loads, and the later steps read what the earlier ones filled.
 */
#include "state/AlmacenGoController.h"

#include <span>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "state/PlantillasProvisionales.h"

namespace {

// Stops at the shorter of the two and never resizes: with 3 names and 5 entries, entries 3 and 4
// stay empty strings.
void copiaNombres(std::span<const std::string_view> nombres, std::vector<std::string>& registro) {
    for (std::size_t i = 0; i < registro.size() && i < nombres.size(); ++i) {
        registro[i] = std::string(nombres[i]);
    }
}

void llenaPlantillas(TipoSwipe tipo, std::vector<std::string>& registro) {
    for (std::size_t p = 0; p < registro.size(); ++p) {
        registro[p] = tablaCatalogo::nombrePlantilla(tipo, static_cast<int>(p));
    }
}

}  // namespace

void AlmacenGoController::awake() {
    world().keepAcrossLoads(gameObject());
    // Must come first: with the registries still empty, the steps below would get no names to work
    // from.
    llenaRegistros();

    // The real ship and hero models replace these stand-ins when their builders are registered.
    plantillasProvisionales::registraFaltantes(world().templates(), barcos_);
    plantillasProvisionales::registraFaltantes(world().templates(), personajes_);
    registraSonidos();

    // Each slot is the enum's own value, the same index catalogoMenu() reads with.
    catalogoMenu_[static_cast<std::size_t>(TipoSwipe::Barco)] = CatalogoMenu(TipoSwipe::Barco, barcos_);
    catalogoMenu_[static_cast<std::size_t>(TipoSwipe::Bala)] = CatalogoMenu(TipoSwipe::Bala, balas_);
    catalogoMenu_[static_cast<std::size_t>(TipoSwipe::Personaje)] = CatalogoMenu(TipoSwipe::Personaje, personajes_);
}

// The upgrade and power-up sounds as clips of the world's audio, under their registry names.
void AlmacenGoController::registraSonidos() {
    // A name that already has a clip keeps it, so a name present in both registries is added once.
    auto& audio = world().system<engine::Audio>();
    for (const auto* registro : {&sonidosMejoras_, &sonidosPowerUps_})
        for (const std::string& nombre : *registro)
            if (!audio.clip(nombre)) audio.addClip(nombre, kDuracionSonidoSegundos);
}

// Sizes are set before filling because the fill loops run up to each registry's current size; an
// unsized one would stay empty.
void AlmacenGoController::llenaRegistros() {
    balas_.resize(numBalas);
    barcos_.resize(numSkinBarcos);
    personajes_.resize(numPersonajes);
    mapas_.resize(numMapas);
    imagenesMejoras_.resize(numImagenesMejoras);
    sonidosMejoras_.resize(numSonidosMejoras);
    sonidosPowerUps_.resize(numSonidosPowerUps);

    llenaPlantillas(TipoSwipe::Bala, balas_);
    llenaPlantillas(TipoSwipe::Barco, barcos_);
    copiaNombres(tablaCatalogo::imagenesMejoras(), imagenesMejoras_);
    copiaNombres(tablaCatalogo::sonidosMejoras(), sonidosMejoras_);
    for (std::size_t i = 0; i < sonidosPowerUps_.size(); ++i) {
        sonidosPowerUps_[i] = tablaCatalogo::nombreSonidoPowerUp(static_cast<int>(i));
    }
    copiaNombres(tablaCatalogo::mapas(), mapas_);
    llenaPlantillas(TipoSwipe::Personaje, personajes_);
}
