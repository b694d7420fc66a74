#pragma once
// Shows only the rows of a scrolled list that lie inside its view: a row that leaves the view
// fades out through its canvas group and takes no presses.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class RankingListaCTR;

class RecorteFilasRanking final : public engine::Component {
public:
    engine::Handle<RankingListaCTR> lista;  // its rows; this object's rect is the view

protected:
    void lateUpdate() override;
};
