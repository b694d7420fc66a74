// The ranking client's scene objects.
#include "scenes/EscenasOnline.h"

#include "online/CheckInternetInGameCTR.h"
#include "online/ConexionServerCTR.h"
#include "online/GiroSpinner.h"
#include "online/NombresOnline.h"
#include "online/RankingController.h"
#include "online/RankingListaCTR.h"
#include "online/RecorteFilasRanking.h"
#include "online/pasarelaBotonesRanking.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "scenes/dibujos/DibujoInsignias.h"
#include "state/NoDestruyeOnLoad.h"
#include "state/traduccionTextoFijo.h"

namespace escenasOnline {

namespace {

constexpr int kOrdenCanvasError = 50;  // above every menu and match canvas
constexpr engine::Color kFondoVelo{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kFondoCaja{0.16f, 0.22f, 0.34f, 1.0f};
constexpr engine::Color kColorBotonOk{0.24f, 0.62f, 0.32f, 1.0f};
constexpr engine::Color kColorTexto{1.0f, 1.0f, 1.0f, 1.0f};

engine::RectTransform& rect(engine::GameObject& objeto, engine::Vec2 posicion, engine::Vec2 tamano) {
    auto& r = objeto.addComponent<engine::RectTransform>();
    r.setAnchoredPosition(posicion);
    r.setSizeDelta(tamano);
    return r;
}

// Makes a child label with no text in it. The caller either writes the text or adds a
// traduccionTextoFijo, in which case nombre carries the translation key.
engine::TextLabel& etiqueta(engine::World& world, engine::GameObject& padre, std::string nombre,
                            engine::Vec2 posicion, engine::Vec2 tamano, float puntos) {
    auto& objeto = world.createObject(std::move(nombre), &padre.transform());
    rect(objeto, posicion, tamano);
    auto& texto = objeto.addComponent<engine::TextLabel>();
    texto.color = kColorTexto;
    texto.fontSize = puntos;
    return texto;
}

// A veil over the screen, a box with the title, the description and an OK button.
engine::GameObject& creaCanvasError(engine::World& world, engine::GameObject& padre, ConexionServerCTR& cliente) {
    auto& canvasObjeto = world.createObject(std::string(kNombreCanvasErrorConexion), &padre.transform());
    auto& lienzo = canvasObjeto.addComponent<engine::Canvas>();
    lienzo.sortingOrder = kOrdenCanvasError;
    lienzo.expand = true;
    canvasObjeto.addComponent<engine::RectTransform>().stretchToParent();
    canvasObjeto.addComponent<engine::Image>().color = kFondoVelo;

    auto& caja = world.createObject("cajaError", &canvasObjeto.transform());
    rect(caja, {0.0f, 0.0f}, {900.0f, 480.0f});
    caja.addComponent<engine::Image>().color = kFondoCaja;

    etiqueta(world, caja, "text_fijo_errorConexion", {0.0f, 150.0f}, {820.0f, 90.0f}, 56.0f).bold = true;
    caja.transform().find("text_fijo_errorConexion")->gameObject().addComponent<traduccionTextoFijo>();
    etiqueta(world, caja, "text_fijo_erroConexionDesc", {0.0f, 20.0f}, {820.0f, 140.0f}, 36.0f);
    caja.transform().find("text_fijo_erroConexionDesc")->gameObject().addComponent<traduccionTextoFijo>();

    auto& ok = world.createObject("botonOkError", &caja.transform());
    rect(ok, {0.0f, -160.0f}, {260.0f, 100.0f});
    ok.addComponent<engine::Image>().color = kColorBotonOk;
    auto& boton = ok.addComponent<engine::Button>();
    boton.onClick.addListener([handle = cliente.handleAs<ConexionServerCTR>()] {
        if (ConexionServerCTR* c = handle.get()) c->clicOkError();
    });
    etiqueta(world, ok, "textoOk", {0.0f, 0.0f}, {240.0f, 90.0f}, 44.0f).text = "OK";
    return canvasObjeto;
}

}  // namespace

// The client is added before its canvas because the OK button needs a handle to it, and it then
// receives the canvas's handle in return. construyePrimerEscena calls this once per process.
void creaConexionServer(engine::World& world) {
    auto& objeto = world.createObject(std::string(kNombreConexionServerCTR));
    // Keeps the object across scene loads, and with it the error canvas below, so the client can
    // show the error over any scene.
    objeto.addComponent<NoDestruyeOnLoad>();
    auto& cliente = objeto.addComponent<ConexionServerCTR>();
    engine::GameObject& canvas = creaCanvasError(world, objeto, cliente);
    cliente.canvasError = canvas.handle();
    // Starts switched off; the client holds the handle it needs to bring it up.
    canvas.setActive(false);
}

void creaContSinInternet(engine::World& world) {
    // Built anew with each match by construyeJuego and, unlike the client above, given no
    // NoDestruyeOnLoad.
    world.createObject(std::string(kNombreContSinInternet)).addComponent<CheckInternetInGameCTR>();
}

// --- the leaderboard

namespace {

constexpr std::string_view kPlantillaFilaRanking = "filaRanking";
constexpr float kAnchoFila = 1080.0f;  // canvas units of the menu's 1280 x 720 reference
constexpr float kAltoFila = 46.0f;
constexpr float kPasoFila = 50.0f;
constexpr float kAltoVista = 352.0f;
constexpr float kLetraFila = 22.0f;
constexpr engine::Color kFondoPanel{0.07f, 0.12f, 0.22f, 1.0f};
constexpr engine::Color kFondoFila{0.16f, 0.24f, 0.38f, 1.0f};
constexpr engine::Color kFondoPropia{0.24f, 0.34f, 0.14f, 1.0f};
constexpr engine::Color kFondoPestana{0.20f, 0.30f, 0.48f, 1.0f};
constexpr engine::Color kColorFoco{1.0f, 0.80f, 0.20f, 1.0f};
constexpr engine::Color kColorSubida{0.35f, 0.95f, 0.40f, 1.0f};
constexpr engine::Color kColorCabecera{0.70f, 0.80f, 0.95f, 1.0f};
constexpr float kAnchoAviso = 900.0f;      // canvas units
constexpr float kAltoLineaAviso = 70.0f;   // canvas units, one line of a notice
constexpr float kLetraTituloAviso = 40.0f; // points
constexpr float kLetraAviso = 26.0f;       // points

// Column centres of a row, from its left edge.
constexpr float kColPuesto = 40.0f;
constexpr float kColRango = 100.0f;
constexpr float kColNombre = 270.0f;
constexpr float kColNivel = 470.0f;
constexpr float kColKd = 590.0f;
constexpr float kColPuntos = 740.0f;
constexpr float kColSkins = 880.0f;
constexpr float kLadoSkin = 38.0f;
// With the badges at 100, the first spot covers 85 to 115 and the second, centred at 134, covers
// 119 to 149. The name's box starts at 150, so a larger badge would run into it.
constexpr float kLadoRango = 30.0f;

engine::GameObject& ui(engine::World& world, engine::GameObject& padre, std::string nombre, engine::Vec2 anclaMin,
                       engine::Vec2 anclaMax, engine::Vec2 pivote, engine::Vec2 posicion, engine::Vec2 tamano) {
    auto& objeto = world.createObject(std::move(nombre), &padre.transform());
    auto& r = objeto.addComponent<engine::RectTransform>();
    r.setAnchorMin(anclaMin);
    r.setAnchorMax(anclaMax);
    r.setPivot(pivote);
    r.setAnchoredPosition(posicion);
    r.setSizeDelta(tamano);
    return objeto;
}

// A child placed from its parent's left edge, centred vertically.
engine::GameObject& enFila(engine::World& world, engine::GameObject& padre, std::string nombre, float x, engine::Vec2 tamano) {
    // The anchor is the middle of the parent's left edge and the pivot the child's centre, so x is
    // where the column's centre falls: x = 40 with a width of 70 covers 5 to 75.
    return ui(world, padre, std::move(nombre), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, tamano);
}

// One cell of a row, as high as the row and kept to a single line so that a long name cannot spill
// into the rows around it. The text is left for whoever holds the label's handle.
engine::TextLabel& textoFila(engine::World& world, engine::GameObject& padre, std::string nombre, float x, float ancho,
                             engine::Color color = kColorTexto) {
    auto& texto = enFila(world, padre, std::move(nombre), x, {ancho, kAltoFila}).addComponent<engine::TextLabel>();
    texto.fontSize = kLetraFila;
    texto.color = color;
    texto.wrap = false;
    return texto;
}

engine::Image& imagenSkin(engine::World& world, engine::GameObject& padre, std::string nombre, float x) {
    return enFila(world, padre, std::move(nombre), x, {kLadoSkin, kLadoSkin}).addComponent<engine::Image>();
}

// Badges 1..6 share one spot and 7..12 the next: at most one of each group is on.
std::array<engine::Handle<engine::GameObject>, kNumRangosRanking> creaRangos(engine::World& world, engine::GameObject& padre,
                                                                             float x) {
    std::array<engine::Handle<engine::GameObject>, kNumRangosRanking> rangos;
    for (int r = 1; r <= kNumRangosRanking; ++r) {
        const float sitio = x + (r > 6 ? kLadoRango + 4.0f : 0.0f);
        auto& badge = enFila(world, padre, "rango" + std::to_string(r), sitio, {kLadoRango, kLadoRango});
        auto& imagen = badge.addComponent<engine::Image>();
        imagen.sprite = std::string(dibujos::kPrefijoSpriteRango) + std::to_string(r);  // drawn in the rank's colour
        auto& numero = enFila(world, badge, "numero", kLadoRango * 0.5f, {kLadoRango, kLadoRango}).addComponent<engine::TextLabel>();
        numero.text = std::to_string(r);
        numero.fontSize = 16.0f;
        numero.color = kFondoPanel;
        badge.setActive(false);
        rangos[static_cast<std::size_t>(r - 1)] = badge.handle();
    }
    return rangos;
}

engine::GameObject& creaFila(engine::World& world) {
    auto& fila = world.createObject(std::string(kPlantillaFilaRanking));
    auto& r = fila.addComponent<engine::RectTransform>();
    r.setAnchorMin({0.5f, 1.0f});
    r.setAnchorMax({0.5f, 1.0f});
    r.setPivot({0.5f, 1.0f});
    r.setSizeDelta({kAnchoFila, kAltoFila});
    fila.addComponent<engine::Image>().color = kFondoFila;
    fila.addComponent<engine::CanvasGroup>();
    auto& elemento = fila.addComponent<ElementoRankingCTR>();
    for (auto [marca, nombre] : {std::pair{&elemento.posOro, "posOro"}, {&elemento.posPlata, "posPlata"},
                                 {&elemento.posBronce, "posBronce"}}) {
        auto& objeto = enFila(world, fila, nombre, kColPuesto, {kAltoFila, kAltoFila});
        objeto.addComponent<engine::Image>().color = kColorFoco;
        *marca = objeto.handle();
    }
    auto& puesto = textoFila(world, fila, "posTexto", kColPuesto, 70.0f, kColorFoco);
    puesto.bold = true;
    elemento.posTexto = puesto.gameObject().handle();
    elemento.posTexto_text = puesto.handleAs<engine::TextLabel>();
    elemento.rango = creaRangos(world, fila, kColRango);
    elemento.nombre = textoFila(world, fila, "nombre", kColNombre, 240.0f).handleAs<engine::TextLabel>();
    elemento.lvl = textoFila(world, fila, "lvl", kColNivel, 100.0f).handleAs<engine::TextLabel>();
    elemento.valorKD = textoFila(world, fila, "valorKD", kColKd, 120.0f).handleAs<engine::TextLabel>();
    elemento.puntuacion = textoFila(world, fila, "puntuacion", kColPuntos, 160.0f).handleAs<engine::TextLabel>();
    auto skin = [&](const char* nombre, float x, engine::Handle<engine::GameObject>& contenedor,
                    engine::Handle<engine::Image>& imagen) {
        engine::Image& i = imagenSkin(world, fila, nombre, x);
        contenedor = i.gameObject().handle();
        imagen = i.handleAs<engine::Image>();
    };
    skin("personajeGO", kColSkins, elemento.personajeGO, elemento.imgPersonaje);
    skin("armaGO", kColSkins + kLadoSkin + 8.0f, elemento.armaGO, elemento.imgArma);
    skin("seguidorGO", kColSkins + 2.0f * (kLadoSkin + 8.0f), elemento.seguidorGO, elemento.imgSeguidor);
    return fila;
}

void cabeceraColumnas(engine::World& world, engine::GameObject& grupo, float y) {
    auto& cabecera = ui(world, grupo, "cabecera", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {kAnchoFila, 30.0f});
    // The titles use the rows' own column constants, and the header has the rows' width and
    // centring, so moving a column moves its title too. The skins title is centred on the middle
    // picture, at 926.
    const std::pair<const char*, float> columnas[] = {{"#", kColPuesto}, {"name", kColNombre}, {"lvl", kColNivel},
                                                      {"K/D", kColKd},  {"score", kColPuntos}, {"skins", kColSkins + 46.0f}};
    for (const auto& [texto, x] : columnas) textoFila(world, cabecera, texto, x, 140.0f, kColorCabecera).text = texto;
}

EntradaPropiaRanking creaEntradaPropia(engine::World& world, engine::GameObject& grupo) {
    // Fixed to the bottom of the group, outside the scrolled view, so the player's own entry stays
    // in sight. It is as wide as a row, which keeps its columns in line with the list.
    auto& fila = ui(world, grupo, "entradaPropia", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f},
                    {kAnchoFila, kAltoFila + 8.0f});
    fila.addComponent<engine::Image>().color = kFondoPropia;
    EntradaPropiaRanking propia;
    propia.posTexto = textoFila(world, fila, "posTexto", kColPuesto, 90.0f, kColorFoco).handleAs<engine::TextLabel>();
    propia.rango = creaRangos(world, fila, kColRango);
    propia.nombre = textoFila(world, fila, "nombre", kColNombre, 240.0f).handleAs<engine::TextLabel>();
    propia.lvl = textoFila(world, fila, "lvl", kColNivel, 100.0f).handleAs<engine::TextLabel>();
    propia.valorKD = textoFila(world, fila, "valorKD", kColKd, 120.0f).handleAs<engine::TextLabel>();
    // Narrower than in a list row to make room for mejoraRanking, whose box starts at 795: at 160
    // wide this one would reach 820, at 120 it ends at 800.
    propia.puntuacion = textoFila(world, fila, "puntuacion", kColPuntos, 120.0f).handleAs<engine::TextLabel>();
    auto& subida = textoFila(world, fila, "mejoraRanking", kColPuntos + 90.0f, 70.0f, kColorSubida);
    subida.bold = true;
    propia.mejoraRanking = subida.handleAs<engine::TextLabel>();
    // Unlike in a list row, only the image's handle is kept. The object starts off, and whoever
    // shows the picture has to reach it through the image.
    auto skin = [&](const char* nombre, float x) {
        engine::Image& i = imagenSkin(world, fila, nombre, x);
        i.gameObject().setActive(false);
        return i.handleAs<engine::Image>();
    };
    propia.imgPersonaje = skin("imgPersonaje", kColSkins);
    propia.imgArma = skin("imgArma", kColSkins + kLadoSkin + 8.0f);
    propia.imgSeguidor = skin("imgSeguidor", kColSkins + 2.0f * (kLadoSkin + 8.0f));
    return propia;
}

// One tab's group: column titles, the scrolled rows and the own entry.
struct GrupoLista {
    engine::Handle<engine::CanvasGroup> grupo;
    engine::Handle<RankingListaCTR> lista;
    EntradaPropiaRanking propia;
};

GrupoLista creaGrupoLista(engine::World& world, engine::GameObject& caja, std::string nombre) {
    auto& grupo = ui(world, caja, std::move(nombre), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, -110.0f});
    engine::RectTransform& rectGrupo = *grupo.getComponent<engine::RectTransform>();
    rectGrupo.setAnchoredPosition(engine::Vec2(rectGrupo.anchoredPosition().x, -55.0f));
    auto& canvasGroup = grupo.addComponent<engine::CanvasGroup>();
    cabeceraColumnas(world, grupo, -4.0f);
    auto& vista = ui(world, grupo, "scrollRanking", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -36.0f},
                     {kAnchoFila, kAltoVista});
    auto& scroll = vista.addComponent<engine::ScrollView>();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.movement = engine::ScrollMovement::Clamped;
    auto& contenido = ui(world, vista, "contenido", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                         {kAnchoFila, kPasoFila * kFilasRanking});
    scroll.content = contenido.getComponent<engine::RectTransform>()->handleAs<engine::RectTransform>();
    auto& lista = contenido.addComponent<RankingListaCTR>();
    lista.elementoGOInstanciable = std::string(kPlantillaFilaRanking);
    lista.altoFila = kPasoFila;
    vista.addComponent<RecorteFilasRanking>().lista = lista.handleAs<RankingListaCTR>();
    return GrupoLista{canvasGroup.handleAs<engine::CanvasGroup>(), lista.handleAs<RankingListaCTR>(),
                      creaEntradaPropia(world, grupo)};
}

