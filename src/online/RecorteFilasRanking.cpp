// Row clipping for a scrolled leaderboard list.
#include "online/RecorteFilasRanking.h"

#include "online/RankingListaCTR.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void RecorteFilasRanking::lateUpdate() {
    const RankingListaCTR* filas = lista.get();
    const auto* vista = gameObject().getComponent<engine::RectTransform>();
    if (!filas || !vista) return;
    const engine::Rect ventana = vista->screenRect();
    for (const auto& handle : filas->elementosGO) {
        engine::GameObject* fila = handle.get();
        if (!fila || !fila->activeSelf()) continue;
        auto* rect = fila->getComponent<engine::RectTransform>();
        auto* grupo = fila->getComponent<engine::CanvasGroup>();
        if (!rect || !grupo) continue;
        const engine::Rect r = rect->screenRect();
        // The row must fit whole, with half a unit of slack: in a view from 0 to 300, a row from
        // -0.4 to 55.6 shows and one from -1 to 55 doesn't.
        const bool dentro = r.min.y >= ventana.min.y - 0.5f && r.max.y <= ventana.max.y + 0.5f;
        // Hidden through alpha, not setActive: the activeSelf test above would skip a deactivated
        // row and never bring it back.
        grupo->alpha = dentro ? 1.0f : 0.0f;
        grupo->blocksRaycasts = dentro;
    }
}
