/*
 * Holds the ship, cannon skin and hero catalogues as compile-time tables, and builds the names of
 * their items, templates, images and sounds. A row's position is its menu index, while its first
 * number is the indicePrefab of the template it shows; the two differ for ships and cannon skins.
 * A caller takes a row from filas by menu index and passes that row's indicePrefab to
 * nombrePlantilla, but passes the menu index itself to nombreElemento and nombreSpriteSelector.
 * Nothing here changes at run time, so the functions can be called in any order.
 */
#include "state/TablaCatalogo.h"

#include "state/CodigoMejora.h"

#include <cassert>

namespace tablaCatalogo {
namespace {

using namespace codigoMejora::codigoBasico;
using namespace codigoMejora::codigoDisparador;
using namespace codigoMejora::codigoEfecto;
using namespace codigoMejora::codigoPasivo;

// Slot builders, so that each row below reads like the design sheet.
constexpr RanuraFila kVacia{};

// The values fill RanuraFila by position, so reordering its fields would silently change or break
// these builders. basica(kVida, 5) becomes kVida, 5, true and no effect code.
constexpr RanuraFila basica(std::string_view codigo, int porcentaje) {
    return {codigo, porcentaje, true, std::nullopt};
}

// Slot 3: a trigger whose value is both the chance (%) and the effect's seconds.
constexpr RanuraFila especial(std::string_view disparador, int valor, std::string_view efecto) {
    // The trigger goes where a basic slot keeps its code, and the effect goes in the last field,
    // which basica leaves without a value. especial(kAlRecibirDano, 8, kFuego) becomes
    // kAlRecibirDano, 8, false, kFuego.
    return {disparador, valor, false, efecto};
}

// A passive has no trigger, so its own code fills both the trigger and the effect field, and
// either one identifies it. The 1 is a fixed value, not a chance as in especial.
constexpr RanuraFila pasiva(std::string_view codigo) {
    return {codigo, 1, false, codigo};
}

// Ship 3 was authored with its special marked basic; nothing reads the flag.
constexpr RanuraFila marcadaBasica(RanuraFila ranura) {
    // ranura is a copy, so only the row being built is marked; its code, value and effect stay as
    // especial set them.
    ranura.esBasica = true;
    return ranura;
}

// Ships: the first twelve menu places show the older hulls in a shuffled order.
constexpr std::array<FilaCatalogo, kNumSkinBarcos> kBarcos{{
    {10, {kVacia, kVacia, kVacia}, 0, 0},
    {11, {basica(kVida, 5), basica(kVelocidadBala, 3), kVacia}, 3000, 0},
    {9, {basica(kDano, 4), kVacia, kVacia}, 8000, 0},
    {7, {basica(kVelocidadBala, 5), basica(kDano, 5), marcadaBasica(especial(kAlRecibirDano, 5, kCura))}, 15000, 0},
    {8, {basica(kVida, 15), kVacia, especial(kAlRecibirDano, 8, kRobaVida)}, 20000, 0},
    {6, {basica(kDano, 5), kVacia, especial(kAlRecibirDano, 8, kFuego)}, 20000, 0},
    {4, {basica(kDano, 12), basica(kVelocidadBala, 5), especial(kAlSubirNivel, 5, kCura)}, 30000, 0},
    {5, {basica(kVida, 15), basica(kVelocidadBala, 5), kVacia}, 35000, 0},
    {3, {basica(kDano, 10), basica(kVelocidadRecarga, 5), kVacia}, 35000, 1},
    {1, {basica(kVelocidadRecarga, 8), kVacia, kVacia}, 40000, 1},
    {2, {basica(kVelocidadBala, 7), kVacia, kVacia}, 45000, 1},
    {0, {basica(kDano, 10), kVacia, kVacia}, 50000, 1},
    {12, {kVacia, kVacia, especial(kAlSubirNivel, 10, kCura)}, 60000, 1},
    {13, {basica(kVelocidadBala, 7), basica(kDistanciaBala, 8), kVacia}, 70000, 1},
    {14, {basica(kDano, 8), basica(kDistanciaBala, 8), kVacia}, 70000, 1},
    {15, {basica(kDistanciaBala, 12), kVacia, kVacia}, 80000, 2},
    {16, {basica(kVelocidadRecarga, 15), kVacia, kVacia}, 80000, 2},
    {17, {basica(kVelocidadBala, 8), kVacia, kVacia}, 85000, 2},
    {18, {basica(kVida, 30), kVacia, kVacia}, 85000, 2},
    {19, {basica(kVelocidadBala, 8), basica(kDano, 15), especial(kAlRecibirDano, 12, kFuego)}, 95000, 2},
    {20, {basica(kVelocidadBarco, 10), kVacia, especial(kAlRecibirDano, 12, kHielo)}, 95000, 2},
    {21, {basica(kVelocidadBala, 10), kVacia, especial(kAlRecibirDano, 12, kBrea)}, 95000, 2},
    {22, {basica(kDano, 25), kVacia, especial(kAlRecibirDano, 12, kRobaVida)}, 95000, 3},
    {23, {basica(kVelocidadBala, 10), basica(kDano, 20), especial(kAlSubirNivel, 10, kCura)}, 100000, 3},
    {24, {basica(kVelocidadBala, 12), basica(kDano, 28), kVacia}, 150000, 3},
    {25, {basica(kVelocidadBala, 12), basica(kVelocidadBarco, 10), kVacia}, 150000, 3},
    {26, {basica(kVelocidadBala, 12), basica(kVida, 45), kVacia}, 175000, 3},
    {27, {basica(kVelocidadBala, 12), basica(kDistanciaBala, 10), kVacia}, 175000, 3},
    {28, {basica(kVelocidadRecarga, 20), basica(kDistanciaBala, 20), pasiva(kReiniciaRecarga)}, 180000, 3},
    {29, {basica(kVelocidadBala, 12), basica(kDano, 35), kVacia}, 180000, 3},
    {30, {basica(kVelocidadBala, 12), basica(kDano, 30), especial(kAlRecibirDano, 15, kFuego)}, 200000, 3},
    {31, {basica(kVelocidadBala, 12), basica(kDistanciaBala, 10), especial(kAlMorir, 15, kRevive)}, 250000, 3},
    {32, {basica(kVelocidadBala, 12), basica(kVida, 45), especial(kAlRecibirDano, 15, kCura)}, 250000, 3},
    {33, {basica(kVelocidadBala, 12), basica(kVelocidadBarco, 10), especial(kAlRecibirDano, 15, kHielo)}, 250000, 3},
}};

// Cannon skins: four colour groups (Blue, Green, Red, Purple) of the same thirteen families.
constexpr std::array<FilaCatalogo, kNumBalas - kNumBalasEfecto> kBalas{{
    {12, {kVacia, kVacia, kVacia}, 0, 0},
    {48, {basica(kVelocidadBala, 2), kVacia, kVacia}, 2000, 0},
    {52, {basica(kDistanciaBala, 3), kVacia, kVacia}, 2500, 0},
    {20, {basica(kDano, 3), kVacia, kVacia}, 3000, 0},
    {24, {basica(kVelocidadBala, 2), basica(kDistanciaBala, 4), kVacia}, 8000, 0},
    {28, {basica(kVelocidadBala, 3), kVacia, kVacia}, 10000, 0},
    {36, {basica(kDistanciaBala, 5), kVacia, kVacia}, 11000, 0},
    {44, {basica(kDano, 8), kVacia, kVacia}, 12000, 0},
    {16, {basica(kDano, 5), basica(kDistanciaBala, 5), kVacia}, 20000, 0},
    {4, {basica(kVelocidadBala, 4), kVacia, kVacia}, 20000, 0},
    {8, {basica(kDistanciaBala, 8), kVacia, kVacia}, 22000, 0},
    {32, {basica(kDano, 5), kVacia, kVacia}, 25000, 0},
    {40, {basica(kDano, 4), basica(kVelocidadBala, 3), especial(kAlImpactar, 7, kCura)}, 30000, 0},
    {13, {basica(kDano, 5), basica(kDistanciaBala, 8), kVacia}, 35000, 1},
    {49, {basica(kVelocidadBala, 5), kVacia, kVacia}, 35000, 1},
    {53, {basica(kDistanciaBala, 10), kVacia, kVacia}, 36000, 1},
    {21, {basica(kDano, 6), kVacia, kVacia}, 40000, 1},
    {25, {basica(kVelocidadBala, 4), basica(kDistanciaBala, 9), kVacia}, 48000, 1},
    {29, {basica(kVelocidadBala, 6), kVacia, kVacia}, 52000, 1},
    {37, {basica(kDistanciaBala, 11), kVacia, kVacia}, 53000, 1},
    {45, {basica(kDano, 7), kVacia, kVacia}, 54000, 1},
    {17, {basica(kDano, 6), basica(kDistanciaBala, 10), especial(kAlImpactar, 15, kHielo)}, 58000, 1},
    {5, {basica(kVelocidadBala, 7), kVacia, especial(kAlDisparar, 5, kFuego)}, 60000, 1},
    {9, {basica(kDistanciaBala, 12), kVacia, especial(kAlDisparar, 5, kRobaVida)}, 62000, 1},
    {33, {basica(kDano, 10), kVacia, especial(kAlImpactar, 15, kBrea)}, 65000, 1},
    {41, {basica(kDano, 7), basica(kVelocidadBala, 5), especial(kAlImpactar, 8, kCura)}, 70000, 1},
    {15, {basica(kDano, 9), basica(kDistanciaBala, 12), kVacia}, 75000, 2},
    {51, {basica(kVelocidadBala, 9), kVacia, kVacia}, 77000, 2},
    {55, {basica(kDistanciaBala, 7), kVacia, kVacia}, 79000, 2},
    {23, {basica(kDano, 9), kVacia, kVacia}, 80000, 2},
    {27, {basica(kVelocidadBala, 8), basica(kDistanciaBala, 12), kVacia}, 81000, 2},
    {31, {basica(kVelocidadBala, 10), kVacia, kVacia}, 82000, 2},
    {39, {basica(kDistanciaBala, 15), kVacia, kVacia}, 82500, 2},
    {47, {basica(kDano, 10), kVacia, kVacia}, 84000, 2},
    {19, {basica(kDano, 8), basica(kDistanciaBala, 12), kVacia}, 85000, 2},
    {7, {basica(kVelocidadBala, 12), kVacia, especial(kAlDisparar, 5, kCura)}, 90000, 2},
    {11, {basica(kDistanciaBala, 16), kVacia, especial(kAlDisparar, 8, kFuego)}, 92000, 2},
    {35, {basica(kDano, 11), kVacia, especial(kAlDisparar, 8, kBrea)}, 95000, 2},
    {43, {basica(kDano, 8), basica(kVelocidadBala, 10), especial(kAlImpactar, 10, kCura)}, 98000, 2},
    {14, {basica(kDano, 12), basica(kDistanciaBala, 18), kVacia}, 100000, 3},
    {50, {basica(kVelocidadBala, 14), kVacia, kVacia}, 110000, 3},
    {54, {basica(kDistanciaBala, 20), kVacia, kVacia}, 115000, 3},
    {22, {basica(kDano, 15), kVacia, kVacia}, 120000, 3},
    {26, {basica(kVelocidadBala, 10), basica(kDistanciaBala, 15), especial(kAlImpactar, 15, kRobaVida)}, 130000, 3},
    {30, {basica(kVelocidadBala, 14), kVacia, especial(kAlDisparar, 10, kFuego)}, 135000, 3},
    {38, {basica(kDistanciaBala, 22), kVacia, especial(kAlDisparar, 10, kHielo)}, 150000, 3},
    {46, {basica(kDano, 14), kVacia, especial(kAlImpactar, 15, kFuego)}, 175000, 3},
    {18, {basica(kDano, 12), basica(kDistanciaBala, 18), especial(kAlDisparar, 10, kBrea)}, 180000, 3},
    {6, {basica(kVelocidadBala, 15), kVacia, especial(kAlDisparar, 10, kHielo)}, 200000, 3},
    {10, {basica(kDistanciaBala, 25), kVacia, especial(kAlImpactar, 12, kCura)}, 200000, 3},
    {34, {basica(kDano, 18), kVacia, especial(kAlDisparar, 12, kRobaVida)}, 200000, 3},
    {42, {basica(kDano, 18), basica(kVelocidadBala, 15), especial(kAlImpactar, 15, kCura)}, 250000, 3},
}};

// Heroes: each shows the hero template of its own number.
constexpr std::array<FilaCatalogo, kNumPersonajes> kPersonajes{{
    {0, {kVacia, kVacia, kVacia}, 0, 0},
    {1, {basica(kDano, 2), kVacia, kVacia}, 1000, 0},
    {2, {basica(kDistanciaBala, 2), basica(kDano, 3), kVacia}, 3000, 0},
    {3, {basica(kVelocidadBala, 5), kVacia, kVacia}, 8000, 0},
    {4, {basica(kVida, 10), basica(kVelocidadBala, 6), especial(kAlMatar, 8, kCura)}, 15000, 0},
    {5, {basica(kVelocidadBarco, 5), kVacia, kVacia}, 18000, 0},
    {6, {basica(kVelocidadBala, 4), basica(kDistanciaBala, 4), kVacia}, 20000, 0},
    {7, {basica(kExperiencia, 10), basica(kVida, 20), kVacia}, 25000, 0},
    {8, {basica(kVelocidadBala, 6), kVacia, especial(kAlSubirNivel, 6, kBrea)}, 30000, 1},
    {9, {basica(kDistanciaBala, 4), kVacia, kVacia}, 32000, 1},
    {10, {basica(kDano, 12), basica(kVelocidadBala, 4), kVacia}, 40000, 1},
    {11, {basica(kDistanciaBala, 5), kVacia, kVacia}, 47000, 1},
    {12, {basica(kExperiencia, 15), kVacia, kVacia}, 50000, 1},
    {13, {basica(kVelocidadBala, 5), basica(kVelocidadBarco, 5), kVacia}, 50000, 1},
    {14, {basica(kVida, 20), kVacia, especial(kAlSubirNivel, 6, kHielo)}, 60000, 1},
    {15, {basica(kDistanciaBala, 6), basica(kDano, 12), especial(kAlSubirNivel, 8, kRobaVida)}, 65000, 2},
    {16, {basica(kVida, 25), kVacia, especial(kAlSubirNivel, 8, kFuego)}, 70000, 2},
    {17, {basica(kDano, 15), basica(kDistanciaBala, 6), kVacia}, 70000, 2},
    {18, {basica(kVida, 25), kVacia, especial(kAlMatar, 12, kCura)}, 80000, 2},
    {19, {basica(kExperiencia, 18), basica(kVelocidadBala, 7), kVacia}, 85000, 2},
    {20, {basica(kVelocidadBala, 8), basica(kDistanciaBala, 8), kVacia}, 90000, 2},
    {21, {basica(kVelocidadBala, 8), kVacia, especial(kAlMorir, 10, kRevive)}, 95000, 2},
    {22, {basica(kDano, 15), kVacia, especial(kAlSubirNivel, 12, kFuego)}, 100000, 3},
    {23, {basica(kVelocidadBarco, 10), kVacia, especial(kAlSubirNivel, 12, kBrea)}, 100000, 3},
    {24, {basica(kVida, 30), basica(kDano, 15), kVacia}, 100000, 3},
    {25, {basica(kDistanciaBala, 10), kVacia, especial(kAlSubirNivel, 12, kRobaVida)}, 150000, 3},
    {26, {basica(kVelocidadBala, 10), kVacia, especial(kAlSubirNivel, 12, kHielo)}, 150000, 3},
    {27, {basica(kVida, 25), kVacia, especial(kAlMatar, 15, kCura)}, 150000, 3},
    {28, {basica(kExperiencia, 30), basica(kVelocidadBarco, 10), kVacia}, 200000, 3},
    {29, {basica(kVida, 45), basica(kDano, 20), pasiva(kTresOfertas)}, 200000, 3},
    {30, {basica(kVida, 30), basica(kDano, 20), especial(kAlMorir, 15, kRevive)}, 250000, 3},
}};

// Bullet templates by indicePrefab: the four effect bullets, then thirteen families
// (alphabetical) in four colours each (Blue, Green, Purple, Red).
constexpr std::array<std::string_view, kNumBalas> kPlantillasBala{
    "AcidMissile", "IceMissile", "LavaMissile", "OilMissile",
    "AntimatterMissileBlue", "AntimatterMissileGreen", "AntimatterMissilePurple", "AntimatterMissileRed",
    "BlackHoleMissileBlue", "BlackHoleMissileGreen", "BlackHoleMissilePurple", "BlackHoleMissileRed",
    "BulletBlue", "BulletGreen", "BulletPurple", "BulletRed",
    "FireballBlue", "FireballGreen", "FireballPurple", "FireballRed",
    "GrenadeBlue", "GrenadeGreen", "GrenadePurple", "GrenadeRed",
    "LaserBlue", "LaserGreen", "LaserPurple", "LaserRed",
    "LightningMissileBlue", "LightningMissileGreen", "LightningMissilePurple", "LightningMissileRed",
    "NukeMissileBlue", "NukeMissileGreen", "NukeMissilePurple", "NukeMissileRed",
    "PlasmaMissileBlue", "PlasmaMissileGreen", "PlasmaMissilePurple", "PlasmaMissileRed",
    "ProtonMissileBlue", "ProtonMissileGreen", "ProtonMissilePurple", "ProtonMissileRed",
    "RocketMissileBlue", "RocketMissileGreen", "RocketMissilePurple", "RocketMissileRed",
    "SniperBulletBlue", "SniperBulletGreen", "SniperBulletPurple", "SniperBulletRed",
    "SpikeMissileBlue", "SpikeMissileGreen", "SpikeMissilePurple", "SpikeMissileRed",
};

// The position is the map index, so reordering these names changes which map a given index
// selects: 0 is mapaCaribe and 2 is mapaAsia.
constexpr std::array<std::string_view, kNumMapas> kMapas{"mapaCaribe", "mapaTundra", "mapaAsia"};

// Callers receive this list as it stands, so a position is the only link between an index and its
// image. New names belong at the end, together with a larger kNumImagenesMejoras; inserting one
// earlier shifts all that follow.
constexpr std::array<std::string_view, kNumImagenesMejoras> kImagenesMejoras{
    "velocidadJugador", "velocidadBala", "incrementoVida", "mejoraTodo", "hielo",
    "fuego", "brea", "robaVida", "velocidadRecarga", "cura",
    "anadeBala", "disparoLateral", "disparoTrasero", "dano", "distanciaBala",
};

// Follows the order of kImagenesMejoras: position 4 is hielo there and hieloS here. The names
// cannot be derived by adding an S, since incrementoVida stands beside vidaS, so both lists have
// to be edited together.
constexpr std::array<std::string_view, kNumSonidosMejoras> kSonidosMejoras{
    "velocidadJugadorS", "velocidadBalaS", "vidaS", "mejoraTodoS", "hieloS",
    "fuegoS", "breaS", "robaVidaS", "velocidadRecargaS", "curaS",
    "anadeBalaS", "disparoFrontalS", "disparoTraseroS", "danoS", "distanciaVueloS",
};

// Only item 0 is free, so a row left out of a table (zero-filled) fails to compile.
template <std::size_t N>
constexpr bool completa(const std::array<FilaCatalogo, N>& tabla) {
    // Starts at 1 because item 0 costs 0. If one ship row were missing, the rows after it would
    // move up and the last place would hold a price of 0, which returns false. Only prices are
    // tested: a template index outside its range is noticed later, when nombrePlantilla is called
    // with it.
    for (std::size_t m = 1; m < N; ++m) {
        if (tabla[m].precio <= 0) return false;
    }
    return true;
}
// Covers tables that are too short; one row too many already fails as an excess initializer.
// Together they tie each table's length to its constant, so adding an item means changing both. A
// new item with price 0 is refused as well.
static_assert(completa(kBarcos) && completa(kBalas) && completa(kPersonajes));

// A list shorter than its constant is padded with empty views, and this finds them. It cannot see
// order: two swapped names pass, although each index then gives the other's name.
template <std::size_t N>
constexpr bool sinHuecos(const std::array<std::string_view, N>& nombres) {
    for (std::string_view nombre : nombres) {
        if (nombre.empty()) return false;
    }
    return true;
}
// For the bullets this fixes the count at 4 effect bullets plus 13 families of 4 colours, 56
// names. A family's place follows from that: BulletBlue is 4 + 2 * 4 = 12, the template of cannon
// skin 0.
static_assert(sinHuecos(kPlantillasBala) && sinHuecos(kMapas) && sinHuecos(kImagenesMejoras) &&
              sinHuecos(kSonidosMejoras));

// Includes its own underscore, because the name before it ends in a number: ship 3 gives
// "barco3_spriteSelector".
constexpr std::string_view kSufijoSpriteSelector = "_spriteSelector";
constexpr std::string_view kPrefijoSonidoPowerUp = "p";

// Joins without a separator or zero padding, so ("barco", 3) gives "barco3". It accepts any
// number, and a negative one would keep its minus sign; range checks are left to the callers.
std::string conNumero(std::string_view prefijo, int numero) {
    return std::string(prefijo) + std::to_string(numero);
}

}  // namespace

// The span points into constant tables that last as long as the program, so callers may keep it.
// Its size is the number of menu items: 34 ships, 52 cannon skins and 31 heroes.
std::span<const FilaCatalogo> filas(TipoSwipe tipo) {
    switch (tipo) {
        case TipoSwipe::Barco: return kBarcos;
        case TipoSwipe::Bala: return kBalas;
        case TipoSwipe::Personaje: return kPersonajes;
    }
    // Reached only by a value outside the three kinds. Without a default case, compilers can warn
    // when a new kind is added but not handled above.
    return {};
}

// The word starts both menu names and the template names of ships and heroes, so changing one
// changes all the names built from it. An unknown kind gives an empty word, and a menu name would
// then be the bare number.
std::string_view palabra(TipoSwipe tipo) {
    switch (tipo) {
        case TipoSwipe::Barco: return "barco";
        case TipoSwipe::Bala: return "bala";
        case TipoSwipe::Personaje: return "personaje";
    }
    return {};
}

// Counts templates, not menu items. They agree for ships and heroes, but bullets have 56 templates
// against 52 rows in filas, because the four effect bullets are not in the menu. Use the size of
// filas to loop over items.
int numPlantillas(TipoSwipe tipo) {
    switch (tipo) {
        case TipoSwipe::Barco: return kNumSkinBarcos;
        case TipoSwipe::Bala: return kNumBalas;
        case TipoSwipe::Personaje: return kNumPersonajes;
    }
    // With 0 templates, every index of an unknown kind falls outside the range in nombrePlantilla.
    return 0;
}

// Expects the indicePrefab from a row, not the menu index. Ship 0 has indicePrefab 10 and gives
// "barco10", while cannon skin 1 has 48 and gives "SniperBulletBlue". A menu index is usually
// within range too, so passing one by mistake gives another item's template rather than an error.
std::string nombrePlantilla(TipoSwipe tipo, int indicePrefab) {
    if (indicePrefab < 0 || indicePrefab >= numPlantillas(tipo)) {
        // The negated literal is always false, so the assertion fails and shows its text. With
        // NDEBUG defined it disappears, and the caller gets an empty name instead.
        assert(!"template index outside its registry");
        return {};
    }
    // Bullet names carry a family and a colour instead of a number, so they must be looked up. The
    // range check above also keeps a negative index from becoming a huge one in the cast.
    if (tipo == TipoSwipe::Bala) {
        return std::string(kPlantillasBala[static_cast<std::size_t>(indicePrefab)]);
    }
    // Ship and hero templates carry the kind's word and their own number.
    return conNumero(palabra(tipo), indicePrefab);
}

// Takes the menu index and does not check it against the table. For ship 0 it gives "barco0",
// although the template shown there is "barco10".
std::string nombreElemento(TipoSwipe tipo, int indiceMenu) {
    return conNumero(palabra(tipo), indiceMenu);
}

// Built on the menu name, so it also follows the item's place in the menu and not its template:
// cannon skin 1 gives "bala1_spriteSelector".
std::string nombreSpriteSelector(TipoSwipe tipo, int indiceMenu) {
    return nombreElemento(tipo, indiceMenu) + std::string(kSufijoSpriteSelector);
}

// The views stay valid for the whole run, but indexing a span checks no range, so callers have to
// keep the index below its size.
std::span<const std::string_view> mapas() { return kMapas; }

std::span<const std::string_view> imagenesMejoras() { return kImagenesMejoras; }

std::span<const std::string_view> sonidosMejoras() { return kSonidosMejoras; }

// Power-up sounds are numbered from 0, so the names run from "p0" to "p" followed by
// kNumSonidosPowerUps - 1. They need no table; raising that constant is enough to admit another
// name.
std::string nombreSonidoPowerUp(int indice) {
    if (indice < 0 || indice >= kNumSonidosPowerUps) {
        // As in nombrePlantilla, a bad index stops a build with assertions and gives an empty name
        // in one without.
        assert(!"power-up sound outside its registry");
        return {};
    }
    return conNumero(kPrefijoSonidoPowerUp, indice);
}

}  // namespace tablaCatalogo
