#pragma once
// The menu's leaderboard panel on "panel_Ranking": two tabs (all-time and best match), each
// asked for once per visit of the menu, with a spinner until its reply is painted. A request
// that cannot go out (no server set, or no connection) shows a notice instead, and is tried
// again at the tab's next opening. The panel only shows what the server sends; places and
// scores are the server's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "online/ElementoRankingCTR.h"
#include "online/elemRankingOBJ.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class AlmacenGoController;
class RankingListaCTR;

// The player's own entry under a list.
struct EntradaPropiaRanking {
    engine::Handle<engine::TextLabel> posTexto, valorKD, nombre, lvl, puntuacion, mejoraRanking;
    engine::Handle<engine::Image> imgPersonaje, imgArma, imgSeguidor;  // hero, ship, cannon skin
    std::array<engine::Handle<engine::GameObject>, kNumRangosRanking> rango;  // rango1..rango12
};

class RankingController : public engine::Component {
public:
    // Scene references: the two tab groups, spinners, focus marks, row lists and own entries.
    engine::Handle<engine::CanvasGroup> totalGC, partidaGC;
    engine::Handle<engine::GameObject> spinnerTodas, spinnerPartida;
    engine::Handle<engine::GameObject> focusTotal, focusPartida;
    engine::Handle<RankingListaCTR> rankingTodasScript, rankingMejorScript;
    EntradaPropiaRanking propiaTodas, propiaMejor;  // the *_Todas and *_Mejor labels and images
    // The notices shown instead of a spinner: no ranking server is set; the server cannot be reached.
    engine::Handle<engine::GameObject> avisoSinServidor, avisoSinConexion;

    // The leaderboard button shows the panel, then calls this: opens the all-time tab.
    void cuandoActivaPanel();
    // Open a tab, asking for its list the first time in this visit of the menu.
    void clicRankingTotal();
    void clicRankingPartida();
    // Replies of the ranking server (texts holding a JSON array of entries).
    virtual void recibeDatosRankingTotal(const std::string& datos);
    virtual void recibeDatosRankingPartida(const std::string& datos);

    // Show one tab's group and focus mark, hide the other's; hide both.
    void activaGCTodas();
    void activaGCMejor();
    void activaGCSpinner();

    // What arrived, per list.
    const std::string& datosTotal() const { return todas_.datos; }
    const std::string& datosPartida() const { return mejor_.datos; }
    bool hayDatosRankingTotal() const { return todas_.hayDatos; }
    bool hayDatosRankingPartida() const { return mejor_.hayDatos; }

protected:
    void awake() override;
    void start() override;

private:
    // Per-list state for the life of the menu scene.
    struct Lista {
        std::string datos;
        std::vector<elemRankingOBJ> json;
        bool hayDatos = false;
        bool solicitados = false;
    };
    struct VistaLista {
        Lista& estado;
        engine::GameObject* spinner;
        RankingListaCTR* filas;
        EntradaPropiaRanking& propia;
        std::string_view claveUltimoPuesto;
    };
    VistaLista vistaTodas();
    VistaLista vistaMejor();

    void inicializaTodo();
    void abre(VistaLista lista, void (RankingController::*muestraGrupo)(), bool total);
    void recibe(VistaLista lista, const std::string& datos);
    void pintaPropia(VistaLista lista, const elemRankingOBJ& propia);
    void muestraGrupos(bool todas, bool mejor);
    void muestraAvisos(bool sinServidor, bool sinConexion);

    Lista todas_, mejor_;
    engine::Handle<AlmacenGoController> almacenScript_;
};
