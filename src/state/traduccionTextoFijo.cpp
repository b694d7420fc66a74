// The rich-text label says "ERROR AQUI" when it cannot translate.
#include "state/traduccionTextoFijo.h"

traduccionTextoFijo::traduccionTextoFijo() : EtiquetaTraducida("ERROR AQUI") {}