// A tab button with its translated title and the bar that marks it as the open one.
engine::Handle<engine::GameObject> creaPestana(engine::World& world, engine::GameObject& caja, const char* clave, float x,
                                               pasarelaBotonesRanking& pasarela, void (pasarelaBotonesRanking::*clic)()) {
    auto& boton = ui(world, caja, std::string("pestana_") + clave, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -10.0f},
                     {440.0f, 56.0f});
    boton.addComponent<engine::Image>().color = kFondoPestana;
    // clic is the pasarelaBotonesRanking method this tab runs. The handle turns the click into
    // nothing if that component is gone.
    boton.addComponent<engine::Button>().onClick.addListener([handle = pasarela.handleAs<pasarelaBotonesRanking>(), clic] {
        if (pasarelaBotonesRanking* p = handle.get()) (p->*clic)();
    });
    // The key goes in as the label's object name, and no text is written here.
    auto& titulo = etiqueta(world, boton, clave, {0.0f, 0.0f}, {420.0f, 50.0f}, 30.0f);
    titulo.bold = true;
    titulo.gameObject().addComponent<traduccionTextoFijo>();
    // Stretched along the button's bottom edge and hung by its own top, so the bar covers 2 to 8
    // units below the button at the button's full width.
    auto& foco = ui(world, boton, "foco", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, -2.0f}, {0.0f, 6.0f});
    foco.addComponent<engine::Image>().color = kColorFoco;
    // Returns the bar and not the tab: RankingController needs it to mark the open tab.
    return foco.handle();
}

