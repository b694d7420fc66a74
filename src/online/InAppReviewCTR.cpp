#include "online/InAppReviewCTR.h"

#include <array>
#include <string_view>

#include "online/NombresOnline.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

namespace {

constexpr int kMaximoPeticiones = 2;  // more asks than this and the player is never asked again

// The three asks in their order: the marker key and whether this many matches earn it. The
// first two want more matches than their threshold, the third at least its own.
struct Peticion {
    std::string_view marca;
    bool (*tocaCon)(int partidas);
};
constexpr std::array<Peticion, 3> kPeticiones{
    Peticion{claves::clavesValoracion[0], [](int partidas) { return partidas > 4; }},
    Peticion{claves::clavesValoracion[1], [](int partidas) { return partidas > 9; }},
    Peticion{claves::clavesValoracion[2], [](int partidas) { return partidas >= 20; }},
};

}  // namespace

void InAppReviewCTR::start() {
    peticionInfo_ = startRoutine(InitReview());
    decideValoracion();
}

engine::StoreReview& InAppReviewCTR::cliente() {
    if (!reviewManager_) reviewManager_ = &world().system<engine::Services>().storeReview();
    return *reviewManager_;
}

engine::Routine InAppReviewCTR::InitReview() {
    pidiendoInfo_ = true;
    auto respuesta = cliente().requestReviewFlow();
    while (!respuesta->done) co_await engine::nextFrame();
    if (!respuesta->failed() && respuesta->info) reviewInfo_ = respuesta->info;
    pidiendoInfo_ = false;
}

// The first ask still open that the match count earns; one ask per start at most, so a player
// with 25 matches is asked once now and once at each of the next two starts.
void InAppReviewCTR::decideValoracion() {
    auto& prefs = world().prefs();
    const int pedidas = prefs.getInt(claves::kNumValoracionesAndroidPedidas, 0);
    if (pedidas > kMaximoPeticiones) return;
    const int partidas = prefs.getInt(claves::kPartidasJugadas, 0);
    for (const Peticion& peticion : kPeticiones) {
        if (prefs.getInt(peticion.marca, 0) != 0 || !peticion.tocaCon(partidas)) continue;
        prefs.setInt(peticion.marca, 1);
        prefs.setInt(claves::kNumValoracionesAndroidPedidas, pedidas + 1);
        prefs.save();
        RateAndReview();
        return;
    }
}

void InAppReviewCTR::RateAndReview() {
    world().log().info(kLogValoracionSolicitada);
    startRoutine(LaunchReview());
}

engine::Routine InAppReviewCTR::LaunchReview() {
    if (!reviewInfo_) {
        if (peticionInfo_ != 0) stopRoutine(peticionInfo_);
        peticionInfo_ = startRoutine(InitReview());
        while (pidiendoInfo_) co_await engine::nextFrame();
    }
    if (!reviewInfo_) {
        world().log().info(kLogReviewSinInformacion);
        co_return;
    }
    auto lanzamiento = cliente().launchReviewFlow(*reviewInfo_);
    while (!lanzamiento->done) co_await engine::nextFrame();
    reviewInfo_.reset();
}

void InAppReviewCTR::testlanzaReview() {
    world().log().info(kLogTestLanzaReview);
    RateAndReview();
}
