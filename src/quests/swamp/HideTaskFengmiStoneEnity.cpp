/*
 * Takes three flowers from the player and sets the bees off. OnTriggerEnter offers the stone only
 * while no round is under way, PutFollow takes the flowers, and EndPutFollow lays them a second
 * later and starts the swarm, which later calls HideFollow.
 */
#include "quests/swamp/HideTaskFengmiStoneEnity.h"

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "quests/HideTaskManager.h"
#include "quests/swamp/HideTaskFengcaoEnity.h"
#include "quests/swamp/HideTaskFengmiWupi.h"

namespace {

constexpr Phrase kPutFlowersHere{"花放这应该会吸引到蜜蜂", "花放這應該會吸引到蜜蜂",
                                 "Put the flower here, it will attract the bees."};
constexpr int kFlowers = 3;
constexpr float kLayingSeconds = 1;

}  // namespace

void HideTaskFengmiStoneEnity::Bind(engine::Fields& field) {
    field("fengmiWupi", fengmiWupi);
    field("buttons", buttons);
    field("flowObjs", flowObjs);
}

void HideTaskFengmiStoneEnity::OnTriggerEnter(engine::Collider& other) {
    // These three states follow on from one another once the flowers lie there: flowers until
    // second 4, the swarm from 1 to 7, then honey until it is taken. Dropping one would let the
    // player pay for a second round too early.
    if (flowObjs->IsActiveSelf() || fengmiWupi->mifengGo || fengmiWupi->fengcao->canCaijiFengmi) return;
    if (!other.HasTag(Tags::Player) || OnlineConstants::IsSecondPlayer()) return;
    if (HideTaskManager::instance->GetTaskEnd(HideTask::TasteOfHoney) > 0) buttons->SetActive(true);
}

void HideTaskFengmiStoneEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

void HideTaskFengmiStoneEnity::LookDetail() {
    LookTextManager::instance->ShowLookText(LangUtil::Pick(kPutFlowersHere));
}

void HideTaskFengmiStoneEnity::PutFollow() {
    HandWupingManager& bag = *HandWupingManager::instance;
    const int held = bag.GetHandThingNum(Wuping::ShuihuluHua);
    // Asks only for what is lacking: with 1 flower in hand it names 2. Nothing has been taken at
    // this point.
    if (held < kFlowers) return LookDetailNewManager::instance->NeedWuping({{Wuping::ShuihuluHua, kFlowers - held}});

    PeoplePlayer& player = *PeoplePlayer::instance;
    player.ToDoGiveWaterByOther(Wuping::ShuihuluHua);
    bag.RemoveHandThing(Wuping::ShuihuluHua, kFlowers);
    player.Sounds().PlayCaijiAudio();
    LookDetailNewManager::instance->CostWuping({{Wuping::ShuihuluHua, kFlowers}});
    buttons->SetActive(false);
    Start(EndPutFollow());
}

engine::Sequence HideTaskFengmiStoneEnity::EndPutFollow() {
    co_await engine::Seconds(kLayingSeconds);
    // The flowers must show before the swarm is sent, since SetMifengGo counts its times from now
    // and hides them again after 4 seconds.
    flowObjs->SetActive(true);
    PeoplePlayer::instance->ToEndGiveWaterByOther();
    fengmiWupi->SetMifengGo();
}

void HideTaskFengmiStoneEnity::HideFollow() {
    flowObjs->SetActive(false);
}
