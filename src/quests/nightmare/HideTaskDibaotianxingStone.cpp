/*
 * Counts explosive hits on one stone and opens the ground-quake line at the second. The count
 * belongs to the stone and starts over at each showing, while the broken look follows the shared
 * stage.
 */
#include "quests/nightmare/HideTaskDibaotianxingStone.h"

#include "engine/assets/Fields.h"
#include "quests/nightmare/DibaoTianxing.h"

void HideTaskDibaotianxingStone::Bind(engine::Fields& field) {
    BaseStayHurtWupi::Bind(field);
    field("stone1", stone1);
    field("stone2", stone2);
    field("stone3", stone3);
    field.State("brokenStatus", brokenStatus);
}

void HideTaskDibaotianxingStone::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    brokenStatus = 0;
    ShowLook();
    Owner().SetActive(true);
}

void HideTaskDibaotianxingStone::BeHidden() {
    BaseWupi::BeHidden();
}

void HideTaskDibaotianxingStone::SetDestory(bool isBig, bool) {
    if (isBig || DibaoTianxing::Current() > DibaoTianxing::StonesIntact) return;
    // The first hit makes the count 1 and shows the crack; the second makes it 2 and raises the
    // stage.
    if (++brokenStatus > 1) DibaoTianxing::RaiseWithPointTo(DibaoTianxing::StoneBroken);
    // Comes after the raise, because ShowLook reads the stage to choose the broken look.
    ShowLook();
}

void HideTaskDibaotianxingStone::ShowLook() {
    const bool broken = DibaoTianxing::Current() >= DibaoTianxing::StoneBroken;
    stone1->SetActive(!broken && brokenStatus == 0);
    stone2->SetActive(!broken && brokenStatus > 0);
    stone3->SetActive(broken);
}
