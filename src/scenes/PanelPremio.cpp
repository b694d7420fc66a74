#include "scenes/PanelPremio.h"

#include "menu/BotonesMenu.h"
#include "menu/NombresMenu.h"
#include "menu/panelRecompensaEspecial.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/render/SpriteArt.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/CurvasAnimacion.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/dibujos/DibujoInsignias.h"
#include "scenes/dibujos/Dibujos.h"
#include "scenes/dibujos/DibujoRayos.h"

namespace panelPremio {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;

constexpr Vec2 kPanel{460.0f, 340.0f};
constexpr Vec2 kSkin{140.0f, 140.0f};
constexpr Vec2 kMoneda{90.0f, 90.0f};
constexpr float kLadoRango = 0.3f;   // a badge's side, share of the picture's width
constexpr float kSegundosApertura = 0.45f;  // a prize's way out of its chest
constexpr float kSegundosRayos = 0.8f;      // the chest's burst behind it
constexpr float kRayosPorPremio = 2.2f;     // the burst's size, of the prize's

// A share of the parent's rect: centre and size as fractions of it.
Caja parte(Vec2 centro, Vec2 tamano) { return {centro - tamano * 0.5f, centro + tamano * 0.5f, Vec2(0.5f), Vec2(0.0f), Vec2(0.0f)}; }

}  // namespace

engine::Image& creaSkin(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja,
                        const std::string& prefijoRango, const std::string& sufijoRango, Rangos& rangos) {
    GameObject& skin = creaUi(world, padre, std::move(nombre), caja);
    engine::Image& imagen = pinta(skin, kBlanco);
    imagen.raycastTarget = false;
    for (std::size_t r = 0; r < rangos.size(); ++r) {
        // The rarity's medal, bronze, silver or gold, as the carousels show it; it takes no presses.
        engine::Image& rango = dibuja(creaUi(world, skin.transform(), prefijoRango + std::to_string(r + 1) + sufijoRango,
                                             parte(Vec2(1.0f - kLadoRango * 0.35f), Vec2(kLadoRango))),
                                      std::string(dibujos::kPrefijoSpriteRango) + std::to_string(r + 1));
        auto& numero = *creaTextoFijo(world, rango.transform(), std::to_string(r + 1), kLetraDetalle).getComponent<engine::TextLabel>();
        numero.color = kColorMarco;
        rangos[r] = rango.gameObject().handle();
    }
    // Below the picture, as wide as it: the kind's word, written when a skin is shown.
    creaTexto(world, skin.transform(), std::string(kNombreTipoSkin),
              Caja{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, Vec2(0.0f, -2.0f), Vec2(60.0f, 30.0f)}, kLetraDetalle, kBlanco)
        .getComponent<engine::TextLabel>()
        ->wrap = false;
    return imagen;
}

void saleDelCofre(GameObject& premio) {
    premio.addComponent<engine::Animation>().clips.push_back(curvasAnimacion::premio("abreCofre", kSegundosApertura));
}

void rayosDelCofre(engine::World& world, GameObject& premio) {
    world.system<engine::SpriteArt>().add(dibujos::kSpriteRayosCofre, dibujos::pintaRayosCofre);
    engine::Transform* padre = premio.transform().parent();
    const auto* sitio = premio.getComponent<engine::RectTransform>();
    if (!padre || !sitio) return;
    GameObject& rayos = world.createObject("rayosCofre", padre);
    auto& r = rayos.addComponent<engine::RectTransform>();
    r.setAnchorMin(sitio->anchorMin());
    r.setAnchorMax(sitio->anchorMax());
    r.setPivot(sitio->pivot());
    r.setAnchoredPosition(sitio->anchoredPosition());
    r.setSizeDelta(sitio->sizeDelta() * kRayosPorPremio);
    engine::Image& imagen = pinta(rayos, kBlanco);
    imagen.sprite = std::string(dibujos::kSpriteRayosCofre);
    imagen.raycastTarget = false;
    rayos.addComponent<engine::Animation>().clips.push_back(curvasAnimacion::estallido("rayosCofre", kSegundosRayos));
    premio.transform().setAsLastSibling();  // over its rays
}

engine::GameObject& creaMoneda(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja) {
    return dibuja(creaUi(world, padre, std::move(nombre), caja), dibujos::kSpriteMoneda).gameObject();
}

engine::GameObject& creaDiamante(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja) {
    return dibuja(creaUi(world, padre, std::move(nombre), caja), dibujos::kSpriteDiamante).gameObject();
}

engine::GameObject& creaLlave(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja) {
    return dibuja(creaUi(world, padre, std::move(nombre), caja), dibujos::kSpriteLlave).gameObject();
}

engine::GameObject& crea(engine::World& world, engine::Transform& padre, std::string nombre, std::string nombreCerrar,
                         void (BotonesMenu::*cerrar)(), Piezas& piezas) {
    GameObject& panel = creaUi(world, padre, std::move(nombre), Caja::centro(Vec2(0.0f), kPanel));
    pinta(panel, kColorPanel);
    panel.addComponent<panelRecompensaEspecial>();
    engine::Transform& t = panel.transform();
    creaTextoTraducido(world, t, "text_Fijo_HasRecibido", Caja::esquina(kArribaCentro, Vec2(0, -16), Vec2(420, 50)),
                       kLetraCabecera);
    engine::Image& skin = creaSkin(world, t, "imagenSkinRecibida", Caja::centro(Vec2(0, 10), kSkin), "rango", "", piezas.rangos);
    piezas.imagenSkinRecibida = skin.handleAs<engine::Image>();
    piezas.imagenSkinRecibidaGO = skin.gameObject().handle();
    rayosDelCofre(world, skin.gameObject());
    GameObject& moneda = creaMoneda(world, t, "imagenMonedaRecibida", Caja::centro(Vec2(-80, 10), kMoneda));
    rayosDelCofre(world, moneda);
    piezas.imagenMonedaRecibidaGO = moneda.handle();
    GameObject& cantidad = creaUi(world, t, "textCantidadMonedasRecibida", Caja::centro(Vec2(70, 10), Vec2(200, 60)));
    piezas.text_cantidadMonedas = creaTexto(world, cantidad.transform(), "text_cantidadMonedas", Caja::pantalla(),
                                            kLetraCabecera, kColorMoneda, engine::Alignment::MiddleLeft)
                                      .getComponent<engine::TextLabel>()
                                      ->handleAs<engine::TextLabel>();
    piezas.textCantidadMonedasRecibidaGO = cantidad.handle();
    creaBoton(world, t, std::move(nombreCerrar), Caja::esquina(kAbajoCentro, Vec2(0, 16), Vec2(200, 56)), kColorMadera,
              "text_fijo_ok", cerrar);
    return panel;
}

}  // namespace panelPremio
