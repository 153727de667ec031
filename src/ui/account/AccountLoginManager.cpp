#include "ui/account/AccountLoginManager.h"

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "core/AccountRecords.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "engine/Strings.h"
#include "persistence/PrefsUtil.h"
#include "ui/account/AccountBackupManager.h"
#include "ui/account/MessageLine.h"

namespace {

constexpr size_t kMinLength = 6;
constexpr int kLastLevel = 12;
const engine::Color kSuccessColor{0, 1, 0, 1}, kFailureColor{1, 0.43f, 0, 1};

/// Lengths as the account rules count them: in UTF-16 units.
size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char32_t character : engine::DecodeUtf8(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

std::string Trimmed(const engine::Ref<engine::InputField>& field) {
    return std::string(engine::Trim(field->text));
}

/// The rules that a user name and a password share on both pages; empty when they hold.
std::optional<LangKey> CheckNameAndPassword(std::string_view userName, std::string_view password) {
    if (userName.empty()) return LangKey::AccountEnterUsername;
    if (Utf16Length(userName) < kMinLength) return LangKey::AccountUsernameNeed6;
    if (password.empty()) return LangKey::AccountEnterPassword;
    if (Utf16Length(password) < kMinLength) return LangKey::AccountPasswordNeed6;
    return std::nullopt;
}

}  // namespace

void AccountLoginManager::Bind(engine::Fields& field) {
    field("backImage", backImage);
    field("choseObj", choseObj);
    field("loginObj", loginObj);
    field("newObj", newObj);
    field("resetPassObj", resetPassObj);
    field("pageClip", pageClip);
    field("newInputUserName", newInputUserName);
    field("newInputPassWord", newInputPassWord);
    field("newInputNickName", newInputNickName);
    field("newLoadingImage", newLoadingImage);
    field("newInputErrorText", newInputErrorText);
    field("isHome", isHome);
    field("loginInputUserName", loginInputUserName);
    field("loginInputPassWord", loginInputPassWord);
    field("loginLoadingImage", loginLoadingImage);
    field("loginInputErrorText", loginInputErrorText);
    field("bindEmailInput", bindEmailInput);
    field("emailErrorText", emailErrorText);
    field("emailLoadingImage", emailLoadingImage);
    field("yinsiBoxObj", yinsiBoxObj);
    field("agreeYinsiImage", agreeYinsiImage);
    field("needYinsiAgree", needYinsiAgree);

    field.OnClick("OpenLoginBtn", [this] { OpenLogin(); });
    field.OnClick("OpenNewBtn", [this] { OpenNew(); });
    field.OnClick("OpenResetBtn", [this] { OpenResetBoard(); });
    field.OnClick("LoginBtn", [this] { LoginAccount(); });
    field.OnClick("RegisterBtn", [this] { RegisterAccount(); });
    field.OnClick("SubmitMailBtn", [this] { SubmitBindEmail(); });
    field.OnClick("YinsiTick", [this] { agreeYinsiImage->SetEnabled(!agreeYinsiImage->IsEnabled()); });
    for (const auto button : {"ChoseObj/CloseBtn", "LoginObj/CloseBtn", "NewObj/CloseBtn", "ResetPassObj/CloseBtn"}) {
        field.OnClick(button, [this] { CloseBoard(); });
    }
    for (const auto button : {"LoginObj/BackBtn", "NewObj/BackBtn", "ResetPassObj/BackBtn"}) {
        field.OnClick(button, [this] { ShowFirstPage(); });
    }
}

void AccountLoginManager::OnFrame() {
    MessageLine::Fade(newInputErrorText, errorTime);
    MessageLine::Fade(loginInputErrorText, loginErrorTime);
    MessageLine::Fade(emailErrorText, emailErrorTime);
}

void AccountLoginManager::Init() {
    ShowFirstPage();
    loginToOnline = false;
}

// Back from a page: a sign-in begun for online play still goes on into online play.
void AccountLoginManager::ShowFirstPage() {
    yinsiBoxObj->SetActive(false);
    ShowPage(choseObj);
}

void AccountLoginManager::InitForOnine(std::function<void()> then) {
    Init();
    loginToOnline = true;
    onlineContinue = std::move(then);
}

void AccountLoginManager::CloseBoard() {
    for (const auto& object : {backImage, choseObj, loginObj, newObj, resetPassObj, yinsiBoxObj}) {
        object->SetActive(false);
    }
    posting = false;
}

bool AccountLoginManager::IsOpen() const {
    return backImage->IsActiveSelf();
}

void AccountLoginManager::OpenLogin() {
    loginInputUserName->text.clear();
    loginInputPassWord->text.clear();
    ShowPage(loginObj);
    ShowYinsiBox();
}

void AccountLoginManager::OpenNew() {
    for (const auto& input : {newInputUserName, newInputPassWord, newInputNickName}) input->text.clear();
    ShowPage(newObj);
    newLoadingImage->SetActive(false);
    ShowYinsiBox();
}

void AccountLoginManager::OpenResetBoard() {
    bindEmailInput->text.clear();
    yinsiBoxObj->SetActive(false);
    ShowPage(resetPassObj);
}

void AccountLoginManager::ShowPage(const engine::Ref<engine::Object>& page) {
    backImage->SetActive(true);
    for (const auto& each : {choseObj, loginObj, newObj, resetPassObj}) each->SetActive(each == page);
    engine::Audio::PlayOnce(pageClip);
}

bool AccountLoginManager::AsksAgreement() const {
    return needYinsiAgree || RankingUtil::IsCNAndroid();
}

void AccountLoginManager::ShowYinsiBox() {
    if (!AsksAgreement()) return;
    agreeYinsiImage->SetEnabled(false);
    yinsiBoxObj->SetActive(true);
}

bool AccountLoginManager::MayPost() const {
    return !AsksAgreement() || agreeYinsiImage->IsEnabled();
}

void AccountLoginManager::LoginAccount() {
    if (!MayPost()) return;
    std::string userName = Trimmed(loginInputUserName), password = Trimmed(loginInputPassWord);
    if (const auto refusal = CheckNameAndPassword(userName, password)) {
        return ShowLoginErrorText(LangUtil::GetValue(*refusal));
    }
    if (!posting) Start(RequestLogin(std::move(userName), std::move(password)));
}

void AccountLoginManager::RegisterAccount() {
    if (!MayPost()) return;
    std::string userName = Trimmed(newInputUserName), password = Trimmed(newInputPassWord);
    std::string nickname = Trimmed(newInputNickName);
    auto refusal = CheckNameAndPassword(userName, password);
    if (!refusal && nickname.empty()) refusal = LangKey::AccountEnterNickname;
    if (!refusal && (userName == password || userName == nickname || password == nickname)) {
        refusal = LangKey::UserNamePassNickMustDiffcult;
    }
    if (refusal) return ShowErrorText(LangUtil::GetValue(*refusal));
    if (!posting) Start(RequestRegister(std::move(userName), std::move(password), std::move(nickname)));
}

void AccountLoginManager::SubmitBindEmail() {
    if (posting) return;
    std::string mail = Trimmed(bindEmailInput);
    emailErrorText->text.clear();
    if (mail.empty()) return ShowEmailErrorText(LangUtil::GetValue(LangKey::PleaseInputEmail), false);
    Start(RequestMailForget(std::move(mail)));
}

engine::Sequence AccountLoginManager::RequestLogin(std::string userName, std::string password) {
    posting = true;
    loginLoadingImage->SetActive(true);
    const auto request =
        GameServer::Post("velunderAccount/login",
                         {{"userName", userName}, {"passWord", password}, {"phoneId", AccountUtil::GetPhoneId()}});
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<AccountInfo>(request);
    if (result.data) {
        AccountUtil::SetAccountInfo(*result.data);
        AccountUtil::SetTempUsername(userName);
        AccountUtil::SetTempPassword(password);
        GameData::myBackupInfo.reset();
        for (int level = 1; level <= kLastLevel; ++level) PrefsUtil::TrancuteLevelBackup(level);
        ShowAccountDetail();
    } else {
        ShowLoginErrorText(result.error);
    }
    posting = false;
    loginLoadingImage->SetActive(false);
}

engine::Sequence AccountLoginManager::RequestRegister(std::string userName, std::string password,
                                                      std::string nickname) {
    posting = true;
    newLoadingImage->SetActive(true);
    const auto request =
        GameServer::Post("velunderAccount/add", {{"userName", userName},
                                                 {"passWord", password},
                                                 {"nickName", RankingUtil::Str2HexStr(nickname)},
                                                 {"goldNum", std::to_string(PrefsUtil::GetGoldLuoboNum())},
                                                 {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                                                 {"phoneId", AccountUtil::GetPhoneId()}});
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<AccountInfo>(request);
    if (result.data) {
        AccountUtil::SetTempUsername(userName);
        AccountUtil::SetTempPassword(password);
        AccountUtil::SetAccountInfo(*result.data);
        GameData::myBackupInfo.reset();
        ShowAccountDetail();
    } else {
        ShowErrorText(result.error);
    }
    posting = false;
    newLoadingImage->SetActive(false);
}

engine::Sequence AccountLoginManager::RequestMailForget(std::string mail) {
    posting = true;
    emailLoadingImage->SetActive(true);
    const auto request =
        GameServer::Post("velunderMail/mailForget", {{"phoneId", AccountUtil::GetPhoneId()},
                                                     {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                                                     {"mail", mail},
                                                     {"lang", std::string(engine::NameOf(GameData::lang))},
                                                     {"type", "ForgetAccount"}});
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<bool>(request);
    emailLoadingImage->SetActive(false);
    if (result.data) {
        bindEmailInput->text.clear();
        ShowEmailErrorText(LangUtil::GetValue(LangKey::ForgetMailHasSend), true);
    } else {
        ShowEmailErrorText(result.error, false);
    }
    posting = false;
}

void AccountLoginManager::ShowAccountDetail() {
    CloseBoard();
    GameData::accountInfo = AccountUtil::GetAccountInfo();
    if (!isHome) return;
    if (loginToOnline && onlineContinue) return onlineContinue();
    if (AccountBackupManager::instance) AccountBackupManager::instance->OpenBackupBoard();
}

void AccountLoginManager::ShowErrorText(const std::string& text) {
    MessageLine::Show(newInputErrorText, errorTime, text);
}

void AccountLoginManager::ShowLoginErrorText(const std::string& text) {
    MessageLine::Show(loginInputErrorText, loginErrorTime, text);
}

void AccountLoginManager::ShowEmailErrorText(const std::string& text, bool isSuccess) {
    emailErrorText->color = isSuccess ? kSuccessColor : kFailureColor;
    MessageLine::Show(emailErrorText, emailErrorTime, text);
}
