/*
 * Keeps the days left of each garment and turns them into protection and pictures. Load, Wear,
 * PutOnFirstCoat and WearDown change only the days; Refresh must follow before the protection and
 * the look agree with them. One table ties each slot to its day count, so loading, saving and
 * wearing down all walk the same rows.
 */
#include "player/people/Wardrobe.h"

#include <algorithm>

#include "core/Constants.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelNumbers.h"
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"
#include "player/people/Rules.h"

namespace {

/// In the order in which they are worn down.
constexpr std::pair<Clothes, int OnlineClothes::*> kSlotRows[] = {
    {Clothes::RainClothes, &OnlineClothes::yupi}, {Clothes::Piyi, &OnlineClothes::piyi},
    {Clothes::Shipin, &OnlineClothes::shipin},    {Clothes::Hutui, &OnlineClothes::hutui},
    {Clothes::Shoe, &OnlineClothes::shoe},        {Clothes::Douli, &OnlineClothes::douli},
};
constexpr Table<Clothes, int OnlineClothes::*> kSlots{kSlotRows};

/// The share of each harm that a piece keeps off.
struct Piece {
    // Shares taken off a full 1, so 0.4 lets 0.6 of the harm through.
    float night = 0, rain = 0, animals = 0;
};

constexpr Piece kRaincoat{.rain = 0.4f};
constexpr Piece kGaiters{.night = 0.05f, .animals = 0.1f};
constexpr Piece kHat{.rain = 0.25f};
constexpr float kOrnamentMissChance = 0.2f;
constexpr float kSandalSpeed = 0.15f;
constexpr float kTearChance = 0.2f;

Piece ProtectionOfCoat(Wuping coat) {
    switch (coat) {
        case Wuping::BearPiyi: return {0.4f, 0.1f, 0.4f};
        case Wuping::EyuPiyi: return {0.25f, 0.1f, 0.35f};
        case Wuping::WolfPiyi:
        case Wuping::GoodPiyi: return {0.3f, 0.1f, 0.3f};
        default: return {0.1f, 0.05f, 0.15f};
    }
}

int DaysThatLasts(Wuping garment) {
    // The second bonus builds on the first, each in whole days and at least one. A garment of 10
    // days gets 1 for the snow mountain, making 11, then 11 * 35 / 100 = 3 from the shop, making
    // 14. A garment missing from the table starts from 1.
    int days = Constants::clothesMapDay.ValueOr(garment, 1);
    if (HasPerfected(Level::kSnowMountain)) days += std::max(1, days / 10);
    if (PrefsUtil::GetShopThingStatus(ShopThing::ClothesAddLife) > 0) days += std::max(1, days * 35 / 100);
    return days;
}

void ShowAll(const std::vector<engine::Ref<engine::Object>>& parts, bool shown) {
    for (const auto& part : parts) part->SetActive(shown);
}

}  // namespace

void Wardrobe::CoatLook::Bind(engine::Fields& field) {
    field("item", item);
    field("sprite", sprite);
}

void Wardrobe::Bind(engine::Fields& field) {
    field("clothesRain", rain);
    field("clothesPiyi", coat);
    field("clothesShipin", ornament);
    field("clothesHutui", gaiters);
    field("clothesShoe", sandals);
    field("clothesDouliShow", hatOnHead);
    field("clothesDouliIdle", hatOnBack);
    field("coats", coats);
}

void Wardrobe::Load(int level) {
    for (const auto& [slot, days] : kSlots) worn.*days = PrefsUtil::GetClothesDayNum(level, slot);
    worn.piyiWuping = PrefsUtil::GetClothesDetail(level, Clothes::Piyi);
}

void Wardrobe::SaveClothesData(int level) const {
    for (const auto& [slot, days] : kSlots) PrefsUtil::SetClothesDayNum(level, slot, worn.*days);
    PrefsUtil::SetClothesDetailNum(level, Clothes::Piyi, worn.piyiWuping);
}

