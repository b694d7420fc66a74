#include "devtools/GuionEntrada.h"

#include <algorithm>
#include <array>
#include <limits>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace guionEntrada {
namespace {

constexpr std::array<std::pair<std::string_view, engine::Key>, 8> kTeclas{{
    {"Space", engine::Key::Space},   {"Back", engine::Key::Back},     {"Up", engine::Key::Up},
    {"Down", engine::Key::Down},     {"Left", engine::Key::Left},     {"Right", engine::Key::Right},
    {"Return", engine::Key::Return}, {"Backspace", engine::Key::Backspace},
}};

// Echoed text in an error line: this many characters at most, so a huge bad word gives a short line.
constexpr std::size_t kCaracteresExtracto = 40;
constexpr std::string_view kMarcaOrdenBytes = "\xEF\xBB\xBF";  // a UTF-8 byte-order mark, as some editors write
// A script file is read this many bytes at a time, bytes: a short script costs a short read.
constexpr std::size_t kBytesBloqueLectura = 16 * 1024;

// `texto` as an error line may show it: cut to kCaracteresExtracto characters ("..." marks the
// cut) and every control character written as \xNN, so no escape code reaches the terminal.
std::string extracto(std::string_view texto) {
    const std::vector<char32_t> caracteres = engine::Utf8::decode(texto);
    std::string resultado;
    for (std::size_t i = 0; i < caracteres.size() && i < kCaracteresExtracto; ++i) {
        const char32_t c = caracteres[i];
        if (c < 0x20 || (c >= 0x7f && c < 0xa0)) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
            resultado += escape;
        } else {
            engine::Utf8::append(resultado, c);
        }
    }
    if (caracteres.size() > kCaracteresExtracto) resultado += "...";
    return resultado;
}

// The next line of `texto`, which it leaves after the line's end: LF, CRLF or a lone CR.
std::string_view sacaLinea(std::string_view& texto) {
    const std::size_t fin = texto.find_first_of("\r\n");
    const std::string_view linea = texto.substr(0, fin);
    std::size_t siguiente = fin == std::string_view::npos ? texto.size() : fin + 1;
    if (fin != std::string_view::npos && texto[fin] == '\r' && siguiente < texto.size() && texto[siguiente] == '\n')
        ++siguiente;
    texto.remove_prefix(siguiente);
    return linea;
}

std::vector<std::string_view> palabras(std::string_view linea) {
    std::vector<std::string_view> resultado;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
        const std::size_t inicio = i;
        while (i < linea.size() && linea[i] != ' ' && linea[i] != '\t') ++i;
        if (i > inicio) resultado.push_back(linea.substr(inicio, i - inicio));
    }
    return resultado;
}

// The whole text must be one finite number: "1.5x" and an empty text give none, and so do "inf"
// and "nan", which from_chars itself would accept.
template <class T>
std::optional<T> numero(std::string_view texto) {
    T valor{};
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size() || !std::isfinite(static_cast<double>(valor)))
        return std::nullopt;
    return valor;
}

