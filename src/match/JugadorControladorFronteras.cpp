// The ship's operations whose rules belong to the equipment specials. The start, the timers and
// the fight call them at their moments; each takes its body from the file of its own area.
#include "match/JugadorControlador.h"

void JugadorControlador::seteaMejorasObjetos() {}
void JugadorControlador::checkMejoraEspecial(const std::string& /*tipo*/) {}
