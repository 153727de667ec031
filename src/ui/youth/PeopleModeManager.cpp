#include "ui/youth/PeopleModeManager.h"

#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "core/LangUtil.h"
#include "core/Settings.h"
#include "engine/Basics.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "persistence/PrefsUtil.h"

namespace {

constexpr engine::Color kMinorTint{0.5f, 1, 0.5f};
constexpr size_t kSfzLength = 18;
constexpr std::string_view kRefusedReply = "0", kMinorReply = "2";

constexpr std::string_view rightstrs[] = {
    "android.permission.INTERNET",
    "android.permission.ACCESS_NETWORK_STATE",
    "android.permission.ACCESS_WIFI_STATE",
    "android.permission.READ_PHONE_STATE",
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.READ_EXTERNAL_STORAGE",
    "android.permission.REQUEST_INSTALL_PACKAGES",
};

void AskPermissionsOnce() {
    if (!engine::Platform::IsAndroid() || PrefsUtil::GetAndroidRightAskState()) return;
    PrefsUtil::SetAndroidRightAskState();
    for (const std::string_view right : rightstrs) {
        if (!engine::Platform::HasPermission(right)) engine::Platform::RequestPermission(right);
    }
}

/// Empty when the form can be sent. The check applies in mainland China only, and speaks its language.
std::string_view FormFault(std::string_view name, std::string_view sfz) {
    if (name.empty()) return "请输入真实姓名";
    if (engine::DecodeUtf8(sfz).size() < kSfzLength) return "请输入18位身份证";
    if (!GameServer::IsReachable()) return "请连接网络";
    return {};
}

}  // namespace

void PeopleModeManager::Bind(engine::Fields& field) {
    field("peopleModeIcon", peopleModeIcon);
    field("yinsiObject", yinsiObject);
    field("readTick", readTick);
    field("readFirstObj", readFirstObj);
    field("canClickImage", canClickImage);
    field("rightContentObj", rightContentObj);
    field("newFcmContent", newFcmContent);
    field("trueName", trueName);
    field("trueSfz", trueSfz);
    field("fcmErrorText", fcmErrorText);
    field("authSendLoading", authSendLoading);
    field("authFcmTipObj", authFcmTipObj);
    field("authFcmTipText", authFcmTipText);
    field.OnClick("HasReadBtn", [this] { HasReadTiaokuan(); });
    field.OnClick("AgreeBtn", [this] { ConfirmRightValue(); });
    field.OnClick("NotAgreeBtn", engine::Quit);
    field.OnClick("RightContentObj/OkBtn", [this] { AgreeYinsi(); });
    field.OnClick("SubmitBtn", [this] { FcmAuthSubmit(); });
    field.OnClick("AuthFcmTipObj/OkBtn", [this] { authFcmTipObj->SetActive(false); });
}

void PeopleModeManager::ShowPeopleMode() {
    if (RankingUtil::HasPrivacyConsent()) return Init();
    ShowWhetherRead();
    yinsiObject->SetActive(true);
}

void PeopleModeManager::OpenChoseBoard() {
    if (loadingtipBox || PrefsUtil::GetFcmAuthDataType() <= PrefsUtil::kFcmUnverified) return;
    authFcmTipText->text = RankingUtil::IsMinor()
                               ? "你是未成年人，每周五、周六、周日和法定节假日每日20时至21时才能体验游戏"
                               : "你已成年，可无限制体验游戏";
    authFcmTipObj->SetActive(true);
}

void PeopleModeManager::HasReadTiaokuan() {
    PrefsUtil::SetYinsiReadStateAgree();
    ShowWhetherRead();
    readFirstObj->SetActive(false);
}

void PeopleModeManager::ShowWhetherRead() {
    const bool read = PrefsUtil::GetYinsiReadState() > 0;
    readTick->SetActive(read);
    canClickImage->alpha = read ? 1 : 0.5f;
}

void PeopleModeManager::ConfirmRightValue() {
    if (PrefsUtil::GetYinsiReadState() <= 0) return readFirstObj->SetActive(true);
    yinsiObject->SetActive(false);
    rightContentObj->SetActive(true);
}

void PeopleModeManager::AgreeYinsi() {
    PrefsUtil::SetYinsiStateAgree();
    rightContentObj->SetActive(false);
    Init();
}

void PeopleModeManager::Init() {
    AskPermissionsOnce();
    newFcmContent->SetActive(Settings::HttpUrl && PrefsUtil::GetFcmAuthDataType() == PrefsUtil::kFcmUnverified);
    peopleModeIcon->color = RankingUtil::IsMinor() ? kMinorTint : engine::kWhite;
}

void PeopleModeManager::FcmAuthSubmit() {
    fcmErrorText->text = FormFault(trueName->text, trueSfz->text);
    if (fcmErrorText->text.empty() && !loadingtipBox) Start(RequestFcmAuth(trueName->text, trueSfz->text));
}

engine::Sequence PeopleModeManager::RequestFcmAuth(std::string name, std::string sfz) {
    const engine::HttpForm form{{"name", name}, {"sfz", sfz}, {"phoneType", RankingUtil::GetPhoneType()}};
    const auto request = GameServer::Post("velunder/fcmAuth", form);
    authSendLoading->SetActive(loadingtipBox = true);
    co_await engine::Until([&] { return request.Done(); });
    authSendLoading->SetActive(loadingtipBox = false);

    const std::string_view reply = engine::Trim(request.Text());
    if (!request.Ok() || reply.empty()) {
        fcmErrorText->text = LangUtil::GetValue(LangKey::ServiceNoReply);
    } else if (reply == kRefusedReply) {
        fcmErrorText->text = "验证错误";
    } else {
        PrefsUtil::SetFcmAuthData(reply == kMinorReply ? PrefsUtil::kFcmMinor : PrefsUtil::kFcmAdult);
        trueName->text.clear();
        trueSfz->text.clear();
        Init();
        OpenChoseBoard();
    }
}
