#pragma once

#include "world_objects/BaseWupi.h"

/// A treasure chest (baoxiang). It turns up only now and then, never in online play, and an advert opens it.
class BaoxiangWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    /// Hides it, but leaves it on the manager's list.
    void JustBeHidden();

    /// Asks for the advert.
    void OpenBaoxiang();
    /// The advert has rewarded: it stands open until its return day.
    void OpenBaoxiangAfter();

private:
    void SetOpen(bool open);

    engine::Ref<engine::Object> notOpenObj, openObj;
};
