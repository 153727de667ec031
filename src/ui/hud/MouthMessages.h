#pragma once

#include "engine/scene/Component.h"

/// The base of the messages that come from the local player's mouth. Another speaker may borrow them.
class MouthMessages : public engine::Component {
public:
    void OnStart() override;

    /// The local player has a new body.
    void SetOnlineMousePoint(engine::Ref<engine::Object> p) { MoveAnchor(p); }
    /// Lends the message to another speaker until ResetMouse. The player's own are dropped meanwhile.
    void SetOtherMouse(engine::Ref<engine::Object> tran);
    void ResetMouse();

    engine::Ref<engine::Object> mouseTran;
    bool giveMouseOther = false;

protected:
    /// The mouth, also before the first frame. A borrower that is gone has given it back.
    engine::Ref<engine::Object> Anchor();
    bool IsLent() const { return giveMouseOther && mouseTran; }
    virtual void MoveAnchor(engine::Ref<engine::Object> anchor) { mouseTran = anchor; }
};

/// A mouth message that answers `I::instance` for the game below the HUD.
template <class I>
class MouthMessage : public engine::Implements<I, MouthMessages> {
public:
    void SetOnlineMousePoint(engine::Ref<engine::Object> p) override { MouthMessages::SetOnlineMousePoint(p); }
    void SetOtherMouse(engine::Ref<engine::Object> tran) override { MouthMessages::SetOtherMouse(tran); }
    void ResetMouse() override { MouthMessages::ResetMouse(); }
};
