/*
 * Keeps the name in step between the input field, the stored preference and the name kept under
 * kNombreServer. Each change event filters the field in place; only the end of an edit stores the
 * result, and the stored name is then compared with the server's to decide on a rename request.
 * awake and onEnable go the other way, from preferences to field, with eventosActivos lowered so
 * that the events their own writes raise are not taken for the player's.
 */
#include "menu/NombreController.h"

#include <algorithm>
#include <array>
#include <exception>

#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "online/NombresOnline.h"
#include "online/ConexionServerCTR.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Unicode.h"
#include "platform/ui/Utf8.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"
#include "state/TraduccionController.h"

namespace {

constexpr std::string_view kClaveNombrePorDefecto = "text_Fijo_Nombre";

// Removed one after the other once only letters, numbers and white space are left.
constexpr std::array<char32_t, 12> kCaracteresProhibidos{
    U' ', U'`', U'{', U'/', U'"', U'\'', U'\\', U'.', U',', U'\u00B4', U'$', U'}'};

// Works on decoded code points, not bytes, so an accented letter of several bytes is judged once
// and kept or dropped whole.
template <class Keep>
std::string filtra(std::string_view texto, Keep keep) {
    std::string kept;
    for (char32_t c : engine::Utf8::decode(texto))
        if (keep(c)) engine::Utf8::append(kept, c);
    return kept;
}

}  // namespace

void NombreController::awake() {
    eventosActivos = false;
    if (engine::GameObject* hub = world().find(kNombreControladorMenu))
        if (auto* menu = hub->getComponent<MenuController>()) menuControllerScript = menu->handleAs<MenuController>();
    // nombrePorDefecto depends on this handle; while it is empty the default name is an empty
    // string.
    if (engine::GameObject* t = world().find(kNombreTraduccionesControlador))
        if (auto* traducciones = t->getComponent<TraduccionController>())
            traduccionScript = traducciones->handleAs<TraduccionController>();
    seteaNombreAText();
    eventosActivos = true;
}

void NombreController::onEnable() {
    eventosActivos = false;
    // With a name already stored, enabling the component only shows it and asks for no rename.
    if (world().prefs().getString(claves::kNombre).empty()) checkIntegridadNombre();
    seteaNombreAText();
    eventosActivos = true;
}

void NombreController::cambioEnNombre() {
    // The flag silences only the sound; the filter below runs for the component's own writes too.
    if (eventosActivos)
        if (MenuController* menu = menuControllerScript.get()) menu->lanzaSonidoSeleccion();
    // Passing false lets the player clear the field and type a new name without the default
    // jumping in.
    checkNombreCorrecto(false);
}

void NombreController::deseleccionEnNombre() {
    // Here the flag stops the whole handler, so a fill by the component itself is never stored as
    // an edit.
    if (!eventosActivos) return;
    if (MenuController* menu = menuControllerScript.get()) menu->lanzaSonidoSeleccion();
    // Must come before the store, which reads the field back and does no filtering of its own.
    checkNombreCorrecto(true);
    seteaNombreAPreferencias();
}

void NombreController::checkNombreGuard() { checkNombreCorrecto(false); }

bool NombreController::checkNombreCorrecto(bool deseleccion) {
    engine::InputField* campo = inputField.get();
    if (!campo) return true;
    if (campo->text().empty() && deseleccion) {
        escribeCampo(nombrePorDefecto());
        return true;
    }
    // Each step writes the field; a write that changes it raises the field's change event,
    // whose filtering of the already filtered text changes nothing more.
    escribeCampo(RemoveNonAlphanumeric(campo->text()));
    // Reads the field again instead of carrying the string over, so this step starts from whatever
    // the previous write and its event left there.
    escribeCampo(quitaCaracteresProhibidos(campo->text()));
    // Cutting comes last so that dropped characters do not use up the limit: with a limit of 5,
    // "a.b.c.d" becomes "abcd", while cutting first would leave "a.b.c" and then "abc".
    escribeCampo(cortaNombre(campo->text(), StaticClass::numCaracteresNombreMax));
    return true;
}

