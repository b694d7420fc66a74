#pragma once
// The end-of-match summary on "panelResumen". Enabling the panel pays the match once: mission
// progress, the reward in coins and account experience, the match count, all kept by one save;
// then the result goes to the ranking client (online matches) and a won campaign level opens the
// next one, saved at once. The panel shows each statistic with its reward, the total and the
// doubled total; the doubling buttons call seteaRecompensaTriple, which pays once more.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class TextLabel;
}
class JugadorControlador;
class TraduccionController;

class ResumenController final : public engine::Component {
public:
    // --- coins per unit of each statistic
    int recompensaPorSegundoJugado = 1;
    int recompensaPorMuerte = 70;
    int recompensaPorNivel = 70;
    int recompensaPorMetroRecorrido = 1;
    int recompensaPorResureccion = 300;

    // --- the match's payment
    int recompensaTotal = 0;
    bool datosEnviadoSocket = false;  // the one hand-over to the ranking client was tried

    // --- scene
    engine::Handle<JugadorControlador> jugadorScript;
    engine::Handle<engine::TextLabel> text_tiempoJugado, text_tiempoJugado_recompensa;
    engine::Handle<engine::TextLabel> text_muertesCausadas, text_muertesCausadas_recompensa;
    engine::Handle<engine::TextLabel> text_nivelAlcanzado, text_nivelAlcanzado_recompensa;
    engine::Handle<engine::TextLabel> text_distanciaRecorrida, text_distanciaRecorrida_recompensa;
    engine::Handle<engine::TextLabel> text_resurecciones, text_resurecciones_recompensa;
    engine::Handle<engine::TextLabel> text_recompensaTotal, text_recompensaTotalDobladaXDiamante,
        text_recompensaTotalDobladaGratis;
    engine::Handle<engine::GameObject> botTriplicaRecompensaXDiamante, botTriplicaRecompensaGratis;
    engine::Handle<engine::TextLabel> botVolverJugarTXT;
    engine::Handle<engine::GameObject> conjuntoRankingEnviado;

    // Pays the match reward a second time: once, and only after the summary paid.
    void seteaRecompensaTriple();
    // Whether seteaRecompensaTriple would pay now (a one-diamond doubling asks first).
    bool puedeDoblarRecompensa() const { return pagado_ && !doblado_; }
    bool pagado() const { return pagado_; }

    // --- the summary's steps, in their order
    void checkAvanceMisiones();
    void seteaAvanceMisionConcreta(int numMision);
    void checkBotonVolverJugar();
    void getRecompensaPartida();
    void EnviaDatosParaMensajeRanking(int punt, int kills, int muertes);
    void checkAvanceMapasNumerados();

protected:
    void awake() override;
    void onEnable() override;

private:
    // The translated text of a key, or the key itself without the translation service.
    std::string texto(std::string_view clave) const;
    // Hands the result to the ranking client when the match was online and kept its link.
    void enviaSiOnline();
    // The ship's coin sound, at each payment.
    void suenaMonedas();

    engine::Handle<TraduccionController> traduccionScript_;  // on "TraduccionesControlador"
    bool pagado_ = false;   // the summary paid this match
    bool doblado_ = false;  // the second payment was made
};
