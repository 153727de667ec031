#pragma once

#include "engine/scene/Object.h"

/// Level select's notice to a minor who may not play at this hour. Fcm is the law against gaming addiction.
class FcmTipManager : public engine::Singleton<FcmTipManager> {
public:
    void Bind(engine::Fields& field) override;

    void ShowFcmObj() { fcmObj->SetActive(true); }
    void HideFcmObj() { fcmObj->SetActive(false); }

private:
    engine::Ref<engine::Object> fcmObj;
};
