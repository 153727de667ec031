/*
 * Runs the board on which a player opens his game to a partner. OpenOnlineBoard first has AskReady
 * ask the server what is open, then offers the local network or the internet; CreateConnect starts
 * the host, and Register obtains the help code that the board then shows. SetConnectOk turns the
 * board to the running game once the partner is in. The steps are sequences that wait across
 * frames, and the posting flag keeps a second one from starting meanwhile. OnFrame drives the
 * keep-alive, the relay deadline and the internet cool-down, and ShutDownOnlineByLose returns the
 * board to its unregistered state.
 */
#include "online/OnlineBoardManager.h"

#include <fmt/format.h>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Settings.h"
#include "core/tables/Releases.h"
#include "engine/Basics.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "hud/GMManager.h"
#include "level/MapManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineNetwork.h"
#include "online/OnlineUtil.h"
#include "online/OnlineWupingManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/skills/SkillManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/chests/BaoxiangManager.h"
#include "world_objects/fire/FireWupi.h"

namespace {

constexpr float kKeepAliveSeconds = 15;
// The time from CreateConnect within which a relay host must be both started and registered;
// OnFrame gives up after it.
constexpr float kRelayStartSeconds = 12;
constexpr float kInternetCoolDownSeconds = 30;
constexpr float kQuitDelaySeconds = 2.5f;
// The faintest value is for the internet choice while the server keeps it closed.
constexpr float kChosenAlpha = 1, kOtherAlpha = 0.5f, kClosedAlpha = 0.25f;
constexpr engine::Color kTicketsColor{0.4f, 0.8f, 0.4f, 1}, kNoTicketColor{0.4f, 0.4f, 0.4f, 1};
constexpr engine::Color kTicketPicture{1, 1, 1, 1}, kNoTicketPicture{0.5f, 0.5f, 0.5f, 1};

std::string DayNum() {
    return std::to_string(HealthManager::instance ? HealthManager::instance->dayNum : 0);
}

// A panel that is not there is passed over, so the callers need no checks of their own.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void OnlineBoardManager::Bind(engine::Fields& field) {
    field("onlineBackGround", onlineBackGround);
    field("onlineBefore", onlineBefore);
    field("onlineInfoText", onlineInfoText);
    field("onlineAfter", onlineAfter);
    field("onlineOk", onlineOk);
    field("onlineOkText", onlineOkText);
    field("localCanvas", localCanvas);
    field("internetCanvas", internetCanvas);
    field("codeText", codeText);
    field("sosTicketNumText", sosTicketNumText);
    field("sosTicketImage", sosTicketImage);
    field("sosTickObj", sosTickObj);
    field("needSosTicket", needSosTicket);
    field("betaObj", betaObj);
    field.OnClick("LocalBtn", [this] { ChoseConnectType(kLocalNetwork); });
    field.OnClick("InternetBtn", [this] { ChoseConnectType(kInternet); });
    field.OnClick("CreateBtn", [this] { CreateConnect(); });
    field.OnClick("ShareBtn", [this] { ShareHelpCode(); });
    for (const char* name : {"ShutDownBtn", "ShutDownOkBtn"}) field.OnClick(name, [this] { ShutDownOnline(); });
    field.OnClick("CloseBtn", [this] { CloseOnlineBoard(); });
    field.State("connectOk", connectOk);
    field.State("connectType", connectType);
    field.State("onlineId", onlineId);
    field.State("onlineCode", onlineCode.value_or(""));
    field.State("posting", posting);
    field.State("needSosTicket", needSosTicket);
}

void OnlineBoardManager::OnCreate() {
    ShowTicketNum();
}

// Does nothing without a GMManager. Returning void, it can also stand in a return or co_return,
// which is how the refusals below show their text and leave in one statement.
void OnlineBoardManager::Toast(std::string_view text, float seconds) const {
    if (GMManager::instance) GMManager::instance->ShowText(text, seconds);
}

// Both values are stored before the board opens, because the opening may first go through
// AskReady, which later calls the plain overload without them. The fire is used only when Register
// succeeds.
void OnlineBoardManager::OpenOnlineBoard(engine::Vec3 arrival, engine::Ref<FireWupi> signalFire) {
    firstComePos = arrival;
    sosFire = signalFire;
    OpenOnlineBoard();
}