std::string NombreController::RemoveNonAlphanumeric(std::string_view texto) {
    return filtra(texto, [](char32_t c) { return engine::Unicode::isLetterOrNumber(c) || engine::Unicode::isWhiteSpace(c); });
}

// After the first step the plain space is what this list still catches, since the other entries
// are neither letters, numbers nor white space: "Ana-Lu 7" becomes "AnaLu 7" there and "AnaLu7"
// here.
std::string NombreController::quitaCaracteresProhibidos(std::string_view texto) {
    return filtra(texto, [](char32_t c) {
        return std::find(kCaracteresProhibidos.begin(), kCaracteresProhibidos.end(), c) == kCaracteresProhibidos.end();
    });
}

// Stops at the first character that would pass the limit, without trying later ones: with a limit
// of 3, "ab" followed by a two-unit character counts 1, 2, 4 and gives "ab". A limit of 0 gives an
// empty string.
std::string NombreController::cortaNombre(std::string_view texto, int unidadesUtf16) {
    std::string cortado;
    int unidades = 0;
    for (char32_t c : engine::Utf8::decode(texto)) {
        unidades += engine::Unicode::utf16Units(c);
        if (unidades > unidadesUtf16) break;  // a pair that does not fit goes whole
        engine::Utf8::append(cortado, c);
    }
    return cortado;
}

std::string NombreController::filtraNombre(std::string_view texto, int unidadesUtf16) {
    return cortaNombre(quitaCaracteresProhibidos(RemoveNonAlphanumeric(texto)), unidadesUtf16);
}

void NombreController::seteaNombreAPreferencias() {
    const engine::InputField* campo = inputField.get();
    if (!campo) return;
    // Only the stored copy is trimmed; the field is not rewritten.
    const std::string nombre(engine::Unicode::trimWhiteSpace(campo->text()));
    engine::PreferenceStore& prefs = world().prefs();
    prefs.setString(claves::kNombre, nombre);
    // Saved before the rename is asked for, so the new name is kept even when the client is not
    // there.
    prefs.save();
    pideCambioSiHaceFalta(nombre);
}

void NombreController::checkIntegridadNombre() {
    try {
        engine::PreferenceStore& prefs = world().prefs();
        if (prefs.getString(claves::kNombre).empty()) {
            prefs.setString(claves::kNombre, nombrePorDefecto());
            prefs.save();
            // Shows the default just stored, since the field may still be empty.
            seteaNombreAText();
        }
        pideCambioSiHaceFalta(prefs.getString(claves::kNombre));
    } catch (const std::exception&) {
        // A missing client or a failing store leaves the name as it is until the next try.
    }
}

void NombreController::seteaNombreAText() { escribeCampo(world().prefs().getString(claves::kNombre)); }

void NombreController::escribeCampo(std::string_view texto) {
    if (engine::InputField* campo = inputField.get()) campo->setText(texto);
}

std::string NombreController::nombrePorDefecto() const {
    const TraduccionController* t = traduccionScript.get();
    return t ? t->devuelveTexto(kClaveNombrePorDefecto) : std::string();
}

// Looked up for each request instead of being held from awake like the other two, so a client
// object created or replaced later is still found.
ConexionServerCTR* NombreController::conexionServer() const {
    engine::GameObject* objeto = world().find(kNombreConexionServerCTR);
    return objeto ? objeto->getComponent<ConexionServerCTR>() : nullptr;
}

void NombreController::pideCambioSiHaceFalta(const std::string& nombre) {
    // Nothing here writes the server's name, so the request is repeated on each call until that
    // preference matches.
    if (nombre == world().prefs().getString(claves::kNombreServer)) return;
    if (ConexionServerCTR* conexion = conexionServer())
        conexion->jugadorCambiaNombre(nombre);
    else
        world().log().warning("NombreController: no " + std::string(kNombreConexionServerCTR) + " for the rename");
}