void Wardrobe::Refresh() {
    // Starts again from full harm, since the shares below are subtracted and would otherwise pile
    // up with each call.
    protection = {};
    const auto protect = [this](int days, Piece piece) {
        if (days <= 0) return;
        // Shares add up rather than multiply: a wolf coat and gaiters leave 1 - 0.3 - 0.05 = 0.65
        // of the night's harm. Even raincoat, bear coat and hat together leave 0.25 of the rain's,
        // so no value here reaches zero.
        protection.night -= piece.night;
        protection.rain -= piece.rain;
        protection.animals -= piece.animals;
    };
    protect(worn.yupi, kRaincoat);
    protect(worn.piyi, ProtectionOfCoat(worn.piyiWuping));
    protect(worn.hutui, kGaiters);
    protect(worn.douli, kHat);
    protection.miss = worn.shipin > 0 && !ornamentDark ? kOrnamentMissChance : 0;
    protection.speed = IsWearShoe() ? kSandalSpeed : 0;
    Show(worn);
}

Wardrobe::Fitting Wardrobe::Wear(Wuping garment) {
    const Clothes* slot = Constants::clothesMap.Find(garment);
    if (!slot) return Fitting::NotClothes;
    int& days = worn.*kSlots.at(*slot);
    // The days stay as they were, so the caller can tell by StillWorn that the garment was not
    // used.
    if (days > 0) return Fitting::StillWorn;

    days = DaysThatLasts(garment);
    // Coats share one slot, so the kind must be kept beside the days; protection and picture both
    // depend on it.
    if (*slot == Clothes::Piyi) worn.piyiWuping = garment;
    return Fitting::PutOn;
}

void Wardrobe::PutOnFirstCoat(Wuping coat) {
    worn.piyiWuping = coat;
    // Skips DaysThatLasts, so no bonus is added, and replaces a coat that is still worn. The coat
    // must be in the table.
    worn.piyi = Constants::clothesMapDay.at(coat);
}

bool Wardrobe::WearDown(bool dayDamage) {
    bool wornOut = false;
    for (const auto& [slot, member] : kSlots) {
        int& days = worn.*member;
        // Passing over spent pieces also keeps one that wore out earlier from being reported
        // again.
        if (days <= 0 || (slot == Clothes::Shipin && ornamentDark)) continue;
        // A day takes one from every piece left in the loop; a hit draws for each piece by itself,
        // at 0.2.
        if (dayDamage || Happens(kTearChance)) --days;
        wornOut |= days == 0;
    }
    return wornOut;
}

void Wardrobe::ShowHat(bool shown, bool onHead) {
    hatOnHead->SetActive(shown && onHead);
    hatOnBack->SetActive(shown && !onHead);
}

void Wardrobe::Show(const OnlineClothes& clothes) {
    const auto look = std::ranges::find(coats, clothes.piyiWuping, &CoatLook::item);
    // A kind without a look of its own is drawn as the first, so the list needs at least one
    // entry.
    const CoatLook& drawn = look != coats.end() ? *look : coats.front();
    coat->sprite = drawn.sprite;
    // Keeps the kind that is drawn, not the one asked for, and ShownCoat answers with it.
    coatLook = drawn.item;
    coat->Owner().SetActive(clothes.piyi > 0);
    ornament->Owner().SetActive(clothes.shipin > 0);
    ShowAll(rain, clothes.yupi > 0);
    ShowAll(gaiters, clothes.hutui > 0);
    ShowAll(sandals, clothes.shoe > 0);
    ShowHat(clothes.douli > 0, HatOnHead());
}

bool Wardrobe::HatOnHead() {
    // Without a weather manager the hat goes on the back.
    return WeatherManager::instance && WeatherManager::instance->IsPouring();
}

bool Wardrobe::CoatShown() const {
    return coat->Owner().IsActiveSelf();
}

std::optional<Wuping> Wardrobe::ShownCoat() const {
    return CoatShown() ? std::optional(coatLook) : std::nullopt;
}

bool Wardrobe::GetClothesShipinEnable() const {
    return ornament->Owner().IsActiveSelf();
}

void Wardrobe::DarkenOrnament(bool dark) {
    ornament->color = dark ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::kWhite;
    // WearDown heeds this at once, while the chance of a miss follows at the next Refresh.
    ornamentDark = dark;
}
