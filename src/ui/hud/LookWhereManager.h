#pragma once

#include "core/Wuping.h"
#include "engine/ui/Graphics.h"
#include "hud/LookWhereManager.h"

/// One item kind of the where-is dialog.
class FindWupingItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void SetActive(Wuping wp);
    /// Marks its places on the map: free while the map's free time lasts, else for an advert or carrots.
    void LookAd();

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> tip;
    Wuping twp = Wuping::None;
};

namespace hud {

/// The dialog that lists what the level lets the player look for.
class LookWhereManager : public engine::Implements<::LookWhereManager, engine::Singleton<LookWhereManager>> {
public:
    using Singleton::instance;

    void Bind(engine::Fields& field) override;

    void OpenTip() override;
    void CloseTip() override;
    /// After a free search, from which the guide needs a rest.
    void CloseTipByNoMap();

    engine::Ref<engine::Object> Board() const override { return tipBox->Find("Board"); }

    bool tipOpen = false;

private:
    void BuildRows();

    engine::Ref<engine::Object> tipBox, itemParent;
    double restUntil = 0;
};

}  // namespace hud
