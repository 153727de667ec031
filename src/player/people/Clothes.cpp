#include <algorithm>

#include "core/Constants.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelNumbers.h"
#include "level/LevelRules.h"
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Rules.h"

namespace {

/// In the order in which they are worn down.
constexpr std::pair<Clothes, int PeoplePlayer::*> kSlotRows[] = {
    {Clothes::RainClothes, &PeoplePlayer::clothesYupiDay}, {Clothes::Piyi, &PeoplePlayer::clothesPiyiDay},
    {Clothes::Shipin, &PeoplePlayer::clothesShipinDay},    {Clothes::Hutui, &PeoplePlayer::clothesHutuiDay},
    {Clothes::Shoe, &PeoplePlayer::clothesShoeDay},        {Clothes::Douli, &PeoplePlayer::clothesDouliDay},
};
constexpr Table<Clothes, int PeoplePlayer::*> kSlots{kSlotRows};

/// The share of each harm that a piece keeps off.
struct Protection {
    float night = 0, rain = 0, animals = 0;
};

constexpr Protection kRaincoat{.rain = 0.4f};
constexpr Protection kGaiters{.night = 0.05f, .animals = 0.1f};
constexpr Protection kHat{.rain = 0.25f};
constexpr float kOrnamentMissChance = 0.2f;
constexpr float kSandalSpeed = 0.15f;
constexpr float kTearChance = 0.2f;

Protection ProtectionOfCoat(Wuping coat) {
    switch (coat) {
        case Wuping::BearPiyi: return {0.4f, 0.1f, 0.4f};
        case Wuping::EyuPiyi: return {0.25f, 0.1f, 0.35f};
        case Wuping::WolfPiyi:
        case Wuping::GoodPiyi: return {0.3f, 0.1f, 0.3f};
        default: return {0.1f, 0.05f, 0.15f};
    }
}

int DaysThatLasts(Wuping garment) {
    int days = Constants::clothesMapDay.ValueOr(garment, 1);
    if (HasPerfected(Level::kSnowMountain)) days += std::max(1, days / 10);
    if (PrefsUtil::GetShopThingStatus(ShopThing::ClothesAddLife) > 0) days += std::max(1, days * 35 / 100);
    return days;
}

void ShowAll(const std::vector<engine::Ref<engine::Object>>& parts, bool shown) {
    for (const auto& part : parts) part->SetActive(shown);
}

bool NeedsHat() {
    return WeatherManager::instance && WeatherManager::instance->IsPouring();
}

}  // namespace

void PeoplePlayer::CoatLook::Bind(engine::Fields& field) {
    field("item", item);
    field("sprite", sprite);
}

void PeoplePlayer::ClothesDayInit() {
    for (const auto& [slot, days] : kSlots) this->*days = PrefsUtil::GetClothesDayNum(GameData::gameLevel, slot);
    clothesPiyiWp = PrefsUtil::GetClothesDetail(GameData::gameLevel, Clothes::Piyi);
    ClothesAllInit();
}

void PeoplePlayer::SaveClothesData(int level) const {
    for (const auto& [slot, days] : kSlots) PrefsUtil::SetClothesDayNum(level, slot, this->*days);
    PrefsUtil::SetClothesDetailNum(level, Clothes::Piyi, clothesPiyiWp);
}

void PeoplePlayer::ClothesAllInit() {
    addNightKanghan = addRainKanghan = addAnimalProtect = 1;
    const auto protect = [this](int days, Protection piece) {
        if (days <= 0) return;
        addNightKanghan -= piece.night;
        addRainKanghan -= piece.rain;
        addAnimalProtect -= piece.animals;
    };
    protect(clothesYupiDay, kRaincoat);
    protect(clothesPiyiDay, ProtectionOfCoat(clothesPiyiWp));
    protect(clothesHutuiDay, kGaiters);
    protect(clothesDouliDay, kHat);
    addAnimalMiss = clothesShipinDay > 0 && !oldmanGhostOn ? kOrnamentMissChance : 0;
    addMoveSpeed = IsWearShoe() ? kSandalSpeed : 0;

    ShowClothes(GetClothesData());
    CheckDouliStatus(true);
    ClothesDataToServer();
}

