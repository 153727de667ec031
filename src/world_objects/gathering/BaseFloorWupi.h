#pragma once

#include <vector>

#include "core/Wuping.h"
#include "world_objects/BaseWupi.h"

namespace engine {
class SpriteRenderer;
}
class BoxInput;

/// A heavy thing on the ground, which the player carries or breaks down (fenjie) on the spot. Logs, stones and snow
/// blocks belong to the level's grid; the big animals of Constants::floorAnimal are placed things with a save record.
class BaseFloorWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void LookDetail() override;
    void StartPick() override;
    void SyncDoingPick() override;
    /// Splits or butchers it, or says what is lacking.
    void FenjieToMucai();
    void SyncDoingFenjie() override;
    /// A raid takes an animal that lies in the open, and appends its name to the list of losses.
    void RemoveForAnimalAttack(std::string& losses);

    void ReadyToPut() override;
    bool CheckIfCanPut() override;
    void SureToPut() override;
    void NotToPut() override;

    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    std::optional<PlaceSave> GetPlaceSave() override;
    void RebuildSaveData(const PlaceSave& data) override;
    void RebuildSaveDataWithNameTag(std::string_view tag, const PlaceSave& data) override;

    void SetFloorThingBeHidden() override;
    void SetFloorThingBeShow(engine::Vec3 pos) override;
    void SetOnlineCaijiToEnd() override;
    void DestroyOnlineYingdi() override;
    /// "PickUp" or "PutDown|x,z"; anything else is ignored.
    void ChangeYingdiThings(std::string_view command) override;

    Wuping wupingName{};
    engine::Ref<engine::SpriteRenderer> pickSprite;  ///< What is drawn on whoever carries it.

private:
    bool IsAnimal() const;
    bool CheckCanButcher() const;
    bool CheckCanSplit() const;
    void FenjieEnd();
    void Butcher();
    void Split();
    void SetGhost(bool ghost);
    void SetCarriedByPartner(bool carried);
    void OfferSheep();
    engine::Sequence FadeAway();
    void LeaveWorld();

    engine::Ref<engine::Object> lookBtn, fenjieBtn;
    engine::Ref<BoxInput> boxInput;  ///< Its footprint while it is being put down.
    std::vector<engine::Ref<engine::SpriteRenderer>> allSprites;
    bool inFenjie = false;
    bool disappear = false;  ///< It is fading away.
};
