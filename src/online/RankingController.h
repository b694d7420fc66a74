#pragma once
// The menu's leaderboard panel on "panel_Ranking": two tabs (all-time and best match), each
// asked for once per visit of the menu, with a spinner until its reply is painted.

#include <string>

#include "platform/core/Component.h"

class RankingController : public engine::Component {
public:
    // The leaderboard button shows the panel, then calls this: opens the all-time tab.
    void cuandoActivaPanel();
    void clicRankingTotal();
    void clicRankingPartida();
    // Replies of the ranking server (texts holding a JSON array).
    virtual void recibeDatosRankingTotal(const std::string& datos);
    virtual void recibeDatosRankingPartida(const std::string& datos);
};
