// The ranking client's scene objects.
#include "scenes/EscenasOnline.h"

#include "online/CheckInternetInGameCTR.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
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
    r.anchoredPosition = posicion;
    r.sizeDelta = tamano;
    return r;
}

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
    canvasObjeto.addComponent<engine::Canvas>().sortingOrder = kOrdenCanvasError;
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

void creaConexionServer(engine::World& world) {
    auto& objeto = world.createObject(std::string(kNombreConexionServerCTR));
    objeto.addComponent<NoDestruyeOnLoad>();
    auto& cliente = objeto.addComponent<ConexionServerCTR>();
    engine::GameObject& canvas = creaCanvasError(world, objeto, cliente);
    cliente.canvasError = canvas.handle();
    canvas.setActive(false);
}

void creaContSinInternet(engine::World& world) {
    world.createObject(std::string(kNombreContSinInternet)).addComponent<CheckInternetInGameCTR>();
}

void llenaPanelRanking(engine::World&, engine::GameObject&) {}

}  // namespace escenasOnline
