/*
 * Counts the uses of a filter and shows it broken once the count passes kGuolvMaxNum. Lighting the
 * fire adds the use; putting it out settles the pictures and sends the count to the partner, where
 * ChangeYingdiThings takes it over. A working filter is noted in the player's surroundings, while
 * a broken one shows its buttons.
 */
#include "world_objects/building/GuolvqiWupi.h"

#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "player/people/Surroundings.h"
#include "world_objects/Yield.h"

namespace {

constexpr int kBambooSalvaged = 2;

}  // namespace

void GuolvqiWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field("fireObj", fireObj);
    field("normalObj", normalObj);
    field("brokenObj", brokenObj);
    field.State("guolvNum", guolvNum);
}

void GuolvqiWupi::OnPlayerEnter() {
    if (!CanGuolvWater()) return ShowButtons(true);
    survivor::Around().NearFilter(this);
}

void GuolvqiWupi::OnPlayerExit() {
    survivor::Around().LeavesFilter(this);
    ShowButtons(false);
}

void GuolvqiWupi::SetFire(bool show) {
    fireObj->SetActive(show);
    if (show) {
        ++guolvNum;
        return;
    }
    // At 32 uses it still works. The next lighting makes 33, but the broken picture waits until
    // that fire goes out.
    CheckGuolvqiStatus();
    if (!CanGuolvWater()) {
        LookTextManager::instance->ShowLookText(LangKey::IsBroken);
        ShowButtons(true);
    }
    TellPartner(std::to_string(guolvNum));
}

void GuolvqiWupi::CheckGuolvqiStatus() {
    normalObj->SetActive(CanGuolvWater());
    brokenObj->SetActive(!CanGuolvWater());
}

void GuolvqiWupi::HuishouGuolvqi() {
    if (!CanGuolvWater() && Yield::CheckRoom(kBambooSalvaged)) DoShared(Doing::Fenjie);
}

void GuolvqiWupi::SyncDoingFenjie() {
    if (CanGuolvWater()) return RemoveSyncNameTag();
    Recycle({{Wuping::ZhuziTree, kBambooSalvaged}});
}

void GuolvqiWupi::ChangeYingdiThings(std::string_view command) {
    // Text without a number keeps the present count, and others are held between 0 and 33, the
    // first count that means broken.
    guolvNum = std::clamp(engine::ParseInt(command).value_or(guolvNum), 0, kGuolvMaxNum + 1);
    CheckGuolvqiStatus();
}

void GuolvqiWupi::Save(PlaceSave& record) const {
    record.saveData = std::to_string(guolvNum);
}
