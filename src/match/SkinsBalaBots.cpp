#include "match/SkinsBalaBots.h"

#include "platform/core/Random.h"

namespace {

// Template indexes by draw; every list takes one skin of each colour family of the registry.
constexpr std::array<SkinsBalaBots::Lista, SkinsBalaBots::kNumListas> kListas{{
    {7, 13, 19, 25, 31, 37, 43, 49, 55},
    {5, 11, 17, 23, 29, 35, 41, 47, 53},
    {6, 12, 18, 24, 30, 36, 42, 48, 54},
    {4, 10, 16, 22, 28, 34, 40, 46, 52},
    {-1, 8, 14, 20, 26, 32, 38, 44, 50},
    {-1, 9, 15, 21, 27, 33, 39, 45, 51},
}};

}  // namespace

SkinsBalaBots::Lista SkinsBalaBots::lista(int sorteo) {
    if (sorteo < 1 || sorteo > kNumListas) {
        Lista vacia{};
        vacia.fill(kSinSkin);
        return vacia;
    }
    return kListas[static_cast<std::size_t>(sorteo - 1)];
}

int SkinsBalaBots::sorteaLista(engine::Random& random) {
    const int sorteo = random.range(1, kNumListas + 1);
    tomaLista(sorteo);
    return sorteo;
}

void SkinsBalaBots::tomaLista(int sorteo) { arrayRandBalas_ = lista(sorteo); }

int SkinsBalaBots::tomaEntrada() {
    if (auxPunteroBalaBot_ >= kLongitudLista) auxPunteroBalaBot_ = 0;
    return arrayRandBalas_[static_cast<std::size_t>(auxPunteroBalaBot_++)];
}

int SkinsBalaBots::devuelveSkinBalaBot() {
    const int skin = tomaEntrada();
    // In the six lists an empty entry is never followed by another, so one more step finds a skin.
    return skin == kSinSkin ? tomaEntrada() : skin;
}