// The first opening while offline only starts AskReady, which calls this again once the server has
// answered. A registered host and a second player go straight to the game panel, and anyone else
// gets the choice of connection, for which an account is needed.
void OnlineBoardManager::OpenOnlineBoard() {
    if (posting) return;
    if (!onlineCheck && !OnlineConstants::IsOnline()) {
        posting = true;
        Toast(LangUtil::GetValue(LangKey::OnlineReady), 1);
        Start(AskReady());
        return;
    }
    SetActive(onlineBackGround, true);
    if ((onlineId > 0 && onlineCode) || OnlineConstants::IsSecondPlayer()) {
        ShowGamePanel();
    } else {
        if (!GameData::accountInfo) return Toast(LangUtil::GetValue(LangKey::NeedAccountLogin), 4);
        SetActive(onlineBefore, true);
        SetActive(onlineAfter, false);
        SetActive(onlineOk, false);
        // The local network is the starting choice because ChoseConnectType can refuse only the
        // internet.
        ChoseConnectType(kLocalNetwork);
    }
    if (PeoplePlayer::instance) PeoplePlayer::instance->Sounds().PlayJiemianBoard();
}

// Shows the help code panel while the host waits and the other one once the two play. A second
// player counts as playing whatever connectOk says. Without a known nickname the text speaks of a
// friend.
void OnlineBoardManager::ShowGamePanel() {
    SetActive(onlineBefore, false);
    const bool playing = connectOk || OnlineConstants::IsSecondPlayer();
    SetActive(onlineAfter, !playing);
    SetActive(onlineOk, playing);
    if (playing && onlineOkText) {
        const std::optional<std::string>& partner =
            OnlineManager::instance ? OnlineManager::instance->npcNickName : std::nullopt;
        onlineOkText->text =
            LangUtil::Format(LangKey::OnlineConnectOkTip,
                             engine::Literally(partner ? *partner : LangUtil::GetValue(LangKey::YourFriend)));
    }
}

// Only hides the panels. Registration, connection and running requests go on, which is why
// CreateConnect can close the board before the work begins.
void OnlineBoardManager::CloseOnlineBoard() {
    SetActive(onlineBackGround, false);
    SetActive(onlineBefore, false);
    SetActive(onlineAfter, false);
    SetActive(onlineOk, false);
}

// Only an answer with data sets onlineCheck. After any failure the next opening asks again, while
// after a success this board does not repeat the question.
engine::Sequence OnlineBoardManager::AskReady() {
    engine::HttpForm form{{"uid", std::to_string(GameData::accountInfo ? GameData::accountInfo->id : 0)}};
    if (GameData::accountInfo) form.emplace_back("sign", GameData::accountInfo->sign);
    form.emplace_back("version", std::to_string(Constants::VersionCurrent));
    const auto request = GameServer::Post("velunderOnline/readyOnline", form);
    co_await engine::Until([&] { return request.Done(); });
    // Cleared before the answer is examined, so that every exit below leaves the board usable, and
    // so that OpenOnlineBoard at the end is not turned away by its own guard.
    posting = false;
    if (!request.Ok()) co_return Toast(LangUtil::GetValue(LangKey::ServiceNoReply));
    if (request.Text().empty()) co_return Toast(LangUtil::GetValue(LangKey::OnlineCreateFail));
    const auto result = GameServer::Read<int>(request);
    if (!result.data) {
        if (result.msg == "ParamError") co_return Toast(LangUtil::GetValue(LangKey::NeedAccountLogin));
        if (result.msg == "SignNotMatch") {
            // Reading it has already forgotten the account.
            PrefsUtil::CleanOnlineOpenStatus();
            PrefsUtil::CleanTempOnlineOpenStatus();
            // Read back after both statuses are cleaned, so the flag in memory agrees with what is
            // stored.
            OnlineConstants::CanOnline = PrefsUtil::GetOnlineOpenStatus();
        }
        // Only these messages are shown with the server's own text; any other refusal ends without
        // a toast.
        if (result.msg == "UpdateGame" || result.msg == "AccountNotExist" || result.msg == "AccountFrozen" ||
            result.msg == "SignNotMatch") {
            Toast(result.error);
        }
        co_return;
    }
    static constexpr std::pair<int, std::string_view> kClosed[] = {
        {3, "ServiceNotReady"}, {4, "YouAreNot"}, {5, "TodayNoneTomorrowCome"}, {6, "UpdateGame"}};
    // Answers 1 and 2 open the internet choice, and 2 also shows the beta mark. Any other answer
    // closes it with a reason: 3 gives ServiceNotReady, while a number outside the table, say 9,
    // keeps NotOpen. The board opens in either case, as the local network does not depend on this
    // answer.
    hulianwangOpen = *result.data == 1 || *result.data == 2;
    SetActive(betaObj, *result.data == 2);
    if (!hulianwangOpen) {
        hulianwangCloseReason = AccountUtil::GetErrorMsg("NotOpen");
        for (const auto& [answer, reason] : kClosed)
            if (answer == *result.data) hulianwangCloseReason = AccountUtil::GetErrorMsg(reason);
    }
    // Must be set before the call below, which would otherwise start AskReady again, and so on
    // without end.
    onlineCheck = true;
    OpenOnlineBoard();
}

