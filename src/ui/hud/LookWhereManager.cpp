/*
 * Runs the where-is dialog and its rows. Opening it fills the list once with the kinds that can be
 * found here, and a press on a row either closes the dialog, offers the advert tip or marks the
 * kind on the map. A search on free map time closes the dialog and starts a rest, during which
 * OpenTip only shows a message.
 */
#include "ui/hud/LookWhereManager.h"

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "level/BasePlace.h"
#include "level/DituManager.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TrainManager.h"
#include "ui/adverts/LookAdTipManager.h"
#include "ui/hud/GMManager.h"

namespace {

constexpr float kRestSeconds = 30;
constexpr Phrase kResting{"向导需要休息一会...", "嚮導需要休息一會...", "Have a rest..."};

bool IsPaused() {
    return engine::Time::Scale() == 0;
}

// A lesson has its own fixed list. With no place definition the list is empty and the dialog shows
// no rows.
std::span<const Wuping> FindableKinds() {
    if (Level::Rules().lesson) return PlaceConstants::trainCouldFindWuping;
    const BasePlace* place = PlaceManager::instance->Definition();
    return place ? place->ListCouldFindWupings() : std::span<const Wuping>();
}

}  // namespace

void FindWupingItem::Bind(engine::Fields& field) {
    field("icon", icon);
    field("tip", tip);
    field.OnClick("findBtn", [this] { LookAd(); });
}

void FindWupingItem::SetActive(Wuping wp) {
    twp = wp;
    Owner().name = "Find" + std::string(engine::NameOf(wp));
    icon->sprite = BuildUtil::GetWupingSprite(wp);
    tip->text = BuildUtil::GetWupingName(wp).value_or("");
}

void FindWupingItem::LookAd() {
    if (IsPaused()) return;
    // The order matters: a refused search closes the dialog before free time or an advert comes
    // into play, and starts no rest.
    if (MapManager::instance->RefusesSearch()) return hud::LookWhereManager::instance->CloseTip();
    if (DituManager::instance->freeMapTime <= 0) return adverts::LookAdTipManager::instance->OpenWupingWhereTip(twp);
    MapManager::instance->ShowMyFindThing(twp);
    hud::LookWhereManager::instance->CloseTipByNoMap();
}

namespace hud {

void LookWhereManager::Bind(engine::Fields& field) {
    field("tipBox", tipBox);
    field("itemParent", itemParent);
    field.OnClick("closeWhereBtn", [this] { CloseTip(); });
}

void LookWhereManager::BuildRows() {
    for (const Wuping wp : FindableKinds()) {
        // A kind needs both the place's list and the general set to get a row.
        if (!PlaceConstants::couldFindWuping.contains(wp)) continue;
        engine::Instantiate<FindWupingItem>("Prefab/UI/FindWupingItem", itemParent)->SetActive(wp);
    }
}

void LookWhereManager::OpenTip() {
    if (Level::Rules().lesson && !TrainManager::IsAt(TrainStep::ShowMap)) return;
    if (engine::Time::Now() < restUntil) return GMManager::instance->ShowText(LangUtil::Pick(kResting), 2);
    if (IsPaused()) return;
    // Rows are kept between openings, so they are built only while the parent has no children.
    if (itemParent->Children().empty()) BuildRows();
    tipOpen = true;
    tipBox->SetActive(true);
    survivor::Sounds().PlayJiemianBoard();
}

void LookWhereManager::CloseTip() {
    // A dialog that is already closed stays silent, so callers need not check tipOpen.
    if (!std::exchange(tipOpen, false)) return;
    tipBox->SetActive(false);
    survivor::Sounds().PlayCancelBoard();
}

void LookWhereManager::CloseTipByNoMap() {
    CloseTip();
    // A search at time 100 sets restUntil to 130, and OpenTip turns the player away until then.
    restUntil = engine::Time::Now() + kRestSeconds;
    DituManager::instance->ShowFreeMapLeftTime();
}

}  // namespace hud
