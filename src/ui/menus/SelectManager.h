#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Controls.h"
#include "ui/menus/MenuScene.h"

class BaseIndex;
class SceneItem;

/// Level select: prepares the run, keeps the three counters, and opens one menu screen at a time over a dimmer.
class SelectManager : public engine::Singleton<SelectManager, MenuScene> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OpenSceneDetail(int level);
    /// Closes the open screen, unless that forbids it. False when none was open.
    bool CloseIndex();

    /// After the balance of golden carrots changed.
    void ResetGoldNum();
    /// Takes a price off the balance, with the sound of coins.
    void SpendGold(int price);
    /// Grants the rescue (SOS) ticket that an advert was watched for.
    void CallBackWatchAd();
    /// Tells the cards that a level was reset.
    void SyncResetLevel(int targetLevel);
    void ResetLanguageText() override;

    /// False when the save database could not be opened; then no level may be entered.
    bool databaseUsable = true;

private:
    void OpenDatabase();
    void ScrollToLastLevel();
    void SetSosTicketNum();
    /// `level` is for the screen that shows one.
    void Open(engine::Ref<BaseIndex> screen, std::optional<int> level = {});
    void OpenTaskIndex();
    void OpenOnlineSosMoney();
    /// Without a stored account the account board opens instead.
    void OpenRankingIndex();

    engine::Ref<engine::Text> goldNumText, taskNumText, sosNumText;
    engine::Ref<engine::Object> mengBanObj;  ///< The dimmer.
    engine::Ref<engine::ScrollView> scenesObjs;
    std::vector<engine::Ref<SceneItem>> sceneItems;
    engine::Ref<BaseIndex> plantIndex, trapIndex, catchIndex, toolIndex, foodIndex, tinengIndex, taskIndex,
        settingsIndex, sceneDetailIndex, shopIndex, sosIndex, rankingIndex;
    engine::Ref<BaseIndex> lastIndex;  ///< The screen that is open.
    engine::AudioClip openDituClip;
    int finishTaskNum = 0;

    // Minutes spent here count towards a child's play time.
    bool childCantDeepPlay = false;
    int childPlayMin = 0;
    float childModeTimeBet = 60;
};
