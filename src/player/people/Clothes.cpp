/*
 * Keeps the survivor's clothes, their look and the partner's view of them in step. Each change to
 * the wardrobe ends in ClothesAllInit, which refreshes the wardrobe, settles the hat and announces
 * the result, so a new way to change clothes should end there too.
 */
#include "core/GameData.h"
#include "level/LevelNumbers.h"
#include "level/LevelRules.h"
#include "online/PlayerMessages.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Rules.h"

void PeoplePlayer::ClothesDayInit() {
    wardrobe.Load(GameData::gameLevel);
    ClothesAllInit();
}

void PeoplePlayer::ClothesAllInit() {
    wardrobe.Refresh();
    CheckDouliStatus(true);
    Announce(player_messages::Clothes{wardrobe.GetClothesData()});
}

void PeoplePlayer::DamageTheClothes(bool dayDamage) {
    if (!wardrobe.WearDown(dayDamage)) return;
    ClothesAllInit();
    Toast(LangKey::SomeClothesBroken);
}

void PeoplePlayer::ToWearClothes(Wuping wp) {
    switch (wardrobe.Wear(wp)) {
        case Wardrobe::Fitting::NotClothes: return;
        case Wardrobe::Fitting::StillWorn: return Say(LangKey::ItCanUseALongTime);
        case Wardrobe::Fitting::PutOn: break;
    }
    // Reached only for PutOn, so a refused garment stays in the bag.
    HandWupingManager::instance->DropLastSelectThing();
    HandWupingManager::instance->PlayAddThingSound(wp);
    ClothesAllInit();
}

void PeoplePlayer::ToWearAtSnowMountainFirst() {
    const std::optional<Wuping> fur = Level::Rules().startFur;
    if (!fur) return;
    wardrobe.PutOnFirstCoat(*fur);
    ClothesAllInit();
    // Saved at once, unlike the other changes here.
    wardrobe.SaveClothesData(GameData::gameLevel);
}

// The result tells whether he wears the hat at all, even when `shown` is false and nothing is
// announced.
bool PeoplePlayer::CheckDouliStatus(bool shown) {
    const bool worn = wardrobe.WearsHat();
    const bool onHead = Wardrobe::HatOnHead();
    wardrobe.ShowHat(worn && shown, onHead);
    if (worn && shown) Announce(player_messages::EnumDo{onHead ? OnlineDo::DouliPutOn : OnlineDo::DouliPutDown});
    return worn;
}
