#pragma once
// The game's item catalogue and asset registry, on the persistent object "--ALMACENGO".
// It owns the registries of templates and named assets that scenes and pools use
// (indexed by indicePrefab) and the three menu catalogues of items the player can own
// (indexed by indiceMenu). Built once when its object is created; constant afterwards.
// Readers find the object by name and only read.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "state/CatalogoMenu.h"
#include "state/TablaCatalogo.h"

class AlmacenGoController final : public engine::Component {
public:
    static constexpr int numBalas = tablaCatalogo::kNumBalas;
    static constexpr int numSkinBarcos = tablaCatalogo::kNumSkinBarcos;
    static constexpr int numPersonajes = tablaCatalogo::kNumPersonajes;
    static constexpr int numMapas = tablaCatalogo::kNumMapas;
    static constexpr int numImagenesMejoras = tablaCatalogo::kNumImagenesMejoras;
    static constexpr int numSonidosMejoras = tablaCatalogo::kNumSonidosMejoras;
    static constexpr int numSonidosPowerUps = tablaCatalogo::kNumSonidosPowerUps;

    // Template registries by indicePrefab; each entry is a name in the world's templates.
    const std::vector<std::string>& balas() const { return balas_; }
    const std::vector<std::string>& barcos() const { return barcos_; }
    const std::vector<std::string>& personajes() const { return personajes_; }
    // Sea maps by StaticClass.mapa.
    const std::vector<std::string>& mapas() const { return mapas_; }
    // Upgrade icons and sounds (in-match upgrade kind k at k - 1) and power-up sounds, by asset name.
    const std::vector<std::string>& imagenesMejoras() const { return imagenesMejoras_; }
    const std::vector<std::string>& sonidosMejoras() const { return sonidosMejoras_; }
    const std::vector<std::string>& sonidosPowerUps() const { return sonidosPowerUps_; }

    // The menu catalogue of a kind ("barco", "bala", "personaje"); empty until the object is created.
    const CatalogoMenu& catalogoMenu(TipoSwipe tipo) const { return catalogoMenu_[static_cast<std::size_t>(tipo)]; }

protected:
    void awake() override;

private:
    static constexpr float kDuracionSonidoSegundos = 0.6f;  // an upgrade or power-up jingle

    void llenaRegistros();
    void registraSonidos();

    std::vector<std::string> balas_;
    std::vector<std::string> barcos_;
    std::vector<std::string> personajes_;
    std::vector<std::string> mapas_;
    std::vector<std::string> imagenesMejoras_;
    std::vector<std::string> sonidosMejoras_;
    std::vector<std::string> sonidosPowerUps_;
    std::array<CatalogoMenu, 3> catalogoMenu_;  // by TipoSwipe
};
