#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AccountRecords.h"
#include "engine/net/Link.h"
#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"

/// The title scene's board for joining a friend's level: look the help code up, check that this game may join,
/// and connect through the local network or the relay. Once connected, the host takes this game into its level.
/// While online play is locked on this device, the board's unlock steps come first: the account's own invite code,
/// or a friend's.
class OnlineConnectManager : public engine::Singleton<OnlineConnectManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// From the title screen's online button.
    void OpenBoard();
    void CancelBoard();
    /// Looks a help code up; the found game is then shown.
    void SubmitCode(std::string_view code);
    /// Checks the found game and connects.
    void GotoOnline();
    void ShowTipText(std::string_view tip, float seconds = 2.5f);

    // The unlock steps.
    void CheckOnlineOpenStatus(const OnlineStatusInfo& status);
    void OpenForMe();
    void OpenForFriend();
    void BackToStep1();
    void SubmitForFriend();
    void ShareTheInvateCode();
    void OpenTrueOnline();
    void CancelOpenOnline();
    void HowToCreate();

    std::optional<OnlineInfoDetail> onlineInfo;
    bool posting = false;
    std::string tip;
    float tipTime = 0;
    float relayCheckTime = 0;
    int relayOnlineId = 0;
    std::optional<OnlineStatusInfo> statusInfo;
    std::string invateCode;
    /// Given by the title scene: its account board's sign-in, and the refresh of its online button after the unlock
    /// preferences changed.
    std::function<void()> beginLogin, refreshTitle;

private:
    void HideAllObjs();
    void RefreshTitle();
    void ShowConnectInfo();
    engine::Sequence RequestGetOnlineStatus();
    engine::Sequence RequestCreateOnlineStatus();
    engine::Sequence RequestSubmitForFriend(std::string code);
    engine::Sequence RequestCancelOpenOnline();
    engine::Sequence LookUp(std::string code);
    engine::Sequence ConnectIp(std::size_t start, std::vector<std::string> ips, int port);
    engine::Sequence JoinRelay(std::string joinCode, int id);
    void Failed(std::string_view tipText);
    void ReportFailure(int id);
    engine::net::Hello HelloOf() const;
    std::string helpCode;
    engine::SequenceId relayJoin = engine::SequenceId::None;

    engine::Ref<engine::Object> backGroundObj, clientObj, onlineBeforeObj, onlineAfterObj;
    engine::Ref<engine::Object> step1, step2, step3, step4, shareObj, cancelObj, tipBox;
    engine::Ref<engine::Group> forFriendBtn, openOnlineBtn;
    engine::Ref<engine::Text> invateCodeText, helpNumText, dayNumText, connectTypeText, helpNameText, versionNameText,
        tipText;
    engine::Ref<engine::InputField> helpInvateCode, inputCode;
    engine::Ref<engine::Image> sceneImage;
};
