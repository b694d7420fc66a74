// The leaderboard panel: tabs, requests and painting the two lists.
#include "online/RankingController.h"

void RankingController::cuandoActivaPanel() { clicRankingTotal(); }
void RankingController::clicRankingTotal() {}
void RankingController::clicRankingPartida() {}
void RankingController::recibeDatosRankingTotal(const std::string&) {}
void RankingController::recibeDatosRankingPartida(const std::string&) {}
