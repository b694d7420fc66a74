/*
 * Turns a shot type and a cannon count into the muzzles a volley fires from, each with its
 * direction. grupos picks a cell of the table, bocas expands each group into pairs of muzzle and
 * direction, and nombreBoca and direccion turn those into a name and a vector along the given
 * transform's axes. Nothing here changes at run time: the returned spans and names point into
 * static tables and stay valid without copying.
 */
#include "match/PatronDisparo.h"

namespace patronDisparo {
namespace {

using G = GrupoDisparo;
using B = BocaCanon;
constexpr SentidoDisparo kAdelante = SentidoDisparo::Adelante;
constexpr SentidoDisparo kAtras = SentidoDisparo::Atras;
constexpr SentidoDisparo kDerecha = SentidoDisparo::Derecha;
constexpr SentidoDisparo kIzquierda = SentidoDisparo::Izquierda;

// Indexed by the value of BocaCanon, so the order must follow the enum. The assertion below ties
// the last enumerator to the count but cannot notice two swapped names.
constexpr std::array<std::string_view, kNumBocasCanon> kNombresBocas{
    "Lateral1",  "Lateral2",  "Lateral3",  "Lateral4",  "Lateral5",  "Lateral1i", "Lateral2i", "Lateral3i",
    "Lateral4i", "Lateral5i", "Frontal2",  "Frontal3",  "Frontal4",  "Trasera2",  "Trasera3",  "Trasera4",
};
static_assert(static_cast<int>(B::Trasera4) + 1 == kNumBocasCanon);

// Group and muzzle names overlap on purpose: group Frontal2 fires from muzzles Frontal2 and Frontal4.
constexpr BocaDeGrupo kFrontal1[]{{B::Frontal3, kAdelante}};
constexpr BocaDeGrupo kFrontal2[]{{B::Frontal2, kAdelante}, {B::Frontal4, kAdelante}};
constexpr BocaDeGrupo kTrasero1[]{{B::Trasera3, kAtras}};
constexpr BocaDeGrupo kTrasero2[]{{B::Trasera2, kAtras}, {B::Trasera4, kAtras}};
constexpr BocaDeGrupo kLateral1[]{{B::Lateral3, kDerecha}, {B::Lateral3i, kIzquierda}};
constexpr BocaDeGrupo kLateral2[]{
    {B::Lateral2, kDerecha}, {B::Lateral4, kDerecha}, {B::Lateral2i, kIzquierda}, {B::Lateral4i, kIzquierda}};
constexpr BocaDeGrupo kLateral3[]{{B::Lateral1, kDerecha},    {B::Lateral3, kDerecha},    {B::Lateral5, kDerecha},
                                  {B::Lateral1i, kIzquierda}, {B::Lateral3i, kIzquierda}, {B::Lateral5i, kIzquierda}};

constexpr std::array<std::span<const BocaDeGrupo>, kNumGruposDisparo> kBocasDeGrupo{
    kFrontal1, kFrontal2, kTrasero1, kTrasero2, kLateral1, kLateral2, kLateral3};
static_assert(static_cast<int>(G::Lateral3) + 1 == kNumGruposDisparo);

// One cell of the table: up to three groups, fired in this order.
struct Celda {
    std::array<GrupoDisparo, 3> grupos;
    // Slots of grupos beyond this count are zero-filled and still look like a group, so readers
    // must stop here and not at the array's size.
    int cuantos;
};

// Rows by tipoDisparo 1..4, columns by numBalas 1..3. Levels 2 and 3 differ only where the
// sides fire: the third cannon of a side exists only on the broadsides.
constexpr Celda kTabla[kTipoDisparoMaximo][kNumBalasMaximo]{
    {{{G::Frontal1}, 1}, {{G::Frontal2}, 1}, {{G::Frontal2}, 1}},
    {{{G::Lateral1, G::Frontal1}, 2}, {{G::Lateral2, G::Frontal2}, 2}, {{G::Lateral3, G::Frontal2}, 2}},
    {{{G::Frontal1, G::Trasero1}, 2}, {{G::Frontal2, G::Trasero2}, 2}, {{G::Frontal2, G::Trasero2}, 2}},
    {{{G::Lateral1, G::Frontal1, G::Trasero1}, 3},
     {{G::Lateral2, G::Frontal2, G::Trasero2}, 3},
     {{G::Lateral3, G::Frontal2, G::Trasero2}, 3}},
};

}  // namespace

// Either argument out of range gives an empty span, so no shot is listed. Type 2 with 3 cannons
// reads kTabla[1][2]: Lateral3, then Frontal2.
std::span<const GrupoDisparo> grupos(int tipoDisparo, int numBalas) {
    if (tipoDisparo < kTipoDisparoMinimo || tipoDisparo > kTipoDisparoMaximo) return {};
    if (numBalas < kNumBalasMinimo || numBalas > kNumBalasMaximo) return {};
    const Celda& celda = kTabla[tipoDisparo - kTipoDisparoMinimo][numBalas - kNumBalasMinimo];
    // The span points into kTabla through the reference; a local copy of the cell would leave it
    // dangling.
    return std::span<const GrupoDisparo>(celda.grupos.data(), static_cast<std::size_t>(celda.cuantos));
}

std::span<const BocaDeGrupo> bocas(GrupoDisparo grupo) { return kBocasDeGrupo[static_cast<std::size_t>(grupo)]; }

// Counts real bullets, which numBalas is not: type 4 with 3 cannons gives 6 + 2 + 2 = 10, as a
// lateral group fires on both sides. Invalid arguments give 0.
int numBalasVolea(int tipoDisparo, int numBalas) {
    std::size_t total = 0;
    for (GrupoDisparo grupo : grupos(tipoDisparo, numBalas)) total += bocas(grupo).size();
    return static_cast<int>(total);
}

std::string_view nombreBoca(BocaCanon boca) { return kNombresBocas[static_cast<std::size_t>(boca)]; }

engine::Vec3 direccion(const engine::Transform& eje, SentidoDisparo sentido) {
    switch (sentido) {
        case SentidoDisparo::Adelante: return eje.forward();
        case SentidoDisparo::Atras: return -eje.forward();
        case SentidoDisparo::Derecha: return eje.right();
        case SentidoDisparo::Izquierda: return -eje.right();
    }
    // Reached only by a value outside the four directions, which is treated as forward.
    return eje.forward();
}

}  // namespace patronDisparo
