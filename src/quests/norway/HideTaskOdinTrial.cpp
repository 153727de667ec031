/*
 * Turns the quest's stage into the look of a trial. BeShow works everything out anew at each
 * showing and then calls one of three hooks, which derived trials override for their own objects;
 * TurnGreen covers a pass that happens between showings.
 */
#include "quests/norway/HideTaskOdinTrial.h"

#include <algorithm>

#include "animals/HideTaskOdinLevel5.h"
#include "core/OnlineConstants.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/norway/OdinQuest.h"

template <class Base>
void HideTaskOdinTrial<Base>::Bind(engine::Fields& field) {
    Base::Bind(field);
    field("signRender", signRender);
    field("doingNum", doingNum);
    field("doingNumMax", doingNumMax);
    field("taskObjs", taskObjs);
}

template <class Base>
void HideTaskOdinTrial<Base>::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    this->TakePlace(pos, scale, tag);
    const int stage = OdinQuest::Stage();
    const bool shown =
        status == PlaceParam::kPresent && !OnlineConstants::IsSecondPlayer() && stage >= OdinQuest::kGemsSet;
    this->Owner().SetActive(shown);
    if (!shown) return;

    // A doingNumMax of 0 falls back to doingNum: with 5 and 0 the sign is red at 5 only and green
    // from 6; with 5 and 8 it stays red through 8.
    const int last = std::max(doingNum, doingNumMax);
    signRender->Owner().SetActive(stage >= doingNum);
    ShowPieces(stage >= doingNum);
    if (stage < doingNum) {
        InitUndoState();
    } else if (stage <= last) {
        signRender->color = OdinQuest::kRed;
        InitDoingState();
    } else {
        signRender->color = OdinQuest::kGreen;
        InitDoneState();
    }
}

template <class Base>
void HideTaskOdinTrial<Base>::TurnGreen() {
    signRender->Owner().SetActive(true);
    signRender->color = OdinQuest::kGreen;
}

template <class Base>
void HideTaskOdinTrial<Base>::ShowPieces(bool shown) {
    for (const auto& piece : taskObjs) {
        if (piece) piece->SetActive(shown);
    }
}

// The template's bodies are in this source file, so each base in use must be instantiated here or
// its trial will not link.
template class HideTaskOdinTrial<BaseWupi>;
template class HideTaskOdinTrial<HideTaskOdinLevel5>;
