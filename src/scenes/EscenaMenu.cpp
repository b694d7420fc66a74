// The menu scene: the harbour seen by "CamaraMenu", the hub "CONTROLADORMENU", the top bar, the
// main screen's buttons, the three carousels with their data panel, and the named overlays that
// the other parts of the menu fill with builders of their own (one line each at the end).
#include "menu/AjustesController.h"
#include "menu/AnimacionMonedas.h"
#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/CamaraMenuController.h"
#include "menu/ElementoSwipeController.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "menu/SalirAppControlador.h"
#include "menu/SwipeController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "scenes/CurvasAnimacion.h"
#include "scenes/Escenas.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/dibujos/Dibujos.h"
#include "scenes/EscenasOnline.h"
#include "scenes/PanelAjustes.h"
#include "scenes/PanelError.h"
#include "scenes/OfertasMenu.h"
#include "scenes/PanelMisiones.h"
#include "scenes/PanelRecompensaDiaria.h"
#include "scenes/PanelRegalos.h"
#include "scenes/PanelNivelNombre.h"
#include "scenes/PantallaMapas.h"
#include "scenes/PantallaTienda.h"
#include "scenes/dibujos/DibujoIconosMejora.h"
#include "scenes/dibujos/DibujoInsignias.h"
#include "scenes/dibujos/DibujoMar.h"
#include "scenes/dibujos/DibujoPuerto.h"
#include "state/traduccionTextoFijoBasico.h"

