/*
 * Tells the online partner what the local player does, as messages that Avatar replays on the
 * other side. Each sender first checks whether there is anything to announce to. An avatar does
 * not announce, so actions replayed on it are not sent back.
 */
#include "core/OnlineConstants.h"
#include "online/PlayerMessages.h"
#include "player/PeoplePlayer.h"

using Action = OnlineActionType;

bool PeoplePlayer::Announces() const {
    return !avatar.IsOn() && OnlineConstants::IsOnline() && OnlineManager::instance;
}

void PeoplePlayer::ActionTypeSubmitToServer(Action value) {
    if (!Announces()) return;
    // Walking shows from the stream of positions; it is only announced to get the avatar up.
    if (value == Action::ToRun && !avatar.AnnouncesWalking()) return;

    // Details such as facing, place or item go out before the plain action below. The receiver
    // sets the pose from them, and the plain message then adds no pose of its own for sitting,
    // sleeping, eating or cooking.
    switch (value) {
        case Action::ToReadyShoot: Announce(player_messages::FaceRight{walking.GetFaceRight()}); break;
        case Action::ToSleep:
        case Action::ToSit:
            Announce(player_messages::FaceRight{walking.GetFaceRight()});
            Announce(player_messages::ActionWithPos{{value, Position()}});
            break;
        case Action::ToEat: Announce(player_messages::ActionWithWuping{{value, work.Item()}}); break;
        case Action::ToCook: Announce(player_messages::ActionWithCook{{value, Position(), meals.Cooking()}}); break;
        default: break;
    }
    Announce(player_messages::Action{value});
    // Comes last, because the AnnouncesWalking test above needs the action before this one.
    avatar.Did(value);
}

void PeoplePlayer::PickUpSubmitToServer(Wuping wp) {
    if (!AnnouncesNearby()) return;
    Announce(player_messages::ActionWithWuping{{Action::ToPickUp, wp}});
    ActionTypeSubmitToServer(Action::ToPickUp);
}

void PeoplePlayer::ActionFaceRightToServer() {
    if (AnnouncesNearby()) Announce(player_messages::FaceRight{walking.GetFaceRight()});
}

void PeoplePlayer::SwitchHandThingToServer() {
    if (AnnouncesNearby())
        Announce(player_messages::HandThing{{static_cast<int>(hands.Held()), hands.IsHuobaInHand()}});
}

void PeoplePlayer::ShowDefaultToolToServer(std::optional<DefaultTool> tool) {
    // No tool is sent as -1, which the receiver takes as a sign to hide the tool.
    if (AnnouncesNearby()) Announce(player_messages::DefaultTool{{tool ? static_cast<int>(*tool) : -1, work.Item()}});
}