// One line's command from its words after the time; the reason when it is bad.
std::string leeOrden(const std::vector<std::string_view>& p, Orden& orden) {
    const std::string_view comando = p[1];
    const std::size_t argumentos = p.size() - 2;
    auto cuenta = [&](std::size_t esperados) {
        return argumentos == esperados ? std::string()
                                       : std::string(comando) + " takes " + std::to_string(esperados) + " argument" +
                                             (esperados == 1 ? "" : "s");
    };
    if (comando == "axes") {
        if (auto fallo = cuenta(2); !fallo.empty()) return fallo;
        const auto h = numero<float>(p[2]), v = numero<float>(p[3]);
        if (!h || !v || std::abs(*h) > 1.0f || std::abs(*v) > 1.0f) return "axes need two numbers in -1..1";
        orden.tipo = TipoOrden::Ejes;
        orden.horizontal = *h;
        orden.vertical = *v;
    } else if (comando == "key" || comando == "press") {
        const bool esTecla = comando == "key";
        if (auto fallo = cuenta(esTecla ? 2 : 1); !fallo.empty()) return fallo;
        const auto tecla = teclaDeNombre(p[2]);
        if (!tecla) return "unknown key: " + extracto(p[2]);
        orden.tecla = *tecla;
        orden.tipo = esTecla ? TipoOrden::Tecla : TipoOrden::Pulsa;
        if (esTecla) {
            if (p[3] != "down" && p[3] != "up") return "key wants down or up, not " + extracto(p[3]);
            orden.abajo = p[3] == "down";
        }
    } else if (comando == "click") {
        if (auto fallo = cuenta(1); !fallo.empty()) return fallo;
        orden.tipo = TipoOrden::Click;
        orden.nombre = std::string(p[2]);
    } else if (comando == "drag") {
        if (auto fallo = cuenta(4); !fallo.empty()) return fallo;
        const auto dx = numero<float>(p[3]), dy = numero<float>(p[4]);
        const auto segundos = numero<double>(p[5]);
        if (!dx || !dy) return "drag needs two distances in pixels";
        if (!segundos || *segundos < 0.0) return "drag needs a time of 0 s or more";
        orden.tipo = TipoOrden::Arrastra;
        orden.nombre = std::string(p[2]);
        orden.desplazamiento = engine::Vec2(*dx, *dy);
        orden.duracion = *segundos;
    } else if (comando == "wait" || comando == "until") {
        if (argumentos == 0) return std::string(comando) + " takes the names of one or more objects";
        orden.tipo = comando == "wait" ? TipoOrden::Espera : TipoOrden::Hasta;
        orden.esperados.assign(p.begin() + 2, p.end());
    } else {
        return "unknown command: " + extracto(comando);
    }
    return {};
}

bool alcanzaBoton(engine::World& world, const engine::Button& boton) {
    if (!boton.acceptsClicks()) return false;
    const auto* rect = boton.gameObject().getComponent<engine::RectTransform>();
    if (!rect) return true;  // no rect: only code can reach it, and it accepts clicks
    // The hit is tested at one point only, the centre of the button's rect, so a button covered
    // just at its edges still counts as reachable.
    engine::GameObject* tocado = world.system<engine::UiSystem>().raycast(rect->screenRect().center());
    // A hit on a child, such as a label drawn over the button, counts as the button, so the search
    // climbs from the object hit through its parents. With nothing hit the loop does not run and
    // the answer is false.
    for (engine::Transform* t = tocado ? &tocado->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &boton.gameObject()) return true;
    return false;
}

}  // namespace

bool alcanzable(engine::World& world, std::string_view nombre) {
    engine::GameObject* objeto = world.find(nombre);
    const engine::Button* boton = objeto ? objeto->getComponent<engine::Button>() : nullptr;
    return boton && alcanzaBoton(world, *boton);
}

std::optional<engine::Key> teclaDeNombre(std::string_view nombre) {
    for (const auto& [texto, tecla] : kTeclas)
        if (texto == nombre) return tecla;
    return std::nullopt;
}

Lectura lee(std::string_view texto, std::string_view archivo) {
    Lectura lectura;
    double anterior = 0.0;
    int numeroLinea = 0;
    if (texto.substr(0, kMarcaOrdenBytes.size()) == kMarcaOrdenBytes) texto.remove_prefix(kMarcaOrdenBytes.size());
    while (!texto.empty()) {
        std::string_view linea = sacaLinea(texto);
        ++numeroLinea;
        if (const std::size_t comentario = linea.find('#'); comentario != std::string_view::npos)
            linea = linea.substr(0, comentario);
        const std::vector<std::string_view> p = palabras(linea);
        if (p.empty()) continue;
        auto falla = [&](const std::string& razon) {
            lectura.ordenes.clear();
            lectura.error = std::string(archivo) + ":" + std::to_string(numeroLinea) + ": " + razon;
            return lectura;
        };
        const auto segundo = numero<double>(p[0]);
        if (!segundo || *segundo < 0.0) return falla("bad time: " + extracto(p[0]));
        if (*segundo < anterior) return falla("time goes back: " + extracto(p[0]));
        if (p.size() < 2) return falla("a command must follow the time");
        Orden orden;
        orden.segundo = *segundo;
        orden.linea = numeroLinea;
        if (std::string razon = leeOrden(p, orden); !razon.empty()) return falla(razon);
        anterior = *segundo;
        lectura.ordenes.push_back(std::move(orden));
    }
    return lectura;
}