// A refused choice returns before anything changes, so the earlier choice and its look stay. An
// internet choice that is open but not taken is drawn at 0.5, a closed one at 0.25.
void OnlineBoardManager::ChoseConnectType(int type) {
    if (type == kInternet && !hulianwangOpen) return Toast(hulianwangCloseReason);
    if (type == kInternet && hlwUseTime > 0) return Toast(AccountUtil::GetErrorMsg("WaitSomeTimeFive"));
    connectType = type;
    const bool local = type == kLocalNetwork;
    if (localCanvas) localCanvas->alpha = local ? kChosenAlpha : kOtherAlpha;
    if (internetCanvas) internetCanvas->alpha = !local ? kChosenAlpha : hulianwangOpen ? kOtherAlpha : kClosedAlpha;
    if (onlineInfoText) {
        onlineInfoText->text = LangUtil::GetValue(local ? LangKey::OnlineLocalNetTip : LangKey::OnlineInterNetTip);
    }
}

void OnlineBoardManager::CreateConnect() {
    if (posting) return;
    // The ticket is spent before the host starts. Clearing needSosTicket means that another try on
    // this board, after a failure for instance, costs no second one. With no ticket left, nothing
    // has been changed yet.
    if (connectType == kInternet && needSosTicket) {
        if (PrefsUtil::GetSosTicketCount() <= 0) return Toast(LangUtil::GetValue(LangKey::NeedSosTicket));
        PrefsUtil::CostSosTicket();
        needSosTicket = false;
        SetActive(sosTickObj, false);
        ShowTicketNum();
    }
    CloseOnlineBoard();
    Toast(LangUtil::GetValue(LangKey::OnlineCreating), 4);
    OnlineNetwork& network = OnlineNetwork::Get();
    if (connectType == kLocalNetwork) {
        OnlineConstants::UseRelay = false;
        posting = true;
        // Every address of this machine, unless the address setting names one; nobody is admitted before the
        // registration names the help code.
        const bool oneAddress =
            !Settings::onlineAddress.empty() && Settings::onlineAddress.find('#') == std::string::npos;
        // A network that is already running is kept and only registered.
        if (!network.IsRunning()) {
            network.StartHost(oneAddress ? Settings::onlineAddress : "0.0.0.0", lanPort);
        }
        // A running host registers the port its link reports, which need not be the lanPort that
        // was asked for.
        const std::uint16_t port = network.IsHost() ? network.link.Port() : lanPort;
        Start(Register(OnlineUtil::GetLocalIp(), port, kLocalNetwork));
        return;
    }
    OnlineConstants::UseRelay = true;
    posting = true;
    relayCode.reset();
    if (network.IsRunning()) {
        // A host of the local network that is still running would keep the board busy for good.
        posting = false;
        return;
    }
    Start(StartRelayHost());
    // Counts the allocation, the start of the host and the registration together.
    relayCheckTime = kRelayStartSeconds;
}

// The task is shared with the allocating sequence, so it lives as long as either of them needs it.
// When the allocation or the start of the host fails, posting stays set until the relay deadline
// in OnFrame clears it.
engine::Sequence OnlineBoardManager::StartRelayHost() {
    const auto task = std::make_shared<RelayUtil::Task>();
    Start(RelayUtil::AllocateRelayServerAndGetJoinCode(task));
    co_await engine::Until([&] { return task->done; });
    if (!task->data) co_return Toast(LangUtil::GetValue(LangKey::OnlineCreateFail));
    relayCode = task->data->joinCode;
    if (OnlineNetwork::Get().StartHostThroughRelay(*RelayUtil::EndOf(*task->data))) {
        // Through the relay, the join code is sent in the place of an address, with port 0.
        Start(Register(*relayCode, 0, kInternet));
    }
}

