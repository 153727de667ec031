/*
 * Chooses what the hidden place shows from the stage and the player's role alone.
 */
#include "quests/africa/HideTaskChuansanjiaFindThingWupi.h"

#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "quests/africa/HelpChuansanjia.h"

using namespace HelpChuansanjia;

void HideTaskChuansanjiaFindThingWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("hideThing", hideThing);
    field("chuanSanjia", chuanSanjia);
}

void HideTaskChuansanjiaFindThingWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int, bool) {
    TakePlace(pos, 1, tag);
    Owner().SetActive(true);
    const bool partner = OnlineConstants::IsSecondPlayer();
    // For anyone but the second player the cover goes at Uncovered, while the pangolin shows at
    // Freed and at no other stage.
    hideThing->SetActive(partner || Current() < Uncovered);
    chuanSanjia->SetActive(!partner && Current() == Freed);
}
