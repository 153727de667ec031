/*
 * Keeps a music sprite hidden until CheckSign is given a point close enough, then shows it for
 * three seconds and hands over its item. signHere guards the single run in progress, while the
 * shared list of found orders, read through IsCollected, keeps a found sprite silent in later
 * showings.
 */
#include "quests/ghostdom/HideTaskMusicSignWupi.h"

#include <algorithm>

#include "core/records/PlaceParam.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookDetailNewManager.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"

namespace {

constexpr float kHearing = 3;
constexpr float kShownSeconds = 3;

}  // namespace

void HideTaskMusicSignWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("signOrder", signOrder);
    field("signRender", signRender);
    field("tweenColor", tweenColor);
    field("musicSign", musicSign);
}

void HideTaskMusicSignWupi::OnStart() {
    // Joins the shared list of sprites.
    quests::HideTaskManager::instance->musicWups.emplace_back(this);
}

namespace {

bool IsFound(const std::string& order) {
    const auto& found = HideTaskManager::instance->getMusicSignList;
    return std::ranges::find(found, order) != found.end();
}

}  // namespace

bool HideTaskMusicSignWupi::IsCollected() const {
    return IsFound(signOrder);
}

void HideTaskMusicSignWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int status, bool) {
    TakePlace(pos, 1, tag);
    Owner().SetActive(status == PlaceParam::kPresent);
    // A sprite whose showing was cut short by the streamer may still be found.
    signHere = !IsCollected();
    signRender->Owner().SetActive(false);
}

bool HideTaskMusicSignWupi::CheckSign(engine::Vec3 point) {
    const engine::Vec3 here = Position();
    // Height is left out of the distance. A point 2 along x and 2 along z away is about 2.83 off
    // and is heard, however high it lies; 3 and 1 give about 3.16 and are not.
    if (!signHere || IsCollected() || engine::Distance({point.x, 0, point.z}, {here.x, 0, here.z}) > kHearing) {
        return false;
    }
    // Cleared before the wait, so a second call within the three seconds can't start another run
    // and give the item twice.
    signHere = false;
    signRender->Owner().SetActive(true);
    tweenColor->Play();
    Start(GetTheMusicSign());
    return true;
}

engine::Sequence HideTaskMusicSignWupi::GetTheMusicSign() {
    co_await engine::Seconds(kShownSeconds);
    tweenColor->Stop();
    signRender->Owner().SetActive(false);
    HandWupingManager::instance->AddHandThing(musicSign, 1);
    LookDetailNewManager::instance->GetOneWuping(musicSign, 1);
    // Written after the item is given, and just once for each order.
    if (!IsFound(signOrder)) HideTaskManager::instance->getMusicSignList.push_back(signOrder);
}
