#pragma once
// Translates the plain text label of its object, named after its key, whenever it is enabled.

#include "state/EtiquetaTraducida.h"

class traduccionTextoFijoBasico final : public EtiquetaTraducida {
public:
    traduccionTextoFijoBasico();
};
