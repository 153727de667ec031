#include "ui/account/AccountBackupManager.h"

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "core/AccountRecords.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "engine/Strings.h"
#include "persistence/PrefsUtil.h"
#include "ui/account/AccountLoginManager.h"
#include "ui/account/MessageLine.h"
#include "ui/title/HomeManager.h"

namespace {

constexpr size_t kMinPassword = 6;
constexpr std::string_view kSignNotMatch = "SignNotMatch";

}  // namespace

void AccountBackupManager::Bind(engine::Fields& field) {
    field("backImage", backImage);
    field("updateAccountObj", updateAccountObj);
    field("pageClip", pageClip);
    field("updateUserName", updateUserName);
    field("updateNickName", updateNickName);
    field("updatePassword", updatePassword);
    field("updateNickname", updateNickname);
    field("updateInputErrorText", updateInputErrorText);
    field("updateLoadingImage", updateLoadingImage);
    field.OnClick("UpdateBtn", [this] { UpdateAccount(); });
    field.OnClick("SignOutBtn", [this] { SignOut(); });
    field.OnClick("UpdateAccountObj/CloseBtn", [this] { CloseBoard(); });
}

void AccountBackupManager::OnFrame() {
    MessageLine::Fade(updateInputErrorText, errorTime);
}

void AccountBackupManager::OpenUpdateBoard() {
    if (posting || !GameData::accountInfo) return;
    updateUserName->text = AccountUtil::GetTempUsername();
    updateNickName->text = GameData::accountInfo->nickName;
    updatePassword->text = AccountUtil::GetTempPassword();
    updateNickname->text = GameData::accountInfo->nickName;
    updateLoadingImage->SetActive(false);
    backImage->SetActive(true);
    updateAccountObj->SetActive(true);
    engine::Audio::PlayOnce(pageClip);
}

void AccountBackupManager::CloseBoard() {
    backImage->SetActive(false);
    updateAccountObj->SetActive(false);
    posting = false;
}

void AccountBackupManager::UpdateAccount() {
    std::string password(engine::Trim(updatePassword->text)), nickname(engine::Trim(updateNickname->text));
    std::optional<LangKey> refusal;
    if (password.empty())
        refusal = LangKey::AccountEnterPassword;
    else if (engine::DecodeUtf8(password).size() < kMinPassword)
        refusal = LangKey::AccountPasswordNeed6;
    else if (nickname.empty())
        refusal = LangKey::AccountEnterNickname;
    else if (password == nickname)
        refusal = LangKey::UserNamePassNickMustDiffcult;
    if (refusal) return ShowUpdateErrorText(LangUtil::GetValue(*refusal));
    if (!posting) Start(RequestUpdate(std::move(password), std::move(nickname)));
}

engine::Sequence AccountBackupManager::RequestUpdate(std::string password, std::string nickname) {
    posting = true;
    updateLoadingImage->SetActive(true);
    const auto request = GameServer::Post(
        "velunderAccount/update",
        AccountUtil::SignedForm(*GameData::accountInfo,
                                {{"passWord", password}, {"nickName", RankingUtil::Str2HexStr(nickname)}}));
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<AccountInfo>(request);
    updateLoadingImage->SetActive(false);
    posting = false;
    if (result.data) {
        AccountUtil::SetTempPassword(password);
        AccountUtil::SetAccountHexNickname(result.data->nickName);
        GameData::accountInfo = AccountUtil::GetAccountInfo();
        OpenUpdateBoard();
    } else if (result.msg == kSignNotMatch) {
        CloseBoard();
        AccountLoginManager::instance->Init();
    } else {
        ShowUpdateErrorText(result.error);
    }
}

void AccountBackupManager::SignOut() {
    if (posting) return;
    GameData::accountInfo.reset();
    AccountUtil::ClearAccountInfo();
    CloseBoard();
    PrefsUtil::CleanOnlineOpenStatus();
    PrefsUtil::CleanTempOnlineOpenStatus();
    HomeManager::CheckOnlineOpen();
}

void AccountBackupManager::ShowUpdateErrorText(const std::string& text) {
    MessageLine::Show(updateInputErrorText, errorTime, text);
}
