#pragma once

#include "core/GameEnums.h"
#include "core/LangKey.h"
#include "world_objects/BaseWupi.h"

/// The way out of a house that no puzzle object passes (Gemini, Leo, Pisces): walking through it passes the house,
/// when that is the next stage.
class HideTaskSaintPassDoor : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    SaintHome finishHome = SaintHome::Shuangzi;
    LangKey speakKey = LangKey::SaintShuangziFinish;
};

/// Inside an entrance gate: whoever is let in on the open day and stays past it moves the stones away from the inside.
class HideTaskSaintOpenDoorEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Object> stones;
};
