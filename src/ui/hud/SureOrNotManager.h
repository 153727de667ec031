#pragma once

#include "engine/ui/Graphics.h"
#include "hud/SureOrNotManager.h"

struct Phrase;
class BaseYingdiWupi;

namespace hud {

/// The yes-or-no board before something is thrown away or a camp (yingdi) is pulled down.
class SureOrNotManager : public engine::Implements<::SureOrNotManager> {
public:
    void Bind(engine::Fields& field) override;

    /// About the bag's selected item.
    void OpenSureOrNot() override;
    /// About the camp storage's selected item.
    void OpenSureOrNotYingdi() override;
    void DestroyYingdiOrNot(engine::Ref<BaseYingdiWupi> yd) override;
    void SureDrop();
    void CancelBoard();

private:
    enum class Pending { BagItem, StoredItem, Camp };
    void Ask(Pending about, const Phrase& phrase);

    engine::Ref<engine::Object> sureBoard;
    engine::Ref<engine::Text> question;
    engine::Ref<BaseYingdiWupi> lastYingdi;
    Pending pending = Pending::BagItem;
};

}  // namespace hud