namespace escenas {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace escenaMenuUi;

// --- the harbour (metres; the sea is the plane y = 0)
constexpr Vec3 kSpawnBarco{-14.0f, 0.5f, 2.0f};      // by the ship dock
constexpr Vec3 kSpawnBala{12.0f, 0.5f, 4.0f};        // the cannon rack; shots fly out to sea along +x
constexpr float kPulsoLlaves = 1.08f;               // the keys counter swells this much while there are keys
constexpr Vec3 kSpawnPersonaje{0.0f, 0.5f, 13.0f};   // on the quay
constexpr Vec3 kMesaMisiones{-9.0f, 0.5f, 15.0f};    // the missions table
constexpr Vec3 kPostePrincipal{0.0f, 42.0f, -26.0f};
constexpr Vec3 kMiraPrincipal{0.0f, 0.0f, 4.0f};
constexpr Vec3 kAlzadoPoste{0.0f, 16.0f, -12.0f};    // a post stands this far from its anchor, looking at it
constexpr Color kLuzCalida{1.0f, 0.75f, 0.4f, 1.0f};
constexpr float kMitadMarMenu = 160.0f;  // m: the waves reach past what the menu's posts see
constexpr Color kColorOfertaDiamante{0.1f, 0.3f, 0.5f, 1.0f};  // dark enough for white text

// --- the hub's clips: interface sounds, keys, animals; and the carousels' tap
constexpr float kDuracionClipSegundos = 0.3f;
constexpr float kDuracionAnimalSegundos = 1.5f;
constexpr std::string_view kSonidoTap = "sonidoTap";

// Creates the object under the given parent and gives it one flat coloured shape. The order
// argument settles which shape wins where several overlap; the harbour uses 0 for sand up to 3 for
// buildings and lamps. The returned reference lets the caller add a polygon, a light or a handle
// afterwards.
GameObject& forma(engine::World& world, engine::Transform* padre, std::string nombre, engine::Shape shape, Vec3 posicion,
                  Vec2 tamano, Color color, int orden = 0) {
    GameObject& objeto = world.createObject(std::move(nombre), padre);
    objeto.transform().setPosition(posicion);
    auto& renderer = objeto.addComponent<engine::ShapeRenderer>();
    renderer.shape = shape;
    renderer.size = tamano;
    renderer.color = color;
    renderer.sortingOrder = orden;
    return objeto;
}

// A piece of the harbour drawn by code (orders as the shapes had: land 0, grass 1, wood 2, buildings 3).
GameObject& pieza(engine::World& world, engine::Transform* padre, std::string nombre, PiezaPuerto tipo, Vec3 posicion,
                  Vec2 tamano, int orden, unsigned semilla = 1) {
    GameObject& objeto = world.createObject(std::move(nombre), padre);
    objeto.transform().setPosition(posicion);
    auto& dibujo = objeto.addComponent<DibujoPuerto>();
    dibujo.setPieza(tipo);
    dibujo.tamanoMetros = tamano;
    dibujo.sortingOrder = orden;
    dibujo.semilla = semilla;
    return objeto;
}

// A lamp is a disc and a point light on the same object, both in kLuzCalida so that the glow
// matches the bulb. Callers store the object's handle, not the light's, so the hub can switch disc
// and light together.
GameObject& lampara(engine::World& world, engine::Transform* padre, std::string nombre, Vec3 posicion) {
    GameObject& objeto = forma(world, padre, std::move(nombre), engine::Shape::Circle, posicion, Vec2(0.8f), kLuzCalida, 3);
    auto& luz = objeto.addComponent<engine::Light>();
    luz.type = engine::LightType::Point;
    luz.color = kLuzCalida;
    luz.rangeMetres = 4.0f;
    return objeto;
}

// A post is an empty object that just holds a camera pose. It has no parent, so its position is in
// world metres. The rotation comes from the difference between target and position, so the two
// points must differ or there is no direction to look in.
GameObject& poste(engine::World& world, std::string nombre, Vec3 posicion, Vec3 mira) {
    GameObject& objeto = world.createObject(std::move(nombre));
    objeto.transform().setPosition(posicion);
    objeto.transform().setRotation(engine::maths::lookRotation(mira - posicion));
    return objeto;
}

void creaPuerto(engine::World& world, MenuController& hub) {
    GameObject& puerto = world.createObject("Puerto");
    engine::Transform* p = &puerto.transform();
    world.createObject("Olas", p).addComponent<DibujoMar>().mitadMetros = kMitadMarMenu;
    pieza(world, p, "tierra", PiezaPuerto::Costa, Vec3(0.0f), Vec2(1.0f), 0, 3);
    pieza(world, p, "hierba", PiezaPuerto::Hierba, Vec3(0.0f), Vec2(1.0f), 1, 5);
    pieza(world, p, "muelleBarcos", PiezaPuerto::Muelle, Vec3(-14.0f, 0.1f, 8.0f), Vec2(16.0f, 3.0f), 2);
    pieza(world, p, "muelleCanones", PiezaPuerto::Plataforma, Vec3(12.0f, 0.1f, 6.5f), Vec2(5.0f, 5.0f), 2);
    pieza(world, p, "rackCanones", PiezaPuerto::Armero, Vec3(12.0f, 0.2f, 6.5f), Vec2(3.0f, 1.2f), 3);
    pieza(world, p, "taberna", PiezaPuerto::Tienda, Vec3(6.0f, 0.2f, 16.0f), Vec2(7.0f, 4.5f), 3);
    pieza(world, p, "cocina", PiezaPuerto::Cocina, Vec3(18.0f, 0.2f, 14.0f), Vec2(4.0f, 4.0f), 3);
    pieza(world, p, "mesaMisiones", PiezaPuerto::MesaMapas, kMesaMisiones, Vec2(3.0f, 2.0f), 3);
    pieza(world, p, "faro", PiezaPuerto::Faro, Vec3(-28.0f, 0.2f, 12.0f), Vec2(3.0f), 3);
    // Moored boats and the harbour's stores: pictures only.
    pieza(world, p, "barca1", PiezaPuerto::Barca, Vec3(-25.0f, 0.1f, 5.2f), Vec2(3.2f, 1.3f), 2, 1);
    pieza(world, p, "barca2", PiezaPuerto::Barca, Vec3(-3.5f, 0.1f, 5.0f), Vec2(2.8f, 1.2f), 2, 2);
    pieza(world, p, "barca3", PiezaPuerto::Barca, Vec3(18.0f, 0.1f, 5.0f), Vec2(3.0f, 1.25f), 2, 3);
    pieza(world, p, "cajas1", PiezaPuerto::Cajas, Vec3(-8.0f, 0.2f, 11.0f), Vec2(3.0f, 2.0f), 3, 1);
    pieza(world, p, "cajas2", PiezaPuerto::Cajas, Vec3(16.5f, 0.2f, 9.8f), Vec2(3.0f, 2.0f), 3, 2);
    pieza(world, p, "cajas3", PiezaPuerto::Cajas, Vec3(-20.0f, 0.2f, 11.5f), Vec2(3.0f, 2.0f), 3, 3);
    auto& cascada = pieza(world, p, "cascada", PiezaPuerto::Cascada, Vec3(-22.0f, 0.2f, 28.0f), Vec2(3.0f, 9.0f), 2);
    cascada.setActive(false);  // the hub switches it on when it starts
    hub.cascada = cascada.handle();

    GameObject& sol = world.createObject("luzSol");
    hub.luzSol = sol.addComponent<engine::Light>().handleAs<engine::Light>();
    hub.luzSolDireccional = sol.handle();
    hub.luzColgante = lampara(world, p, "luzColgante", Vec3(2.0f, 0.3f, 13.5f)).handle();
    hub.luzPebetero = lampara(world, p, "luzPebetero", Vec3(-4.0f, 0.3f, 9.0f)).handle();
    hub.luzCocina = lampara(world, p, "luzCocina", Vec3(18.0f, 0.3f, 11.5f)).handle();
    hub.luzVelaMisiones = lampara(world, p, "luzVelaMisiones", kMesaMisiones + Vec3(1.8f, 0.0f, 0.0f)).handle();
    hub.luzVelaCanones = lampara(world, p, "luzVelaCanones", kSpawnBala + Vec3(0.0f, 0.0f, 3.5f)).handle();

    world.createObject(std::string(kNombreSpawnBarco)).transform().setPosition(kSpawnBarco);
    world.createObject(std::string(kNombreSpawnBala)).transform().setPosition(kSpawnBala);
    GameObject& heroe = world.createObject(std::string(kNombreSpawnPersonaje));
    heroe.transform().setPosition(kSpawnPersonaje);
    heroe.transform().setRotation(engine::maths::lookRotation(Vec3(0.0f, 0.0f, -1.0f)));
}

void creaCamara(engine::World& world, MenuController& hub) {
    GameObject& objeto = world.createObject(std::string(kNombreCamaraMenu));
    objeto.transform().setPosition(kPostePrincipal);
    objeto.transform().setRotation(engine::maths::lookRotation(kMiraPrincipal - kPostePrincipal));
    auto& camara = objeto.addComponent<engine::Camera>();
    camara.fieldOfView = 50.0f;
    camara.narrowestAspect = kAnchoReferencia / kAltoReferencia;  // a squarer window still sees the whole harbour front
    auto& control = objeto.addComponent<CamaraMenuController>();
    control.posicionCamaraPrincipal = poste(world, "posicionCamaraPrincipal", kPostePrincipal, kMiraPrincipal).handle();
    control.posicionCamaraBarco = poste(world, "posicionCamaraBarco", kSpawnBarco + kAlzadoPoste, kSpawnBarco).handle();
    control.posicionCamaraBalas = poste(world, "posicionCamaraBalas", kSpawnBala + kAlzadoPoste, kSpawnBala).handle();
    control.posicionCamaraPersonaje =
        poste(world, "posicionCamaraPersonaje", kSpawnPersonaje + kAlzadoPoste, kSpawnPersonaje).handle();
    control.posicionCamaraMisiones =
        poste(world, "posicionCamaraMisiones", kMesaMisiones + kAlzadoPoste, kMesaMisiones).handle();
    hub.altavozCamara = objeto.addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
    hub.altavozAnimales =
        world.createObject("altavozAnimales").addComponent<engine::AudioSource>().handleAs<engine::AudioSource>();
}

// Registers the clips with the world's audio system and keeps the returned clips in the hub. It
// has to run before the carousels are wired, since they look the tap sound up by name.
void creaSonidos(engine::World& world, MenuController& hub) {
    auto& audio = world.system<engine::Audio>();
    // The destination is taken by reference, so the assignment fills the hub's own field. The name
    // given here is the one under which the audio system knows the clip.
    auto clip = [&audio](engine::AudioClip& destino, std::string nombre, float duracion) {
        destino = audio.addClip(std::move(nombre), duracion);
    };
    clip(hub.sonidoMadera, "sonidoMadera", kDuracionClipSegundos);
    clip(hub.sonidoSeleccionado, "sonidoSeleccionado", kDuracionClipSegundos);
    clip(hub.sonidoAnuncioPorAnuncio, "sonidoAnuncioPorAnuncio", kDuracionClipSegundos);
    clip(hub.sonidoPlay, "sonidoPlay", kDuracionClipSegundos);
    clip(hub.sonidoCofreEspecial, "sonidoCofreEspecial", kDuracionClipSegundos);
    clip(hub.sonidoMenuASwipe, "sonidoMenuASwipe", kDuracionClipSegundos);
    clip(hub.sonidoSwipeAMenu, "sonidoSwipeAMenu", kDuracionClipSegundos);
    clip(hub.clicCompraDesactivado, "clicCompraDesactivado", kDuracionClipSegundos);
    clip(hub.sonidoCompra, "sonidoCompra", kDuracionClipSegundos);
    engine::AudioClip* llaves[] = {&hub.llave1, &hub.llave2, &hub.llave3, &hub.llave4, &hub.llave5};
    // The index is zero-based and the names start at one: i = 0 fills llave1 with "llave1" and i =
    // 4 fills llave5 with "llave5".
    for (int i = 0; i < 5; ++i) clip(*llaves[i], "llave" + std::to_string(i + 1), kDuracionClipSegundos);
    engine::AudioClip* animales[] = {&hub.gallo1, &hub.gallo2, &hub.gallo3, &hub.dia1,   &hub.dia2,
                                     &hub.dia3,   &hub.noche1, &hub.noche2, &hub.noche3};
    // The names pair with the pointers above by position alone. A swap in one list would register
    // a sound under another's name without an error, and a new clip needs an entry in both lists
    // and a higher loop bound.
    const char* nombres[] = {"gallo1", "gallo2", "gallo3", "dia1", "dia2", "dia3", "noche1", "noche2", "noche3"};
    for (int i = 0; i < 9; ++i) clip(*animales[i], nombres[i], kDuracionAnimalSegundos);
    // The tap clip has no field in the hub, so the result is dropped here and construyeMenu
    // fetches the clip again by kSonidoTap.
    audio.addClip(std::string(kSonidoTap), kDuracionClipSegundos);
}

// --- the top bar: coins with the free-coin offers, the header, diamonds and keys
void creaBarraSuperior(engine::World& world, engine::Transform& canvas, MenuController& hub) {
    GameObject& barra = creaUi(world, canvas, "barraSuperior", Caja::arriba(Vec2(0.0f, 0.0f), kAltoBarra));
    pinta(barra, kColorBarra);
    GameObject& monedas = creaUi(world, barra.transform(), "bloqueMonedas", Caja::esquina(kArribaIzquierda, Vec2(16, -8), Vec2(460, 56)));
    hub.canvasBloqueMonedas = monedas.addComponent<engine::CanvasGroup>().handleAs<engine::CanvasGroup>();
    hub.textoMonedas = creaContador(world, monedas.transform(), "iconoMoneda", "textoMonedas", dibujos::kSpriteMoneda);
    hub.textoMonedas->gameObject().addComponent<AnimacionMonedas>();  // a gold flash at each change
    // The two coin offers share one place: the reward offers show one of them or neither. The
    // free one is green; the one that costs a diamond is dark with the diamond's mark on it.
    const Caja ofertaMonedas = Caja::esquina(kArribaIzquierda, Vec2(220, 0), Vec2(160, 56));
    GameObject& gratis = creaBoton(world, monedas.transform(), std::string(kNombreContMonedasGratis), ofertaMonedas,
                                   kColorJugar, "", &BotonesMenu::clicMonedasGratis);
    creaTextoFijo(world, gratis.transform(), "+4000", kLetraBoton);
    GameObject& diamante = creaBoton(world, monedas.transform(), std::string(kNombreContMonedasDiamante), ofertaMonedas,
                                     kColorOfertaDiamante, "", &BotonesMenu::clicMonedasXDiamante);
    auto* precio = creaTexto(world, diamante.transform(), "texto", Caja::esquina(kIzquierdaCentro, Vec2(8, 0), Vec2(110, 56)),
                             kLetraBoton, kBlanco).getComponent<engine::TextLabel>();
    precio->text = "+4000";
    precio->bold = true;
    dibuja(creaUi(world, diamante.transform(), "marcaDiamante", Caja::esquina(kDerechaCentro, Vec2(-12, 0), Vec2(26, 26))),
           dibujos::kSpriteDiamante);
    diamante.setActive(false);

    GameObject& cabecera = creaTexto(world, barra.transform(), "textoPanelActual",
                                     Caja::esquina(kArribaCentro, Vec2(0, -8), Vec2(300, 56)), kLetraCabecera, kBlanco);
    hub.textoPanelActual = cabecera.getComponent<engine::TextLabel>()->handleAs<engine::TextLabel>();

    GameObject& diamantes = creaUi(world, barra.transform(), "contDiamantes", Caja::esquina(kArribaDerecha, Vec2(-200, -8), Vec2(170, 56)));
    hub.textoDiamantes = creaContador(world, diamantes.transform(), "iconoDiamante", "textoDiamantes", dibujos::kSpriteDiamante);
    GameObject& llaves = creaUi(world, barra.transform(), "contLlaves", Caja::esquina(kArribaDerecha, Vec2(-16, -8), Vec2(170, 56)));
    hub.textoLlaves = creaContador(world, llaves.transform(), "iconoLlave", "textoLlaves", dibujos::kSpriteLlave);
    auto& anim = llaves.addComponent<engine::Animation>();
    anim.clips.push_back(curvasAnimacion::pulso("llaveBrilla", 1.0f, kPulsoLlaves, true));
    anim.playAutomatically = false;
    hub.animLlaveMenuSuperior = anim.handleAs<engine::Animation>();
    auto& vuelo = barra.addComponent<engine::Animation>();
    vuelo.clips.push_back({"llaveVoladora", 1.0f, false});
    vuelo.playAutomatically = false;
    hub.animLlaveVoladoraMenu = vuelo.handleAs<engine::Animation>();
}

// --- the main screen: the harbour's posts on the left, the shop and friends on the right, play below
void creaPantallaPrincipal(engine::World& world, engine::Transform& canvas, MenuController& hub) {
    GameObject& principal = creaUi(world, canvas, "elementosPrincipal", Caja::pantalla());
    hub.canvasElementosPrincipalEscondibles = principal.addComponent<engine::CanvasGroup>().handleAs<engine::CanvasGroup>();
    engine::Transform& t = principal.transform();
    struct Entrada {
        const char* nombre;
        const char* clave;
        Vec2 esquina;
        Vec2 posicion;
        void (BotonesMenu::*handler)();
    };
    const Entrada entradas[] = {
        {"botBarco", "text_fijo_barco", kArribaIzquierda, Vec2(24, -96), &BotonesMenu::clickBarco},
        {"botBalas", "text_Fijo_canones", kArribaIzquierda, Vec2(24, -176), &BotonesMenu::clickBalas},
        {"botPersonaje", "text_fijo_Personaje", kArribaIzquierda, Vec2(24, -256), &BotonesMenu::clickPersonaje},
        {kNombreBotMisiones.data(), "text_Fijo_Misiones", kArribaIzquierda, Vec2(24, -336), &BotonesMenu::clickMisiones},
        {"botTienda", "text_fijo_Tienda", kArribaDerecha, Vec2(-24, -96), &BotonesMenu::clickTienda},
        {"botRanking", "textFijo_Ranking", kArribaDerecha, Vec2(-24, -176), &BotonesMenu::clicRanking},
        {"botAjustes", "text_Fijo_Ajustes", kArribaDerecha, Vec2(-24, -256), &BotonesMenu::clickAjustes},
    };
    for (const auto& e : entradas)
        creaBoton(world, t, e.nombre, Caja::esquina(e.esquina, e.posicion, kBotonMenu), kColorMadera, e.clave, e.handler);
    creaBoton(world, t, "botMapa", Caja::esquina(kAbajoCentro, Vec2(-300, 24), kBotonMenu), kColorMadera, "txtNivel_fijo",
              &BotonesMenu::clickSeleccionPartida);
    creaBoton(world, t, "botJugarOffline", Caja::esquina(kAbajoCentro, Vec2(0, 16), kBotonJugar), kColorJugar,
              "txt_fijo_jugar", &BotonesMenu::clickJugarOffline);
    creaBoton(world, t, "botSeleccionOffline", Caja::esquina(kAbajoCentro, Vec2(300, 24), kBotonMenu), kColorMadera,
              "text_fijo_JugarOffline", &BotonesMenu::clickSeleccionPartidaOffline);

    GameObject& vuelta = creaUi(world, canvas, "panelPrincipalVuelta", Caja::pantalla());
    creaBotonVolver(world, vuelta.transform(), "botVolver");
    vuelta.setActive(false);
    hub.panelPrincipalVuelta = vuelta.handle();
}

// --- a carousel: an overlay with a scroll strip along the bottom whose row is the carousel
engine::CanvasGroup& creaCarrusel(engine::World& world, engine::Transform& canvas, const std::string& nombreOverlay,
                                  std::string_view nombreFila, TipoSwipe tipo, engine::Canvas& lienzo) {
    engine::CanvasGroup& overlay = creaOverlay(world, canvas, nombreOverlay);
    // As wide as the layout (a wider window shows the harbour at its sides): the row's end room
    // below is half this width, so that the strip's elastic edges never pull the ends off centre.
    GameObject& vista = creaUi(world, overlay.transform(), "scroll" + std::string(nombreFila),
                               Caja::esquina(kAbajoCentro, Vec2(0.0f, kAlturaCarrusel), Vec2(kAnchoReferencia, kAltoCarrusel)));
    pinta(vista, kColorFranja);
    auto& scroll = vista.addComponent<engine::ScrollView>();
    scroll.movement = engine::ScrollMovement::Elastic;
    scroll.inertia = false;
    GameObject& fila = creaUi(world, vista.transform(), std::string(nombreFila), Caja::centro(Vec2(0.0f), Vec2(0.0f, kLadoElemento + 20)));
    auto& layout = fila.addComponent<engine::HorizontalLayoutGroup>();
    layout.setSpacing(kEspaciadoCarrusel);
    layout.setCellWidth(kLadoElemento);
    layout.setFitWidthToChildren(true);
    layout.setChildAlignment(engine::Alignment::MiddleCenter);
    // Room at both ends so that the first and the last element can reach the middle.
    const float margen = kAnchoReferencia * 0.5f - kLadoElemento * 0.5f;
    layout.setPadding({.left = margen, .right = margen});
    auto& swipe = fila.addComponent<SwipeController>();
    swipe.esSwipeBarco = tipo == TipoSwipe::Barco;
    swipe.esSwipeBala = tipo == TipoSwipe::Bala;
    swipe.esSwipePersonaje = tipo == TipoSwipe::Personaje;
    swipe.elementoMenu = std::string(kPlantillaElementoMenu);
    swipe.canvasScaler = lienzo.handleAs<engine::Canvas>();
    swipe.imgVelocidadBarco = std::string(dibujos::kSpriteImgVelocidadBarco);
    swipe.imgVelocidadRecarga = std::string(dibujos::kSpriteImgVelocidadRecarga);
    swipe.imgIncrementoVida = std::string(dibujos::kSpriteImgIncrementoVida);
    swipe.imgDistanciaBala = std::string(dibujos::kSpriteImgDistanciaBala);
    swipe.imgDano = std::string(dibujos::kSpriteImgDano);
    swipe.imgVelocidadBala = std::string(dibujos::kSpriteImgVelocidadBala);
    swipe.imgExperiencia = std::string(dibujos::kSpriteImgExperiencia);
    // The middle of the strip, where the centred element stands.
    pinta(creaUi(world, vista.transform(), "marcaCentro", Caja::esquina(kAbajoCentro, Vec2(0, -6), Vec2(96, 6))), kBlanco);
    return overlay;
}

void creaPanelDatos(engine::World& world, engine::Transform& canvas, MenuController& hub,
                    engine::Handle<engine::Image>& icono1, engine::Handle<engine::Image>& icono2) {
    engine::CanvasGroup& overlay = creaOverlay(world, canvas, "canvas_PanelesDatos");
    hub.canvasPanelesDatos = overlay.handleAs<engine::CanvasGroup>();
    // On the left, under the back button: the previews and the shots are to the right of the posts.
    GameObject& panel = creaUi(world, overlay.transform(), "panelDatos", Caja::esquina(kIzquierdaCentro, Vec2(16, 40), Vec2(380, 300)));
    pinta(panel, kColorPanel);
    engine::Transform& t = panel.transform();
    auto fila = [&](const char* icono, const char* etiqueta, const char* valor, float y) {
        GameObject& img = creaUi(world, t, icono, Caja::esquina(kArribaIzquierda, Vec2(14, y), Vec2(34, 34)));
        pinta(img, kBlanco);
        creaTexto(world, t, etiqueta, Caja::esquina(kArribaIzquierda, Vec2(56, y + 4), Vec2(230, 42)), kLetraDatos, kBlanco,
                  engine::Alignment::MiddleLeft);
        creaTexto(world, t, valor, Caja::esquina(kArribaDerecha, Vec2(-14, y + 4), Vec2(90, 42)), kLetraDatos, kColorValor,
                  engine::Alignment::MiddleRight);
        return img.getComponent<engine::Image>()->handleAs<engine::Image>();
    };
    icono1 = fila("imgMejora1", "textMejora1", "textMejora1b", -14);
    icono2 = fila("imgMejora2", "textMejora2", "textMejora2b", -60);
    creaTexto(world, t, std::string(kNombreTextMejora3), Caja::esquina(kArribaIzquierda, Vec2(14, -104), Vec2(352, 70)),
              kLetraDetalle, kColorValor, engine::Alignment::UpperLeft);
    // The coin goes with the price, which shows only while the item is for sale.
    GameObject& precio = creaTexto(world, t, std::string(kNombreTxtPrecioElemento),
                                   Caja::esquina(kAbajoIzquierda, Vec2(52, 80), Vec2(160, 38)), kLetraDatos, kColorMoneda,
                                   engine::Alignment::MiddleLeft);
    dibuja(creaUi(world, precio.transform(), "iconoPrecio", Caja::esquina(kIzquierdaCentro, Vec2(-38, 0), Vec2(30, 30))),
           dibujos::kSpriteMoneda);

    GameObject& seleccion = creaUi(world, t, std::string(kNombrePanelSeleccion), Caja::esquina(kAbajoCentro, Vec2(0, 12), Vec2(352, 62)));
    creaBoton(world, seleccion.transform(), std::string(kNombreBotSeleccion), Caja::pantalla(), kColorJugar,
              "txt_fijo_Seleccionar", &BotonesMenu::botSeleccion);
    seleccion.setActive(false);
    GameObject& compra = creaUi(world, t, std::string(kNombrePanelCompra), Caja::esquina(kAbajoCentro, Vec2(0, 12), Vec2(352, 62)));
    creaBoton(world, compra.transform(), std::string(kNombreBotCompraActivado), Caja::pantalla(), kColorJugar, "txtCompra",
              &BotonesMenu::botCompraActivado);
    creaBoton(world, compra.transform(), std::string(kNombreBotCompraDesactivado), Caja::pantalla(), kColorApagado,
              "txtCompra", &BotonesMenu::botCompraDesactivado);
    compra.setActive(false);
}

// --- overlays filled by other parts of the menu, the loading overlay, the error overlay, the quit panel
void creaOverlaysVacios(engine::World& world, engine::Transform& canvas, MenuController& hub) {
    hub.canvasSeleccionPartida = creaOverlay(world, canvas, std::string(kNombreCanvasSeleccionPartida)).handleAs<engine::CanvasGroup>();
    hub.canvasSeleccionPartidaOffline =
        creaOverlay(world, canvas, std::string(kNombreCanvasSeleccionPartidaOffline)).handleAs<engine::CanvasGroup>();
    hub.canvasMisiones = creaOverlay(world, canvas, std::string(kNombreCanvasMisiones)).handleAs<engine::CanvasGroup>();
    hub.canvasTienda = creaOverlay(world, canvas, std::string(kNombreCanvasTienda)).handleAs<engine::CanvasGroup>();
    hub.canvasAjustes = creaOverlay(world, canvas, std::string(kNombreCanvasAjustes)).handleAs<engine::CanvasGroup>();
    engine::CanvasGroup& ranking = creaOverlay(world, canvas, std::string(kNombrePanelRanking));
    hub.canvasRanking = ranking.handleAs<engine::CanvasGroup>();
    escenasOnline::llenaPanelRanking(world, ranking.gameObject());
    creaBotonVolver(world, ranking.transform(), "botVolverRanking");
    creaOverlay(world, canvas, std::string(kNombreCanvasRecompensaCofreLlave));
    creaUi(world, canvas, std::string(kNombrePanelSuperCofre), Caja::pantalla()).setActive(false);

    engine::CanvasGroup& cargando = creaOverlay(world, canvas, std::string(kNombreCanvasCargando));
    pinta(cargando.gameObject(), kColorVelo);
    creaTextoTraducido(world, cargando.transform(), "text_fijo_cargando", Caja::pantalla(), kLetraCabecera);
    hub.canvasCargando = cargando.handleAs<engine::CanvasGroup>();

    GameObject& errores = creaUi(world, canvas, std::string(kNombreCanvasErrores), Caja::pantalla());
    engine::CanvasGroup& error = creaOverlay(world, errores.transform(), std::string(kNombreCanvasError));
    GameObject& aviso = creaUi(world, error.transform(), "panelError", Caja::centro(Vec2(0.0f), Vec2(560, 240)));
    pinta(aviso, kColorPanel);
    creaTextoTraducido(world, aviso.transform(), "text_fijo_errorConexion",
                       Caja::esquina(kArribaCentro, Vec2(0, -16), Vec2(520, 56)), kLetraCabecera);
    creaTextoTraducido(world, aviso.transform(), "text_fijo_erroConexionDesc",
                       Caja::esquina(kArribaCentro, Vec2(0, -80), Vec2(520, 120)), kLetraDatos);
    hub.canvasGError = error.handleAs<engine::CanvasGroup>();
}

// The quit bar: what a second back press does, and a button that closes it.
void creaPanelSalir(engine::World& world, engine::Transform& canvas) {
    GameObject& panel = creaUi(world, canvas, "panelSalir", Caja::abajo(Vec2(0.0f, 180.0f), 70.0f));
    pinta(panel, kColorVelo);
    creaTextoTraducido(world, panel.transform(), "text_fijo_CerrarApp", Caja::pantalla(), kLetraBoton);
    panel.setActive(false);
    auto& salir = world.createObject("SalirApp").addComponent<SalirAppControlador>();
    salir.panelSalir = panel.handle();
    GameObject& cerrar = creaUi(world, panel.transform(), std::string(kNombreBotCerrarSalir),
                                Caja::esquina(kDerechaCentro, Vec2(-16, 0), Vec2(200, 56)));
    pinta(cerrar, kColorMadera);
    cerrar.addComponent<engine::Button>().onClick.addListener([salir = salir.handleAs<SalirAppControlador>()] {
        if (SalirAppControlador* s = salir.get()) s->cierraPanelSalir();
    });
    creaTextoTraducido(world, cerrar.transform(), "text_fijo_Continuar", Caja::dentro(kMargenEtiquetaBoton), kLetraBoton);
}

// The carousel element: a framed picture, rarity badges, the selected mark and the price lock.
GameObject& construyeElemento(engine::World& world) {
    GameObject& elemento = world.createObject(std::string(kPlantillaElementoMenu));
    auto& rect = elemento.addComponent<engine::RectTransform>();
    rect.setSizeDelta(Vec2(kLadoElemento));
    elemento.addComponent<engine::CanvasGroup>();
    pinta(elemento, kColorMarco);
    engine::Transform& t = elemento.transform();
    GameObject& imagen = creaUi(world, t, std::string(kNombreImagenElemento), Caja::pantalla());
    imagen.getComponent<engine::RectTransform>()->setSizeDelta(Vec2(-12.0f));
    imagen.addComponent<engine::Image>().raycastTarget = false;
    // The rarity medals are the first three rank badges: bronze, silver, gold.
    const std::string_view nombres[] = {kNombreRango1, kNombreRango2, kNombreRango3};
    for (int i = 0; i < 3; ++i) {
        GameObject& insignia = creaUi(world, t, std::string(nombres[i]), Caja::esquina(kArribaDerecha, Vec2(-3, -3), Vec2(20, 20)));
        dibuja(insignia, std::string(dibujos::kPrefijoSpriteRango) + std::to_string(i + 1));
        insignia.setActive(false);
    }
    GameObject& aspa = creaUi(world, t, std::string(kNombreAspaSeleccionado), Caja::abajo(Vec2(0.0f, 0.0f), 10.0f));
    pinta(aspa, kColorJugar).raycastTarget = false;
    aspa.setActive(false);
    GameObject& bloqueo = creaUi(world, t, std::string(kNombreBloqueoPrecio), Caja::pantalla());
    pinta(bloqueo, kColorCandado).raycastTarget = false;
    dibuja(creaUi(world, bloqueo.transform(), "candado", Caja::centro(Vec2(0.0f), Vec2(22, 26))), dibujos::kSpriteCandado);
    bloqueo.setActive(false);
    elemento.addComponent<ElementoSwipeController>();
    return elemento;
}

}  // namespace

