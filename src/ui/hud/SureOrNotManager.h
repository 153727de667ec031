#pragma once

#include "engine/ui/Graphics.h"

struct Phrase;
class BaseYingdiWupi;

/// The yes-or-no board before something is thrown away or a camp (yingdi) is pulled down.
class SureOrNotManager : public engine::Singleton<SureOrNotManager> {
public:
    void Bind(engine::Fields& field) override;

    /// About the bag's selected item.
    void OpenSureOrNot();
    /// About the camp storage's selected item.
    void OpenSureOrNotYingdi();
    void DestroyYingdiOrNot(engine::Ref<BaseYingdiWupi> yd);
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
