// The match scene's pieces: the shot generator, the power-up boxes, the sun, the camera, the
// HUD and the player's ship. The HUD objects carry the names of the ship controller's fields,
// and the ship is wired to them by name, so a panel added under `canvas` needs no change here.
#include "scenes/EscenaJuego.h"

#include <array>
#include <string>

#include "match/BotonesJuegoControlador.h"
#include "match/GenerardorDisparosController.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PowerUpController.h"
#include "match/ThirdPersonCharacterCustom.h"
#include "match/ThirdPersonUserControlCustom.h"
#include "match/textoMultiples.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PreferenceStore.h"
#include "platform/render/Animation.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/CurvasAnimacion.h"
#include "scenes/EfectosBarco.h"
#include "scenes/ObjetosCombate.h"
#include "scenes/PlantillasPartida.h"
#include "scenes/dibujos/DibujoMandos.h"
#include "scenes/sonidos/Sonidos.h"
#include "state/ClavesPreferencias.h"

namespace escenaJuego {
namespace {

constexpr float kMasaBarco = 1000.0f;      // kg
constexpr float kRadioLuzJugador = 14.0f;  // m of the ship's own glow at night
constexpr int kCanvasCargandoOrden = 10;   // over the HUD
constexpr float kDuracionMusicaSegundos = 120.0f;  // the clip's length as logged: it loops
// The ship's three floating numbers, canvas units right of it: the first over its middle, the
// others to either side when hits come faster than a number lasts.
constexpr std::array<float, 3> kDesplazamientoNumeros{0.0f, -110.0f, 110.0f};

constexpr engine::Color kColorPanel{0.05f, 0.1f, 0.18f, 0.65f};
constexpr engine::Color kColorFondoBarra{0.1f, 0.1f, 0.1f, 0.8f};
constexpr engine::Color kColorBarraNivel{0.95f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kColorTexto{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kColorJoystick{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kColorMando{1.0f, 1.0f, 1.0f, 0.55f};
constexpr engine::Color kColorBoton{0.75f, 0.2f, 0.12f, 0.8f};
constexpr engine::Color kColorBala{0.08f, 0.08f, 0.08f, 1.0f};
constexpr engine::Color kSinTinte{1.0f, 1.0f, 1.0f, 1.0f};  // for a picture drawn in its own colours
constexpr engine::Color kColorFlecha{1.0f, 0.85f, 0.1f, 1.0f};
constexpr engine::Color kColorCargando{0.0f, 0.0f, 0.0f, 0.85f};

// --- HUD pieces

engine::GameObject& pieza(engine::World& world, engine::Transform& padre, std::string nombre, engine::Vec2 ancla,
                          engine::Vec2 posicion, engine::Vec2 tamano) {
    engine::GameObject& objeto = world.createObject(std::move(nombre), &padre);
    auto& rect = objeto.addComponent<engine::RectTransform>();
    rect.setAnchorMin(ancla);
    rect.setAnchorMax(ancla);
    rect.setPivot(ancla);
    rect.setAnchoredPosition(posicion);
    rect.setSizeDelta(tamano);
    return objeto;
}

// The image comes back by reference so that callers can still adjust it, as creaMandos does with
// the fire button's alpha.
engine::Image& imagen(engine::GameObject& objeto, engine::Color color) {
    auto& img = objeto.addComponent<engine::Image>();
    img.color = color;
    return img;
}

engine::TextLabel& etiqueta(engine::GameObject& objeto, std::string texto, float tamano,
                            engine::Alignment alineacion = engine::Alignment::MiddleCenter) {
    auto& label = objeto.addComponent<engine::TextLabel>();
    label.text = std::move(texto);
    label.fontSize = tamano;
    // White and bold by default; callers that need dark text set the colour on the returned label.
    label.color = kColorTexto;
    label.alignment = alineacion;
    label.bold = true;
    return label;
}

// The kill counter swells at each kill; the fire button when it is ready again.
constexpr float kPulsoContador = 1.35f, kPulsoBoton = 1.12f;

engine::Animation& animacion(engine::GameObject& objeto, engine::AnimationClip clip) {
    auto& anim = objeto.addComponent<engine::Animation>();
    anim.clips.push_back(std::move(clip));
    return anim;
}

engine::GameObject& cubreTodo(engine::World& world, engine::Transform& padre, std::string nombre) {
    engine::GameObject& objeto = world.createObject(std::move(nombre), &padre);
    // Has the size of its parent whatever that is, so no measures are passed in.
    objeto.addComponent<engine::RectTransform>().stretchToParent();
    return objeto;
}

// Name, level, life bar with its numbers, and the player count: top left.
void creaDatosJugador(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& datos = pieza(world, canvas, "canvas_datosJugadorUI", {0, 1}, {24, -24}, {560, 100});
    // A canvas group also counts for the objects below it, so this one governs the badge and the
    // labels along with the panel.
    datos.addComponent<engine::CanvasGroup>();
    imagen(datos, kColorPanel);
    engine::Transform& d = datos.transform();
    // The badge and the level number share one rectangle. Siblings are drawn in order, so the
    // background has to be created first or it would cover the number.
    imagen(pieza(world, d, "fondoNivel", {0, 1}, {12, -12}, {76, 76}), kColorBarraNivel);
    etiqueta(pieza(world, d, "nivelJugadorTXT", {0, 1}, {12, -12}, {76, 76}), "1", 40).color = kColorBala;
    // The name and player count begin empty and are reached through the controller's fields.
    // Starting at 100 and 448 wide, they end at 548, which leaves the same margin of 12 on the
    // right of the 560 panel as the badge has on the left.
    etiqueta(pieza(world, d, "nombreText", {0, 1}, {100, -12}, {448, 40}), "", 30, engine::Alignment::MiddleLeft);
    etiqueta(pieza(world, d, "numjugadoresText", {0, 1}, {100, -54}, {448, 36}), "", 26, engine::Alignment::MiddleLeft);
}

// Level bar across the top, kill counter under it.
void creaBarraYContador(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& barra = pieza(world, canvas, "BarraNivelGO", {0.5f, 1}, {0, -16}, {700, 22});
    imagen(barra, kColorFondoBarra);
    engine::GameObject& movil = pieza(world, barra.transform(), "barraNivelMovil", {0, 0.5f}, {0, 0}, {700, 22});
    imagen(movil, kColorBarraNivel);

    engine::GameObject& contador = pieza(world, canvas, "contadorMuertes1", {0.5f, 1}, {-40, -50}, {160, 70});
    etiqueta(contador, "0", 56, engine::Alignment::MiddleRight);
    animacion(contador, curvasAnimacion::pulso("pulso", 0.4f, kPulsoContador));
    etiqueta(pieza(world, canvas, "contadorMuertes2", {0.5f, 1}, {120, -50}, {160, 70}), "", 56,
             engine::Alignment::MiddleLeft);
    cubreTodo(world, canvas, "canvasClasificacion");
}

// Joystick bottom left, fire button bottom right with the special-shot lights over it.
void creaMandos(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& joystick = pieza(world, canvas, "JoystickGO", {0, 0}, {70, 70}, {320, 320});
    imagen(joystick, kColorJoystick).sprite = std::string(dibujos::kSpriteBaseJoystick);
    joystick.addComponent<engine::Joystick>();
    imagen(pieza(world, joystick.transform(), "mando", {0.5f, 0.5f}, {0, 0}, {120, 120}), kColorMando).sprite =
        std::string(dibujos::kSpriteMandoJoystick);

    engine::GameObject& boton = pieza(world, canvas, std::string(kBotonDisparo), {1, 0}, {-90, 90}, {250, 250});
    engine::Image& fondoBoton = imagen(boton, kColorBoton);
    fondoBoton.color.a = 0.5f;
    fondoBoton.sprite = std::string(dibujos::kSpriteBotonDisparo);
    animacion(boton, curvasAnimacion::pulso("listo", 0.3f, kPulsoBoton)).playAutomatically = false;
    // The relay sits on an object of its own directly under the canvas: the summary's way back
    // hides its parent, the whole match canvas.
    auto& relevo = world.createObject(std::string(kNombreBotonesJuego), &canvas).addComponent<BotonesJuegoControlador>();
    boton.addComponent<engine::Button>().onClick.addListener([relevo = relevo.handleAs<BotonesJuegoControlador>()] {
        if (BotonesJuegoControlador* r = relevo.get()) r->disparo();
    });
    imagen(pieza(world, boton.transform(), "bala", {0.5f, 0.5f}, {0, 0}, {90, 90}), kSinTinte).sprite =
        std::string(dibujos::kSpriteBalaDisparo);

    // Each special shot's light is its upgrade's icon, in the effect's colour.
    const std::array<std::pair<const char*, const char*>, 4> especiales{{
        {"disparoHieloGO", "hielo"},
        {"disparoFuegoGO", "fuego"},
        {"disparoBreaGO", "brea"},
        {"disparoRobaVidaGO", "robaVida"},
    }};
    float x = -90.0f;
    for (const auto& [nombre, icono] : especiales) {
        imagen(pieza(world, canvas, nombre, {1, 0}, {x, 360}, {50, 50}), kSinTinte).sprite = icono;
        x -= 62.0f;
    }
}

// The streak banner near the top, the top-three arrows in the middle.
void creaAvisos(engine::World& world, engine::Transform& canvas) {
    objetosCombate::construyeBannerMuertes(world, canvas);
    // Counts from 1 because the number is both the end of the name enlazaHud searches for and the
    // rank shown on the arrow. The three start on top of each other at the centre of the canvas.
    for (int i = 1; i <= 3; ++i) {
        engine::GameObject& flecha =
            pieza(world, canvas, "flechaTop" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {44, 44});
        imagen(flecha, kColorFlecha);
        etiqueta(pieza(world, flecha.transform(), "puesto", {0.5f, 0.5f}, {0, 0}, {44, 44}), std::to_string(i), 30).color =
            kColorBala;
    }
    cubreTodo(world, canvas, "panelTransicionRevivirResumen");  // the summary panel has a builder of its own
    // Plain objects without a RectTransform, as they carry nothing but a sound source. Each is
    // named after the controller field it is linked to.
    for (const char* altavoz : {"altavozCanvasInicio", "altavozCanvasFin", "altavozCanvasMejoras"})
        world.createObject(altavoz, &canvas).addComponent<engine::AudioSource>();
}

// --- the ship

engine::GameObject* buscaBajo(engine::Transform& raiz, std::string_view nombre) {
    // Depth first, and the root itself is not tested. The whole branch of an earlier sibling is
    // searched before a later sibling, so with a duplicate name the one in the earlier branch wins
    // even if it lies deeper. Active state plays no part, which matters for the effects that are
    // created switched off.
    for (engine::Transform* hijo : raiz.children()) {
        if (hijo->gameObject().name() == nombre) return &hijo->gameObject();
        if (engine::GameObject* encontrado = buscaBajo(*hijo, nombre)) return encontrado;
    }
    return nullptr;
}

// The type of the field decides what is stored: a GameObject handle takes the object found, and
// other types take that object's component of type T. One name can thus fill several fields, as
// the fire button does for its image, its animation and the object itself.
template <class T>
void enlaza(engine::Handle<T>& campo, engine::Transform& raiz, std::string_view nombre) {
    engine::GameObject* objeto = buscaBajo(raiz, nombre);
    // A missing object or component leaves the field as it was and reports nothing, so a misspelt
    // name shows up later as an empty handle.
    if (!objeto) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        campo = objeto->handle();
    } else if (T* componente = objeto->getComponent<T>()) {
        campo = componente->template handleAs<T>();
    }
}

void creaEfectosBarco(engine::World& world, engine::GameObject& barco) {
    engine::Transform& b = barco.transform();
    world.createObject("skinBarcosGO", &b);
    engine::GameObject& luz = world.createObject("luzJugador", &b);
    auto& lampara = luz.addComponent<engine::Light>();
    lampara.type = engine::LightType::Point;
    lampara.color = {1.0f, 0.85f, 0.55f, 1.0f};
    lampara.rangeMetres = kRadioLuzJugador;
    for (const char* nombre : {"auraEscudo", "animDisparo", "animAfectadoFuego", "animAfectadoHielo2", "animAfectadoBrea",
                               "animMuerteNormal", "animMuerteFuego", "animMuerteHielo", "animMuerteBrea", "animMuerteTop3",
                               "animAuraCura"})
        efectosBarco::construye(world, barco, nombre);
}

// The floating numbers and the health bar over the ship, wired to its controller.
void creaAvisosBarco(engine::World& world, JugadorControlador& j) {
    engine::Transform& barco = j.transform();
    std::array<engine::Handle<engine::GameObject>*, 3> numeros{&j.textoDano1, &j.textoDano2, &j.textoDano3};
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        const std::string nombre = std::string(kNombreVisorDano) + std::to_string(i + 1);
        *numeros[i] = objetosCombate::construyeVisorDano(world, barco, nombre, kDesplazamientoNumeros[i]).handle();
    }
    const objetosCombate::BarraVida barra = objetosCombate::construyeBarraVida(world, barco);
    j.HealthbarImagen = barra.relleno.handleAs<engine::Image>();
    j.vidaActualtxt = barra.vidaActual.handleAs<engine::TextLabel>();
    j.vidaMaximatxt = barra.vidaMaxima.handleAs<engine::TextLabel>();
    efectosBarco::fundeConHundimiento(barra.objeto, j.gameObject());
}

// Expects the ship's children to exist already. The strings repeat the names used in
// creaEfectosBarco, and a difference between the two leaves a field unset without an error.
void enlazaBarco(JugadorControlador& j, engine::Transform& barco) {
    enlaza(j.skinBarcosGO, barco, "skinBarcosGO");
    enlaza(j.luzJugador, barco, "luzJugador");
    enlaza(j.auraEscudo, barco, "auraEscudo");
    enlaza(j.animDisparo, barco, "animDisparo");
    enlaza(j.animAfectadoFuego, barco, "animAfectadoFuego");
    enlaza(j.animAfectadoHielo2, barco, "animAfectadoHielo2");
    enlaza(j.animAfectadoBrea, barco, "animAfectadoBrea");
    enlaza(j.animMuerteNormal, barco, "animMuerteNormal");
    enlaza(j.animMuerteFuego, barco, "animMuerteFuego");
    enlaza(j.animMuerteHielo, barco, "animMuerteHielo");
    enlaza(j.animMuerteBrea, barco, "animMuerteBrea");
    enlaza(j.animMuerteTop3, barco, "animMuerteTop3");
    enlaza(j.animAuraCura, barco, "animAuraCura");
}

void enlazaHud(JugadorControlador& j, engine::GameObject& canvas) {
    engine::Transform& c = canvas.transform();
    // Set directly because the search in enlaza starts below the root and would not find the
    // canvas itself.
    j.canvas = canvas.handle();
    enlaza(j.canvas_datosJugadorUI, c, "canvas_datosJugadorUI");
    enlaza(j.contadorMuertes1, c, "contadorMuertes1");
    enlaza(j.contadorMuertes2, c, "contadorMuertes2");
    // The same object as contadorMuertes1 above; the type of this field makes enlaza look for a
    // different component on it.
    enlaza(j.animContadorMuertes, c, "contadorMuertes1");
    enlaza(j.nombreText, c, "nombreText");
    enlaza(j.numjugadoresText, c, "numjugadoresText");
    enlaza(j.nivelJugadorTXT, c, "nivelJugadorTXT");
    enlaza(j.barraNivelMovil, c, "barraNivelMovil");
    enlaza(j.imgBotDisparo, c, kBotonDisparo);
    enlaza(j.animBotonDisparo, c, kBotonDisparo);
    enlaza(j.flechaTop1, c, "flechaTop1");
    enlaza(j.flechaTop2, c, "flechaTop2");
    enlaza(j.flechaTop3, c, "flechaTop3");
    enlaza(j.panelTransicionRevivirResumen, c, "panelTransicionRevivirResumen");
    // Links what is under the canvas at this moment, so the summary panel has to be added before
    // creaJugador runs for this field to be set.
    enlaza(j.panelResumen, c, "panelResumen");
    enlaza(j.disparoHieloGO, c, "disparoHieloGO");
    enlaza(j.disparoFuegoGO, c, "disparoFuegoGO");
    enlaza(j.disparoBreaGO, c, "disparoBreaGO");
    enlaza(j.disparoRobaVidaGO, c, "disparoRobaVidaGO");
    enlaza(j.animMuerte_GO, c, "animMuerte_GO");
    enlaza(j.JoystickGO, c, "JoystickGO");
    enlaza(j.BotonDisparoGO, c, kBotonDisparo);
    enlaza(j.BarraNivelGO, c, "BarraNivelGO");
    enlaza(j.canvasClasificacion, c, "canvasClasificacion");
    enlaza(j.altavozCanvasInicio, c, "altavozCanvasInicio");
    enlaza(j.altavozCanvasFin, c, "altavozCanvasFin");
    enlaza(j.altavozCanvasMejoras, c, "altavozCanvasMejoras");
}

}  // namespace

void creaGeneradorDisparos(engine::World& world) {
    engine::GameObject& objeto = world.createObject(std::string(kNombreGeneradorDisparos));
    auto& generador = objeto.addComponent<GenerardorDisparosController>();
    // The cannon rig becomes a child of the generator at its origin, without rotation.
    engine::GameObject* rig = world.instantiate(kPlantillaCanones, engine::Vec3(0.0f), engine::maths::identity(),
                                                &objeto.transform());
    // Without the template the generator still exists, but its rig and muzzle handles stay unset.
    if (!rig) return;
    generador.transform2Canones = rig->handle();
    // The loop counter serves as the BocaCanon value and as the index into `bocas`, so slot b
    // holds the muzzle of that enum value. A muzzle the rig does not have leaves its slot empty
    // and does not shift the others.
    for (int b = 0; b < kNumBocasCanon; ++b)
        if (engine::Transform* canon = rig->transform().find(patronDisparo::nombreBoca(static_cast<BocaCanon>(b))))
            generador.bocas[static_cast<std::size_t>(b)] = canon->gameObject().handle();
}

void creaPowerUps(engine::World& world) {
    engine::GameObject& objeto = world.createObject("PowerUps");
    objeto.setTag(std::string(kTagPowerUps));
    // The controller is given the name of the box template, not a box, so no box is created at
    // this point.
    objeto.addComponent<PowerUpController>().powerUp = std::string(kPlantillaCajaPowerUp);
}

void creaLuces(engine::World& world) {
    engine::GameObject& sol = world.createObject(std::string(kNombreLuzDireccional));
    // A directional light shines the same everywhere, so its rotation alone matters and no
    // position is set.
    sol.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    sol.addComponent<engine::Light>().type = engine::LightType::Directional;
}

engine::GameObject& creaCanvas(engine::World& world) {
    engine::GameObject& canvas = world.createObject(std::string(kNombreCanvas));
    canvas.addComponent<engine::Canvas>().expand = true;  // the whole HUD on screen at any window shape
    engine::Transform& c = canvas.transform();
    creaDatosJugador(world, c);
    creaBarraYContador(world, c);
    creaMandos(world, c);
    creaAvisos(world, c);

    engine::GameObject& cargando = world.createObject(std::string(kNombreCanvasCargando));
    cargando.addComponent<engine::Canvas>().sortingOrder = kCanvasCargandoOrden;
    cargando.addComponent<engine::CanvasGroup>();
    imagen(cubreTodo(world, cargando.transform(), "fondoCargando"), kColorCargando);
    etiqueta(pieza(world, cargando.transform(), "textoCargando", {0.5f, 0.5f}, {0, 0}, {600, 120}), "...", 90);
    return canvas;
}

// The ship's hit, scrape and countdown sounds (their recipes are in scenes/sonidos).
void creaSonidosBarco(engine::World& world, JugadorControlador& j) {
    constexpr float kDuracionGolpe = 0.3f, kDuracionCuenta = 0.5f;  // s
    engine::Audio& audio = world.system<engine::Audio>();
    // Looks a clip up by name before adding it, so creating the ship again reuses the clips
    // already registered and does not add them twice.
    auto clip = [&](std::string nombre, float segundos) {
        if (auto existente = audio.clip(nombre)) return *existente;
        return audio.addClip(std::move(nombre), segundos);
    };
    // The arrays' own sizes set how many clips are made; names count from 1, so slot 0 holds
    // "impacto1". A larger array in the controller needs no change here.
    for (std::size_t i = 0; i < j.impactos.size(); ++i) j.impactos[i] = clip("impacto" + std::to_string(i + 1), kDuracionGolpe);
    for (std::size_t i = 0; i < j.roces.size(); ++i) j.roces[i] = clip("roce" + std::to_string(i + 1), kDuracionGolpe);
    j.sonidoContadorInicio = clip("sonidoContadorInicio", kDuracionCuenta);
    j.sonidoContadorFin = clip("sonidoContadorFin", kDuracionCuenta);
}

void creaMusica(engine::World& world) {
    auto& musica = world.createObject(std::string(sonidos::kMusicaJuego)).addComponent<engine::AudioSource>();
    musica.clip = world.system<engine::Audio>().addClip(std::string(sonidos::kMusicaJuego), kDuracionMusicaSegundos);
    musica.loop = true;
    if (world.prefs().getInt(claves::kMusica, 0) == 1) musica.play();
}

JugadorControlador& creaJugador(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& barco = world.createObject(std::string(kNombreJugador));
    barco.setTag(std::string(kTagJugador));
    auto& cuerpo = barco.addComponent<engine::Rigidbody>();
    cuerpo.setMass(kMasaBarco);
    cuerpo.setUseGravity(false);
    barco.addComponent<ThirdPersonCharacterCustom>();
    auto& lector = barco.addComponent<ThirdPersonUserControlCustom>();
    enlaza(lector.variableJoystick, canvas.transform(), "JoystickGO");
    auto& multiples = barco.addComponent<textoMultiples>();
    enlaza(multiples.textoGO, canvas.transform(), "animMuerte_GO");
    plantillasPartida::agregaCasco(world, barco);
    world.instantiate(kPlantillaCanones, engine::Vec3(0.0f), engine::maths::identity(), &barco.transform());
    creaEfectosBarco(world, barco);

    auto& jugador = barco.addComponent<JugadorControlador>();
    enlazaBarco(jugador, barco.transform());
    creaAvisosBarco(world, jugador);
    enlazaHud(jugador, canvas);
    creaSonidosBarco(world, jugador);
    if (engine::GameObject* cargando = world.find(kNombreCanvasCargando))
        if (auto* grupo = cargando->getComponent<engine::CanvasGroup>())
            jugador.canvasCargando = grupo->handleAs<engine::CanvasGroup>();
    return jugador;
}

}  // namespace escenaJuego
