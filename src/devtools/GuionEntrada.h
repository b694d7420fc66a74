#pragma once
// The headless input script: a text of lines "TIME COMMAND ARGS" (seconds from the moment the
// script starts, never decreasing; "#" starts a comment) that plays a run without a person:
//   axes H V            the on-screen joystick held at H, V (each -1..1) until the next axes
//   key NAME down|up    a key goes down or up (Space, Back, Up, Down, Left, Right, Return, Backspace)
//   press NAME          the key goes down and up within one frame
//   click NAME          the button on the active object of that name, when a press could reach it
//   drag NAME DX DY S   the pointer goes down at the centre of the active object of that name,
//                       moves DX, DY screen pixels (right and up) evenly over S seconds, and is let go
//   wait NAME...        the script's clock stands still until an active object of one of these names
//                       is found (a scene's panel coming up): the later lines count on from then
//   until NAME...       the lines after it play only while no active object has one of these names;
//                       once one has, the rest of them up to the next wait are skipped
// lee checks the whole text first; the player then feeds each command to the first frame
// whose game time has reached its time. Lines end in LF, CRLF or a lone CR; a leading UTF-8
// byte-order mark is skipped. Error lines show the offending text as a short excerpt with its
// control characters escaped.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Input.h"

namespace guionEntrada {

enum class TipoOrden { Ejes, Tecla, Pulsa, Click, Arrastra, Espera, Hasta };

struct Orden {
    double segundo = 0.0;  // from the script's start, s
    int linea = 0;         // in the file, from 1
    TipoOrden tipo = TipoOrden::Ejes;
    float horizontal = 0.0f, vertical = 0.0f;  // Ejes
    engine::Key tecla = engine::Key::Space;    // Tecla, Pulsa
    bool abajo = false;                        // Tecla
    std::string nombre;                        // Click, Arrastra: the object's name
    engine::Vec2 desplazamiento{0.0f};         // Arrastra: pixels, right and up
    double duracion = 0.0;                     // Arrastra: s
    std::vector<std::string> esperados;        // Espera, Hasta: any one of these names ends it
};

struct Lectura {
    std::vector<Orden> ordenes;
    std::string error;  // "file:line: reason" for the first bad line; empty when all is well
};

// The largest script file read, bytes: far above any hand-written or generated script.
inline constexpr std::size_t kBytesMaximosGuion = 4 * 1024 * 1024;

// Reads a whole script; `archivo` names it in the error.
Lectura lee(std::string_view texto, std::string_view archivo);
// Reads and checks the script file `archivo` (a pipe or a device too): refused with
// "ARCHIVO: reason" when it is missing, a folder or longer than kBytesMaximosGuion.
Lectura leeArchivo(const std::filesystem::path& archivo);

// An engine key by its name, or none.
std::optional<engine::Key> teclaDeNombre(std::string_view nombre);

// Whether a click on the active button of that name would reach it: it takes clicks and no
// other UI object covers its centre.
bool alcanzable(engine::World& world, std::string_view nombre);

// Plays a script into a world: call empieza once when its clock starts, then alimenta before
// every frame.
class Reproductor {
public:
    Reproductor(engine::World& world, std::vector<Orden> ordenes);
    // Times count from the game time the next frame will have.
    void empieza();
    bool empezado() const { return empezado_; }
    // Hands the next frame every command due by its time, and keeps the held axes on the joystick.
    void alimenta();
    // Adds a command at the script's end (a script written while it plays); its time must not
    // come before the last one's.
    void agrega(Orden orden);
    // Script time the next frame will have, s (0 before empieza).
    double segundoProximo() const;

private:
    void ejecuta(const Orden& orden);
    // Whether a wait is over; while it is not, the script's clock is held at its time.
    bool esperaCumplida(const Orden& orden, double proximo);
    // Whether an object of one of the names is active.
    bool hayAlguno(const std::vector<std::string>& nombres) const;
    // Once the open until is met, skips to the next wait and holds the clock at its time.
    void saltaSiCumplido(double proximo);
    void click(const Orden& orden);
    void arrastra(const Orden& orden);
    // Moves the pointer of the drag under way along its path for the next frame.
    void sigueArrastre(double proximo);

    engine::World& world_;
    std::vector<Orden> ordenes_;
    std::size_t siguiente_ = 0;
    bool empezado_ = false;
    double inicio_ = 0.0;  // game time of the script's second 0
    bool ejesFijos_ = false;
    float horizontal_ = 0.0f, vertical_ = 0.0f;
    struct Arrastre {
        engine::Vec2 desde{0.0f};
        engine::Vec2 desplazamiento{0.0f};
        double inicio = 0.0;    // game time of the press, s
        double duracion = 0.0;  // s
    };
    std::optional<Arrastre> arrastre_;
    const Orden* hasta_ = nullptr;  // the until whose lines are playing
};

}  // namespace guionEntrada
