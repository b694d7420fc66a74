#pragma once
// Base of the match tests' bot doubles: a hull that takes hits and is ranked, with none of the
// bot's own life (spawn, timers, steering) running.

#include "bots/botController.h"

class BotInerte : public botController {
protected:
    void awake() override {}
    void onEnable() override {}
    void start() override {}
    void onDisable() override {}
};
