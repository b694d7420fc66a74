#pragma once
// The screenshot takers' one way of naming a picture: folder / prefix + counter + ".jpg", with
// the counter moved on past every name already taken, so an earlier picture is never replaced.

#include <filesystem>
#include <string_view>

namespace engine { class World; }

namespace fotoSinPisar {

// Makes `carpeta`, finds the first free name from `contador` on, asks the screen capture for it
// and leaves `contador` one past it. Returns the name asked for.
std::filesystem::path captura(engine::World& world, const std::filesystem::path& carpeta, std::string_view prefijo,
                              int& contador);

}  // namespace fotoSinPisar
