#pragma once
// One leaderboard list: builds its 50 rows from the row template when created, hidden, one
// below the other.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class ElementoRankingCTR;

inline constexpr int kFilasRanking = 50;

class RankingListaCTR final : public engine::Component {
public:
    std::string elementoGOInstanciable;  // the row template's name
    float altoFila = 56.0f;              // canvas units from one row's top to the next

    std::array<engine::Handle<ElementoRankingCTR>, kFilasRanking> elementosScript;  // index 0 = place 1
    std::array<engine::Handle<engine::GameObject>, kFilasRanking> elementosGO;

protected:
    void awake() override;
};
