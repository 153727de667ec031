#include "ui/youth/FcmTipManager.h"

#include "engine/Basics.h"

void FcmTipManager::Bind(engine::Fields& field) {
    field("fcmObj", fcmObj);
    field.OnClick("OkBtn", [this] { HideFcmObj(); });
}