Lectura leeArchivo(const std::filesystem::path& archivo) {
    const std::string nombre = archivo.string();
    auto rechaza = [&](const std::string& razon) { return Lectura{{}, nombre + ": " + razon}; };
    std::error_code ec;
    const auto tipo = std::filesystem::status(archivo, ec).type();
    if (tipo == std::filesystem::file_type::not_found) return rechaza("cannot read the script (no such file)");
    if (tipo == std::filesystem::file_type::directory) return rechaza("cannot read the script (it is a folder)");
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada) return rechaza("cannot read the script");
    // Reading stops once past the limit (an endless device too): one byte past it tells a script
    // that is too long from one that just fits.
    std::string texto;
    std::array<char, kBytesBloqueLectura> bloque;
    while (texto.size() <= kBytesMaximosGuion) {
        entrada.read(bloque.data(), static_cast<std::streamsize>(bloque.size()));
        if (entrada.bad()) return rechaza("cannot read the script");
        texto.append(bloque.data(), static_cast<std::size_t>(entrada.gcount()));
        if (!entrada) break;  // the end of the file
    }
    if (texto.size() > kBytesMaximosGuion)
        return rechaza("the script is larger than " + std::to_string(kBytesMaximosGuion / (1024 * 1024)) + " MB");
    return lee(texto, nombre);
}

Reproductor::Reproductor(engine::World& world, std::vector<Orden> ordenes) : world_(world), ordenes_(std::move(ordenes)) {
    world_.system<engine::UiSystem>();  // the arrow keys steer the joystick through the UI
}

void Reproductor::empieza() {
    empezado_ = true;
    // The start is the current game time, so the first frame fed is already one frame length into
    // the script: 1/60 s at 60 frames per second.
    inicio_ = world_.time().timePrecise();
}

void Reproductor::agrega(Orden orden) {
    // An earlier time is raised to the last one's, 4.0 after 5.0 being stored as 5.0. alimenta
    // stops at the first command that is not due, so the list has to stay in time order.
    if (!ordenes_.empty() && orden.segundo < ordenes_.back().segundo) orden.segundo = ordenes_.back().segundo;
    ordenes_.push_back(std::move(orden));
}

double Reproductor::segundoProximo() const {
    if (!empezado_) return 0.0;
    // Headless frames are all of one length.
    return world_.time().timePrecise() + 1.0 / world_.device().effectiveFrameRate() - inicio_;
}

void Reproductor::alimenta() {
    if (!empezado_) return;
    // The next frame's game time, taken once before the loop: waits and skips move inicio_ while
    // it runs, and they need a fixed point to measure from.
    const double proximo = inicio_ + segundoProximo();
    constexpr double kHolgura = 1e-9;  // a command due at a frame's exact time goes to that frame
    // The open until is checked before each command and not just once a frame, so an until whose
    // object is already there skips its lines before any of them plays.
    for (saltaSiCumplido(proximo);
         siguiente_ < ordenes_.size() && inicio_ + ordenes_[siguiente_].segundo <= proximo + kHolgura;
         saltaSiCumplido(proximo)) {
        const Orden& orden = ordenes_[siguiente_];
        // Reaching a wait closes the open until even if its names never turned up; left open, it
        // could later skip lines that come after this wait.
        if (orden.tipo == TipoOrden::Espera) hasta_ = nullptr;
        // siguiente_ stays on the wait, so the next frame tries it again.
        if (orden.tipo == TipoOrden::Espera && !esperaCumplida(orden, proximo)) break;
        ejecuta(orden);
        ++siguiente_;
    }
    // Runs after the commands, so a drag begun just now gets its first move, at zero time elapsed,
    // behind its press.
    sigueArrastre(proximo);
    // The axes are set again for every frame on whichever joystick is found then, so held values
    // also reach one that appears later.
    if (ejesFijos_)
        if (engine::Joystick* joystick = world_.findComponent<engine::Joystick>())
            joystick->setAxes(horizontal_, vertical_);
}

bool Reproductor::hayAlguno(const std::vector<std::string>& nombres) const {
    return std::any_of(nombres.begin(), nombres.end(), [this](const std::string& n) { return world_.find(n) != nullptr; });
}