// The address is taken by value because the sequence runs on after the caller has returned.
engine::Sequence OnlineBoardManager::Register(std::string ip, int port, int type) {
    const std::optional<AccountInfo> account = GameData::accountInfo;
    engine::HttpForm form{{"uid", std::to_string(account ? account->id : 0)},
                          {"nickName", account ? account->nickName : ""},
                          {"version", std::to_string(Constants::VersionCurrent)},
                          {"versionName", std::string(Constants::VersionName)},
                          {"id", std::to_string(onlineId)},
                          {"connectType", std::to_string(type)},
                          {"level", std::to_string(GameData::gameLevel)},
                          {"dayNum", DayNum()},
                          {"ip", ip},
                          {"port", std::to_string(port)},
                          {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                          {"phoneId", AccountUtil::GetPhoneId()}};
    if (account) form.emplace_back("sign", account->sign);
    const auto request = GameServer::Post("velunderOnline/createOnline", form);
    co_await engine::Until([&] { return request.Done(); });
    // Cleared for success and failure alike; the OpenOnlineBoard call further down would return at
    // once if it were still set.
    posting = false;
    const auto result = GameServer::Read<OnlineInfo>(request);
    // An answer without a positive id counts as a failure too. A relay host is not stopped here:
    // OnlineType is still offline, so OnFrame shuts it down at the deadline.
    if (!result.data || result.data->id <= 0) {
        Toast(LangUtil::GetValue(request.Ok() ? LangKey::OnlineCreateFail : LangKey::ServiceNoReply));
        // Unregistered, a host on the local network would admit nobody: it stops.
        if (type == kLocalNetwork) OnlineUtil::ShutDownOnline();
        co_return;
    }
    // OnlineType tells the relay deadline in OnFrame that the start succeeded. Together with the
    // id and the code set below, it has to be in place before OpenOnlineBoard, which then shows
    // the waiting panel and not the choice.
    OnlineConstants::OnlineType = OnlineConstants::kHost;
    if (sosFire) sosFire->SmokeToBlack();
    updateOnlineTime = kKeepAliveSeconds;
    onlineId = result.data->id;
    onlineCode = result.data->code;
    OnlineNetwork::Get().link.Expect(
        engine::net::Hello{.helpCode = *onlineCode, .release = Constants::VersionCurrent, .accountId = 0});
    OpenOnlineBoard();
    if (GMManager::instance) GMManager::instance->HideText();
    if (BaoxiangManager::instance) BaoxiangManager::instance->HideAllBaoxiangByOnline();
    if (SkillManager::instance) SkillManager::instance->ShowOnlineBtn(true);
    if (type == kInternet) hlwUseTime = kInternetCoolDownSeconds;
    // KeepAlive and ShareHelpCode go by connectType, so it is set to the type that was really
    // registered.
    connectType = type;
    if (codeText) codeText->text = AddEmptyToString(*onlineCode);
}

// Posts to the same address as Register, but with the id it was given and fewer fields. On the
// local network the machine's address is sent anew each time, so a changed one reaches the server.
// Only RelayError ends the hosting; after any other failure the next try simply follows 15 seconds
// later.
engine::Sequence OnlineBoardManager::KeepAlive() {
    engine::HttpForm form{
        {"id", std::to_string(onlineId)}, {"connectType", std::to_string(connectType)}, {"dayNum", DayNum()}};
    if (connectType == kLocalNetwork) form.emplace_back("ip", OnlineUtil::GetLocalIp());
    if (GameData::accountInfo) form = AccountUtil::SignedForm(*GameData::accountInfo, form);
    const auto request = GameServer::Post("velunderOnline/createOnline", form);
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<int>(request);
    if (!result.data && result.msg == "RelayError") {
        Toast(LangUtil::GetValue(LangKey::BadNetworkRelay));
        ShutDownOnlineByLose();
    }
}

void OnlineBoardManager::SetConnectOk(int uid) {
    // Also ends the keep-alive, which OnFrame sends only while no partner is connected.
    connectOk = true;
    // Left open on the help code, the board turns to the game with him.
    if (onlineAfter && onlineAfter->IsActiveSelf() && onlineBackGround && onlineBackGround->IsActiveSelf()) {
        ShowGamePanel();
    }
    // Withdraws the greeting with the help code that Register had set up.
    OnlineNetwork::Get().link.Expect(std::nullopt);
    engine::HttpForm form{{"id", std::to_string(onlineId)}, {"cuid", std::to_string(uid)}};
    if (GameData::accountInfo) form = AccountUtil::SignedForm(*GameData::accountInfo, form);
    // The request is a parameter, not a capture: a parameter is kept in the sequence's own frame,
    // while a capture would be gone with the temporary lambda before the reply came. The reply
    // itself is not used.
    Start([](engine::HttpRequest request) -> engine::Sequence {
        co_await engine::Until([&] { return request.Done(); });
    }(GameServer::Post("velunderOnline/finishOnline", form)));
}

void OnlineBoardManager::ShareHelpCode() {
    std::string text = LangUtil::Format(LangKey::ShareOnlineText, onlineCode.value_or(""));
    if (connectType == kLocalNetwork) text += " " + LangUtil::GetValue(LangKey::NeedInSameWifi);
    engine::Platform::Share(text);
}

// Shows the tickets held against the one that is needed: with 3 it reads 3/1 in green, with none
// 0/1 in grey and a dimmed picture.
void OnlineBoardManager::ShowTicketNum() {
    const int tickets = PrefsUtil::GetSosTicketCount();
    if (sosTicketNumText) {
        sosTicketNumText->text = fmt::format("{}/1", tickets);
        sosTicketNumText->color = tickets > 0 ? kTicketsColor : kNoTicketColor;
    }
    if (sosTicketImage) sosTicketImage->color = tickets > 0 ? kTicketPicture : kNoTicketPicture;
}

// The player's own way out. A second player's time scale is put back to 1 before the common
// shutdown.
void OnlineBoardManager::ShutDownOnline() {
    if (OnlineConstants::OnlineType <= OnlineConstants::kOffline) return;
    if (OnlineConstants::IsSecondPlayer()) engine::Time::SetScale(1);
    ShutDownOnlineByLose();
}

void OnlineBoardManager::ShutDownOnlineByLose() {
    if (OnlineConstants::OnlineType <= OnlineConstants::kOffline) return;
    if (OnlineWupingManager::instance) OnlineWupingManager::instance->ClearNameTagLocks();
    OnlineUtil::ShutDownOnline();
    // With the id at 0 the keep-alive stops, and without a code the next opening offers the choice
    // of connection again.
    onlineId = 0;
    onlineCode.reset();
    connectOk = false;
    // Cancels a relay deadline that is still running, which would otherwise report a failed start
    // for a game that was already ended.
    relayCheckTime = 0;
    CloseOnlineBoard();
    if (SkillManager::instance) SkillManager::instance->ShowOnlineBtn(false);
    if (MapManager::instance) MapManager::instance->CloseNpcHead();
}

void OnlineBoardManager::MustQuitForPlayer2() {
    OnlineNetwork::Get().ShutdownSoon();
    GameData::toGamePlay = false;
    GameData::gameLevel = 1;
    engine::Time::SetScale(1);
    // Has to come before the Start below, or the way back to Home would be stopped along with the
    // older sequences.
    StopSequences();
    Start([]() -> engine::Sequence {
        // Waits in real time, 2.5 seconds whatever the time scale.
        co_await engine::RealSeconds(kQuitDelaySeconds);
        engine::Scenes::Load("Home");
    }());
}

// Puts a space before each character but the first, so 1234 becomes 1 2 3 4. An empty code stays
// empty.
std::string OnlineBoardManager::AddEmptyToString(std::string_view code) {
    std::string spaced;
    for (const char digit : code) {
        if (!spaced.empty()) spaced += ' ';
        spaced += digit;
    }
    return spaced;
}

void OnlineBoardManager::OnFrame() {
    const float delta = engine::Time::Delta();
    // Only a registered host without a partner has to keep its entry alive.
    if (!connectOk && onlineId >= 1) {
        updateOnlineTime -= delta;
        if (updateOnlineTime <= 0) {
            Start(KeepAlive());
            updateOnlineTime = kKeepAliveSeconds;
        }
    }
    if (relayCheckTime > 0) {
        relayCheckTime -= delta;
        // Happens once per start, as the timer is then no longer above 0. If Register has made
        // this game the host, only posting is cleared; otherwise the half-started network is shut
        // down and the failure shown.
        if (relayCheckTime <= 0) {
            if (OnlineConstants::OnlineType <= OnlineConstants::kOffline) {
                Toast(LangUtil::GetValue(LangKey::OnlineCreateFail));
                OnlineUtil::ShutDownOnline();
            }
            posting = false;
        }
    }
    // May end slightly below 0, which ChoseConnectType treats as over because it tests for more
    // than 0.
    if (hlwUseTime > 0) hlwUseTime -= delta;
}
