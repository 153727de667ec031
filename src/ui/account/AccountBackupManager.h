#pragma once

#include "engine/audio/Audio.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

/// The board of the signed-in account in the title scene. So far it holds the account page: a new password or
/// nickname, and signing out.
class AccountBackupManager : public engine::Singleton<AccountBackupManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// Ignored without an account.
    void OpenUpdateBoard();
    void CloseBoard();

private:
    void UpdateAccount();
    void SignOut();
    engine::Sequence RequestUpdate(std::string password, std::string nickname);
    void ShowUpdateErrorText(const std::string& text);

    engine::Ref<engine::Object> backImage, updateAccountObj;
    engine::AudioClip pageClip;
    engine::Ref<engine::Text> updateUserName, updateNickName;
    engine::Ref<engine::InputField> updatePassword, updateNickname;
    engine::Ref<engine::Text> updateInputErrorText;
    engine::Ref<engine::Object> updateLoadingImage;
    float errorTime = 0;
    bool posting = false;
};