bool Reproductor::esperaCumplida(const Orden& orden, double proximo) {
    if (hayAlguno(orden.esperados)) return true;
    // Moves the start so that the wait's own second falls on the next frame. For a wait at 5 s and
    // a next frame at game time 12, the start becomes 7; if the object is there one frame later, a
    // line at 6 s comes due at 13.
    inicio_ = proximo - orden.segundo;
    return false;
}

void Reproductor::saltaSiCumplido(double proximo) {
    if (!hasta_ || !hayAlguno(hasta_->esperados)) return;
    // Cleared before the skip, so one until skips only once.
    hasta_ = nullptr;
    while (siguiente_ < ordenes_.size() && ordenes_[siguiente_].tipo != TipoOrden::Espera) ++siguiente_;
    // The clock jumps to the wait instead of running idle up to it: with the wait at 60 s and the
    // next frame at game time 20, the start becomes -40 and the wait is due at once. With no wait
    // left, the index is at the end and nothing more plays.
    if (siguiente_ < ordenes_.size()) inicio_ = proximo - ordenes_[siguiente_].segundo;
}

void Reproductor::ejecuta(const Orden& orden) {
    auto& input = world_.system<engine::Input>();
    switch (orden.tipo) {
        case TipoOrden::Ejes:
            // Only stores the values; alimenta puts them on the joystick at the end of the same
            // call.
            ejesFijos_ = true;
            horizontal_ = orden.horizontal;
            vertical_ = orden.vertical;
            break;
        case TipoOrden::Tecla: input.queueKey(orden.tecla, orden.abajo); break;
        case TipoOrden::Pulsa:
            input.queueKey(orden.tecla, true);
            input.queueKey(orden.tecla, false);
            break;
        case TipoOrden::Click: click(orden); break;
        case TipoOrden::Arrastra: arrastra(orden); break;
        case TipoOrden::Espera: break;  // met before it was handed on
        case TipoOrden::Hasta: hasta_ = &orden; break;
    }
}

void Reproductor::arrastra(const Orden& orden) {
    engine::GameObject* objeto = world_.find(orden.nombre);
    const auto* rect = objeto ? objeto->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        world_.log().warning("script line " + std::to_string(orden.linea) + ": no active UI object named " + extracto(orden.nombre));
        return;
    }
    if (arrastre_) sigueArrastre(std::numeric_limits<double>::infinity());  // a drag under way ends first
    const engine::Vec2 desde = rect->screenRect().center();
    world_.system<engine::Input>().queuePointer(engine::PointerEvent::Kind::Down, desde);
    // It starts with the frame the press reaches.
    const double proximo = world_.time().timePrecise() + 1.0 / world_.device().effectiveFrameRate();
    arrastre_ = Arrastre{desde, orden.desplazamiento, proximo, orden.duracion};
}

void Reproductor::sigueArrastre(double proximo) {
    if (!arrastre_) return;
    const double transcurrido = proximo - arrastre_->inicio;
    // The share of the path covered, from 0 to 1: 0.5 s into a 2 s drag of 100 pixels gives 0.25,
    // so 25 pixels. A zero duration takes the whole path and avoids a division by zero.
    const double parte = arrastre_->duracion > 0.0 ? std::clamp(transcurrido / arrastre_->duracion, 0.0, 1.0) : 1.0;
    const engine::Vec2 aqui = arrastre_->desde + arrastre_->desplazamiento * static_cast<float>(parte);
    auto& input = world_.system<engine::Input>();
    input.queuePointer(engine::PointerEvent::Kind::Move, aqui);
    // The release is queued only at the end of the path, at the same point as the last move, so
    // the pointer is let go exactly there.
    if (parte < 1.0) return;
    input.queuePointer(engine::PointerEvent::Kind::Up, aqui);
    arrastre_.reset();
}

void Reproductor::click(const Orden& orden) {
    engine::GameObject* objeto = world_.find(orden.nombre);
    engine::Button* boton = objeto ? objeto->getComponent<engine::Button>() : nullptr;
    if (!boton) {
        world_.log().warning("script line " + std::to_string(orden.linea) + ": no active button named " + extracto(orden.nombre));
    } else if (!alcanzaBoton(world_, *boton)) {
        world_.log().warning("script line " + std::to_string(orden.linea) + ": a press cannot reach " + extracto(orden.nombre));
    } else {
        boton->click();
    }
}

}  // namespace guionEntrada
