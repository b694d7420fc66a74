#pragma once
// The game's progression data in one place: every ship, cannon skin and hero the
// player can own (asset, upgrade slots, price, rarity) and the names of every
// template, sprite, icon and sound the catalogue registers. AlmacenGoController
// copies it into its registries and menu catalogues; the scene templates and the pools read
// its names and counts too.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The three kinds of item the menus browse; the word is the kind's "tipoSwipe".
enum class TipoSwipe { Barco, Bala, Personaje };

// One upgrade slot of an item as the designers wrote it.
struct RanuraFila {
    std::string_view tipo;                    // upgrade code; "" = empty slot
    int valor = 0;                            // %, or chance % and seconds, or 1 for a passive
    bool esBasica = true;                     // no game rule reads it; kept as authored
    std::optional<std::string_view> valor2;   // effect or passive code, filled slot 3 only
};

// One item of a menu catalogue; its position in its list is its indiceMenu.
struct FilaCatalogo {
    int indicePrefab;                         // entry of the kind's template registry
    std::array<RanuraFila, 3> ranuras;        // slots 1, 2, 3
    int precio;                               // coins; 0 only for item 0
    int rango;                                // rarity 0..3
};

namespace tablaCatalogo {

inline constexpr int kNumBalas = 56;           // bullet templates, effect bullets included
inline constexpr int kNumBalasEfecto = 4;      // 0 steal life, 1 ice, 2 fire, 3 oil; never in the menu
inline constexpr int kNumSkinBarcos = 34;
inline constexpr int kNumPersonajes = 31;
inline constexpr int kNumMapas = 3;
inline constexpr int kNumImagenesMejoras = 15;
inline constexpr int kNumSonidosMejoras = 15;
inline constexpr int kNumSonidosPowerUps = 10;
inline constexpr int kNumRanuras = 3;

// Items of a catalogue, in indiceMenu order (34 ships, 52 cannon skins, 31 heroes).
std::span<const FilaCatalogo> filas(TipoSwipe tipo);

// "barco", "bala" or "personaje": starts the item's ownership key and selector sprite name.
std::string_view palabra(TipoSwipe tipo);

// Number of templates in the registry a catalogue points into (34, 56, 31).
int numPlantillas(TipoSwipe tipo);

// Name of the template at indicePrefab p of the kind's registry ("barco10",
// "BulletBlue", "personaje3"); p must be below numPlantillas(tipo).
std::string nombrePlantilla(TipoSwipe tipo, int indicePrefab);

// Ownership key of item m: the kind's word followed by m ("barco7", "bala0").
std::string nombreElemento(TipoSwipe tipo, int indiceMenu);

// Selector sprite of item m ("barco7_spriteSelector").
std::string nombreSpriteSelector(TipoSwipe tipo, int indiceMenu);

// Sea maps by StaticClass.mapa: "mapaCaribe", "mapaTundra", "mapaAsia".
std::span<const std::string_view> mapas();

// Upgrade icons and sounds, the in-match upgrade kind k at k - 1.
std::span<const std::string_view> imagenesMejoras();
std::span<const std::string_view> sonidosMejoras();

// Power-up sound i: "p0" .. "p9".
std::string nombreSonidoPowerUp(int indice);

}  // namespace tablaCatalogo