engine::Handle<engine::GameObject> creaSpinner(engine::World& world, engine::GameObject& caja, std::string nombre) {
    auto& anillo = ui(world, caja, std::move(nombre), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    auto& imagen = anillo.addComponent<engine::Image>();
    imagen.color = kColorFoco;
    imagen.fillMethod = engine::FillMethod::Radial360;
    anillo.addComponent<GiroSpinner>();
    // The smaller image in the panel's colour covers the middle of the larger one and leaves a
    // ring 15 units thick. It works only over a kFondoPanel background, so both colours must
    // change together.
    auto& centro = ui(world, anillo, "hueco", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
    centro.addComponent<engine::Image>().color = kFondoPanel;
    return anillo.handle();
}

// A notice in the middle of the list's place, in the player's language: translated labels
// named after their keys, the first one a title.
engine::Handle<engine::GameObject> creaAviso(engine::World& world, engine::GameObject& caja, std::string nombre,
                                             std::initializer_list<std::string_view> claves) {
    auto& aviso = ui(world, caja, std::move(nombre), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                     {kAnchoAviso, kAltoLineaAviso * static_cast<float>(claves.size())});
    float y = kAltoLineaAviso * 0.5f * static_cast<float>(claves.size() - 1);
    bool titulo = true;
    for (std::string_view clave : claves) {
        engine::TextLabel& texto = etiqueta(world, aviso, std::string(clave), {0.0f, y}, {kAnchoAviso, kAltoLineaAviso},
                                            titulo ? kLetraTituloAviso : kLetraAviso);
        texto.bold = titulo;
        texto.gameObject().addComponent<traduccionTextoFijo>();
        y -= kAltoLineaAviso;
        titulo = false;
    }
    aviso.setActive(false);
    return aviso.handle();
}

}  // namespace

void llenaPanelRanking(engine::World& world, engine::GameObject& panel) {
    if (!world.templates().has(kPlantillaFilaRanking))
        world.templates().add(std::string(kPlantillaFilaRanking), [](engine::World& w) -> engine::GameObject& { return creaFila(w); });
    auto& caja = ui(world, panel, "cajaRanking", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f}, {1160.0f, 600.0f});
    caja.addComponent<engine::Image>().color = kFondoPanel;
    auto& pasarela = caja.addComponent<pasarelaBotonesRanking>();

    auto& ranking = panel.addComponent<RankingController>();
    ranking.focusTotal = creaPestana(world, caja, "textFijo_todoRank", -250.0f, pasarela, &pasarelaBotonesRanking::clicTodas);
    ranking.focusPartida = creaPestana(world, caja, "textFijo_mejorRank", 250.0f, pasarela, &pasarelaBotonesRanking::clicMejor);
    GrupoLista todas = creaGrupoLista(world, caja, "grupoTodas");
    GrupoLista mejor = creaGrupoLista(world, caja, "grupoMejor");
    ranking.totalGC = todas.grupo;
    ranking.partidaGC = mejor.grupo;
    ranking.rankingTodasScript = todas.lista;
    ranking.rankingMejorScript = mejor.lista;
    ranking.propiaTodas = todas.propia;
    ranking.propiaMejor = mejor.propia;
    ranking.spinnerTodas = creaSpinner(world, caja, "spinnerTodas");
    ranking.spinnerPartida = creaSpinner(world, caja, "spinnerPartida");
    ranking.avisoSinServidor = creaAviso(world, caja, "avisoSinServidor", {"text_fijo_Desconectado"});
    ranking.avisoSinConexion =
        creaAviso(world, caja, "avisoSinConexion", {"text_fijo_errorConexion", "text_fijo_erroConexionDesc"});
}

}  // namespace escenasOnline
