#pragma once

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

/// Signs a player in, registers a new account, or asks the server to mail the accounts of an address. One per scene;
/// in the title scene a success goes on to the account's own board.
class AccountLoginManager : public engine::Singleton<AccountLoginManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// Opens at the first page: sign in or register.
    void Init();
    /// The same for online play, which goes on with `then` after a successful sign-in in the title scene.
    void InitForOnine(std::function<void()> then);
    void CloseBoard();
    /// One of its pages is showing.
    bool IsOpen() const;

private:
    void ShowFirstPage();
    void OpenLogin();
    void OpenNew();
    void OpenResetBoard();
    void ShowPage(const engine::Ref<engine::Object>& page);
    /// Where the scene says so, and in the Chinese Android edition, whose settings show the same terms.
    bool AsksAgreement() const;
    void ShowYinsiBox();
    bool MayPost() const;

    void LoginAccount();
    void RegisterAccount();
    void SubmitBindEmail();
    void ShowAccountDetail();

    engine::Sequence RequestLogin(std::string userName, std::string password);
    engine::Sequence RequestRegister(std::string userName, std::string password, std::string nickname);
    engine::Sequence RequestMailForget(std::string mail);

    void ShowErrorText(const std::string& text);
    void ShowLoginErrorText(const std::string& text);
    void ShowEmailErrorText(const std::string& text, bool isSuccess);

    engine::Ref<engine::Object> backImage, choseObj, loginObj, newObj, resetPassObj;
    engine::AudioClip pageClip;
    engine::Ref<engine::InputField> newInputUserName, newInputPassWord, newInputNickName;
    engine::Ref<engine::Object> newLoadingImage;
    engine::Ref<engine::Text> newInputErrorText;
    float errorTime = 0;
    bool posting = false;
    bool isHome = true;
    bool loginToOnline = false;
    std::function<void()> onlineContinue;
    engine::Ref<engine::InputField> loginInputUserName, loginInputPassWord;
    engine::Ref<engine::Object> loginLoadingImage;
    engine::Ref<engine::Text> loginInputErrorText;
    float loginErrorTime = 0;
    engine::Ref<engine::InputField> bindEmailInput;
    engine::Ref<engine::Text> emailErrorText;
    float emailErrorTime = 0;
    engine::Ref<engine::Object> emailLoadingImage;
    engine::Ref<engine::Object> yinsiBoxObj;
    engine::Ref<engine::Image> agreeYinsiImage;
    bool needYinsiAgree = false;
};
