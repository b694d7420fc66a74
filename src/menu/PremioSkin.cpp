#include "menu/PremioSkin.h"

#include "menu/BuscaObjeto.h"
#include "menu/ColorSkin.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/TraduccionController.h"

namespace premioSkin {
namespace {

// The word a panel shows under a won skin, by kind.
std::string_view claveTipo(TipoSwipe tipo) {
    // The last kind leaves the switch for the return below, which also gives a value outside the
    // enum a word.
    switch (tipo) {
        case TipoSwipe::Barco: return "text_fijo_barco";
        case TipoSwipe::Bala: return "text_Fijo_canones";
        case TipoSwipe::Personaje: break;
    }
    return "text_fijo_Personaje";
}

void escribeTipo(const Skin& skin, engine::GameObject& objeto) {
    // Only direct children are looked at; a deeper caption is not found.
    for (engine::Transform* hijo : objeto.transform().children()) {
        if (hijo->gameObject().name() != kNombreTipoSkin) continue;
        engine::TextLabel* texto = hijo->gameObject().getComponent<engine::TextLabel>();
        const TraduccionController* traducciones =
            buscaObjeto::componente<TraduccionController>(objeto.world(), kNombreTraduccionesControlador).get();
        if (texto && traducciones) texto->text = traducciones->devuelveTexto(claveTipo(skin.tipo));
    }
}

}  // namespace

std::optional<Skin> concede(engine::World& world, regalosEspecialesController& regalos, MenuController* menu,
                            const AlmacenGoController* almacen, TipoSwipe tipo) {
    constexpr int kRangoSorteado = -1;  // the picker draws the rarity
    Skin skin{tipo, 0, {}, 0};
    switch (tipo) {
        case TipoSwipe::Barco: skin.indice = regalos.devuelveRegaloBarco(kRangoSorteado); break;
        case TipoSwipe::Bala: skin.indice = regalos.devuelveRegaloBala(kRangoSorteado); break;
        case TipoSwipe::Personaje: skin.indice = regalos.devuelveRegaloPersonaje(kRangoSorteado); break;
    }
    // Index 0 is the picker's answer for no item, so it leaves before a key is built or anything
    // is written.
    if (skin.indice == 0) return std::nullopt;
    // The kind's enum value picks the key prefix, so clavesInventario must follow the order of
    // TipoSwipe. Index 7 gives that prefix followed by "7".
    const std::string clave =
        std::string(claves::clavesInventario[static_cast<std::size_t>(tipo)]) + std::to_string(skin.indice);
    if (menu) menu->addObjetoAInventario(clave);
    else {
        world.prefs().setInt(clave, 1);
        world.prefs().save();
    }
    // The item is already granted here: a missing catalogue or entry costs only the picture and
    // the rarity, which stay "" and 0.
    if (almacen)
        if (const auto item = almacen->catalogoMenu(tipo).elemento(skin.indice)) {
            skin.sprite = item->sprite;
            skin.rango = item->rango;
        }
    return skin;
}

void muestra(const Skin& skin, engine::GameObject* objeto, engine::Image* imagen) {
    if (objeto) {
        objeto->setActive(true);
        escribeTipo(skin, *objeto);
    }
    if (!imagen) return;
    imagen->sprite = skin.sprite;
    imagen->color = colorSkin::kSinTinte;
}

}  // namespace premioSkin
