// The ship's operations whose rules belong to death and revive, levels and the upgrade
// roulette, equipment specials and the simulated ranking. The start, the timers and the fight
// call them at their moments; each takes its body from the file of its own area.
#include "match/JugadorControlador.h"

void JugadorControlador::jugadorMuere() {}
void JugadorControlador::lanzaPanelRevivirConRetraso() {}
void JugadorControlador::checkExperiencia() {}
void JugadorControlador::activaMejoras() {}
void JugadorControlador::desactivaPanelMejoras() {}
void JugadorControlador::quitaTodoDePanelMejoras() {}
void JugadorControlador::seteaMejorasObjetos() {}
void JugadorControlador::checkMejoraEspecial(const std::string& /*tipo*/) {}
void JugadorControlador::checkPanelMejorasDisponibles() {}
