#pragma once
// The player's name on the main screen's name field: filters what is typed (letters, numbers
// and white space of any script, minus a few characters the ranking server chokes on, at most
// StaticClass::numCaracteresNombreMax UTF-16 units), stores it under "nombre" when an edit ends
// and asks the ranking client to rename the player until the server has confirmed that name.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class InputField;
}
class ConexionServerCTR;
class MenuController;
class TraduccionController;

class NombreController final : public engine::Component {
public:
    // --- scene reference: the name field (its two events are bound to the handlers below)
    engine::Handle<engine::InputField> inputField;

    // --- found when created
    engine::Handle<MenuController> menuControllerScript;
    engine::Handle<TraduccionController> traduccionScript;
    bool eventosActivos = false;  // false while the component fills the field itself: no sound

    // The field's handlers.
    void cambioEnNombre();
    void deseleccionEnNombre();

    // Filters the field without putting the default name in an empty one.
    void checkNombreGuard();
    // Filters the field step by step, each step writing it; with `deseleccion` an empty field
    // takes the translated default name instead. Always true.
    bool checkNombreCorrecto(bool deseleccion);

    // Keeps only letters, numbers and white space.
    static std::string RemoveNonAlphanumeric(std::string_view texto);
    // Removes the characters a name may not carry even though they pass the first step.
    static std::string quitaCaracteresProhibidos(std::string_view texto);
    // The longest run of whole characters from the start that fits in `unidadesUtf16` units.
    static std::string cortaNombre(std::string_view texto, int unidadesUtf16);
    // The three steps in order.
    static std::string filtraNombre(std::string_view texto, int unidadesUtf16);

    // Stores the field trimmed, saves, and asks for the rename when the server has another name.
    void seteaNombreAPreferencias();
    // Gives an empty stored name the default, then asks for the rename when needed; ignores failures.
    void checkIntegridadNombre();
    // Shows the stored name in the field.
    void seteaNombreAText();

protected:
    void awake() override;
    void onEnable() override;

private:
    void escribeCampo(std::string_view texto);
    std::string nombrePorDefecto() const;
    ConexionServerCTR* conexionServer() const;
    void pideCambioSiHaceFalta(const std::string& nombre);
};