void PeoplePlayer::DamageTheClothes(bool dayDamage) {
    bool wornOut = false;
    for (const auto& [slot, member] : kSlots) {
        int& days = this->*member;
        if (days <= 0 || (slot == Clothes::Shipin && oldmanGhostOn)) continue;
        if (dayDamage || Happens(kTearChance)) --days;
        wornOut |= days == 0;
    }
    if (!wornOut) return;
    ClothesAllInit();
    Toast(LangKey::SomeClothesBroken);
}

void PeoplePlayer::ToWearClothes(Wuping wp) {
    const Clothes* slot = Constants::clothesMap.Find(wp);
    if (!slot) return;
    int& days = this->*kSlots.at(*slot);
    if (days > 0) return Say(LangKey::ItCanUseALongTime);

    days = DaysThatLasts(wp);
    if (*slot == Clothes::Piyi) clothesPiyiWp = wp;
    HandWupingManager::instance->DropLastSelectThing();
    HandWupingManager::instance->PlayAddThingSound(wp);
    ClothesAllInit();
}

void PeoplePlayer::ToWearAtSnowMountainFirst() {
    const std::optional<Wuping> fur = Level::Rules().startFur;
    if (!fur) return;
    clothesPiyiWp = *fur;
    clothesPiyiDay = Constants::clothesMapDay.at(clothesPiyiWp);
    ClothesAllInit();
    SaveClothesData(GameData::gameLevel);
}

bool PeoplePlayer::CheckDouliStatus(bool shown) {
    const bool worn = clothesDouliDay > 0;
    ShowDouli(worn && shown, NeedsHat());
    if (worn && shown) EnumDoSubmitToServer(NeedsHat() ? OnlineDo::DouliPutOn : OnlineDo::DouliPutDown);
    return worn;
}

void PeoplePlayer::ShowDouli(bool worn, bool onHead) {
    clothesDouliShow->SetActive(worn && onHead);
    clothesDouliIdle->SetActive(worn && !onHead);
}

void PeoplePlayer::ShowClothes(const OnlineClothes& clothes) {
    const auto coat = std::ranges::find(coats, clothes.piyiWuping, &CoatLook::item);
    clothesPiyi->sprite = (coat != coats.end() ? *coat : coats.front()).sprite;
    clothesPiyi->Owner().SetActive(clothes.piyi > 0);
    clothesShipin->Owner().SetActive(clothes.shipin > 0);
    ShowAll(clothesRain, clothes.yupi > 0);
    ShowAll(clothesHutui, clothes.hutui > 0);
    ShowAll(clothesShoe, clothes.shoe > 0);
    ShowDouli(clothes.douli > 0, NeedsHat());
}

bool PeoplePlayer::GetClothesShipinEnable() const {
    return clothesShipin->Owner().IsActiveSelf();
}

void PeoplePlayer::SetClothesShipinBlack() {
    clothesShipin->color = {0.5f, 0.5f, 0.5f, 1};
    oldmanGhostOn = true;
}

void PeoplePlayer::SetClothesShipinWhite() {
    clothesShipin->color = engine::kWhite;
    oldmanGhostOn = false;
}

OnlineClothes PeoplePlayer::GetClothesData() const {
    return {.yupi = clothesYupiDay,
            .piyi = clothesPiyiDay,
            .piyiWuping = clothesPiyiWp,
            .shipin = clothesShipinDay,
            .hutui = clothesHutuiDay,
            .shoe = clothesShoeDay,
            .douli = clothesDouliDay};
}

void PeoplePlayer::SetClothesServerToNpc(const OnlineClothes& clothes) {
    if (!isNpc) {
        clothesYupiDay = clothes.yupi;
        clothesPiyiDay = clothes.piyi;
        clothesPiyiWp = clothes.piyiWuping;
        clothesShipinDay = clothes.shipin;
        clothesHutuiDay = clothes.hutui;
        clothesShoeDay = clothes.shoe;
        clothesDouliDay = clothes.douli;
    }
    ShowClothes(clothes);
}
