#pragma once
// Translates the rich-text label of its object, named after its key, whenever it is enabled.

#include "state/EtiquetaTraducida.h"

class traduccionTextoFijo final : public EtiquetaTraducida {
public:
    traduccionTextoFijo();
};
