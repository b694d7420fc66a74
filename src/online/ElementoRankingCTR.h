#pragma once
// One row of a leaderboard list: place, badge, name, level, kill/death value, score and the
// three skins the player used. Resets itself when created; painted from a reply.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class AlmacenGoController;

inline constexpr int kNumRangosRanking = 12;

class ElementoRankingCTR final : public engine::Component {
public:
    int posicionElemento = 0;  // the place shown, 1..50, set when the list is built

    // Scene references (the row template sets them).
    engine::Handle<engine::GameObject> posOro, posPlata, posBronce;  // place marks: only ever hidden
    engine::Handle<engine::GameObject> posTexto;                     // the place number's object
    engine::Handle<engine::TextLabel> posTexto_text, valorKD, nombre, lvl, puntuacion;
    // A skin container is its image's own object: showing the image shows the container.
    engine::Handle<engine::GameObject> personajeGO, armaGO, seguidorGO;
    engine::Handle<engine::Image> imgPersonaje, imgArma, imgSeguidor;
    std::array<engine::Handle<engine::GameObject>, kNumRangosRanking> rango;  // rango1..rango12

    // Paints the row from a reply's texts: level, name, the three skin parts (hero, ship,
    // cannon skin), kill/death and score. Names and values are shown plain and cut short.
    void pintaElemento(const std::string& lvlR, const std::string& nombreR, const std::string& imgPersonajeR,
                       const std::string& imgArmaR, const std::string& imgSeguidorR, const std::string& kd,
                       const std::string& puntuacionR);

protected:
    void awake() override;

private:
    void reinicia();
    engine::Handle<AlmacenGoController> almacenScript_;
};

// Shared by the rows and the own entry: paints a skin image from the catalogue when `parte`
// names an item of that kind, and shows it; anything else leaves the image as it was.
namespace pintaRanking {
enum class TipoSkin { Personaje, Barco, Bala };
void skin(const AlmacenGoController* almacen, TipoSkin tipo, const std::string& parte, engine::Image* imagen);
// Switches on the badges of a level given as decimal text (none for anything else).
void insignias(const std::string& nivel, const std::array<engine::Handle<engine::GameObject>, kNumRangosRanking>& rangos);
void texto(engine::TextLabel* etiqueta, const std::string& texto);
}  // namespace pintaRanking
