/*
 * Drives the join board as panels switched by coroutines that wait on the server or the network.
 * OpenBoard leads either to the code entry or to the unlock steps, whose panel follows from the
 * server's status answer. A help code passes through SubmitCode and LookUp into onlineInfo, which
 * GotoOnline checks before it starts ConnectIp or JoinRelay. The shared flag posting marks work in
 * progress: it is set before a sequence starts, and entry points that test it do nothing
 * meanwhile. OnFrame ages the tip, gives up a relay join that takes too long and services the
 * network.
 */
#include "online/OnlineConnectManager.h"

#include <memory>

#include <fmt/format.h>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/tables/Releases.h"
#include "engine/Basics.h"
#include "engine/Strings.h"
#include "engine/platform/Platform.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineNetwork.h"
#include "online/OnlineUtil.h"
#include "persistence/PrefsUtil.h"

namespace {

// A local address that does not answer costs these 4 seconds and the pause of 2, so two dead
// addresses take about 12 seconds before the player is told.
constexpr float kLanConnectSeconds = 4;
constexpr float kLanPauseSeconds = 2;
// The relay path has two limits in turn: 12 seconds, counted down in OnFrame, for the relay to
// answer the join code, then 10 seconds in JoinRelay for the link itself.
constexpr float kRelayJoinSeconds = 12;
constexpr float kRelayConnectSeconds = 10;
constexpr float kReadyTipSeconds = 12;
constexpr int kLocalNetwork = 1;
constexpr int kInternet = 2;
// These are values of the server's status: 2 shows the account's own invite code, 1 shows the
// first step with the friend button disabled, and any other value shows that step with the button
// enabled.
constexpr int kOwnUnlockRunning = 2, kMayNotHelp = 1;
constexpr engine::Color kCountColor{0.94f, 0.94f, 0.94f, 0.87f}, kCountReachedColor{0.5f, 1, 0.3f, 0.87f};
constexpr float kCodeFontSize = 35, kPromptFontSize = 18;
/// The same words in every language.
constexpr std::string_view kYouthModeRefusal = "受青少年模式限制无法继续游戏。";

// A disabled button stays visible at half opacity and ignores the pointer.
void SetClickable(const engine::Ref<engine::Group>& button, bool clickable) {
    if (!button) return;
    button->alpha = clickable ? 1 : 0.5f;
    button->takesPointer = clickable;
}

/// This game is no partner, and online play is left as on a fresh title screen.
void GoOffline() {
    // GotoOnline sets these before a connection exists, so an attempt that comes to nothing has to
    // take both back.
    OnlineConstants::OnlineType = OnlineConstants::kOffline;
    OnlineConstants::UseRelay = false;
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// The status, create and submit requests send these two fields with the signed account; the cancel
// request is signed without them.
engine::HttpForm DeviceForm(const AccountInfo& account) {
    return AccountUtil::SignedForm(
        account, {{"phoneId", AccountUtil::GetPhoneId()}, {"gameUserId", PrefsUtil::GetGameCenterUserName()}});
}

}  // namespace

void OnlineConnectManager::Bind(engine::Fields& field) {
    field("backGroundObj", backGroundObj);
    field("clientObj", clientObj);
    field("onlineBeforeObj", onlineBeforeObj);
    field("onlineAfterObj", onlineAfterObj);
    field("step1", step1);
    field("forFriendBtn", forFriendBtn);
    field("step2", step2);
    field("invateCodeText", invateCodeText);
    field("helpNumText", helpNumText);
    field("shareObj", shareObj);
    field("cancelObj", cancelObj);
    field("openOnlineBtn", openOnlineBtn);
    field("step3", step3);
    field("helpInvateCode", helpInvateCode);
    field("step4", step4);
    field("inputCode", inputCode);
    field("sceneImage", sceneImage);
    field("dayNumText", dayNumText);
    field("connectTypeText", connectTypeText);
    field("helpNameText", helpNameText);
    field("versionNameText", versionNameText);
    field("tipBox", tipBox);
    field("tipText", tipText);
    field.State("posting", posting);
    // The text stays in tip after its time has run out, so the state reports it only while tipTime
    // is above zero.
    field.State("tip", tipTime > 0 ? tip : std::string());
    field.State("found", onlineInfo.has_value());
    field.State("invateCode", invateCode);

    // Without an input field the code is an empty string, which SubmitCode drops.
    field.OnClick("SubmitCodeBtn", [this] { SubmitCode(inputCode ? inputCode->text : std::string()); });
    field.OnClick("GotoOnlineBtn", [this] { GotoOnline(); });
    field.OnClick("OpenForMeBtn", [this] { OpenForMe(); });
    field.OnClick("OpenForFriendBtn", [this] { OpenForFriend(); });
    field.OnClick("BackToStep1Btn", [this] { BackToStep1(); });
    field.OnClick("SubmitForFriendBtn", [this] { SubmitForFriend(); });
    field.OnClick("ShareInvateBtn", [this] { ShareTheInvateCode(); });
    field.OnClick("OpenTrueOnlineBtn", [this] { OpenTrueOnline(); });
    field.OnClick("CancelOpenOnlineBtn", [this] { CancelOpenOnline(); });
    field.OnClick("CloseBtn", [this] { CancelBoard(); });
}

void OnlineConnectManager::ShowTipText(std::string_view text, float seconds) {
    tip = text;
    tipTime = seconds;
    if (tipText) tipText->text = tip;
    SetActive(tipBox, true);
}

// Clears the inner panels and the tip but leaves the background and clientObj as they are. Since
// it also ends a running tip, a caller that wants to show one must call ShowTipText afterwards.
void OnlineConnectManager::HideAllObjs() {
    for (const auto& panel : {onlineBeforeObj, onlineAfterObj, step1, step2, step3, step4}) SetActive(panel, false);
    SetActive(tipBox, false);
    tipTime = 0;
}

void OnlineConnectManager::OpenBoard() {
    if (posting) return;
    if (!AccountUtil::GetAccountInfo()) {
        if (beginLogin) beginLogin();
        return;
    }
    // SubmitCode, HelloOf and ReportFailure read this shared record, so it is renewed each time
    // the board opens with an account.
    GameData::accountInfo = AccountUtil::GetAccountInfo();
    SetActive(backGroundObj, true);
    SetActive(clientObj, true);
    // While online play is locked, the server decides which unlock step comes up. The flag is set
    // before the request starts, and RequestGetOnlineStatus clears it when the answer is in.
    if (!OnlineConstants::CanOnline) {
        HideAllObjs();
        posting = true;
        ShowTipText(LangUtil::GetValue(LangKey::CheckingAccount));
        Start(RequestGetOnlineStatus());
        return;
    }
    HideAllObjs();
    SetActive(onlineBeforeObj, true);
    // A game found before the board was last opened must be looked up again before GotoOnline will
    // join it.
    onlineInfo.reset();
}

void OnlineConnectManager::CancelBoard() {
    if (posting) return;
    HideAllObjs();
    SetActive(backGroundObj, false);
    SetActive(clientObj, false);
}

// CanOnline is derived from the stored preference, so this has to run after the preferences
// change, or the title would show the old state.
void OnlineConnectManager::RefreshTitle() {
    OnlineConstants::CanOnline = PrefsUtil::GetOnlineOpenStatus();
    if (refreshTitle) refreshTitle();
}

engine::Sequence OnlineConnectManager::RequestGetOnlineStatus() {
    const std::optional<AccountInfo> account = AccountUtil::GetAccountInfo();
    if (!account) {
        posting = false;
        co_return;
    }
    const auto request = GameServer::Post("velunderOnline/getOnlineStatus", DeviceForm(*account));
    co_await engine::Until([&] { return request.Done(); });
    // Cleared before the answer is read, because CancelBoard further down does nothing while
    // posting is set.
    posting = false;
    if (!request.Ok() || request.Text().empty()) co_return ShowTipText(LangUtil::GetValue(LangKey::ServiceNoReply));
    const auto result = GameServer::Read<OnlineStatusInfo>(request);
    if (result.data) {
        statusInfo = result.data;
        co_return CheckOnlineOpenStatus(*statusInfo);
    }
    // Any other refusal ends here without a new message. A signature mismatch goes on to drop the
    // stored unlock and send the player to sign in again.
    if (result.msg != "SignNotMatch") co_return;
    // Reading it has already forgotten the account.
    PrefsUtil::CleanOnlineOpenStatus();
    PrefsUtil::CleanTempOnlineOpenStatus();
    RefreshTitle();
    CancelBoard();
    if (beginLogin) beginLogin();
}

void OnlineConnectManager::CheckOnlineOpenStatus(const OnlineStatusInfo& status) {
    HideAllObjs();
    if (status.status == kOwnUnlockRunning) {
        invateCode = status.code;
        // The count may exceed the goal and is capped for display: 5 helpers of 3 shows as (3/3),
        // while 1 of 3 shows as (1/3).
        const bool reached = status.helpCount >= status.helpMax;
        if (helpNumText) {
            helpNumText->text = fmt::format("{}  ({}/{})", LangUtil::GetValue(LangKey::InvateFriendHelpTip),
                                            reached ? status.helpMax : status.helpCount, status.helpMax);
            helpNumText->color = reached ? kCountReachedColor : kCountColor;
        }
        if (invateCodeText) {
            // Once the goal is reached the code is no longer needed, so its place is taken by a
            // prompt to press the open button, in a smaller font.
            invateCodeText->text = reached ? LangUtil::GetValue(LangKey::HasFriendClickOpen)
                                           : OnlineBoardManager::AddEmptyToString(invateCode);
            invateCodeText->size = reached ? kPromptFontSize : kCodeFontSize;
        }
        // Sharing and opening exclude each other: sharing is offered until the goal is reached,
        // opening from then on. Cancelling is offered only while nobody has helped, so with 1 of 3
        // it is already gone.
        SetActive(shareObj, !reached);
        SetClickable(openOnlineBtn, reached);
        SetActive(cancelObj, status.helpCount <= 0);
        SetActive(step2, true);
    } else {
        SetClickable(forFriendBtn, status.status != kMayNotHelp);
        SetActive(step1, true);
    }
    SetActive(backGroundObj, true);
    SetActive(clientObj, true);
}

void OnlineConnectManager::OpenForMe() {
    if (posting || !AccountUtil::GetAccountInfo()) return;
    posting = true;
    Start(RequestCreateOnlineStatus());
}

engine::Sequence OnlineConnectManager::RequestCreateOnlineStatus() {
    const auto request =
        GameServer::Post("velunderOnline/createOnlineStatus", DeviceForm(*AccountUtil::GetAccountInfo()));
    co_await engine::Until([&] { return request.Done(); });
    posting = false;
    if (!request.Ok() || request.Text().empty()) co_return ShowTipText(LangUtil::GetValue(LangKey::ServiceNoReply));
    const auto result = GameServer::Read<bool>(request);
    if (!result.data || !*result.data) co_return;
    // The flag is taken again for a second request: the new status is fetched, and
    // CheckOnlineOpenStatus then shows the panel with the code the server gave.
    posting = true;
    Start(RequestGetOnlineStatus());
}

void OnlineConnectManager::OpenForFriend() {
    if (posting) return;
    SetActive(step1, false);
    SetActive(step3, true);
}

void OnlineConnectManager::BackToStep1() {
    if (posting) return;
    SetActive(step3, false);
    SetActive(step1, true);
}

void OnlineConnectManager::SubmitForFriend() {
    if (posting) return;
    const std::string code(engine::Trim(helpInvateCode ? helpInvateCode->text : std::string()));
    if (code.empty() || !AccountUtil::GetAccountInfo()) return;
    posting = true;
    Start(RequestSubmitForFriend(code));
}

// The code is taken by value because the sequence outlives the call in SubmitForFriend whose local
// string it came from.
engine::Sequence OnlineConnectManager::RequestSubmitForFriend(std::string code) {
    engine::HttpForm form = DeviceForm(*AccountUtil::GetAccountInfo());
    form.emplace_back("code", code);
    const auto request = GameServer::Post("velunderOnline/submitOnlineStatus", form);
    co_await engine::Until([&] { return request.Done(); });
    posting = false;
    if (!request.Ok() || request.Text().empty()) co_return ShowTipText(LangUtil::GetValue(LangKey::ServiceNoReply));
    const auto result = GameServer::Read<bool>(request);
    if (!result.data || !*result.data) co_return ShowTipText(LangUtil::GetValue(LangKey::BadInvateCode));
    // HowToCreate hides the tip along with the panels, so the success message has to follow it.
    // Likewise the preference is stored before RefreshTitle, which tells the title to redraw.
    HowToCreate();
    ShowTipText(LangUtil::GetValue(LangKey::SubmitInvateCodeSuccess), 4);
    PrefsUtil::SetOnlineOpenTempStatus();
    RefreshTitle();
}

void OnlineConnectManager::ShareTheInvateCode() {
    engine::Platform::Share(fmt::format(fmt::runtime(LangUtil::GetValue(LangKey::ShareInvateText)), invateCode));
}

void OnlineConnectManager::OpenTrueOnline() {
    // The server counted enough friends; nothing is asked again.
    if (!statusInfo || statusInfo->helpCount < statusInfo->helpMax) return;
    // Stored first, because RefreshTitle reads CanOnline back from this preference; after that
    // OpenBoard goes straight to the code entry.
    PrefsUtil::SetOnlineOpenStatus();
    RefreshTitle();
    HowToCreate();
    ShowTipText(LangUtil::GetValue(LangKey::SuccessToOpen));
}

void OnlineConnectManager::CancelOpenOnline() {
    if (!AccountUtil::GetAccountInfo()) return;
    posting = true;
    Start(RequestCancelOpenOnline());
}

// The answer is not examined: the board closes whether or not the request succeeded. posting is
// cleared first, since CancelBoard would otherwise return at once.
engine::Sequence OnlineConnectManager::RequestCancelOpenOnline() {
    const auto request = GameServer::Post("velunderOnline/cancelOpenOnline",
                                          AccountUtil::SignedForm(*AccountUtil::GetAccountInfo(), {}));
    co_await engine::Until([&] { return request.Done(); });
    posting = false;
    CancelBoard();
}

void OnlineConnectManager::HowToCreate() {
    HideAllObjs();
    SetActive(step4, true);
}

void OnlineConnectManager::ShowConnectInfo() {
    if (!onlineInfo) return;
    SetActive(onlineBeforeObj, false);
    if (sceneImage) sceneImage->sprite = BuildUtil::GetSceneSprite(onlineInfo->level);
    // The day is text with a unit appended, so "12" reads "12D" in English and "12天" in other
    // languages.
    if (dayNumText) dayNumText->text = onlineInfo->dayNum + (GameData::lang == Language::English ? "D" : "天");
    if (versionNameText) versionNameText->text = onlineInfo->versionName;
    if (connectTypeText) {
        // Everything but kInternet is named as local, the same split by which GotoOnline chooses
        // its path.
        connectTypeText->text =
            LangUtil::GetValue(LangKey::OnlineTypeWord) +
            LangUtil::GetValue(onlineInfo->connectType == kInternet ? LangKey::InternetType : LangKey::LocalNetType);
    }
    if (helpNameText) helpNameText->text = LangUtil::GetValue(LangKey::OnlineCaller) + onlineInfo->helpName;
    SetActive(onlineAfterObj, true);
}

// The greeting sent to the host on either path. It carries the code from the last successful
// LookUp, this game's release and the account id, or 0 without an account.
engine::net::Hello OnlineConnectManager::HelloOf() const {
    return {.helpCode = helpCode,
            .release = Constants::VersionCurrent,
            .accountId = GameData::accountInfo ? GameData::accountInfo->id : 0};
}

// The login check comes before the empty check, so a player without an account is told so even
// with nothing typed. It also guards LookUp, which dereferences the account.
void OnlineConnectManager::SubmitCode(std::string_view code) {
    if (posting) return;
    const std::string trimmed(engine::Trim(code));
    if (!GameData::accountInfo) return ShowTipText(LangUtil::GetValue(LangKey::NeedAccountLogin));
    if (trimmed.empty()) return;
    posting = true;
    ShowTipText(AccountUtil::GetErrorMsg("OnlineFind"));
    Start(LookUp(trimmed));
}

engine::Sequence OnlineConnectManager::LookUp(std::string code) {
    const auto request = GameServer::Post("velunderOnline/getOnlineInfo",
                                          AccountUtil::SignedForm(*GameData::accountInfo, {{"code", code}}));
    co_await engine::Until([&] { return request.Done(); });
    posting = false;
    const auto result = GameServer::Read<OnlineInfoDetail>(request);
    if (!request.Ok() || request.Text().empty()) co_return ShowTipText(LangUtil::GetValue(LangKey::ServiceNoReply));
    if (result.data) {
        // The code is kept beside the game it found, because HelloOf presents it to the host
        // later. Level and day go into the shared game state already here, before any connection
        // is tried.
        onlineInfo = result.data;
        helpCode = code;
        GameData::gameLevel = onlineInfo->level;
        OnlineConstants::OnlineDate = onlineInfo->dayNum;
        co_return ShowConnectInfo();
    }
    if (result.msg == "ParamError") ShowTipText(AccountUtil::GetErrorMsg("CantFindCaller"));
    if (result.msg == "AccountNotExist" || result.msg == "AccountFrozen") ShowTipText(result.error, 3);
}

void OnlineConnectManager::GotoOnline() {
    if (posting) return;
    // Outside his hour a minor joins no game, as he enters no level.
    if (RankingUtil::IsMinor() && !RankingUtil::PeopleModeCanPlayTime()) return ShowTipText(kYouthModeRefusal);
    if (!onlineInfo) return;
    // The versions must be equal; a newer game is refused as much as an older one, and the message
    // names the host's version.
    if (onlineInfo->version != Constants::VersionCurrent) {
        return ShowTipText(LangUtil::GetValue(LangKey::GameVersionNotMatch) + onlineInfo->versionName);
    }
    // A negative status means the level is not yet open on this device, and a level that is still
    // closed cannot be entered by joining a friend.
    if (PrefsUtil::GetLevelStatus(onlineInfo->level) < 0) {
        return ShowTipText(LangUtil::GetValue(LangKey::NeedOpenTheLevel));
    }
    if (onlineInfo->connectType != kInternet) {
        OnlineConstants::UseRelay = false;
        std::vector<std::string> ips;
        // The host lists its addresses in one string separated by "#". Empty pieces are dropped,
        // so "a##b" gives the two addresses a and b, tried in that order.
        for (const std::string_view ip : engine::Split(onlineInfo->ip, "#"))
            if (!ip.empty()) ips.emplace_back(ip);
        if (ips.empty()) return ShowTipText(LangUtil::GetValue(LangKey::OnlineFailOfNotLocal));
        OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
        Start(ConnectIp(0, std::move(ips), onlineInfo->port));
        return;
    }
    OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
    OnlineConstants::UseRelay = true;
    posting = true;
    ShowTipText(LangUtil::GetValue(LangKey::OnlineReady), kReadyTipSeconds);
    // Kept in a member because OnFrame needs the id for its failure report after it has stopped
    // the sequence that held it.
    relayOnlineId = onlineInfo->id;
    // Set before the sequence starts, so that the zero JoinRelay writes once the relay has
    // answered is not overwritten.
    relayCheckTime = kRelayJoinSeconds;
    relayJoin = Start(JoinRelay(onlineInfo->ip, onlineInfo->id));
}

// Tries the addresses one after another from start and stops at the first that connects. On
// success posting stays set, so the board takes no further join while the host brings this game
// in.
engine::Sequence OnlineConnectManager::ConnectIp(std::size_t start, std::vector<std::string> ips, int port) {
    OnlineNetwork& network = OnlineNetwork::Get();
    for (std::size_t index = start; index < ips.size(); ++index) {
        posting = true;
        ShowTipText(LangUtil::GetValue(LangKey::OnlineReady), kReadyTipSeconds);
        if (network.StartClient(ips[index], static_cast<std::uint16_t>(port), HelloOf())) {
            // The host takes this game into its level once it has admitted it. One that refuses the join (its joins
            // held back after a stranger's guesses, or its partner there already) is waited for as one that does not
            // answer. Real seconds, which no time scale holds up.
            const double giveUp = engine::Time::RealNow() + kLanConnectSeconds;
            co_await engine::Until([&] { return network.link.IsConnected() || engine::Time::RealNow() >= giveUp; });
            if (network.link.IsConnected()) co_return;
        }
        // A client that failed or did not connect is closed before the next address is tried, so
        // each attempt starts from a stopped network. The pause also follows the last address.
        network.Shutdown();
        co_await engine::RealSeconds(kLanPauseSeconds);
    }
    posting = false;
    GoOffline();
    if (!onlineInfo) co_return;
    // A game of the local network that answers at none of its addresses is on another network than this one.
    if (onlineInfo->connectType == kLocalNetwork) {
        CancelBoard();
        co_return ShowTipText(LangUtil::GetValue(LangKey::OnlineFailOfNotLocal));
    }
    ShowTipText(LangUtil::GetValue(LangKey::OnlineFailOfNetBad));
}

// Works in two stages with separate timeouts. If the code is empty or the relay gives no data, it
// returns with posting still set and leaves the rest to the countdown in OnFrame, which clears the
// flag and reports the failure.
engine::Sequence OnlineConnectManager::JoinRelay(std::string joinCode, int id) {
    if (joinCode.empty()) co_return;
    const auto task = std::make_shared<RelayUtil::Task>();
    Start(RelayUtil::JoinRelayServerFromJoinCode(joinCode, task));
    co_await engine::Until([&] { return task->done; });
    if (!task->data) co_return;
    OnlineNetwork& network = OnlineNetwork::Get();
    if (network.IsRunning() || !network.StartClientThroughRelay(*RelayUtil::EndOf(*task->data), HelloOf())) {
        co_return Failed(LangUtil::GetValue(LangKey::OnlineFailOfNetBad));
    }
    // The relay has answered, so the countdown is switched off; otherwise OnFrame could stop this
    // sequence in the middle of connecting. From here the sequence handles its own failure.
    relayCheckTime = 0;
    // The full wait passes before the link is looked at, even when it connects sooner, unlike
    // ConnectIp, which ends its wait as soon as it is connected.
    co_await engine::Seconds(kRelayConnectSeconds);
    if (network.link.IsConnected()) co_return;
    network.Shutdown();
    GoOffline();
    Failed(LangUtil::GetValue(LangKey::OnlineFailOfNetBad));
    ReportFailure(id);
}

void OnlineConnectManager::Failed(std::string_view tipText) {
    posting = false;
    ShowTipText(tipText);
}

void OnlineConnectManager::ReportFailure(int id) {
    if (!GameData::accountInfo) return;
    // The request is a parameter and not a capture, because parameters live in the coroutine's own
    // frame. The lambda is a temporary that is gone after this statement, and a captured request
    // would go with it while still being waited for.
    Start([](engine::HttpRequest request) -> engine::Sequence {
        co_await engine::Until([&] { return request.Done(); });
    }(GameServer::Post("velunderOnline/failConnectOnline",
                                          AccountUtil::SignedForm(*GameData::accountInfo, {{"id", std::to_string(id)}}),
                                          3)));
}

void OnlineConnectManager::OnFrame() {
    const float delta = engine::Time::Delta();
    if (tipTime > 0) {
        tipTime -= delta;
        if (tipTime <= 0) SetActive(tipBox, false);
    }
    // Zero means no join is being timed. The countdown acts once: with 0.01 left and a frame of
    // 0.016 it drops below zero, gives up, and later frames skip the block.
    if (relayCheckTime > 0) {
        relayCheckTime -= delta;
        if (relayCheckTime <= 0) {
            // The join is given up: a late answer of the relay starts nothing, and this game is no partner, so that
            // nothing done on the title screen takes it for one.
            Stop(relayJoin);
            GoOffline();
            posting = false;
            ReportFailure(relayOnlineId);
        }
    }
    // Runs every frame, whatever the timers or the board are doing, since ConnectIp and JoinRelay
    // merely wait and do not service the network themselves.
    OnlineNetwork::Get().Service();
}
