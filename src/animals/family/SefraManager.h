#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animals/family/FamilyMember.h"
#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

class BaseYingdiWupi;
class FireWupi;
class NpcBloodBox;
class SefraPlayer;
class SefraTalkEnity;
class ToviPlayer;

/// The game's way to the wife Sefra and the son Tovi. It is in every level scene; without a family, and until both
/// have registered, its operations do nothing.
class SefraManager : public engine::Singleton<SefraManager> {
public:
    void Bind(engine::Fields& field) override;

    bool FamilyActive() const;
    /// 100 without Sefra.
    float GetBrannocToSefraDistance() const;
    bool GetSefraCanMove() const;

    /// Without a sound text, Sefra stands beside the player and carries the son.
    void SetFamilyData(const std::optional<std::string>& text);
    std::optional<std::string> GetFamilySaveData() const;

    void CheckFollowBtnShow();
    void LetSefraFollow();
    /// A scripted talk holds her still.
    void SetSefraTasking(bool talking);
    void GoToSleep(engine::Vec3 spot, bool faceRight);
    void SystemToviSleep(engine::Vec3 spot, bool faceRight);

    // Who carries ("hungs") the son.
    void HungBabyByMother();
    void HungBabyByFather();
    void HungToviInDanger(float distance);
    void LoseToviByDanger(engine::Vec3 point);

    // Food (shiwu) and water. A share (bili) is 1 without a family.
    void EatWuping(float shiwu, float water, FamilyMember member, Wuping item);
    void AutoEatWuping(float shiwu, float water, FamilyMember member);
    float GetShiwuBili(FamilyMember member) const;
    float GetWaterBili(FamilyMember member) const;
    void DrinkWaterEnd();

    // Her fire and her camp; the ids are those of their objects.
    void CheckSefraEnterFire(engine::Vec3 position, engine::Ref<FireWupi> fire);
    void RemoveSefraLastFire(engine::ObjectId id);
    void RemoveSefraLastYingdi(engine::ObjectId id);
    void ClearAutoEatFail(engine::Ref<BaseYingdiWupi> camp);

    /// She may remark on the occasion.
    void SefraSelfTalk(BrannocTalkType occasion);
    /// Queues a line, which she says when the player is near.
    void SefraSpeekTextWait(std::string_view text, bool showBirdEyes = false);
    void SefraSpeekText(std::string_view text, float seconds);
    /// The compass word (fangxiang) from the player to a point, on any level.
    std::string GetSomeThingFangxiang(engine::Vec3 point) const;
    std::optional<std::string> GetLoseToviFangxiang() const;

    // Their food and water bars.
    void ShowSefraBloodByClick();
    void ShowToviBloodByClick();
    void ShowSefraBlood();
    void ShowToviBlood();
    void RemoveToviBlood();

    engine::Ref<SefraPlayer> sefraPlayer;
    engine::Ref<ToviPlayer> toviPlayer;
    std::vector<engine::Vec3> hidePoints;  ///< Where she flees to.
    bool loseTovi = false;

private:
    bool PlayerSeesBars() const;
    void ShowBars(FamilyMember member, engine::Ref<engine::Object> target);

    engine::Sprite toviSprite;  ///< The son in someone's arms.
    engine::Ref<NpcBloodBox> sefraBloodBox, toviBloodBox;
    engine::Ref<SefraTalkEnity> sefraTalkEnity;
    bool restored = false;  ///< Until then a save would overwrite the stored family with a fresh one.
};
