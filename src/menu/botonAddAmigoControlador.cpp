// A button that rests for a while after each tap.
#include "menu/botonAddAmigoControlador.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// Handles stay empty when the object lacks a button or image, and later calls skip that part.
void botonAddAmigoControlador::awake() {
    if (auto* boton = gameObject().getComponent<engine::Button>()) boton_ = boton->handleAs<engine::Button>();
    if (auto* imagen = gameObject().getComponent<engine::Image>()) imagen_ = imagen->handleAs<engine::Image>();
}

// Starts the rest. A repeated call while resting does not restart the count, since transcurrido_
// is left alone.
void botonAddAmigoControlador::desactivaTemporalmenteBoton() {
    activo_ = false;
    if (engine::Image* imagen = imagen_.get()) imagen->sprite = imgBotNoActivo;
    if (engine::Button* boton = boton_.get()) boton->interactable = false;
}

// Adds up frame time only while resting; zeroing the total gives the next rest its full length.
void botonAddAmigoControlador::update() {
    if (activo_) return;
    transcurrido_ += world().time().deltaTime();
    if (transcurrido_ <= tiempoDesactivado) return;
    activo_ = true;
    transcurrido_ = 0.0f;
    if (engine::Image* imagen = imagen_.get()) imagen->sprite = imgBotActivo;
    if (engine::Button* boton = boton_.get()) boton->interactable = true;
}
