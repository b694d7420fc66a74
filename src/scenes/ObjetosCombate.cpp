#include "scenes/ObjetosCombate.h"

#include <string>

#include "match/BarraVidaControlador.h"
#include "match/CamaraControlador.h"
#include "match/NombresPartida.h"
#include "match/panelDanoController.h"
#include "match/panelImpactoCerteroController.h"
#include "match/visorDanoController.h"
#include "match/visorMuertesAnim.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/CurvasAnimacion.h"

namespace objetosCombate {
namespace {

// The camera views along (0, -15, 7), about 65 degrees below the horizon, from 20 m (28 m on
// squarer screens) and 8 m (11 m) behind the ship. With a vertical field of 50 degrees the
// screen's far corners meet the sea 28 m from the ship on a 16:9 screen at 20 m and 37 m on a
// 16:10 screen at 28 m (33 m at 4:3); sunk, straight above the ship at 14 m, 23 m. Bots hide
// their hulls beyond 40 m, so no hull ever vanishes in sight.
constexpr float kCampoVisionGrados = 50.0f;
constexpr float kAlturaInicialCamara = 10.0f;  // m: the camera climbs from here to its height
constexpr float kZInicialCamara = -10.0f;

// The flashes: a white quad 1 m in front of the camera, wider and taller than any screen's view
// at that distance, drawn over everything.
constexpr float kDistanciaDestello = 1.0f;
constexpr engine::Vec2 kTamanoDestello{6.0f, 3.0f};
constexpr int kOrdenDestello = 1000;

// World-space canvases over a ship, 1 cm per canvas unit.
constexpr float kMetrosPorUnidad = 0.01f;
constexpr engine::Vec2 kTamanoVisor{300.0f, 80.0f};    // the number's canvas, 3 m by 0.8 m
constexpr float kAlturaVisor = 3.5f;                   // m above the ship's origin
constexpr float kLetraVisor = 80.0f;
constexpr float kSegundosAnimVisor = 0.5f;
constexpr engine::Vec2 kTamanoBarra{300.0f, 50.0f};    // the bar's canvas, 3 m by 0.5 m
constexpr float kLetraVidas = 44.0f;
constexpr engine::Color kFondoBarra{0.12f, 0.12f, 0.12f, 0.85f};
constexpr engine::Color kRellenoBarra{0.285f, 0.839f, 0.0f, 1.0f};

// The banner, near the top of a 1920 x 1080 HUD.
constexpr engine::Vec2 kTamanoBanner{760.0f, 130.0f};
constexpr float kBajadaBanner = -220.0f;
constexpr float kLetraBanner = 72.0f;
constexpr float kSegundosAnimBanner = 1.3f;
constexpr engine::Color kColorSobreado{0.0f, 0.0f, 0.0f, 0.55f};

engine::RectTransform& rect(engine::GameObject& objeto, engine::Vec2 tamano) {
    auto& r = objeto.addComponent<engine::RectTransform>();
    r.setSizeDelta(tamano);
    return r;
}

engine::RectTransform& cubrePadre(engine::GameObject& objeto) {
    auto& r = objeto.addComponent<engine::RectTransform>();
    r.stretchToParent();
    return r;
}

engine::GameObject& canvasSobreBarco(engine::World& world, engine::Transform& barco, std::string nombre,
                                     engine::Vec2 tamano, float altura) {
    engine::GameObject& objeto = world.createObject(std::move(nombre), &barco);
    objeto.transform().setLocalPosition({0.0f, altura, 0.0f});
    auto& canvas = objeto.addComponent<engine::Canvas>();
    canvas.renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas.worldUnitsPerCanvasUnit = kMetrosPorUnidad;
    rect(objeto, tamano);
    return objeto;
}

engine::TextLabel& etiqueta(engine::GameObject& objeto, float letra, engine::Alignment alineacion) {
    auto& label = objeto.addComponent<engine::TextLabel>();
    label.fontSize = letra;
    label.bold = true;
    label.alignment = alineacion;
    label.wrap = false;
    return label;
}

// A clip its controller plays each time it shows. Its fade goes to a canvas group of its own,
// so the label keeps the colour its controller gives it.
void animacion(engine::GameObject& objeto, engine::AnimationClip clip) {
    objeto.addComponent<engine::CanvasGroup>();
    auto& anim = objeto.addComponent<engine::Animation>();
    anim.clips.push_back(std::move(clip));
    anim.playAutomatically = false;
}

template <class Destello>
engine::GameObject& construyeDestello(engine::World& world, engine::Transform& camara, std::string_view nombre) {
    engine::GameObject& objeto = world.createObject(std::string(nombre), &camara);
    objeto.transform().setLocalPosition({0.0f, 0.0f, kDistanciaDestello});
    objeto.transform().setLocalRotation(engine::maths::identity());
    auto& sprite = objeto.addComponent<engine::SpriteRenderer>();
    sprite.size = kTamanoDestello;
    sprite.sortingOrder = kOrdenDestello;
    objeto.addComponent<Destello>();
    objeto.setActive(false);
    return objeto;
}

}  // namespace

engine::GameObject& construyeCamaraPartida(engine::World& world) {
    engine::GameObject& objeto = world.createObject(std::string(kNombreCamaraPrincipal));
    objeto.transform().setPosition({0.0f, kAlturaInicialCamara, kZInicialCamara});
    objeto.setTag("MainCamera");
    objeto.addComponent<engine::Camera>().fieldOfView = kCampoVisionGrados;
    objeto.addComponent<CamaraControlador>();
    construyeDestelloDano(world, objeto.transform());
    construyeDestelloImpactoCertero(world, objeto.transform());
    return objeto;
}

engine::GameObject& construyeDestelloDano(engine::World& world, engine::Transform& camara) {
    return construyeDestello<panelDanoController>(world, camara, kNombrePanelDano);
}

engine::GameObject& construyeDestelloImpactoCertero(engine::World& world, engine::Transform& camara) {
    return construyeDestello<panelImpactoCerteroController>(world, camara, kNombrePanelImpactoCertero);
}

engine::GameObject& construyeNumero(engine::World& world, engine::Transform& padre, std::string_view nombre,
                                    engine::Vec2 posicion, engine::Vec2 tamano, float letra) {
    engine::GameObject& numero = world.createObject(std::string(nombre), &padre);
    rect(numero, tamano).setAnchoredPosition(posicion);
    etiqueta(numero, letra, engine::Alignment::MiddleCenter);
    animacion(numero, curvasAnimacion::numero(std::string(kNombreVisorDano), kSegundosAnimVisor));
    numero.addComponent<visorDanoController>();
    numero.setActive(false);
    return numero;
}

engine::GameObject& construyeVisorDano(engine::World& world, engine::Transform& barco, std::string_view nombre,
                                       float desplazamiento) {
    engine::GameObject& canvas = canvasSobreBarco(world, barco, "CanvasTextoDano", kTamanoVisor, kAlturaVisor);
    return construyeNumero(world, canvas.transform(), nombre, {desplazamiento, 0.0f}, kTamanoVisor, kLetraVisor);
}

BarraVida construyeBarraVida(engine::World& world, engine::Transform& barco) {
    engine::GameObject& barra = canvasSobreBarco(world, barco, std::string(kNombreBarraVida), kTamanoBarra,
                                                 BarraVidaControlador::kAlturaBarra);
    barra.addComponent<BarraVidaControlador>();
    engine::GameObject& fondo = world.createObject("fondo", &barra.transform());
    cubrePadre(fondo);
    fondo.addComponent<engine::Image>().color = kFondoBarra;

    engine::GameObject& relleno = world.createObject("HealthbarImagen", &barra.transform());
    cubrePadre(relleno);
    auto& imagen = relleno.addComponent<engine::Image>();
    imagen.color = kRellenoBarra;
    imagen.fillMethod = engine::FillMethod::Horizontal;

    auto vida = [&](const char* nombre, engine::Alignment alineacion) -> engine::TextLabel& {
        engine::GameObject& objeto = world.createObject(nombre, &barra.transform());
        cubrePadre(objeto);
        return etiqueta(objeto, kLetraVidas, alineacion);
    };
    engine::TextLabel& actual = vida("vidaActualtxt", engine::Alignment::MiddleLeft);
    engine::TextLabel& maxima = vida("vidaMaximatxt", engine::Alignment::MiddleRight);
    return {barra, imagen, actual, maxima};
}

engine::GameObject& construyeBannerMuertes(engine::World& world, engine::Transform& hud) {
    engine::GameObject& marco = world.createObject("marcoMuertes", &hud);
    auto& r = rect(marco, kTamanoBanner);
    r.setAnchorMin({0.5f, 1.0f});
    r.setAnchorMax({0.5f, 1.0f});
    r.setPivot({0.5f, 1.0f});
    r.setAnchoredPosition({0.0f, kBajadaBanner});

    engine::GameObject& sobreado = world.createObject(std::string(kNombreImagenSobreado), &marco.transform());
    cubrePadre(sobreado);
    auto& fondo = sobreado.addComponent<engine::Image>();
    fondo.color = kColorSobreado;
    fondo.setEnabled(false);

    engine::GameObject& banner = world.createObject(std::string(kNombreBannerMuertes), &marco.transform());
    cubrePadre(banner);
    etiqueta(banner, kLetraBanner, engine::Alignment::MiddleCenter);
    animacion(banner, curvasAnimacion::banner(std::string(kNombreBannerMuertes), kSegundosAnimBanner, 0.0f));
    banner.addComponent<visorMuertesAnim>().imagenSobreado = fondo.handleAs<engine::Image>();
    banner.setActive(false);
    return banner;
}

}  // namespace objetosCombate
