#pragma once

#include <string>

#include "engine/ui/Controls.h"

/// The title's steps in the editions that limit minors: consent to the privacy (yinsi) terms, the permissions, and
/// the real-name check (fcm). Only the check's verdict is kept; the name and identity number (sfz) are stored nowhere.
/// Without a server there is nobody to check with, and the form is left out.
class PeopleModeManager : public engine::Singleton<PeopleModeManager> {
public:
    void Bind(engine::Fields& field) override;

    /// Shows the first step that is still open, if any.
    void ShowPeopleMode();
    /// Tells the verdict, once there is one.
    void OpenChoseBoard();

private:
    void HasReadTiaokuan();
    void ShowWhetherRead();
    void ConfirmRightValue();
    void AgreeYinsi();
    void Init();
    void FcmAuthSubmit();
    engine::Sequence RequestFcmAuth(std::string name, std::string sfz);

    engine::Ref<engine::Image> peopleModeIcon;
    engine::Ref<engine::Object> yinsiObject, readTick, readFirstObj, rightContentObj;
    engine::Ref<engine::Group> canClickImage;
    engine::Ref<engine::Object> newFcmContent, authSendLoading, authFcmTipObj;
    engine::Ref<engine::InputField> trueName, trueSfz;
    engine::Ref<engine::Text> fcmErrorText, authFcmTipText;
    bool loadingtipBox = false;  ///< A request is under way.
};
