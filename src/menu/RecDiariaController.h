#pragma once
// The daily reward on "RecompensaDiaria": a seven-day cycle starting at "ultimoRegaloDiario",
// each day lasting 24 local hours and paying once ("dia1" .. "dia7"); a missed day or the end of
// the cycle starts it again at day 1. Decided once each time the menu starts, and only for a
// player who has finished a match.

#include <array>
#include <chrono>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
class AlmacenGoController;
class MenuController;
class regalosEspecialesController;

class RecDiariaController : public engine::Component {
public:
    using Instante = std::chrono::system_clock::time_point;
    static constexpr int kDiasCiclo = 7;

    // --- scene references (set by the scene builder)
    engine::Handle<engine::GameObject> panelRecompensaDiaria_Info, panelRecompensaEspecial_Recogida;
    std::array<engine::Handle<engine::GameObject>, kDiasCiclo> checks;        // check1 .. check7
    std::array<engine::Handle<engine::Image>, kDiasCiclo> fondosVerdes;       // fondoVerde1 .. fondoVerde7
    engine::Handle<MenuController> menuScript;
    engine::Handle<regalosEspecialesController> regalosScript;
    engine::Handle<engine::GameObject> imagenMonedaRecibidaGO, imagenSkinRecibidaGO, textCantidadMonedasRecibidaGO;
    std::array<engine::Handle<engine::GameObject>, 3> rangos;                 // rango1 .. rango3
    // --- found when created
    engine::Handle<AlmacenGoController> almacenScript;
    engine::Handle<engine::Image> imagenSkinRecibida;
    engine::Handle<engine::TextLabel> text_cantidadMonedas;
    int diaActual = -1;  // the day on offer; -1 while none is

    // Coins of day `dia` (the skin days' fallback included).
    static int monedasDelDia(int dia);
    // The same local wall-clock time `dias` days after `desde`.
    static Instante sumaDiasLocales(Instante desde, int dias);

    // Collects the day on offer, once.
    virtual void recogeRecompensaDiaria();
    virtual void cierraPanelesDiaria();

    void quitaTodo();
    void checkRegaloDiario();
    bool fechaRegaloDiarioCorrecta(Instante inicio) const;
    bool checkDia(Instante inicio, int dia) const;
    bool checkRegalosRecogidos(int dias) const;
    void lanzaRegaloDiario(int dia);
    void reseteaRegaloDiario();
    void pintaPanelRecompensaDiaria(int dia);
    void lanzaPanelRecompensa_Recogida(int dia);
    void desactivaElementosPapiro();
    void desactivaTodosRango();
    void seteaRango(int rango);

protected:
    void awake() override;
    void start() override;

private:
    bool pagaSkin(int dia);
    bool diaRecogido(int dia) const;
};
