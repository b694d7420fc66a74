#pragma once
// The leaderboard's two tab buttons: a click sound, then the tab.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class MenuController;

class pasarelaBotonesRanking final : public engine::Component {
public:
    void clicTodas();
    void clicMejor();

protected:
    void start() override;

private:
    engine::Handle<MenuController> menuController_;
};
