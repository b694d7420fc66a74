#pragma once
// The six timed missions on "Misiones". Owns the current set in the store (records and
// counters through the record functions, which touch only the store, so the match summary can
// use them in "juego") and, in "menu", the missions panel: rows, keys, the missions chest and
// the countdown to the next set. The object keeps itself across loads: it goes into the match
// and the match destroys it when it is left, before "menu" makes a fresh one. Every panel
// reference is a weak handle, so nothing here touches a panel that has gone with its scene.

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
class AlmacenGoController;
class MenuController;
class TraduccionController;
class regalosEspecialesController;

class misionesController final : public engine::Component {
public:
    static constexpr int kNumMisiones = 6;

    // --- tuning
    int horasEntreNuevasMisiones = 6;   // lifetime of a set, hours
    int numMisiones = 35;               // kinds are drawn from 1..this
    int recompensaMaxima = 2000;        // coins of tramo 3 and of the cap kinds
    int recompensaTramoEspecial = 4000; // coin unit of the missions chest

    // --- found when created
    engine::Handle<TraduccionController> traduccionesScript;
    engine::Handle<AlmacenGoController> almacenScript;
    // --- scene references (set by the scene builder)
    engine::Handle<MenuController> menuScript;
    engine::Handle<regalosEspecialesController> regalosScript;
    // One row of the panel: the sentence's parent object is the row.
    struct FilaMision {
        engine::Handle<engine::TextLabel> txtDescripcion, txtTotal, txtRealizados, txtPorcentaje, txtRecompensa;
        engine::Handle<engine::Image> barraMovil;
        engine::Handle<engine::GameObject> panelBarra, panelRecoger;
    };
    std::array<FilaMision, kNumMisiones> filas;  // slot n at n - 1
    engine::Handle<engine::GameObject> contenedorLlaves;
    std::array<engine::Handle<engine::GameObject>, kNumMisiones> llaves;
    engine::Handle<engine::GameObject> luzCofre, botCofreEspecial, panelCofreEspecial;
    engine::Handle<engine::GameObject> imagenSkinRecibidaGO, imagenMonedaRecibidaGO, textCantidadMonedasRecibidaGO;
    engine::Handle<engine::Image> imagenSkinRecibida;         // taken from imagenSkinRecibidaGO when created
    engine::Handle<engine::TextLabel> text_cantidadMonedas;   // taken from textCantidadMonedasRecibidaGO
    std::array<engine::Handle<engine::GameObject>, 3> rangos; // rango1..rango3, the won skin's badge
    std::chrono::seconds auxContador{0};                       // last remaining time shown
    engine::Handle<engine::TextLabel> textoContador;

    // --- record functions: the store only, usable in any scene
    std::string devuelveTipoMision(std::string_view registro) const;
    std::string devuelveValorMision(std::string_view registro) const;
    std::string devuelveRecompensaMision(std::string_view registro) const;
    std::string devuelveptxMision(std::string_view registro) const;
    bool devuelveCheckMisionFinalizada(std::string_view registro) const;
    bool devuelveCheckRecompensaRecogida(std::string_view registro) const;
    bool misionEsFormatoCorrecto(std::string_view registro) const;
    bool todasLasMisionesSonFormatoCorrecto();
    int devuelveRealizados(int slot, std::string_view ptx);
    void seteaMisionRealizada(int slot);
    void seteaMisionRecogida(int slot);
    bool actualizaEstadoMisionesFinalizadas();
    bool hayAlgunaFinalizadaYNoRecogida();

    // --- panel operations (menu buttons)
    void misionesSeleccionado();
    void misionesDeseleccionado();
    // Pays a finished, uncollected slot once; anything else does nothing.
    void recogeRecompensa(int slot);
    // Opens the set's chest once, when all six are collected; anything else does nothing.
    void recogeCofreEspecial();
    void cierraPanelCofreEspecial();
    void reiniciaMisionesPorAnuncio();

    // --- the set, the panel and the countdown
    // The set lasts while now is not later than its start plus the lifetime, and every slot is well formed.
    bool checkSiHayMisionesSeteadas();
    // Zeroes the counters, draws six missions, stamps the set's start (and its chest) and saves.
    void seteaNuevasMisiones();
    std::string devuelveMisionAleatoria();
    int devuelveRandomConTramoYMax(int tramo, int maximoTotal);
    void reseteaVariablePrefs();
    void pintaEnPantallaMisiones();
    std::string devuelveDescripcionMision(std::string_view registro) const;
    void setContador();
    void seteaLlavesYCofre(int llavesEncendidas);
    void desactivaTodasLlaves();
    void checkCofreEspecial();
    void desactivaElementosPapiro();
    void desactivaTodosRango();
    void seteaRango(int rango);
    // The remaining time of a set as "hh:mm:ss" (the hours of the day part, as a time span shows them).
    static std::string textoContadorDe(std::chrono::seconds restante);

    // --- developer hooks
    void logeaMisiones();
    void pruebasPrefs() {}

protected:
    void awake() override;
    void start() override;

private:
    // The won skin of the chest, shown with its badge; false when nothing of that kind is left.
    bool pagaSkinDelCofre(int clase);
    void pagaMonedasDelCofre(int multiplo);
    bool todasRecogidas();
    std::chrono::system_clock::time_point finDelSet();
};
