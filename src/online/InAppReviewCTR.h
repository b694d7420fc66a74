#pragma once
// The store's own rating prompt, asked at most three times per installation: after 5, 10 and
// 20 matches, each at a different start of the menu. It asks the store for the review-flow
// information at once, so a launch usually finds it ready.

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/StoreReview.h"

class InAppReviewCTR final : public engine::Component {
public:
    // Starts the review flow (LaunchReview).
    void RateAndReview();
    // Asks for the information again first when none is held, launches the flow with it and
    // drops it; a launch still without information is skipped with a log line.
    engine::Routine LaunchReview();
    // Developer hook.
    void testlanzaReview();

protected:
    void start() override;

private:
    engine::Routine InitReview();
    void decideValoracion();
    engine::StoreReview& cliente();

    engine::StoreReview* reviewManager_ = nullptr;      // the store's client, taken on first use
    std::optional<engine::ReviewInfo> reviewInfo_;     // the information for the next launch
    engine::RoutineId peticionInfo_ = 0;               // the request for it, while one may run
    bool pidiendoInfo_ = false;
};