void construyeMenu(engine::World& world) {
    if (!world.templates().has(kPlantillaElementoMenu))
        world.templates().add(std::string(kPlantillaElementoMenu), construyeElemento);

    GameObject& controlador = world.createObject(std::string(kNombreControladorMenu));
    MenuController& hub = controlador.addComponent<MenuController>();
    creaPuerto(world, hub);
    creaCamara(world, hub);
    creaSonidos(world, hub);

    GameObject& objetoCanvas = world.createObject("CanvasMenu");
    auto& lienzo = objetoCanvas.addComponent<engine::Canvas>();
    lienzo.referenceResolution = Vec2(kAnchoReferencia, kAltoReferencia);
    lienzo.expand = true;  // the whole layout on screen at any window shape
    engine::Transform& canvas = objetoCanvas.transform();

    creaPantallaPrincipal(world, canvas, hub);
    hub.canvasSwipeBarcos = creaCarrusel(world, canvas, "canvas_SwipeBarcos", kNombreSwipeBarco, TipoSwipe::Barco, lienzo)
                                .handleAs<engine::CanvasGroup>();
    hub.canvasSwipeBalas = creaCarrusel(world, canvas, "canvas_SwipeBalas", kNombreSwipeBala, TipoSwipe::Bala, lienzo)
                               .handleAs<engine::CanvasGroup>();
    hub.canvasSwipePersonajes =
        creaCarrusel(world, canvas, "canvas_SwipePersonajes", kNombreSwipePersonaje, TipoSwipe::Personaje, lienzo)
            .handleAs<engine::CanvasGroup>();
    engine::Handle<engine::Image> icono1, icono2;
    creaPanelDatos(world, canvas, hub, icono1, icono2);
    for (const auto* grupo : {&hub.canvasSwipeBarcos, &hub.canvasSwipeBalas, &hub.canvasSwipePersonajes}) {
        auto* swipe = (*grupo)->gameObject().getComponentInChildren<SwipeController>(true);
        swipe->imgMejora1 = icono1;
        swipe->imgMejora2 = icono2;
        swipe->altavozCamara = hub.altavozCamara;
        swipe->sonidoTap = *world.system<engine::Audio>().clip(kSonidoTap);
    }
    creaBarraSuperior(world, canvas, hub);
    creaOverlaysVacios(world, canvas, hub);
    creaPanelSalir(world, canvas);

    // The other parts of the menu fill their overlays here, one builder each.
    panelRegalos::llena(world, hub);
    pantallaMapas::llena(world, hub.canvasSeleccionPartida->gameObject(), hub.canvasSeleccionPartidaOffline->gameObject());
    panelAjustes::llena(world, hub.canvasAjustes->gameObject());
    panelNivelNombre::llena(world, hub.canvasElementosPrincipalEscondibles->gameObject());
    panelError::llena(world, hub.canvasGError->gameObject(), hub.canvasCargando->gameObject());
    panelMisiones::llena(world, hub.canvasMisiones->gameObject(), hub);
    panelRecompensaDiaria::llena(world, canvas, hub);
    pantallaTienda::llena(world, hub);
    ofertasMenu::llena(world, hub.canvasElementosPrincipalEscondibles->transform(), hub);

    // The language buttons need the settings controller even before its overlay is built.
    if (!buscaObjeto::porNombre(world, kNombreAjustesControlador))
        world.createObject(std::string(kNombreAjustesControlador)).addComponent<AjustesController>();
}

}  // namespace escenas
