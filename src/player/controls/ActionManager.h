#pragma once

#include <vector>

#include "core/WupingCounts.h"
#include "engine/scene/Object.h"

class NeedCailiaoEnity;

/// The buttons that come and go with what the player is doing. They share one corner of the screen, so its rules
/// keep them out of each other's way.
class ActionManager : public engine::Singleton<ActionManager> {
public:
    enum class Pending { Nothing, Drop, Build };

    void Bind(engine::Fields& field) override;

    void ShowDropBtn();
    void DropFinished();
    void Build();
    void BuildFinished();
    void ShowThrowBtn();
    void HideThrowBtn();
    void ShowFishingBtn();
    void HideFishingBtn();
    /// The torch's (huoba) buttons: light a fire, refuel.
    void ShowHuobaBtn();
    void HideHuobaBtn();
    void ReCountHuobaCailiao();
    void ReCountHuobaCailiaoBySingle(Wuping wp);
    void ReCountHuobaCailiaoByDetail(const WupingCounts& cailiao);
    /// Fast play skips the rest of the night.
    void ShowFastPlayBtn();
    void HideFastPlayBtn();
    void SureFastPlay();
    /// The button that asks the wife to come along.
    void ShowTogetherBtn(bool isShow);

    // The buttons.
    void Drop();
    void DropNot();
    void DropOk();
    void BuildNot();
    void BuildOk();
    void ResetHuobaTime();
    void BuildNewFire();
    void FishingDoing();
    void FastPlay();
    void ClickTogether();

    Pending actionId = Pending::Nothing;
    engine::Ref<engine::Object> dropBtn, dropNotBtn, dropOkBtn, buildNotBtn, buildOkBtn, throwBtn, fishingDoingBtn;

private:
    void FreeHands();
    void BringBackHuobaBtn();
    void HandOverChild();

    engine::Ref<engine::Object> buildFireBtn, resetHuobaBtn, fastPlayBtn, fastPlayCancelBtn, togetherBtn;
    std::vector<engine::Ref<NeedCailiaoEnity>> needCailiaos;
};
