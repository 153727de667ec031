/*
 * Turns a level's stored status, its rules and the level tables into one of five looks, and
 * answers taps according to that look. OnStart chooses and paints the look; after that, a purchase
 * is what repaints it. A tap runs through the checks in GoToDetail, which can end in a message,
 * the training, the detail screen or the purchase box. Opening the box costs nothing: the gold
 * goes when the player confirms, and balance and status are read again at that moment.
 */
#include "ui/menus/SceneItem.h"

#include "account/AccountUtil.h"
#include "account/RankingUtil.h"
#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/tables/LevelTables.h"
#include "engine/Basics.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Controls.h"
#include "level/LevelRules.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "ui/menus/ChoseTipManager.h"
#include "ui/menus/SelectManager.h"
#include "ui/menus/ToGameManager.h"
#include "ui/youth/FcmTipManager.h"

namespace {

constexpr engine::Color kClosedTitle{0.4f, 0.4f, 0.4f};
constexpr float kClosedAlpha = 0.4f, kComingSoonAlpha = 0.26f;
constexpr Phrase kNotShipped{"这片土地的地图还在绘制中，敬请期待！", "這片土地的地圖還在繪製中，敬請期待！",
                             "This land has not been mapped yet. Stay tuned!"};

// A level without an entry in the map has no prerequisites, so it is not blocked. Otherwise one
// unpassed level is enough: with prerequisites 2 and 3, passing just 2 still blocks.
bool IsBlocked(int level) {
    const auto* before = Constants::sceneNeedFinishMap.Find(level);
    return before && std::ranges::any_of(
                         *before, [](int other) { return PrefsUtil::GetLevelStatus(other) < PrefsUtil::kLevelPassed; });
}

/// On Android the save file lies where a player can delete it, or replace it with someone else's.
std::optional<LangKey> AndroidDatabaseFault() {
    using enum GameData::DatabaseCheck;
    if (!engine::Platform::IsAndroid()) return std::nullopt;
    // The file is looked for while the state is Untested. The answer is kept in GameData, so later
    // taps reuse it, on other cards too.
    if (GameData::checkDataBaseHere == Untested) {
        GameData::checkDataBaseHere = SqliteUtil::DbFileExists() ? Present : Missing;
    }
    if (GameData::checkDataBaseHere == Missing) return LangKey::DatabaseIsDelete;
    const std::string ownSign = AccountUtil::GetPhoneId() + "|" + PrefsUtil::GetGameCenterUserName();
    // If no signature was read from the database, `value_or` puts the player's own in its place
    // and the comparison passes.
    if (GameData::dbSign.value_or(ownSign) != ownSign) return LangKey::ErrorDbFile;
    return std::nullopt;
}

}  // namespace

void SceneItem::Bind(engine::Fields& field) {
    field("level", level);
    field("textTitle", textTitle);
    field("dayText", dayText);
    field("buyGoldText", buyGoldText);
    field("sceneImage", sceneImage);
    field("animalIcon", animalIcon);
    field("openPlate", openPlate);
    field("lockObj", lockObj);
    field("dayNumObj", dayNumObj);
    field("newObj", newObj);
    field("canOpenObj", canOpenObj);
    field("notOpenObj", notOpenObj);
    field("unshippedObj", unshippedObj);
    field("buyBox", buyBox);
    field.OnClick("Face", [this] { GoToDetail(); });
    field.OnClick("SureBuyBtn", [this] { BuyTheLevel(); });
    field.OnClick("CancelBuyBtn", [this] { buyBox->SetActive(false); });
    field.State("look", look);
}

void SceneItem::OnStart() {
    ShowLook(ChooseLook());
    InitAnimalAttack();
}

engine::Sprite SceneItem::Painting(int level) {
    return engine::Sprite::Load(fmt::format("Cards/level{}", level));
}

void SceneItem::SetSceneNameByLang() {
    textTitle->text = GetSceneName();
}

// SelectManager sends a reset to every card in its list, and the cards of other levels drop out
// here. The difficulty is read from the store again, so the reset must be stored before this call
// for the icon to go.
void SceneItem::SyncReWriteLevelNumData(int targetLevel) {
    if (targetLevel != level) return;
    dayNumObj->SetActive(false);
    InitAnimalAttack();
}

// The first test that matches wins. A blocked level whose status is already open still comes out
// as New, unless its rules set `afterLesson`. The lesson needs no entry in the scene table, so it
// cannot become ComingSoon.
SceneItem::Look SceneItem::ChooseLook() const {
    const int status = PrefsUtil::GetLevelStatus(level);
    // The first land stays closed until the training is passed, whatever its own status says.
    if (IsBlocked(level) && (status < PrefsUtil::kLevelOpen || Level::RulesOf(level).afterLesson)) return Look::NotOpen;
    if (!Level::RulesOf(level).lesson && !Constants::sceneInfoMap.contains(level)) return Look::ComingSoon;
    if (status == PrefsUtil::kLevelOpen) return Look::New;
    if (status == PrefsUtil::kLevelLocked && Constants::sceneBuyMap.contains(level)) return Look::Buyable;
    return Look::Played;
}

