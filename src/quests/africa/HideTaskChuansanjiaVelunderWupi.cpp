/*
 * Shows the rock and its pangolin together while the stage is below Freed, and takes the rock away
 * when it is broken.
 */
#include "quests/africa/HideTaskChuansanjiaVelunderWupi.h"

#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "quests/africa/HelpChuansanjia.h"

void HideTaskChuansanjiaVelunderWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("velunderStone", velunderStone);
    field("chuanSanjia", chuanSanjia);
}

void HideTaskChuansanjiaVelunderWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int, bool) {
    if (OnlineConstants::IsSecondPlayer()) {
        // This path returns before TakePlace, so isShow is set by hand.
        isShow = true;
        return Owner().SetActive(false);
    }
    TakePlace(pos, 1, tag);
    Owner().SetActive(true);
    const bool pinned = HelpChuansanjia::Current() < HelpChuansanjia::Freed;
    velunderStone->SetActive(pinned);
    chuanSanjia->SetActive(pinned);
}

void HideTaskChuansanjiaVelunderWupi::EndHelpChuansanjia() {
    // The pangolin stays active here; the next BeShow at Freed or later hides it.
    velunderStone->SetActive(false);
}
