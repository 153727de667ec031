#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphics.h"
#include "engine/ui/Widget.h"
#include "ui/menus/MenuScene.h"

/// The title screen: its buttons and notices, and the one request of a run that asks the server for the latest release
/// and the day's remote switches. With no server set, nothing is asked and no notice about it appears.
class HomeManager : public engine::Singleton<HomeManager, MenuScene> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ResetLanguageText() override;
    /// Closes the settings or the Android notice, and their dimmer.
    void CloseSetting();
    /// After the state of online play changed.
    static void CheckOnlineOpen();

private:
    void OpenSetting();
    /// The account's own board, or with none stored the board that signs one in.
    void OpenAccountBorad();
    void OpenAndroidTip();
    void CheckAndroidTipShow();
    void CloseAndroidTip();
    void ShowHelpLine();
    void CheckAutoBackupTipShow();

    // HomeManagerUpdate.cpp
    void CheckGameUpdate();
    engine::Sequence RequestUpdateInfo();
    void ApplyUpdateInfo(std::string_view reply);
    /// Applies the remote switches that any of the reply's fields carry.
    void WriteMyAdsType(std::span<const std::string_view> parts);
    void ShowServerNews();
    /// Shows the store's new-version board on Chinese Android, if this release is no longer allowed.
    bool CheckLumbriteValue(std::string_view msg, bool isMust);
    static std::string GetLumbriteNewVersion();

    engine::Ref<engine::Object> mengban;  ///< The dimmer.
    engine::Ref<engine::Object> englishTitle, chineseTitle, homeTipObj;
    engine::Ref<engine::Object> androidTip, peopleModeObj, yearOldTip, shilingTip, storeBadgeObj, zanBtnObj;
    engine::Ref<engine::Object> newVersionObj, lumbriteVersionObj, nowifiObj, eventObj, autoBackupObj, accountBtn;
    engine::Ref<engine::Group> onlineBtn;  ///< Greyed while online play is locked on this device.
    std::vector<engine::Ref<engine::Object>> androidNeedHide;
    engine::Ref<engine::Text> versionText, faqTipText, lumbriteText, eventText;
    int mustUpdateVersion = 0;  ///< The oldest release that is still allowed.
};