void SceneItem::ShowLook(Look newLook) {
    // Stored first, because CanGoDetail reads the member and not the parameter.
    look = newLook;
    const bool open = CanGoDetail();
    sceneImage->color.a = open ? 1 : look == Look::ComingSoon ? kComingSoonAlpha : kClosedAlpha;
    textTitle->color = open ? engine::kWhite : kClosedTitle;
    openPlate->SetActive(open);
    dayText->text = std::to_string(PrefsUtil::GetGameLevelDay(level));
    buyGoldText->text = std::to_string(Constants::sceneBuyMap.ValueOr(level, 0));
    lockObj->SetActive(!open);
    notOpenObj->SetActive(look == Look::NotOpen);
    canOpenObj->SetActive(look == Look::Buyable);
    newObj->SetActive(look == Look::New);
    dayNumObj->SetActive(look == Look::Played && !Level::RulesOf(level).lesson);
    unshippedObj->SetActive(!IsShipped());
}

void SceneItem::InitAnimalAttack() {
    const int difficulty = PrefsUtil::GetAnimalAttackLevel(level);
    // A negative difficulty hides the icon, and no sprite is looked up for it. The lesson hides
    // the icon whatever the number is.
    const bool chosen = difficulty >= 0 && !Level::RulesOf(level).lesson;
    if (chosen) animalIcon->sprite = BuildUtil::GetAnimalAttackSprite(difficulty);
    animalIcon->Owner().SetActive(chosen);
}

std::string SceneItem::GetSceneName() const {
    if (const SceneInfo* info = Constants::sceneInfoMap.Find(level)) return LangUtil::Pick(info->name);
    return LangUtil::GetValue(Level::RulesOf(level).lesson ? LangKey::HomeSceneTraining : LangKey::HomeSceneDevelop);
}

bool SceneItem::IsShipped() const {
    return Level::RulesOf(level).lesson ||
           engine::AssetFiles::Find(fmt::format("GameData/GameDataPlace{}", level), ".txt");
}

// The order of the checks matters. Training comes before `databaseUsable`, so a database that
// failed to open does not stop it, though a fault found on Android does. The map is checked before
// the purchase offer, so a level without one is not put up for sale.
void SceneItem::GoToDetail() {
    ChoseTipManager& tip = *ChoseTipManager::instance;
    if (const auto fault = AndroidDatabaseFault()) return tip.ShowText(*fault);
    if (RankingUtil::IsMinor() && !RankingUtil::PeopleModeCanPlayTime()) return FcmTipManager::instance->ShowFcmObj();
    if (Level::RulesOf(level).lesson) return ToGameManager::instance->ToTrainGame();
    if (look == Look::ComingSoon) return;
    if (!SelectManager::instance->databaseUsable) return tip.ShowDatabaseFault();
    if (!IsShipped()) return tip.ShowText(LangUtil::Pick(kNotShipped));
    if (CanGoDetail()) return SelectManager::instance->OpenSceneDetail(level);
    if (look == Look::Buyable) return OfferLevel();
    tip.ShowText(LangKey::NeedFinishFrontTask);
}

void SceneItem::OfferLevel() {
    // A balance equal to the price is enough. `at` would throw for a level without a price, but
    // Buyable is chosen just for levels that have one.
    if (PrefsUtil::GetGoldLuoboNum() < Constants::sceneBuyMap.at(level)) {
        return ChoseTipManager::instance->ShowText(LangKey::PleaseRecharge);
    }
    // A card half out of the list would show its box cut off at the screen's edge.
    for (engine::Ref<engine::Object> list = Owner().Parent(); list; list = list->Parent()) {
        if (const auto view = list->Get<engine::ScrollView>()) {
            view->Reveal(*Get<engine::Widget>());
            break;
        }
    }
    buyBox->SetActive(true);
}

void SceneItem::BuyTheLevel() {
    const int price = Constants::sceneBuyMap.at(level);
    buyBox->SetActive(false);
    // The shop may have taken the carrots while the box stood open.
    if (PrefsUtil::GetGoldLuoboNum() < price) return ChoseTipManager::instance->ShowText(LangKey::PleaseRecharge);
    // A repeated confirmation finds the level no longer locked and stops here, before gold is
    // taken a second time.
    if (PrefsUtil::GetLevelStatus(level) != PrefsUtil::kLevelLocked) return;
    PrefsUtil::SetLevelStatus(level, PrefsUtil::kLevelOpen);
    SelectManager::instance->SpendGold(price);
    ShowLook(Look::New);
}
