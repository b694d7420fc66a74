// The plain label has no warning of its own when it cannot translate.
#include "state/traduccionTextoFijoBasico.h"

traduccionTextoFijoBasico::traduccionTextoFijoBasico() : EtiquetaTraducida("") {}
