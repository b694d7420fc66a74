/*
 * Hides the streak label's object; an unset handle does nothing.
 */
#include "match/textoMultiples.h"

#include "platform/ui/TextLabel.h"

void textoMultiples::quitaPanelMuertesMultiples() {
    if (engine::TextLabel* etiqueta = textoGO.get()) etiqueta->gameObject().setActive(false);
}
