/*
 * Keeps track of whose mouth the messages hang on, falling back to the local player's when the
 * anchor is gone.
 */
#include "ui/hud/MouthMessages.h"

#include "player/PeoplePlayer.h"

void MouthMessages::OnStart() {
    Anchor();
}

engine::Ref<engine::Object> MouthMessages::Anchor() {
    if (!mouseTran) {
        giveMouseOther = false;
        mouseTran = PeoplePlayer::instance->GetMousePoint();
    }
    return mouseTran;
}

void MouthMessages::SetOtherMouse(engine::Ref<engine::Object> tran) {
    giveMouseOther = true;
    MoveAnchor(tran);
}

void MouthMessages::ResetMouse() {
    // Does nothing unless lent, so repeated calls are harmless.
    if (std::exchange(giveMouseOther, false)) MoveAnchor(PeoplePlayer::instance->GetMousePoint());
}
