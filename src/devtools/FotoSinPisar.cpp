#include "devtools/FotoSinPisar.h"

#include <string>
#include <system_error>

#include "devtools/NombresHerramientas.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"

namespace fotoSinPisar {
namespace {

std::filesystem::path nombre(const std::filesystem::path& carpeta, std::string_view prefijo, int contador) {
    return carpeta / (std::string(prefijo) + std::to_string(contador) + std::string(kExtensionFoto));
}

bool ocupado(const std::filesystem::path& archivo) {
    // Anything there, even a folder or a link, takes the name; so does a name that cannot even be
    // looked at: nothing is written over what might be there.
    std::error_code error;
    return std::filesystem::symlink_status(archivo, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path captura(engine::World& world, const std::filesystem::path& carpeta, std::string_view prefijo,
                              int& contador) {
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    if (error) world.log().warning("screenshots: cannot make " + carpeta.string() + ": " + error.message());
    while (ocupado(nombre(carpeta, prefijo, contador))) ++contador;
    std::filesystem::path archivo = nombre(carpeta, prefijo, contador++);
    world.system<engine::ScreenCapture>().capture(archivo);
    return archivo;
}

}  // namespace fotoSinPisar
