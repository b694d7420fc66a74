// Building a list's rows.
#include "online/RankingListaCTR.h"

#include "online/ElementoRankingCTR.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

void RankingListaCTR::awake() {
    for (int i = 0; i < kFilasRanking; ++i) {
        engine::GameObject* fila = world().instantiate(elementoGOInstanciable, transform().position(),
                                                       engine::maths::identity(), &transform());
        if (!fila) return;
        fila->transform().setLocalScale(engine::Vec3(1.0f));
        if (auto* rect = fila->getComponent<engine::RectTransform>())
            rect->setAnchoredPosition(engine::Vec2(rect->anchoredPosition().x, -altoFila * static_cast<float>(i)));
        const auto indice = static_cast<std::size_t>(i);
        elementosGO[indice] = fila->handle();
        if (auto* elemento = fila->getComponent<ElementoRankingCTR>()) {
            elemento->posicionElemento = i + 1;
            elementosScript[indice] = elemento->handleAs<ElementoRankingCTR>();
        }
        fila->setActive(false);
    }
}
