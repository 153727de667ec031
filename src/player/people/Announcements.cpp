#include "core/OnlineConstants.h"
#include "online/OnlineManager.h"
#include "player/PeoplePlayer.h"

using Action = OnlineActionType;

bool PeoplePlayer::Announces() const {
    return !IsAvatar() && OnlineConstants::IsOnline() && OnlineManager::instance;
}

void PeoplePlayer::ActionTypeSubmitToServer(Action value) {
    if (!Announces()) return;
    // Walking shows from the stream of positions; it is only announced to get the avatar up.
    if (value == Action::ToRun && !avatar.AnnouncesWalking()) return;

    OnlineManager& online = *OnlineManager::instance;
    switch (value) {
        case Action::ToReadyShoot: online.ActionFaceRightToOnline(walking.GetFaceRight()); break;
        case Action::ToSleep:
        case Action::ToSit:
            online.ActionFaceRightToOnline(walking.GetFaceRight());
            online.ActionTypeWithPosSubmitToOnline(value, Position());
            break;
        case Action::ToEat: online.ActionTypeWithWupingSubmitToOnline(value, work.Item()); break;
        case Action::ToCook: online.ActionTypeWithCookSubmitToOnline(value, Position(), meals.Cooking()); break;
        default: break;
    }
    online.ActionTypeSubmitToOnline(value);
    avatar.Did(value);
}

void PeoplePlayer::PickUpSubmitToServer(Wuping wp) {
    if (!AnnouncesNearby()) return;
    OnlineManager::instance->ActionTypeWithWupingSubmitToOnline(Action::ToPickUp, wp);
    ActionTypeSubmitToServer(Action::ToPickUp);
}

void PeoplePlayer::ActionFaceRightToServer() {
    if (AnnouncesNearby()) OnlineManager::instance->ActionFaceRightToOnline(walking.GetFaceRight());
}

void PeoplePlayer::SwitchHandThingToServer() {
    if (AnnouncesNearby()) OnlineManager::instance->HandThingToOnline(static_cast<int>(hands.Held()), IsHuobaInHand());
}

void PeoplePlayer::ShowDefaultToolToServer(std::optional<DefaultTool> tool) {
    if (!AnnouncesNearby()) return;
    OnlineManager::instance->DefaultToolToOnline(tool ? static_cast<int>(*tool) : -1, work.Item());
}

void PeoplePlayer::InToWaterToServer(bool into) {
    if (Announces()) OnlineManager::instance->IntoWaterToOnline(into);
}

void PeoplePlayer::ChangeHandFireToServer(bool isBig) {
    if (Announces()) OnlineManager::instance->ChangeHandFireToOnline(isBig);
}

void PeoplePlayer::ClothesDataToServer() {
    if (Announces()) OnlineManager::instance->ClothesDataToOnline(wardrobe.Worn());
}

void PeoplePlayer::EnumDoSubmitToServer(OnlineDo what) {
    if (Announces()) OnlineManager::instance->EnumDoToOnline(what);
}
